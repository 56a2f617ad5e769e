// The centre of a movement's table card, read from the North seat like the Howell centre: the
// title, the section, what is told once, and the table's rounds in a ruled grid with where its
// pairs and boards go next, each round's notes under its row. The type is as large as lets the
// centre fit between the seat names and clear of the corners; when one column of rounds would not,
// they flow into blocks side by side before the type gets smaller.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "fitting.h"
#include "movement_card.h"
#include "movements/texts.h"
#include "point_page.h"
#include "printing/card_job.h"
#include "printing/job.h"
#include "printing/lengths.h"

namespace ostrana {

namespace {

constexpr Millipoints kLargestType = 16 * kPoint;
// Below kCardSmallestPoints only where a page cannot hold the card at it: the card stays on its
// page.
constexpr Millipoints kSmallestType = 4 * kPoint;
constexpr Millipoints kTypeStep = kPoint / 2;
constexpr int kMostBlocks = 4;
constexpr int kTitlePercent = 180;  // of the rows' type
constexpr int kMostTitleLines = 3;
// A row's note is a sentence: it wraps to as many lines as it needs, never cut, up to a bound no
// note of the cards comes near.
constexpr int kMostNoteLines = 8;
constexpr Millipoints kClearance = 2 * kPoint;  // from the seat names and the corners
constexpr Millipoints kBoxRule = kPoint;
constexpr Millipoints kThinRule = kPoint / 2;
// The board ranges of a cell on one line, as the guides write them.
constexpr const char* kRangeJoiner = ", ";

std::string Joined(const CardCell& parts) {
  std::string text;
  for (const std::string& part : parts) {
    text += (text.empty() ? "" : kRangeJoiner) + part;
  }
  return text;
}

// Every measure of the centre for one size of type and one arrangement of its rounds, in device
// units, across (u) and down (v) as the North seat reads them.
struct CentreLayout {
  Millipoints body = 0;
  Millipoints title = 0;

  std::vector<std::string> titleLines;  // the title, then the section
  int titleLine = 0;                    // the height of a title line
  std::vector<std::string> noteLines;   // what is told once
  int line = 0;                         // the height of a line of the rows' type
  int leading = 0;                      // under each row
  int gap = 0;                          // under the heading, and under what is told once
  int pad = 0;                          // inside the grid's box
  int columnGap = 0;
  int blockGap = 0;
  int headingHeight = 0;  // the title, the section, the notes and the gaps under them
  int headerLines = 1;    // two when "Next" stands over the moves
  std::vector<int> headingWidths;
  int nextRoundWidth = 0;
  // Each cell's width with its board ranges on one line, and with each part on its own.
  std::vector<std::vector<int>> oneLineWidths;
  std::vector<std::vector<int>> widestPartWidths;

  // The arrangement.
  bool narrow = false;  // board ranges packed to their column's width: its widest range, or all
                        // the block has room for
  bool fits = false;
  std::vector<int> columnWidths;
  int notesIndent = 0;  // a row's notes start under its N/S column
  std::vector<int> rowHeights;
  std::vector<std::size_t> blockStarts;  // the first row of each block
  int blockWidth = 0;
  int gridWidth = 0;
  int gridHeight = 0;
};

int HeaderHeight(const CentreLayout& l) {
  return l.headerLines * l.line + l.leading;
}

// The rows of the grid split into at most `blocks` blocks, each at most `room` high, as evenly as
// they go: the first row of each block; none when they do not fit.
std::vector<std::size_t> FlowRows(const std::vector<int>& heights, int blocks, int room) {
  auto within = [&](const std::optional<std::vector<std::size_t>>& starts) {
    return starts && static_cast<int>(starts->size()) <= blocks;
  };
  std::optional<std::vector<std::size_t>> best = PackRows(heights, room);
  if (!within(best)) {
    return {};
  }
  // The least capacity that still needs no more blocks evens them out.
  int low = 0;
  int high = room;
  while (low + 1 < high) {
    const int mid = low + (high - low) / 2;
    std::optional<std::vector<std::size_t>> starts = PackRows(heights, mid);
    if (within(starts)) {
      high = mid;
      best = std::move(starts);
    } else {
      low = mid;
    }
  }
  return *std::move(best);
}

// What does not depend on how the rounds are arranged: the heading, what is told once, the
// widths of the headings and the cells.
CentreLayout Measure(const ReadingFrame& frame, const CardJob& job, const MovementCard& card,
                     Millipoints body) {
  const PointPage& page = *frame.page;
  Canvas& canvas = *page.canvas;
  const int width = frame.Width();
  CentreLayout l;
  l.body = body;
  l.leading = page.Units(Percent(body, 25));
  l.gap = page.Units(Percent(body, 60));
  l.pad = page.Units(Percent(body, 30));
  l.columnGap = page.Units(Percent(body, 50));
  l.blockGap = page.Units(Percent(body, 120));

  // The title as large as fits one line, down to the rows' type; there it may take more lines.
  const FontSlot& titleFont = job.TitleFont;
  l.title = Percent(body, kTitlePercent);
  page.SelectType(l.title, titleFont.weight, titleFont.face, frame.side);
  const int widest = std::max(canvas.TextWidth(card.title), canvas.TextWidth(card.section));
  if (widest > width) {
    // Type's width grows with its size: from the size that fits, to the step below, down to a
    // step above the rows' type, each checked; else the rows' type.
    const auto estimate = static_cast<Millipoints>(static_cast<long long>(l.title) * width /
                                                   widest / kTypeStep * kTypeStep);
    const std::optional<Millipoints> fitting =
        LargestFitting({estimate, body + kTypeStep, kTypeStep}, [&](Millipoints title) {
          page.SelectType(title, titleFont.weight, titleFont.face, frame.side);
          return std::max(canvas.TextWidth(card.title), canvas.TextWidth(card.section)) <= width;
        });
    l.title = fitting.value_or(body);
    if (!fitting) {
      page.SelectType(l.title, titleFont.weight, titleFont.face, frame.side);
    }
  }
  l.titleLines = FitLines(canvas, card.title, width, kMostTitleLines);
  if (!card.section.empty()) {
    l.titleLines.push_back(card.section);
  }
  l.titleLine = canvas.TextHeight("0");

  frame.SelectType(body, kBoldWeight);
  int moveColumns = 0;
  for (CardColumn column : card.columns) {
    l.headingWidths.push_back(canvas.TextWidth(ColumnHeading(column)));
    moveColumns += IsMoveColumn(column) ? 1 : 0;
  }
  l.nextRoundWidth = moveColumns > 0 ? canvas.TextWidth(NextRoundHeading()) : 0;
  l.headerLines = moveColumns > 0 ? 2 : 1;

  frame.SelectType(body, kRegularWeight);
  l.line = canvas.TextHeight("0");
  for (const CardRow& row : card.rows) {
    std::vector<int> oneLine;
    std::vector<int> widestPart;
    for (std::size_t c = 0; c < card.columns.size(); ++c) {
      int widestOfCell = 0;
      for (const std::string& part : row.cells[c]) {
        widestOfCell = std::max(widestOfCell, canvas.TextWidth(part));
      }
      widestPart.push_back(widestOfCell);
      oneLine.push_back(card.columns[c] == CardColumn::BoardsPlayed && row.cells[c].size() > 1
                            ? canvas.TextWidth(Joined(row.cells[c]))
                            : widestOfCell);
    }
    l.oneLineWidths.push_back(std::move(oneLine));
    l.widestPartWidths.push_back(std::move(widestPart));
  }
  for (const std::string& note : card.notes) {
    // A sentence, wrapped as a row's note is: never cut.
    for (std::string& text : FitLines(canvas, note, width, kMostNoteLines)) {
      l.noteLines.push_back(std::move(text));
    }
  }
  l.headingHeight = static_cast<int>(l.titleLines.size()) * l.titleLine + l.gap +
                    static_cast<int>(l.noteLines.size()) * l.line +
                    (l.noteLines.empty() ? 0 : l.gap);
  return l;
}

// The lines of a cell as arranged: a line a part, but the board ranges played share one unless
// narrow, and then are packed to their column's width. In the rows' type.
std::vector<std::string> CellLines(Canvas& canvas, const MovementCard& card, const CentreLayout& l,
                                   std::size_t r, std::size_t c) {
  const CardCell& parts = card.rows[r].cells[c];
  if (card.columns[c] != CardColumn::BoardsPlayed || parts.size() < 2) {
    return parts;
  }
  return l.narrow ? PackRanges(canvas, parts, l.columnWidths[c])
                  : std::vector<std::string>{Joined(parts)};
}

// A row's notes wrapped to the width under its cells after the round's own. In the rows' type.
std::vector<std::string> NoteLines(Canvas& canvas, const CardRow& row, const CentreLayout& l) {
  std::vector<std::string> lines;
  for (const std::string& note : row.notes) {
    for (std::string& text : FitLines(canvas, note, l.blockWidth - l.notesIndent, kMostNoteLines)) {
      lines.push_back(std::move(text));
    }
  }
  return lines;
}

// How a cell's board ranges are set: on one line; packed to the column's widest range; or packed
// to all the width the block has room for, the most a round's many boards can have.
enum class Ranges { OneLine, Narrow, Packed };

// Arranges the rounds at the measured size in `blocks` blocks side by side, their board ranges
// set as `ranges` says. Leaves the rows' type the canvas's font.
void Arrange(const ReadingFrame& frame, const MovementCard& card, Ranges ranges, int blocks,
             CentreLayout& l) {
  const bool narrow = ranges != Ranges::OneLine;
  Canvas& canvas = *frame.page->canvas;
  const int width = frame.Width();
  l.narrow = narrow;
  l.fits = false;
  frame.SelectType(l.body, kRegularWeight);

  // Each column as wide as its heading and its cells.
  const std::size_t columns = card.columns.size();
  l.columnWidths = l.headingWidths;
  for (std::size_t c = 0; c < columns; ++c) {
    for (std::size_t r = 0; r < card.rows.size(); ++r) {
      l.columnWidths[c] =
          std::max(l.columnWidths[c], (narrow ? l.widestPartWidths : l.oneLineWidths)[r][c]);
    }
  }
  // "Next" spans the move columns, which stand together; the last of them takes any excess.
  int span = -l.columnGap;
  std::size_t lastMove = columns;
  for (std::size_t c = 0; c < columns; ++c) {
    if (IsMoveColumn(card.columns[c])) {
      span += l.columnWidths[c] + l.columnGap;
      lastMove = c;
    }
  }
  if (lastMove < columns) {
    l.columnWidths[lastMove] += std::max(0, l.nextRoundWidth - span);
  }
  l.blockWidth = (static_cast<int>(columns) - 1) * l.columnGap;
  for (int w : l.columnWidths) {
    l.blockWidth += w;
  }
  if (ranges == Ranges::Packed) {
    // The boards played take what the other columns leave of a block's share of the width.
    const auto boards = static_cast<std::size_t>(
        std::find(card.columns.begin(), card.columns.end(), CardColumn::BoardsPlayed) -
        card.columns.begin());
    const int share = (width - 2 * l.pad - (blocks - 1) * l.blockGap) / blocks;
    const int room = share - (l.blockWidth - l.columnWidths[boards]);
    if (boards < columns && room > l.columnWidths[boards]) {
      l.blockWidth += room - l.columnWidths[boards];
      l.columnWidths[boards] = room;
    }
  }
  l.notesIndent = l.columnWidths.front() + l.columnGap;
  l.gridWidth = blocks * l.blockWidth + (blocks - 1) * l.blockGap + 2 * l.pad;
  if (l.gridWidth > width) {
    return;
  }

  // A row is as high as its cell of the most lines, and its notes under them.
  l.rowHeights.clear();
  for (std::size_t r = 0; r < card.rows.size(); ++r) {
    std::size_t lines = 1;
    for (std::size_t c = 0; c < columns; ++c) {
      lines = std::max(lines, CellLines(canvas, card, l, r, c).size());
    }
    if (!card.rows[r].notes.empty()) {
      lines += NoteLines(canvas, card.rows[r], l).size();
    }
    l.rowHeights.push_back(static_cast<int>(lines) * l.line + l.leading);
  }

  const int room = frame.Height() - l.headingHeight - 2 * l.pad - HeaderHeight(l);
  l.blockStarts = FlowRows(l.rowHeights, blocks, room);
  int tallest = 0;
  for (std::size_t b = 0; b < l.blockStarts.size(); ++b) {
    const std::size_t end =
        b + 1 < l.blockStarts.size() ? l.blockStarts[b + 1] : l.rowHeights.size();
    int height = 0;
    for (std::size_t r = l.blockStarts[b]; r < end; ++r) {
      height += l.rowHeights[r];
    }
    tallest = std::max(tallest, height);
  }
  l.gridHeight = 2 * l.pad + HeaderHeight(l) + tallest;
  l.fits = static_cast<int>(l.blockStarts.size()) == blocks &&
           l.headingHeight + l.gridHeight <= frame.Height();
}

// Of the sizes of type, the largest at which the centre fits; at that size, the fewest blocks
// with the board ranges of a cell on one line, then packed narrow. Only a round of more boards
// than that lets fit at any size packs them to the room. PageDoesNotFit when it fits at none.
CentreLayout LayOut(const ReadingFrame& frame, const CardJob& job, const MovementCard& card) {
  const int most = std::clamp(static_cast<int>(card.rows.size()), 1, kMostBlocks);
  CentreLayout l;
  for (const std::vector<Ranges>& tried : {std::vector<Ranges>{Ranges::OneLine, Ranges::Narrow},
                                           std::vector<Ranges>{Ranges::Packed}}) {
    const auto fits = [&](Millipoints body) {
      l = Measure(frame, job, card, body);
      for (Ranges ranges : tried) {
        for (int blocks = 1; blocks <= most; ++blocks) {
          Arrange(frame, card, ranges, blocks, l);
          if (l.fits) {
            return true;
          }
        }
      }
      return false;
    };
    if (LargestFitting({kLargestType, kSmallestType, kTypeStep}, fits)) {
      return l;
    }
  }
  // Why: in one block at the smallest type, its columns are wider than the room, or else its
  // rounds taller.
  l = Measure(frame, job, card, kSmallestType);
  Arrange(frame, card, Ranges::Packed, 1, l);
  const bool tooWide = l.gridWidth > frame.Width();
  const bool inSection = !card.section.empty();
  const Text why = tooWide ? (inSection ? Text::CardTooWideInSection : Text::CardTooWide)
                           : (inSection ? Text::CardTooTallInSection : Text::CardTooTall);
  throw PageDoesNotFit(
      Say(why, {std::to_string(card.table), std::to_string(kSmallestType / kPoint), card.section}));
}

void Draw(const ReadingFrame& frame, const CardJob& job, const MovementCard& card,
          const CentreLayout& l) {
  Canvas& canvas = *frame.page->canvas;
  const int width = frame.Width();
  auto centred = [&](const std::string& text, int left, int span, int v) {
    frame.Text(left + Half(span - canvas.TextWidth(text)), v, text);
  };

  // The heading and the grid together, halfway down the room.
  int v = Half(frame.Height() - l.headingHeight - l.gridHeight);
  frame.SelectType(l.title, job.TitleFont.weight, job.TitleFont.face);
  for (const std::string& text : l.titleLines) {
    centred(text, 0, width, v);
    v += l.titleLine;
  }
  v += l.gap;
  frame.SelectType(l.body, kRegularWeight);
  for (const std::string& text : l.noteLines) {
    centred(text, 0, width, v);
    v += l.line;
  }
  if (!l.noteLines.empty()) {
    v += l.gap;
  }

  // The grid: a box, a rule under the headings, a rule between two blocks.
  const int gridLeft = Half(width - l.gridWidth);
  const int gridRight = gridLeft + l.gridWidth;
  const int gridTop = v;
  const int gridBottom = gridTop + l.gridHeight;
  frame.Rule(gridLeft, gridTop, gridRight, gridTop, kBoxRule);
  frame.Rule(gridLeft, gridBottom, gridRight, gridBottom, kBoxRule);
  frame.Rule(gridLeft, gridTop, gridLeft, gridBottom, kBoxRule);
  frame.Rule(gridRight, gridTop, gridRight, gridBottom, kBoxRule);
  const int headerTop = gridTop + l.pad;
  const int ruleV = headerTop + l.headerLines * l.line + Half(l.leading);
  const std::size_t columns = card.columns.size();
  for (std::size_t b = 0; b < l.blockStarts.size(); ++b) {
    const int blockLeft = gridLeft + l.pad + static_cast<int>(b) * (l.blockWidth + l.blockGap);
    frame.Rule(blockLeft, ruleV, blockLeft + l.blockWidth, ruleV, kThinRule);
    if (b > 0) {
      const int between = blockLeft - Half(l.blockGap);
      frame.Rule(between, gridTop, between, gridBottom, kThinRule);
    }

    std::vector<int> columnLeft(columns, blockLeft);
    for (std::size_t c = 1; c < columns; ++c) {
      columnLeft[c] = columnLeft[c - 1] + l.columnWidths[c - 1] + l.columnGap;
    }
    frame.SelectType(l.body, kBoldWeight);
    int spanLeft = -1;
    int spanRight = 0;
    for (std::size_t c = 0; c < columns; ++c) {
      centred(ColumnHeading(card.columns[c]), columnLeft[c], l.columnWidths[c],
              headerTop + (l.headerLines - 1) * l.line);
      if (IsMoveColumn(card.columns[c])) {
        spanLeft = spanLeft < 0 ? columnLeft[c] : spanLeft;
        spanRight = columnLeft[c] + l.columnWidths[c];
      }
    }
    if (spanLeft >= 0) {
      centred(NextRoundHeading(), spanLeft, spanRight - spanLeft, headerTop);
    }

    frame.SelectType(l.body, kRegularWeight);
    const std::size_t end =
        b + 1 < l.blockStarts.size() ? l.blockStarts[b + 1] : l.rowHeights.size();
    int rowTop = headerTop + HeaderHeight(l);
    for (std::size_t r = l.blockStarts[b]; r < end; ++r) {
      std::size_t lines = 1;
      for (std::size_t c = 0; c < columns; ++c) {
        const std::vector<std::string> cell = CellLines(canvas, card, l, r, c);
        for (std::size_t i = 0; i < cell.size(); ++i) {
          centred(cell[i], columnLeft[c], l.columnWidths[c], rowTop + static_cast<int>(i) * l.line);
        }
        lines = std::max(lines, cell.size());
      }
      int noteTop = rowTop + static_cast<int>(lines) * l.line;
      for (const std::string& text : NoteLines(canvas, card.rows[r], l)) {
        frame.Text(blockLeft + l.notesIndent, noteTop, text);
        noteTop += l.line;
      }
      rowTop += l.rowHeights[r];
    }
  }
}

}  // namespace

void DrawMovementCentre(const CardJob& job, const MovementCard& card) {
  const PointPage page{job.Canvas, job.PageWidth, job.PageHeight, job.DotsPerInch};
  // Between the seat names, clear of the corners and their arrows.
  const CornerReach reach = CornersReach(job, card.corner);
  const int clearance = page.Units(kClearance);
  const int m = SeatNameDistance(job);
  const ReadingFrame frame{&page,
                           Side::North,
                           std::max(m, reach.fromLeft) + clearance,
                           m + clearance,
                           job.PageWidth - std::max(m, reach.fromRight) - clearance,
                           job.PageHeight - m - clearance};
  const CentreLayout layout = LayOut(frame, job, card);
  Draw(frame, job, card, layout);
}

}  // namespace ostrana
