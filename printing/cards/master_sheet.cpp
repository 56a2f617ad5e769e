// The master sheet: the whole movement, a row per round and a column per table (each cell the N/S
// pair v the E/W pair, the boards, and where the boards go next), a column of the boards on the
// stand, and under it the proof worked out from the movement. Its type is as large as lets it fit
// one upright page, 12 pt at most and kSheetSmallestPoints at least; a sheet that does not fit
// so is turned a quarter on the page (landscape), and one too big for that too runs over as many
// pages as it needs, upright or turned, whichever needs fewer.
#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fitting.h"
#include "guide_layout.h"
#include "move_texts.h"
#include "movements/texts.h"
#include "movements/utf8.h"
#include "movements/words.h"
#include "printing/guide_pages.h"
#include "printing/lengths.h"

namespace ostrana {

namespace {

// A word wider than `width` in pieces that fit, each broken between two characters (never inside
// one of UTF-8's); the word itself where it fits.
std::vector<std::string> BrokenToWidth(Canvas& canvas, std::string word, int width) {
  std::vector<std::string> pieces;
  while (canvas.TextWidth(word) > width) {
    std::size_t end = 0;  // the longest head that fits, one character at least
    for (std::size_t next = 1; next <= word.size(); ++next) {
      if (next < word.size() && ContinuesCharacter(word[next])) {
        continue;
      }
      if (end > 0 && canvas.TextWidth(word.substr(0, next)) > width) {
        break;
      }
      end = next;
    }
    if (end == word.size()) {
      break;
    }
    pieces.push_back(word.substr(0, end));
    word.erase(0, end);
  }
  pieces.push_back(std::move(word));
  return pieces;
}

constexpr Millipoints kLargestType = 12 * kPoint;
constexpr Millipoints kSmallestType = kSheetSmallestPoints * kPoint;
constexpr Millipoints kTypeStep = kPoint / 2;
constexpr TypeSizes kSheetTypes{kLargestType, kSmallestType, kTypeStep};
constexpr Millipoints kMargin = 12 * kPoint;
constexpr Millipoints kThickRule = kPoint;
constexpr Millipoints kThinRule = kPoint / 2;

// A sentence as a paragraph: the words of its lead, then each item whole, as a line keeps it.
Paragraph ParagraphOf(const Sentence& sentence) {
  Paragraph words = WordsOf(sentence.lead);
  const std::vector<std::string>& items = sentence.items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    words.push_back(items[i] + (i + 1 < items.size() ? std::string{sentence.mark}
                                : sentence.more > 0  ? std::string()
                                                     : std::string{"."}));
  }
  if (sentence.more > 0) {
    words.push_back(sentence.MoreWords() + ".");
  }
  return words;
}

}  // namespace

std::vector<Paragraph> ProofParagraphs(const SectionGuides& guides) {
  // The check's own sentences, its rounds in sum: the grid above shows them one by one. That
  // every two pairs meet goes without saying once every pair meets all it can.
  const FindingsWords words = WordFindings(guides.findings);
  std::vector<Sentence> sentences{words.counts};
  if (guides.findings.winnersInferred) {
    sentences.push_back(words.winners);
  }
  if (!guides.findings.emptyTables.empty()) {
    sentences.push_back(words.emptyTables);
  }
  sentences.insert(sentences.end(), {words.opponents, words.repeated});
  if (guides.findings.neverCount > 0) {
    sentences.push_back(words.never);
  }
  sentences.insert(sentences.end(), words.plays.begin(), words.plays.end());
  sentences.push_back(words.playedAgain);
  sentences.insert(sentences.end(), words.roundsInSum.begin(), words.roundsInSum.end());
  sentences.push_back(words.compared);
  if (guides.findings.neverComparedCount > 0) {
    sentences.push_back(words.neverCompared);
  }
  std::vector<Paragraph> paragraphs;
  paragraphs.reserve(sentences.size());
  for (const Sentence& sentence : sentences) {
    paragraphs.push_back(ParagraphOf(sentence));
  }
  return paragraphs;
}

namespace {

// The title and the lines under it take as many lines as they need: never cut.
constexpr int kAllLines = std::numeric_limits<int>::max();

// One round of the grid: its own cell, each table's cell, and the boards on the stand; each cell
// a few lines.
struct SheetRow {
  std::vector<std::string> round;                // the number, and "Relay" when boards are shared
  std::vector<std::vector<std::string>> tables;  // the pairs, the boards and where they go next
  // By table: which line of its cell gives the boards played (-1 none), and those boards range by
  // range, for a sheet that packs them onto lines of their own.
  std::vector<int> boardsLine;
  std::vector<std::vector<std::string>> boardRanges;
  std::vector<std::string> stand;  // the ranges resting on the stand
};

struct SheetContent {
  std::string title;
  std::string subtitle;
  int tables = 0;
  bool stand = false;  // some round has boards on the stand
  std::vector<SheetRow> rows;
  std::vector<Paragraph> proof;
};

// The boards every table holds in every round, when that is one number: "3 boards".
std::string BoardsPerRound(const Section& section) {
  int boards = 0;
  for (const TablePlay& play : section.plays) {
    const int count = BoardCount(play.boards);
    if (count == 0) {
      continue;
    }
    if (boards != 0 && count != boards) {
      return {};
    }
    boards = count;
  }
  return boards == 0 ? std::string() : SayCounted(Text::SheetBoardsCount, boards);
}

SheetContent ContentOf(const SectionGuides& guides) {
  const Section& section = *guides.section;
  SheetContent content;
  content.title = guides.title;
  // Which pair of a cell sits where, so that the sheet answers "which way do we sit?" too.
  const std::string rounds = SayCounted(Text::SheetRoundsCount, section.rounds);
  const std::string boards = BoardsPerRound(section);
  content.subtitle = boards.empty() ? Say(Text::SheetTitle, {rounds})
                                    : Say(Text::SheetTitleBoards, {rounds, boards});
  content.tables = section.tables;
  const std::vector<RoundFacts>& roundFacts = guides.findings.roundFacts;
  for (int r = 1; r <= section.rounds; ++r) {
    SheetRow row;
    row.round.push_back(std::to_string(r));
    const std::vector<SharedBoards> shared = SharedBoardsOf(section, r);
    if (!shared.empty()) {
      row.round.push_back(Say(Text::SheetRelay));
    }
    const std::vector<TableMoves> moves = MovesAfter(section, r);
    for (int t = 1; t <= section.tables; ++t) {
      const TablePlay& play = section.At(r, t);
      const bool relay = std::any_of(shared.begin(), shared.end(), [t](const SharedBoards& s) {
        return std::find(s.tables.begin(), s.tables.end(), t) != s.tables.end();
      });
      const std::vector<BoardsMove>& next = moves[static_cast<std::size_t>(t - 1)].boards;
      std::vector<std::string> cell;
      std::vector<std::string> ranges;
      for (const BoardRange& range : play.boards) {
        ranges.push_back(RangeText(range));
      }
      int boardsLine = play.boards.empty() ? -1 : 1;
      if (play.northSouth != 0 && play.eastWest != 0) {
        const std::string boardsText = BoardsText(play.boards);
        cell = {
            Say(Text::SheetPairs, {std::to_string(play.northSouth), std::to_string(play.eastWest)}),
            relay ? Say(Text::GuideRelayBoards, {boardsText}) : boardsText};
        if (relay && !ranges.empty()) {
          ranges.back() = Say(Text::GuideRelayBoards, {ranges.back()});
        }
      } else if (play.northSouth != 0 || play.eastWest != 0) {
        // The boards left at a sit-out table go on too, so they are named under it.
        const PairId alone = play.northSouth != 0 ? PairId{play.northSouth, Seat::NorthSouth}
                                                  : PairId{play.eastWest, Seat::EastWest};
        cell = {Say(Text::GuidePair, {PairName(alone, guides.findings.twoWinner)}),
                Say(Text::SheetSitsOut)};
        if (!play.boards.empty()) {
          cell.push_back(BoardsText(play.boards));
          boardsLine = 2;
        }
      } else if (!play.boards.empty()) {
        cell = {"", BoardsText(play.boards)};
      }
      if (!play.boards.empty()) {
        for (std::string& way : BoardsMoveOnSheet(next, t)) {
          cell.push_back(std::move(way));
        }
      }
      row.tables.push_back(std::move(cell));
      row.boardsLine.push_back(boardsLine);
      row.boardRanges.push_back(boardsLine < 0 ? std::vector<std::string>{} : std::move(ranges));
    }
    // The stand as the check found it: a round with nothing to say, or in which nobody plays, has
    // nothing on it to speak of.
    const auto facts = std::find_if(roundFacts.begin(), roundFacts.end(),
                                    [r](const RoundFacts& f) { return f.round == r; });
    for (const BoardRange& range : facts != roundFacts.end() ? facts->stand : Boards{}) {
      row.stand.push_back(RangeText(range));
    }
    content.stand = content.stand || !row.stand.empty();
    content.rows.push_back(std::move(row));
  }
  content.proof = ProofParagraphs(guides);
  return content;
}

Millipoints TitleType(Millipoints body) {
  return Percent(body, 150);
}
Millipoints SubtitleType(Millipoints body) {
  return Percent(body, 120);
}

// A line of the proof, and whether a paragraph begins with it.
struct ProofLine {
  std::string text;
  bool starts = false;
};

// What one page of the sheet shows: tables firstTable to lastTable (with the stand, on the pages
// of the last tables) for rounds firstRow to endRow - 1, then the proof's lines firstProof to
// endProof - 1, under its heading on the page where it begins.
struct SheetPage {
  int firstTable = 1;
  int lastTable = 0;
  bool stand = false;
  std::size_t firstRow = 0;
  std::size_t endRow = 0;
  std::size_t firstProof = 0;
  std::size_t endProof = 0;
  bool proofHeading = false;
};

// Every measure of the sheet for one size of type and one way of reading the page, and its pages.
struct SheetPlan {
  Side side = Side::South;  // South upright, East turned a quarter
  Millipoints body = 0;
  bool fits = false;

  int margin = 0;
  int width = 0;  // inside the margins, as read
  int height = 0;
  std::vector<std::string> titleLines;
  int titleLine = 0;
  std::vector<std::string> subtitleLines;
  int subtitleLine = 0;
  int gap = 0;
  int padAcross = 0;  // between a cell's side and its text
  int padDown = 0;    // between a cell's top or bottom and its text
  int line = 0;       // the height of a line of body type
  int headerRowHeight = 0;
  int roundColumnWidth = 0;
  std::vector<int> tableColumnMins;  // by table
  // Packed, the lines of each cell whose boards are set on lines of their own, by round and table
  // (round * tables + table - 1); empty: the cell's own lines.
  std::vector<std::vector<std::string>> packedCells;
  std::string why;                                   // what does not fit, when it does not
  int standColumnWidth = 0;                          // on the pages that carry the stand
  std::vector<std::vector<std::string>> standLines;  // by row
  std::vector<int> rowHeights;
  int proofHeadingHeight = 0;
  int paragraphGap = 0;
  std::vector<ProofLine> proof;
  std::vector<SheetPage> pages;

  bool several = false;  // pages, each naming its part of the sheet on lines of its own
  int pageLines = 1;     // the lines that name it

  // The lines of the cell of row r, table index t: packed, or the cell's own.
  const std::vector<std::string>& CellLines(const SheetContent& content, std::size_t r,
                                            std::size_t t) const {
    const std::size_t at = r * static_cast<std::size_t>(content.tables) + t;
    return at < packedCells.size() && !packedCells[at].empty() ? packedCells[at]
                                                               : content.rows[r].tables[t];
  }

  int HeadingHeight() const {
    return static_cast<int>(titleLines.size()) * titleLine +
           static_cast<int>(subtitleLines.size()) * subtitleLine +
           (several ? pageLines * line : 0) + gap;
  }
  // The width of each table's column on the page: its own, and an even share of what is left.
  std::vector<int> TableColumnWidths(const SheetPage& page) const {
    std::vector<int> widths(tableColumnMins.begin() + page.firstTable - 1,
                            tableColumnMins.begin() + page.lastTable);
    int left = width - roundColumnWidth - (page.stand ? standColumnWidth : 0);
    for (int w : widths) {
      left -= w;
    }
    const int share = left / static_cast<int>(widths.size());
    for (int& w : widths) {
      w += share;
    }
    return widths;
  }
};

int WidestText(TextWidths& widthOf, const std::vector<std::string>& texts) {
  int widest = 0;
  for (const std::string& text : texts) {
    widest = std::max(widest, widthOf(text));
  }
  return widest;
}

// Lays the sheet out at `body`, read from `side`, on one page, or when `pages` allows on as many
// as it needs; `pack` sets the boards of a cell too wide for a page on lines of their own. fits is
// false when it cannot, and `why` says what does not fit.
SheetPlan LayOutSheet(const PointPage& page, const SheetContent& content, Side side,
                      Millipoints body, bool pages, bool pack) {
  Canvas& canvas = *page.canvas;
  const ReadingFrame frame = ReadingFrame::Whole(page, side);
  SheetPlan l;
  l.side = side;
  l.body = body;
  l.margin = page.Units(kMargin);
  l.width = frame.Width() - 2 * l.margin;
  l.height = frame.Height() - 2 * l.margin;
  l.gap = page.Units(Percent(body, 80));
  l.padAcross = page.Units(Percent(body, 40));
  l.padDown = page.Units(Percent(body, 25));
  l.paragraphGap = page.Units(Percent(body, 30));

  frame.SelectType(TitleType(body), kBoldWeight);
  l.titleLines = FitLines(canvas, content.title, l.width, kAllLines);
  l.titleLine = canvas.TextHeight("0");
  frame.SelectType(SubtitleType(body), kRegularWeight);
  l.subtitleLines = FitLines(canvas, content.subtitle, l.width, kAllLines);
  l.subtitleLine = canvas.TextHeight("0");
  frame.SelectType(SubtitleType(body), kBoldWeight);
  l.proofHeadingHeight = canvas.TextHeight(Say(Text::SheetProof));

  // The round column is as wide as its texts; each table's column as wide as its widest cell
  // (the columns of a page share out what room is left); the stand as wide as its ranges on one
  // line where there is room, and its widest range at least.
  frame.SelectType(body, kBoldWeight);
  int roundTexts = canvas.TextWidth(Say(Text::GuideRound));
  std::vector<int> tableTexts;
  for (int t = 1; t <= content.tables; ++t) {
    tableTexts.push_back(canvas.TextWidth(Say(Text::SheetTable, {std::to_string(t)})));
  }
  int standTexts = content.stand ? canvas.TextWidth(Say(Text::SheetStand)) : 0;
  frame.SelectType(body, kRegularWeight);
  l.line = canvas.TextHeight("0");
  // A page of several names its part on as many lines as the longest such line wraps to: its
  // numbers as wide as the largest the sheet can have.
  {
    const std::string most =
        std::to_string(std::max(content.tables, static_cast<int>(content.rows.size())) * 10);
    l.pageLines = static_cast<int>(
        FitLines(canvas, Say(Text::SheetPageRange, {most, most, most, most, most, most}), l.width,
                 kAllLines)
            .size());
  }
  int standNatural = standTexts;
  TextWidths measured(canvas);  // the cells repeat the same few texts
  // Each table's column with its boards packed a range a line: the least it can be.
  std::vector<int> tablePacked = tableTexts;
  for (const SheetRow& row : content.rows) {
    roundTexts = std::max(roundTexts, WidestText(measured, row.round));
    for (std::size_t t = 0; t < row.tables.size(); ++t) {
      tableTexts[t] = std::max(tableTexts[t], WidestText(measured, row.tables[t]));
      if (pack) {
        for (std::size_t i = 0; i < row.tables[t].size(); ++i) {
          tablePacked[t] = std::max(tablePacked[t], static_cast<int>(i) == row.boardsLine[t]
                                                        ? WidestText(measured, row.boardRanges[t])
                                                        : measured(row.tables[t][i]));
        }
      }
    }
    standTexts = std::max(standTexts, WidestText(measured, row.stand));
    standNatural =
        std::max(standNatural, WidestText(measured, PackRanges(canvas, row.stand, 1 << 30)));
  }
  l.roundColumnWidth = roundTexts + 2 * l.padAcross;
  const int room = l.width - l.roundColumnWidth;
  for (std::size_t t = 0; t < tableTexts.size(); ++t) {
    // Packed, a table too wide for a page takes all of one, or half with the stand beside it,
    // its boards packed to it.
    const int natural = tableTexts[t] + 2 * l.padAcross;
    const int packed = tablePacked[t] + 2 * l.padAcross;
    l.tableColumnMins.push_back(
        !pack || natural <= room ? natural : std::max(packed, content.stand ? room / 2 : room));
  }
  const int standMin = content.stand ? standTexts + 2 * l.padAcross : 0;
  l.headerRowHeight = l.line + 2 * l.padDown;
  if (pack) {
    l.packedCells.resize(content.rows.size() * static_cast<std::size_t>(content.tables));
    for (std::size_t r = 0; r < content.rows.size(); ++r) {
      const SheetRow& row = content.rows[r];
      for (std::size_t t = 0; t < row.tables.size(); ++t) {
        const int boardsLine = row.boardsLine[t];
        const int width = l.tableColumnMins[t] - 2 * l.padAcross;
        if (boardsLine < 0 ||
            measured(row.tables[t][static_cast<std::size_t>(boardsLine)]) <= width) {
          continue;
        }
        std::vector<std::string>& cell = l.packedCells[r * row.tables.size() + t];
        cell.assign(row.tables[t].begin(), row.tables[t].begin() + boardsLine);
        for (std::string& line : PackRanges(canvas, row.boardRanges[t], width)) {
          cell.push_back(std::move(line));
        }
        cell.insert(cell.end(), row.tables[t].begin() + boardsLine + 1, row.tables[t].end());
      }
    }
  }

  // The tables in groups that fill a page across, the stand with the last of them.
  auto widthOf = [&](int first, int last) {
    int sum = 0;
    for (int t = first; t <= last; ++t) {
      sum += l.tableColumnMins[static_cast<std::size_t>(t - 1)];
    }
    return sum;
  };
  std::vector<std::pair<int, int>> groups;
  for (int t = 1; t <= content.tables; ++t) {
    if (l.tableColumnMins[static_cast<std::size_t>(t - 1)] > room) {
      l.why = Say(Text::SheetColumnTooWide, {std::to_string(t)});
      return l;  // not a table fits across
    }
    if (groups.empty() || widthOf(groups.back().first, t) > room) {
      groups.emplace_back(t, t);
    } else {
      groups.back().second = t;
    }
  }
  while (content.stand && widthOf(groups.back().first, groups.back().second) + standMin > room) {
    if (groups.back().first == groups.back().second) {
      l.why = Say(Text::SheetColumnAndStandTooWide, {std::to_string(groups.back().first)});
      return l;  // a table and the stand do not fit across together
    }
    const int moved = groups.back().second--;
    groups.emplace_back(moved, moved);
  }
  if (!pages && groups.size() > 1) {
    return l;
  }
  if (content.stand) {
    l.standColumnWidth = std::clamp(room - widthOf(groups.back().first, groups.back().second),
                                    standMin, standNatural + 2 * l.padAcross);
  }

  // A row as high as its cell of the most lines.
  for (std::size_t r = 0; r < content.rows.size(); ++r) {
    const SheetRow& row = content.rows[r];
    l.standLines.push_back(PackRanges(canvas, row.stand, l.standColumnWidth - 2 * l.padAcross));
    std::size_t lines = std::max(row.round.size(), l.standLines.back().size());
    for (std::size_t t = 0; t < row.tables.size(); ++t) {
      lines = std::max(lines, l.CellLines(content, r, t).size());
    }
    l.rowHeights.push_back(static_cast<int>(std::max<std::size_t>(lines, 1)) * l.line +
                           2 * l.padDown);
  }
  for (const Paragraph& paragraph : content.proof) {
    bool starts = true;
    // An item kept whole that is wider than the line (in a long language) runs on at its blanks.
    std::vector<std::string> lines;
    for (std::string& text : WrapParagraph(canvas, paragraph, l.width)) {
      if (measured(text) <= l.width) {
        lines.push_back(std::move(text));
        continue;
      }
      Paragraph words;
      for (std::string& word : WordsOf(text)) {
        for (std::string& piece : BrokenToWidth(canvas, std::move(word), l.width)) {
          words.push_back(std::move(piece));
        }
      }
      for (std::string& piece : WrapParagraph(canvas, words, l.width)) {
        lines.push_back(std::move(piece));
      }
    }
    for (std::string& text : lines) {
      if (measured(text) > l.width) {
        l.why = Say(Text::SheetProofLineTooWide);
        return l;
      }
      l.proof.push_back({std::move(text), starts});
      starts = false;
    }
  }
  auto proofLineHeight = [&](const ProofLine& p, bool first) {
    return l.line + (p.starts && !first ? l.paragraphGap : 0);
  };

  // The rounds in groups that fill a page down, then the proof where it fits, on pages of its own
  // when it does not. A page heading of its own line when there are several.
  for (int pass = 0; pass < 2; ++pass) {
    const bool several = pass == 1;
    if (several && !pages) {
      return l;
    }
    l.several = several;
    const int gridRoom = l.height - l.HeadingHeight() - l.headerRowHeight;
    const std::optional<std::vector<std::size_t>> rowStarts = PackRows(l.rowHeights, gridRoom);
    if (!rowStarts) {
      const auto taller = std::find_if(l.rowHeights.begin(), l.rowHeights.end(),
                                       [gridRoom](int height) { return height > gridRoom; });
      l.why =
          "round " + std::to_string(taller - l.rowHeights.begin() + 1) + " is taller than the page";
      return l;  // a round taller than a page
    }
    l.pages.clear();
    for (std::size_t b = 0; b < rowStarts->size() && !l.rowHeights.empty(); ++b) {
      const std::size_t firstRow = (*rowStarts)[b];
      const std::size_t endRow =
          b + 1 < rowStarts->size() ? (*rowStarts)[b + 1] : l.rowHeights.size();
      for (std::size_t g = 0; g < groups.size(); ++g) {
        SheetPage sheet;
        sheet.firstTable = groups[g].first;
        sheet.lastTable = groups[g].second;
        sheet.stand = content.stand && g + 1 == groups.size();
        sheet.firstRow = firstRow;
        sheet.endRow = endRow;
        l.pages.push_back(sheet);
      }
    }
    // The proof under the last page's grid, and on as many more as it needs.
    if (l.pages.empty()) {
      l.pages.push_back({});
    }
    std::size_t next = 0;
    SheetPage* onPage = &l.pages.back();
    int used = l.HeadingHeight();
    if (onPage->endRow > onPage->firstRow) {
      used += l.headerRowHeight;
      for (std::size_t r = onPage->firstRow; r < onPage->endRow; ++r) {
        used += l.rowHeights[r];
      }
      used += l.gap;
    }
    onPage->firstProof = 0;
    onPage->proofHeading = true;
    used += l.proofHeadingHeight;
    while (next < l.proof.size()) {
      const int h = proofLineHeight(l.proof[next], next == onPage->firstProof);
      if (used + h <= l.height) {
        used += h;
        onPage->endProof = ++next;
        continue;
      }
      if (!several || next == onPage->firstProof) {
        l.why = Say(Text::SheetProofDoesNotFit);
        break;  // one page does not hold it, or a line does not fit a page of its own
      }
      l.pages.push_back({});
      onPage = &l.pages.back();
      onPage->firstProof = onPage->endProof = next;
      used = l.HeadingHeight();
    }
    if (next == l.proof.size() && used <= l.height && (several || l.pages.size() == 1)) {
      l.fits = true;
      return l;
    }
  }
  return l;
}

void DrawCentred(const ReadingFrame& frame, const std::string& text, int left, int width, int v) {
  if (!text.empty()) {
    frame.Text(left + Half(width - frame.page->canvas->TextWidth(text)), v, text);
  }
}

}  // namespace

struct MasterSheet::Plan {
  SheetContent content;
  SheetPlan plan;
};

MasterSheet::MasterSheet(const PointPage& page, const SectionGuides& guides)
    : page_(page), plan_(std::make_unique<Plan>()) {
  plan_->content = ContentOf(guides);
  const SheetContent& content = plan_->content;
  // One upright page, the largest type that fits; else one page turned a quarter.
  for (Side side : {Side::South, Side::East}) {
    SheetPlan plan;
    const auto fits = [&](Millipoints body) {
      plan = LayOutSheet(page, content, side, body, false, false);
      return plan.fits;
    };
    if (LargestFitting(kSheetTypes, fits)) {
      plan_->plan = std::move(plan);
      return;
    }
  }
  // Else the fewest pages, in the largest type that needs no more, upright before turned; and
  // where a table's boards are too many for a page across, with them packed onto lines of their
  // own.
  std::string why;
  for (bool pack : {false, true}) {
    for (Side side : {Side::South, Side::East}) {
      kSheetTypes.ForEach([&](Millipoints body) {
        SheetPlan plan = LayOutSheet(page, content, side, body, true, pack);
        if (plan.fits && (!plan_->plan.fits || plan.pages.size() < plan_->plan.pages.size())) {
          plan_->plan = std::move(plan);
        } else if (!plan.fits && side == Side::South && body == kSmallestType) {
          why = plan.why;
        }
      });
    }
    if (plan_->plan.fits) {
      return;
    }
  }
  throw PageDoesNotFit(
      Say(guides.sectionWords.empty() ? Text::SheetDoesNotFit : Text::SheetOfSectionDoesNotFit,
          {why, std::to_string(kSheetSmallestPoints), guides.sectionWords}));
}

MasterSheet::~MasterSheet() = default;

int MasterSheet::Pages() const {
  return std::max<int>(1, static_cast<int>(plan_->plan.pages.size()));
}

void MasterSheet::DrawPage(int index) const {
  const SheetContent& content = plan_->content;
  const SheetPlan& l = plan_->plan;
  if (l.pages.empty()) {
    return;
  }
  const SheetPage& sheet = l.pages[static_cast<std::size_t>(index)];
  const ReadingFrame frame = ReadingFrame::Whole(page_, l.side);
  const int left = l.margin;
  int v = l.margin;
  frame.SelectType(TitleType(l.body), kBoldWeight);
  for (const std::string& text : l.titleLines) {
    DrawCentred(frame, text, left, l.width, v);
    v += l.titleLine;
  }
  frame.SelectType(SubtitleType(l.body), kRegularWeight);
  for (const std::string& text : l.subtitleLines) {
    DrawCentred(frame, text, left, l.width, v);
    v += l.subtitleLine;
  }
  if (l.several) {
    frame.SelectType(l.body, kRegularWeight);
    const std::string page = std::to_string(index + 1);
    const std::string pages = std::to_string(l.pages.size());
    const std::string where =
        sheet.endRow > sheet.firstRow
            ? Say(Text::SheetPageRange,
                  {page, pages, std::to_string(sheet.firstRow + 1), std::to_string(sheet.endRow),
                   std::to_string(sheet.firstTable), std::to_string(sheet.lastTable)})
            : Say(Text::SheetPage, {page, pages});
    for (const std::string& text : FitLines(*page_.canvas, where, l.width, kAllLines)) {
      DrawCentred(frame, text, left, l.width, v);
      v += l.line;
    }
  }
  v += l.gap;

  if (sheet.endRow > sheet.firstRow) {
    // The ruled grid: a frame, a rule under every row and between the columns.
    const int tables = sheet.lastTable - sheet.firstTable + 1;
    const std::vector<int> tableWidths = l.TableColumnWidths(sheet);
    const int standWidth = sheet.stand ? l.standColumnWidth : 0;
    // Where each column begins: 0 the round, 1 to tables the tables, then the stand.
    std::vector<int> columnLefts{left, left + l.roundColumnWidth};
    for (int w : tableWidths) {
      columnLefts.push_back(columnLefts.back() + w);
    }
    const int right = columnLefts.back() + standWidth;
    const int top = v;
    int bottom = top + l.headerRowHeight;
    for (std::size_t r = sheet.firstRow; r < sheet.endRow; ++r) {
      bottom += l.rowHeights[r];
    }
    frame.Rule(left, top, right, top, kThickRule);
    frame.Rule(left, bottom, right, bottom, kThickRule);
    frame.Rule(left, top, left, bottom, kThickRule);
    frame.Rule(right, top, right, bottom, kThickRule);
    int ruleV = top + l.headerRowHeight;
    for (std::size_t r = sheet.firstRow; r < sheet.endRow; ++r) {
      frame.Rule(left, ruleV, right, ruleV, r == sheet.firstRow ? kThickRule : kThinRule);
      ruleV += l.rowHeights[r];
    }
    for (int c = 1; c <= tables + (sheet.stand ? 1 : 0); ++c) {
      const int ruleU = columnLefts[static_cast<std::size_t>(c)];
      frame.Rule(ruleU, top, ruleU, bottom, kThinRule);
    }

    auto columnLeft = [&](int c) { return columnLefts[static_cast<std::size_t>(c)]; };
    auto columnWidth = [&](int c) {
      return c == 0        ? l.roundColumnWidth
             : c <= tables ? tableWidths[static_cast<std::size_t>(c - 1)]
                           : standWidth;
    };
    frame.SelectType(l.body, kBoldWeight);
    DrawCentred(frame, Say(Text::GuideRound), columnLeft(0), columnWidth(0), top + l.padDown);
    for (int t = 1; t <= tables; ++t) {
      DrawCentred(frame, Say(Text::SheetTable, {std::to_string(sheet.firstTable + t - 1)}),
                  columnLeft(t), columnWidth(t), top + l.padDown);
    }
    if (sheet.stand) {
      DrawCentred(frame, Say(Text::SheetStand), columnLeft(tables + 1), standWidth,
                  top + l.padDown);
    }
    frame.SelectType(l.body, kRegularWeight);
    int rowTop = top + l.headerRowHeight;
    for (std::size_t r = sheet.firstRow; r < sheet.endRow; ++r) {
      const SheetRow& row = content.rows[r];
      auto cell = [&](const std::vector<std::string>& lines, int c) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
          DrawCentred(frame, lines[i], columnLeft(c), columnWidth(c),
                      rowTop + l.padDown + static_cast<int>(i) * l.line);
        }
      };
      cell(row.round, 0);
      for (int t = 1; t <= tables; ++t) {
        cell(l.CellLines(content, r, static_cast<std::size_t>(sheet.firstTable + t - 2)), t);
      }
      if (sheet.stand) {
        cell(l.standLines[r], tables + 1);
      }
      rowTop += l.rowHeights[r];
    }
    v = bottom + l.gap;
  }

  if (sheet.endProof > sheet.firstProof || sheet.proofHeading) {
    if (sheet.proofHeading) {
      frame.SelectType(SubtitleType(l.body), kBoldWeight);
      frame.Text(left, v, Say(Text::SheetProof));
      v += l.proofHeadingHeight;
    }
    frame.SelectType(l.body, kRegularWeight);
    for (std::size_t i = sheet.firstProof; i < sheet.endProof; ++i) {
      if (l.proof[i].starts && i > sheet.firstProof) {
        v += l.paragraphGap;
      }
      frame.Text(left, v, l.proof[i].text);
      v += l.line;
    }
  }
}

}  // namespace ostrana
