// The pair guide cards: for every pair, its whole route on a card of its own, several
// cards to a page with thin cut lines between them, upright, in type read at arm's length.
#include <algorithm>
#include <string>
#include <vector>

#include "fitting.h"
#include "guide_layout.h"
#include "move_texts.h"
#include "movements/texts.h"
#include "printing/guide_pages.h"
#include "printing/lengths.h"

namespace ostrana {

namespace {

constexpr Millipoints kLargestType = 12 * kPoint;
constexpr Millipoints kPromisedType = kGuideSmallestPoints * kPoint;
// Only paper smaller than A4 or Letter needs type this small, for a long route.
constexpr Millipoints kSmallestType = 6 * kPoint;
constexpr int kMostBlocks = 3;
constexpr Millipoints kTypeStep = kPoint / 2;
constexpr Millipoints kHeadingExtra = 4 * kPoint;
constexpr Millipoints kPadding = 10 * kPoint;  // between a card's text and its cut lines
constexpr Millipoints kCutLine = kPoint / 2;
constexpr int kCardsWanted = 4;
// Large print: type at least kLargePrintPercent of the normal print's largest, a card to half a
// page at most.
constexpr Millipoints kLargeLargestType = 18 * kPoint;
constexpr Millipoints kLargePromisedType = 16 * kPoint;
static_assert(kLargePromisedType * 100 >= kLargestType * kLargePrintPercent);
constexpr int kLargeCardsPerPage = 2;
constexpr Millipoints kNamesExtra = 2 * kPoint;         // the players' names, under the heading
constexpr Millipoints kLargeHeadingExtra = 6 * kPoint;  // the heading over the type, large

constexpr std::array<Text, 5> kColumnNames{Text::GuideRound, Text::GuideTable, Text::GuideSeat,
                                           Text::GuideAgainst, Text::GuideBoards};

std::string PairHeading(const PairId& pair, bool twoWinner) {
  return Say(Text::GuidePair, {PairName(pair, twoWinner)});
}

// The texts of one round's row, column by column up to the boards (BoardsLines gives those); a
// sit-out row holds the round and "Sit out", a round in which nobody plays the round alone.
std::vector<std::string> RowTexts(const RouteStep& step, bool twoWinner) {
  switch (step.kind) {
    case RouteStep::Kind::Plays:
      return {std::to_string(step.round), std::to_string(step.table), SeatText(step.seat),
              PairName(step.opponent, twoWinner)};
    case RouteStep::Kind::SitsOut:
      return {std::to_string(step.round), Say(Text::GuideSitOut)};
    case RouteStep::Kind::NoPlay:
      break;
  }
  return {std::to_string(step.round)};
}

// The boards of a round that a pair plays, as the lines of its cell: one line, or narrow, the
// ranges packed to `width` with "Relay" after the last.
std::vector<std::string> BoardsLines(TextWidths& widths, const RouteStep& step, bool narrow,
                                     int width) {
  const auto relay = [&](std::string boards) {
    return step.shared ? Say(Text::GuideRelayBoards, {boards}) : boards;
  };
  if (!narrow || step.boards.size() < 2) {
    return {relay(BoardsText(step.boards))};
  }
  std::vector<std::string> ranges;
  for (const BoardRange& range : step.boards) {
    ranges.push_back(RangeText(range));
  }
  ranges.back() = relay(ranges.back());
  return PackRanges(widths, ranges, width);
}

// The lines under a sit-out row's "Sit out" that say what becomes of the boards at its table,
// wrapped to the width the row has beside its round.
std::vector<std::string> IdleLines(Canvas& canvas, const GuideCardLayout& l,
                                   const std::vector<std::string>& notes) {
  std::vector<std::string> lines;
  const int width = l.rowWidth - l.columnWidths[0] - l.columnGap;
  for (const std::string& note : notes) {
    for (std::string& line : WrapParagraph(canvas, WordsOf(note), width)) {
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

// How many lines a round's row takes: its boards' lines, or a sit-out's line and what it says of
// the boards at its table.
int RowLines(TextWidths& widths, const GuideCardLayout& l, const RouteStep& step,
             const std::vector<std::string>& idle, Canvas& canvas) {
  if (step.kind == RouteStep::Kind::SitsOut) {
    return 1 + static_cast<int>(IdleLines(canvas, l, idle).size());
  }
  if (step.kind != RouteStep::Kind::Plays) {
    return 1;
  }
  return static_cast<int>(BoardsLines(widths, step, l.narrow, l.columnWidths[4]).size());
}

// How the boards of a round are set: on one line; narrow, a range a line (or as many as the widest
// range's width holds); or packed to all the width a block has room for on the page.
enum class Ranges { OneLine, Narrow, Packed };

GuideCardLayout Measure(const PointPage& page, const SectionGuides& guides, Millipoints body,
                        int blocks, Ranges ranges) {
  const bool narrow = ranges != Ranges::OneLine;
  Canvas& canvas = *page.canvas;
  GuideCardLayout l;
  l.body = body;
  l.blocks = blocks;
  l.narrow = narrow;
  l.columnGap = page.Units(Percent(body, 80));
  l.blockGap = page.Units(Percent(body, 150));

  page.SelectType(body + (guides.largePrint ? kLargeHeadingExtra : kHeadingExtra), kBoldWeight);
  l.headingHeight = canvas.TextHeight(PairHeading({1, Seat::NorthSouth}, false));
  int width = 0;
  for (const Route& route : guides.routes) {
    width = std::max(width, canvas.TextWidth(PairHeading(route.pair, guides.findings.twoWinner)));
  }
  // Every card leaves room for names where any has them, so that the cards of a page line up.
  page.SelectType(body + kNamesExtra, kRegularWeight);
  for (const std::string& names : guides.names) {
    if (!names.empty()) {
      l.namesHeight = canvas.TextHeight(names) + page.Units(Percent(body, 20));
      width = std::max(width, canvas.TextWidth(names));
    }
  }

  page.SelectType(body, kRegularWeight);
  const std::string& title = guides.title;
  l.titleHeight = canvas.TextHeight(title) + page.Units(Percent(body, 50));
  width = std::max(width, canvas.TextWidth(title));
  l.lineHeight = canvas.TextHeight("0");
  l.rowHeight = l.lineHeight + page.Units(Percent(body, 30));
  int sitOutWidth = 0;
  int rounds = 0;
  TextWidths widthOf(canvas);  // the same few texts come round again and again
  for (std::size_t p = 0; p < guides.routes.size(); ++p) {
    const Route& route = guides.routes[p];
    rounds = std::max(rounds, static_cast<int>(route.rounds.size()));
    for (std::size_t r = 0; r < route.rounds.size(); ++r) {
      const RouteStep& step = route.rounds[r];
      const std::vector<std::string> texts = RowTexts(step, guides.findings.twoWinner);
      if (step.kind == RouteStep::Kind::SitsOut) {
        l.columnWidths[0] = std::max(l.columnWidths[0], widthOf(texts[0]));
        sitOutWidth = std::max(sitOutWidth, widthOf(texts[1]));
        // What it says of the boards wraps to the row's width, a word a line at the narrowest.
        for (const std::string& note : guides.idleBoards[p][r]) {
          for (const std::string& word : WordsOf(note)) {
            sitOutWidth = std::max(sitOutWidth, widthOf(word));
          }
        }
        continue;
      }
      if (step.kind != RouteStep::Kind::Plays) {
        continue;
      }
      for (std::size_t c = 0; c < texts.size(); ++c) {
        l.columnWidths[c] = std::max(l.columnWidths[c], widthOf(texts[c]));
      }
      // Narrow, the widest range (with "Relay" after the last) sets the boards' column.
      for (const std::string& line : BoardsLines(widthOf, step, narrow, 0)) {
        l.columnWidths[4] = std::max(l.columnWidths[4], widthOf(line));
      }
    }
  }
  page.SelectType(body, kBoldWeight);
  for (std::size_t c = 0; c < kColumnNames.size(); ++c) {
    l.columnWidths[c] = std::max(l.columnWidths[c], canvas.TextWidth(Say(kColumnNames[c])));
  }

  l.rowWidth = static_cast<int>(kColumnNames.size() - 1) * l.columnGap;
  for (int w : l.columnWidths) {
    l.rowWidth += w;
  }
  l.rowWidth = std::max(l.rowWidth, l.columnWidths[0] + l.columnGap + sitOutWidth);
  const int padding = page.Units(kPadding);
  if (ranges == Ranges::Packed) {
    // The boards take what the other columns leave of a block's share of the page.
    const int share = (page.width - 2 * padding - (blocks - 1) * l.blockGap) / blocks;
    if (share > l.rowWidth) {
      l.columnWidths[4] += share - l.rowWidth;
      l.rowWidth = share;
    }
  }
  l.roundsPerBlock = (rounds + blocks - 1) / blocks;
  width = std::max(width, blocks * l.rowWidth + (blocks - 1) * l.blockGap);
  l.contentWidth = width;
  // The tallest block of any card: a row a round, more lines for boards set narrow.
  page.SelectType(body, kRegularWeight);
  int tallest = 0;
  for (std::size_t p = 0; p < guides.routes.size(); ++p) {
    const Route& route = guides.routes[p];
    for (std::size_t first = 0; first < route.rounds.size();
         first += static_cast<std::size_t>(l.roundsPerBlock)) {
      int height = 0;
      const std::size_t end =
          std::min(route.rounds.size(), first + static_cast<std::size_t>(l.roundsPerBlock));
      for (std::size_t r = first; r < end; ++r) {
        height += l.rowHeight +
                  (RowLines(widthOf, l, route.rounds[r], guides.idleBoards[p][r], canvas) - 1) *
                      l.lineHeight;
      }
      tallest = std::max(tallest, height);
    }
  }
  l.contentHeight = l.headingHeight + l.namesHeight + l.titleHeight + l.rowHeight + tallest;

  l.fits =
      l.contentWidth + 2 * padding <= page.width && l.contentHeight + 2 * padding <= page.height;
  l.columns = std::max(1, page.width / (l.contentWidth + 2 * padding));
  l.rows = std::max(1, page.height / (l.contentHeight + 2 * padding));
  if (guides.largePrint) {
    // A card to half a page, or a whole page where half does not hold it.
    l.columns = 1;
    l.rows = std::min(l.rows, kLargeCardsPerPage);
  }
  l.cellWidth = page.width / l.columns;
  l.cellHeight = page.height / l.rows;
  return l;
}

void DrawCentred(Canvas& canvas, const std::string& text, int left, int width, int y) {
  canvas.TextOut(left + Half(width - canvas.TextWidth(text)), y, text);
}

void DrawCard(const PointPage& page, const GuideCardLayout& l, const SectionGuides& guides,
              std::size_t index, int left, int top) {
  const Route& route = guides.routes[index];
  Canvas& canvas = *page.canvas;
  int y = top;
  page.SelectType(l.body + (guides.largePrint ? kLargeHeadingExtra : kHeadingExtra), kBoldWeight);
  canvas.TextOut(left, y, PairHeading(route.pair, guides.findings.twoWinner));
  y += l.headingHeight;
  if (l.namesHeight > 0) {
    page.SelectType(l.body + kNamesExtra, kRegularWeight);
    canvas.TextOut(left, y, guides.names[index]);
    y += l.namesHeight;
  }
  page.SelectType(l.body, kRegularWeight);
  canvas.TextOut(left, y, guides.title);
  y += l.titleHeight;

  const int blockStep = l.rowWidth + l.blockGap;
  const int rowsTop = y;
  for (int b = 0; b < l.blocks; ++b) {
    const std::size_t first = static_cast<std::size_t>(b * l.roundsPerBlock);
    if (first >= route.rounds.size()) {
      break;
    }
    std::array<int, kColumnNames.size()> columnLeft{};
    columnLeft[0] = left + b * blockStep;
    for (std::size_t c = 1; c < columnLeft.size(); ++c) {
      columnLeft[c] = columnLeft[c - 1] + l.columnWidths[c - 1] + l.columnGap;
    }

    y = rowsTop;
    page.SelectType(l.body, kBoldWeight);
    for (std::size_t c = 0; c < kColumnNames.size(); ++c) {
      DrawCentred(canvas, Say(kColumnNames[c]), columnLeft[c], l.columnWidths[c], y);
    }
    const int lineHeight = canvas.TextHeight(Say(kColumnNames[0]));
    const int ruleY = y + lineHeight + Half(l.rowHeight - lineHeight);
    page.Rule(columnLeft[0], ruleY, columnLeft.back() + l.columnWidths.back(), ruleY, kCutLine);
    y += l.rowHeight;

    page.SelectType(l.body, kRegularWeight);
    TextWidths widths(canvas);
    const std::size_t end =
        std::min(route.rounds.size(), first + static_cast<std::size_t>(l.roundsPerBlock));
    for (std::size_t r = first; r < end; ++r) {
      const RouteStep& step = route.rounds[r];
      const std::vector<std::string> texts = RowTexts(step, guides.findings.twoWinner);
      DrawCentred(canvas, texts[0], columnLeft[0], l.columnWidths[0], y);
      int lines = 1;
      if (step.kind == RouteStep::Kind::SitsOut) {
        canvas.TextOut(columnLeft[1], y, texts[1]);
        const std::vector<std::string> idle = IdleLines(canvas, l, guides.idleBoards[index][r]);
        for (std::size_t i = 0; i < idle.size(); ++i) {
          canvas.TextOut(columnLeft[1], y + static_cast<int>(i + 1) * l.lineHeight, idle[i]);
        }
        lines += static_cast<int>(idle.size());
      } else if (step.kind == RouteStep::Kind::Plays) {
        for (std::size_t c = 1; c < texts.size(); ++c) {
          DrawCentred(canvas, texts[c], columnLeft[c], l.columnWidths[c], y);
        }
        const std::vector<std::string> boards =
            BoardsLines(widths, step, l.narrow, l.columnWidths[4]);
        for (std::size_t i = 0; i < boards.size(); ++i) {
          DrawCentred(canvas, boards[i], columnLeft[4], l.columnWidths[4],
                      y + static_cast<int>(i) * l.lineHeight);
        }
        lines = static_cast<int>(boards.size());
      }
      y += l.rowHeight + (lines - 1) * l.lineHeight;
    }
  }
}

}  // namespace

GuideCardLayout LayOutGuideCards(const PointPage& page, const SectionGuides& guides) {
  // At each size of type, a card's rounds in the fewest blocks that let it fit the page. Of the
  // sizes down to the promised one, the one that puts at least the cards wanted on a page (or all
  // of them), then the one that needs the fewest pages, then the largest; below it, the largest
  // at which a card fits at all.
  const int cards = static_cast<int>(guides.routes.size());
  const Millipoints largestType = guides.largePrint ? kLargeLargestType : kLargestType;
  const Millipoints promised = guides.largePrint ? kLargePromisedType : kPromisedType;
  const int wanted = guides.largePrint ? kLargeCardsPerPage : kCardsWanted;
  auto pagesFor = [&](const GuideCardLayout& l) { return (cards + l.PerPage() - 1) / l.PerPage(); };
  auto enough = [&](const GuideCardLayout& l) { return l.PerPage() >= std::min(wanted, cards); };
  auto fitting = [&](Millipoints body) {
    GuideCardLayout layout;
    for (Ranges ranges : {Ranges::OneLine, Ranges::Narrow, Ranges::Packed}) {
      for (int blocks = 1; blocks <= kMostBlocks && !layout.fits; ++blocks) {
        layout = Measure(page, guides, body, blocks, ranges);
      }
    }
    return layout;
  };
  GuideCardLayout best;
  TypeSizes{largestType, promised, kTypeStep}.ForEach([&](Millipoints body) {
    const GuideCardLayout layout = fitting(body);
    if (!layout.fits) {
      return;
    }
    const bool better = best.body == 0 || (enough(layout) && !enough(best)) ||
                        (enough(layout) == enough(best) && pagesFor(layout) < pagesFor(best));
    if (better) {
      best = layout;
    }
  });
  if (best.body != 0) {
    return best;
  }
  GuideCardLayout smaller;
  const auto fits = [&](Millipoints body) {
    smaller = fitting(body);
    return smaller.fits;
  };
  if (LargestFitting({promised - kTypeStep, kSmallestType, kTypeStep}, fits)) {
    return smaller;
  }
  // The card of the pair with the most ranges of boards in a round is the one that does not fit.
  const Route* largest = nullptr;
  std::size_t most = 0;
  for (const Route& route : guides.routes) {
    for (const RouteStep& step : route.rounds) {
      if (largest == nullptr || step.boards.size() > most) {
        largest = &route;
        most = step.boards.size();
      }
    }
  }
  // Why: in one block at the smallest type, its columns are wider than the page, or else its
  // rounds taller.
  const GuideCardLayout smallest = Measure(page, guides, kSmallestType, 1, Ranges::Packed);
  const bool tooWide = smallest.contentWidth + 2 * page.Units(kPadding) > page.width;
  const bool inSection = !guides.sectionWords.empty();
  const Text why = tooWide ? (inSection ? Text::GuideTooWideInSection : Text::GuideTooWide)
                           : (inSection ? Text::GuideTooTallInSection : Text::GuideTooTall);
  throw PageDoesNotFit(
      Say(why, {largest != nullptr ? Say(Text::GuidePairInRefusal,
                                         {PairName(largest->pair, guides.findings.twoWinner)})
                                   : Say(Text::GuideAPair),
                std::to_string(kSmallestType / kPoint), guides.sectionWords}));
}

void DrawGuideCardPage(const PointPage& page, const GuideCardLayout& layout,
                       const SectionGuides& guides, std::size_t first) {
  const std::vector<Route>& routes = guides.routes;
  const std::size_t last =
      std::min(routes.size(), first + static_cast<std::size_t>(layout.PerPage()));
  for (std::size_t i = first; i < last; ++i) {
    const int column = static_cast<int>(i - first) % layout.columns;
    const int row = static_cast<int>(i - first) / layout.columns;
    const int cellLeft = column * layout.cellWidth;
    const int cellTop = row * layout.cellHeight;
    // Each card's cut lines on its right and below, where another card or spare paper follows.
    if (column + 1 < layout.columns) {
      const int x = cellLeft + layout.cellWidth;
      page.Rule(x, cellTop, x, cellTop + layout.cellHeight, kCutLine);
    }
    if (row + 1 < layout.rows) {
      const int y = cellTop + layout.cellHeight;
      page.Rule(cellLeft, y, cellLeft + layout.cellWidth, y, kCutLine);
    }
    DrawCard(page, layout, guides, i, cellLeft + Half(layout.cellWidth - layout.contentWidth),
             cellTop + Half(layout.cellHeight - layout.contentHeight));
  }
}

}  // namespace ostrana
