// Some cards of a movement in one job: the table cards chosen, then the guides of the pairs
// chosen; and the cards that differ between the movement as first printed and as it is now.
#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "movement_card.h"
#include "printing/guide_pages.h"
#include "printing/job.h"
#include "table_cards.h"

namespace ostrana {

namespace {

// Joins the documents of several jobs into one: a later job's first page is a new page, and the
// document is sent once, by Finish.
class OneDocument : public PrinterInFront {
 public:
  explicit OneDocument(Printer& printer) : PrinterInFront(printer) {}

  void BeginDoc() override {
    if (begun_) {
      PrinterInFront::NewPage();
    } else {
      PrinterInFront::BeginDoc();
      begun_ = true;
    }
  }
  void EndDoc() override {}
  void Finish() {
    if (begun_) {
      PrinterInFront::EndDoc();
    }
  }

 private:
  bool begun_ = false;
};

const Section* SectionNamed(const Movement& movement, const std::string& name) {
  const auto found = std::find_if(movement.sections.begin(), movement.sections.end(),
                                  [&](const Section& section) { return section.name == name; });
  return found == movement.sections.end() ? nullptr : &*found;
}

}  // namespace

PrintedJob PrintChosenJob(Printer& printer, const Job& job) {
  const Movement played = job.Played();
  if (job.chosen.size() != played.sections.size()) {
    throw std::invalid_argument("The cards chosen are not those of the movement's sections");
  }
  const bool tables = std::any_of(job.chosen.begin(), job.chosen.end(),
                                  [](const ChosenCards& c) { return !c.tables.empty(); });
  const bool guides = std::any_of(job.chosen.begin(), job.chosen.end(), [&](const ChosenCards& c) {
    return !c.pairs.empty() || (job.masterSheet && !c.IsEmpty());
  });
  if (!tables && !guides) {
    throw std::invalid_argument("No card is chosen");
  }
  OneDocument document(printer);
  PrintedJob printed;
  if (tables) {
    const PrintedJob cards = PrintTableCards(document, job);
    printed.pages += cards.pages;
    printed.cards += cards.cards;
  }
  if (guides) {
    const PrintedJob kit =
        PrintGuideJob(document, played, job.title.Said(), job.chosen, job.masterSheet,
                      {job.names, job.largePrint, job.startingPlaces});
    printed.pages += kit.pages;
    printed.cards += kit.cards;
  }
  document.Finish();
  return printed;
}

std::vector<ChosenCards> CardsThatDiffer(const Movement& before, const Movement& after,
                                         const std::string& title) {
  std::vector<ChosenCards> differ(after.sections.size());
  for (std::size_t s = 0; s < after.sections.size(); ++s) {
    const Section& now = after.sections[s];
    const Section* was = SectionNamed(before, now.name);
    // Both told in the words of the movement as it is now, so that only the movement differs.
    const SectionCards nowCards(after, now, title);
    std::optional<SectionCards> wasCards;
    if (was != nullptr) {
      wasCards.emplace(after, *was, title);
    }
    for (int t = 1; t <= now.tables; ++t) {
      if (was == nullptr || t > was->tables || !(nowCards.CardOf(t) == wasCards->CardOf(t))) {
        differ[s].tables.push_back(t);
      }
    }
    std::map<PairId, std::vector<RouteStep>> wasRoutes;
    if (was != nullptr) {
      for (Route& route : RoutesOf(*was)) {
        wasRoutes.emplace(route.pair, std::move(route.rounds));
      }
    }
    for (const Route& route : RoutesOf(now)) {
      const auto found = wasRoutes.find(route.pair);
      if (found == wasRoutes.end() || found->second != route.rounds) {
        differ[s].pairs.push_back(route.pair);
      }
    }
  }
  return differ;
}

Job ChosenCardsJob(Job job, std::vector<ChosenCards> chosen) {
  job.masterSheet = job.pages == JobPages::Guides;
  job.chosen = std::move(chosen);
  job.pages = JobPages::Chosen;
  return job;
}

std::optional<Job> ChangedCardsJob(Job job, const Movement& before) {
  std::vector<ChosenCards> differ = CardsThatDiffer(before, job.Played(), job.title.Said());
  if (std::all_of(differ.begin(), differ.end(), [](const ChosenCards& c) { return c.IsEmpty(); })) {
    return std::nullopt;
  }
  job.masterSheet = true;
  job.chosen = std::move(differ);
  job.pages = JobPages::Chosen;
  return job;
}

ChosenNames NamesOfChosen(const Job& job) {
  ChosenNames names;
  const Movement played = job.Played();
  const bool named = played.sections.size() > 1;
  for (std::size_t s = 0; s < job.chosen.size() && s < played.sections.size(); ++s) {
    const Section& section = played.sections[s];
    const std::string prefix = named ? section.name + ":" : "";
    for (const int table : job.chosen[s].tables) {
      names.tables.push_back(prefix + std::to_string(table));
    }
    const bool twoWinner = IsTwoWinner(section);
    for (const PairId& pair : job.chosen[s].pairs) {
      names.pairs.push_back(DirectorPairName(pair, twoWinner, named ? section.name : ""));
    }
  }
  return names;
}

}  // namespace ostrana
