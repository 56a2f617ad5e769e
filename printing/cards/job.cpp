#include "printing/job.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "movements/howell_movement.h"
#include "movements/howell_schedules.h"
#include "movements/movement_tables.h"
#include "movements/texts.h"
#include "printing/guide_pages.h"
#include "table_cards.h"

namespace ostrana {

JobTitle JobTitle::Worded(std::function<std::string()> words) {
  JobTitle title;
  title.words_ = std::move(words);
  return title;
}

Movement Job::Played() const {
  return rounds ? FirstRounds(movement, *rounds) : movement;
}

Job HowellJob(int pairs, int rounds, int boardsPerRound, JobPages pages) {
  HowellConfigOf(pairs);
  CheckRange("Rounds to play", rounds, 0, kMaxHowellRounds);
  Job job;
  // The whole schedule, from which the cards tell each pair's move, whatever is played of it.
  job.movement = MakeHowellMovement(pairs, ScheduleLength(pairs), boardsPerRound);
  job.rounds = rounds;
  job.title =
      JobTitle::Worded([pairs] { return Say(Text::TitleHowell, {HowellTablesLabel(pairs)}); });
  job.pages = pages;
  job.style = CardStyle::HowellSchedule;
  return job;
}

namespace {

// "8 Table Mitchell Movement", worded when said.
JobTitle MitchellTitle(int tables) {
  return JobTitle::Worded([tables] { return Say(Text::TitleMitchell, {std::to_string(tables)}); });
}

}  // namespace

Job MitchellCardsJob(int tables, const std::string& letters, bool lastTableOnly) {
  CheckRange("Mitchell tables", tables, kMinMitchellTables, kMaxMitchellTables);
  if (VisibleLengthOfUtf8(letters) > kMaxSectionLength) {
    throw std::out_of_range(
        Say(Text::CardSectionTextTooLong, {letters, std::to_string(kMaxSectionLength)}));
  }
  Job job;
  if (tables >= kMinMitchellMovementTables) {
    job.movement = MakeMitchellMovement(tables, MitchellRounds(tables, EvenTables::Skip),
                                        kDefaultMitchellBoardsPerRound, EvenTables::Skip);
  } else {
    job.movement.sections.push_back(Section::Empty("A", tables, 0));
  }
  // The cards print the letters as given, none included.
  job.movement.sections.front().name = letters;
  job.title = MitchellTitle(tables);
  job.style = CardStyle::SectionLetters;
  if (lastTableOnly) {
    job.tables = {tables};
  }
  return job;
}

std::string MitchellTablesRefusal(int tables) {
  return "there is no Mitchell movement for " + std::to_string(tables) + " tables: use " +
         std::to_string(kMinMitchellMovementTables) + " to " +
         std::to_string(kMaxMitchellMovementTables) + " tables";
}

Job MitchellJob(int tables, std::optional<int> rounds, int boardsPerRound, EvenTables even,
                const std::string& letters, JobPages pages) {
  if (tables >= kMinMitchellTables && tables < kMinMitchellMovementTables) {
    throw std::out_of_range(MitchellTablesRefusal(tables));
  }
  const int most = MitchellRounds(tables, even);
  if (rounds) {
    CheckRange("Rounds", *rounds, 1, most);
  }
  Job job;
  job.movement = MakeMitchellMovement(tables, most, boardsPerRound, even, letters);
  job.rounds = rounds;
  job.title = MitchellTitle(tables);
  job.pages = pages;
  return job;
}

namespace {

// The two titles of a kind of movement: of its tables, and of more sections than are named.
struct TitleKind {
  Text ofTables;    // "%1 Table Howell Movement"
  Text ofSections;  // "Howell Movement in %n Sections"
};

// "7", "7 and 8", "6, 7 and 8½" filled in the kind's title of its tables; beyond three
// sections, its title of the number of sections.
std::string GameTitle(const std::vector<std::string>& labels, TitleKind kind) {
  constexpr std::size_t kMostNamed = 3;
  if (labels.size() > kMostNamed) {
    return SayCounted(kind.ofSections, static_cast<int>(labels.size()));
  }
  std::string sizes;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (i > 0) {
      sizes += i + 1 == labels.size() ? " " + Say(Text::And) + " " : ", ";
    }
    sizes += labels[i];
  }
  return Say(kind.ofTables, {sizes});
}

Job LibraryGameJob(const std::vector<Movement>& parts, const std::vector<std::string>& names,
                   JobTitle title, JobPages pages) {
  if (parts.empty()) {
    throw std::invalid_argument("A game needs at least one section");
  }
  Job job;
  job.movement = InSections(parts, names);
  job.title = std::move(title);
  job.pages = pages;
  return job;
}

}  // namespace

std::string LibraryHowellTitle(const std::vector<int>& pairs) {
  std::vector<std::string> labels;
  for (int p : pairs) {
    labels.push_back(TablesLabel(p / 2, p % 2 != 0));
  }
  return GameTitle(labels, {Text::TitleHowell, Text::TitleHowellSections});
}

std::string LibraryMitchellTitle(const std::vector<MitchellForm>& forms) {
  std::vector<std::string> labels;
  for (const MitchellForm& form : forms) {
    const bool half = form.missing != MissingPair::None;
    labels.push_back(TablesLabel(half ? form.tables - 1 : form.tables, half));
  }
  const auto all = [&forms](auto test) { return std::all_of(forms.begin(), forms.end(), test); };
  const TitleKind kind =
      all([](const MitchellForm& f) { return f.kind == MitchellKind::Hesitation; })
          ? TitleKind{Text::TitleHesitationMitchell, Text::TitleHesitationMitchellSections}
      : all([](const MitchellForm& f) { return f.arrowSwitch.kind != ArrowSwitch::Kind::None; })
          ? TitleKind{Text::TitleOneWinnerMitchell, Text::TitleOneWinnerMitchellSections}
          : TitleKind{Text::TitleMitchell, Text::TitleMitchellSections};
  return GameTitle(labels, kind);
}

Job LibraryHowellJob(const std::vector<int>& pairs, int rounds, int boardsPerRound,
                     const std::vector<std::string>& names, JobPages pages) {
  std::vector<Movement> parts;
  for (int p : pairs) {
    parts.push_back(
        MakeLibraryHowell(p, rounds == 0 ? LibraryHowellRounds(p) : rounds,
                          boardsPerRound == 0 ? LibraryHowellBoardsPerRound(p) : boardsPerRound));
  }
  return LibraryGameJob(parts, names,
                        JobTitle::Worded([pairs] { return LibraryHowellTitle(pairs); }), pages);
}

Job LibraryMitchellJob(const std::vector<MitchellForm>& forms, JobPages pages) {
  std::vector<Movement> parts;
  std::vector<std::string> names;
  for (const MitchellForm& form : forms) {
    parts.push_back(MakeLibraryMitchell(form));
    names.push_back(form.section);
  }
  return LibraryGameJob(parts, names,
                        JobTitle::Worded([forms] { return LibraryMitchellTitle(forms); }), pages);
}

Job MovementJob(Movement movement, std::string title, JobPages pages) {
  Job job;
  job.movement = std::move(movement);
  job.title = std::move(title);
  job.pages = pages;
  return job;
}

int TableCardCount(const Job& job) {
  int cards = 0;
  const Movement played = job.Played();
  for (std::size_t s = 0; s < played.sections.size(); ++s) {
    cards += static_cast<int>(TablesPrinted(job, s, played.sections[s]).size());
  }
  return cards;
}

int GuideCardCount(const Job& job) {
  int cards = 0;
  if (job.pages == JobPages::Chosen) {
    for (const ChosenCards& chosen : job.chosen) {
      cards += static_cast<int>(chosen.pairs.size());
    }
    return cards;
  }
  for (const Section& section : job.Played().sections) {
    cards += static_cast<int>(PairsOf(section).size());
  }
  return cards;
}

PrintedJob PrintJob(Printer& printer, const Job& job) {
  switch (job.pages) {
    case JobPages::TableCards:
      return PrintTableCards(printer, job);
    case JobPages::Guides:
      return PrintGuideJob(printer, job.Played(), job.title.Said(), {job.names, job.largePrint});
    case JobPages::Chosen:
      return PrintChosenJob(printer, job);
    case JobPages::MovementFile:
      break;
  }
  throw std::invalid_argument("A movement file's job prints nothing");
}

}  // namespace ostrana
