// The starting places sheet: where each named pair sits in the first round it plays, a line a
// pair sorted by the players' names, to post at the door.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fitting.h"
#include "guide_layout.h"
#include "movement_card.h"
#include "movements/texts.h"
#include "printing/guide_pages.h"

namespace ostrana {

namespace {

constexpr Millipoints kType = 14 * kPoint;
constexpr Millipoints kLargeType = 20 * kPoint;
constexpr Millipoints kHeadingExtra = 6 * kPoint;
constexpr Millipoints kMargin = 36 * kPoint;
constexpr Millipoints kTypeStep = kPoint / 2;
constexpr Millipoints kSmallestType = kSheetSmallestPoints * kPoint;

}  // namespace

Millipoints StartingPlaces::TypeOf(bool largePrint) {
  return largePrint ? kLargeType : kType;
}

StartingPlaces::StartingPlaces(const PointPage& page, const Movement& movement,
                               const PairNames& names, const std::string& title, bool largePrint)
    : page_(page), title_(title), body_(TypeOf(largePrint)) {
  std::vector<std::string> named;  // each line's names, by which the lines are sorted
  std::vector<std::string> unsorted;
  for (std::size_t s = 0; s < movement.sections.size() && s < names.sections.size(); ++s) {
    const Section& section = movement.sections[s];
    const bool twoWinner = IsTwoWinner(section);
    const std::string words = SectionWords(movement, section);
    for (const Route& route : RoutesOf(section)) {
      std::string pairNames = names.Of(s, route.pair);
      const auto first = std::find_if(route.rounds.begin(), route.rounds.end(), [](const auto& r) {
        return r.kind == RouteStep::Kind::Plays;
      });
      if (pairNames.empty() || first == route.rounds.end()) {
        continue;
      }
      const std::string pair = PairName(route.pair, twoWinner);
      const std::string table = std::to_string(first->table);
      const std::string seat = SeatText(first->seat);
      const std::string round = std::to_string(first->round);
      const bool later = first != route.rounds.begin();
      std::string line =
          words.empty()
              ? (later ? Say(Text::StartingLater, {pairNames, pair, table, seat, round})
                       : Say(Text::StartingAt, {pairNames, pair, table, seat}))
              : (later ? Say(Text::StartingLaterInSection,
                             {pairNames, pair, words, table, seat, round})
                       : Say(Text::StartingAtInSection, {pairNames, pair, words, table, seat}));
      named.push_back(std::move(pairNames));
      unsorted.push_back(std::move(line));
    }
  }
  // In the order the card language's readers look for a name in.
  std::vector<std::string> lines;
  for (const std::size_t i : ReaderOrder(named)) {
    lines.push_back(std::move(unsorted[i]));
  }

  Canvas& canvas = *page_.canvas;
  const int margin = page_.Units(kMargin);
  const int width = std::max(1, page_.width - 2 * margin);
  const std::string heading = Say(Text::StartingHeading);
  // The type the sheet asks for, or smaller where a word (a long name, a long word of the card
  // language) is wider than the page in it: every line is wrapped, never cut.
  const auto widest = [&](const std::string& text) {
    int most = 0;
    for (const std::string& word : WordsOf(text)) {
      most = std::max(most, canvas.TextWidth(word));
    }
    return most;
  };
  const auto fits = [&](Millipoints body) {
    page_.SelectType(body + kHeadingExtra, kBoldWeight);
    bool fitting = widest(heading) <= width;
    page_.SelectType(body, kRegularWeight);
    fitting = fitting && widest(title_) <= width;
    for (std::size_t i = 0; fitting && i < lines.size(); ++i) {
      fitting = widest(lines[i]) <= width;
    }
    return fitting;
  };
  const std::optional<Millipoints> body = LargestFitting({body_, kSmallestType, kTypeStep}, fits);
  if (!body) {
    throw PageDoesNotFit(Say(Text::StartingDoesNotFit, {std::to_string(kSmallestType / kPoint)}));
  }
  body_ = *body;
  page_.SelectType(body_ + kHeadingExtra, kBoldWeight);
  headingLines_ = WrapParagraph(canvas, WordsOf(heading), width);
  const int headingHeight = canvas.TextHeight(heading);
  page_.SelectType(body_, kRegularWeight);
  titleLines_ = WrapParagraph(canvas, WordsOf(title_), width);
  const int lineHeight = canvas.TextHeight("0") + page_.Units(Percent(body_, 30));
  const int room = page_.height - 2 * margin -
                   static_cast<int>(headingLines_.size()) * headingHeight -
                   static_cast<int>(titleLines_.size() + 1) * lineHeight;
  const int perPage = std::max(1, room / lineHeight);
  pages_.emplace_back();
  for (const std::string& line : lines) {
    // A line too wide for the page runs on to the next.
    const std::vector<std::string> wrapped = WrapParagraph(canvas, WordsOf(line), width);
    if (static_cast<int>(pages_.back().size() + wrapped.size()) > perPage &&
        !pages_.back().empty()) {
      pages_.emplace_back();
    }
    for (const std::string& piece : wrapped) {
      pages_.back().push_back(piece);
    }
  }
}

int StartingPlaces::Pages() const {
  return static_cast<int>(pages_.size());
}

void StartingPlaces::DrawPage(int index) const {
  Canvas& canvas = *page_.canvas;
  const int margin = page_.Units(kMargin);
  int y = margin;
  page_.SelectType(body_ + kHeadingExtra, kBoldWeight);
  const int headingHeight = canvas.TextHeight(Say(Text::StartingHeading));
  for (const std::string& line : headingLines_) {
    canvas.TextOut(margin, y, line);
    y += headingHeight;
  }
  page_.SelectType(body_, kRegularWeight);
  const int lineHeight = canvas.TextHeight("0") + page_.Units(Percent(body_, 30));
  for (const std::string& line : titleLines_) {
    canvas.TextOut(margin, y, line);
    y += lineHeight;
  }
  y += lineHeight;
  for (const std::string& line : pages_[static_cast<std::size_t>(index)]) {
    canvas.TextOut(margin, y, line);
    y += lineHeight;
  }
}

}  // namespace ostrana
