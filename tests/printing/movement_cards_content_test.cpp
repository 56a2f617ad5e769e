// What a movement's table card says, literally: its heading, its rounds row by row with the moves
// that change, each round's notes, and what its seat sides tell each pair, for a skip round, a
// stand, a sit-out, a pair that changes direction and shared boards; and the job's discipline.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "movements/howell_movement.h"
#include "page_boxes.h"
#include "printing/card_job.h"
#include "printing/job.h"
#include "printing/lengths.h"
#include "printing/recording_canvas.h"
#include "sample_movements.h"

namespace ostrana {
namespace {

using namespace ostrana::testing;
using Kind = RecordedOp::Kind;

// A card as its players read it.
struct ReadCard {
  std::string heading;  // the title, the section and what is told once, joined by blanks
  std::vector<std::string> header;             // the grid's headings, row by row, joined by blanks
  std::vector<std::vector<std::string>> rows;  // each round's texts left to right as read
  std::vector<std::string> notes;              // each round's notes, "" for none
  std::map<Side, std::string> sides;           // the instruction beside each seat name

  friend bool operator==(const ReadCard&, const ReadCard&) = default;
};

std::ostream& operator<<(std::ostream& out, const ReadCard& card) {
  out << "heading: " << card.heading << "\n";
  for (const std::string& h : card.header) {
    out << "header: " << h << "\n";
  }
  for (std::size_t r = 0; r < card.rows.size(); ++r) {
    out << "row:";
    for (const std::string& t : card.rows[r]) {
      out << " [" << t << "]";
    }
    out << (card.notes[r].empty() ? "" : " note: " + card.notes[r]) << "\n";
  }
  for (const auto& [side, text] : card.sides) {
    out << "side " << SideNumber(side) << ": " << text << "\n";
  }
  return out;
}

bool IsRoundNumber(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads page `page`: the centre is the type sized in points, turned for North, so the North
// reader's lines run down the page's y from its bottom, each left to right as x falls; the sides'
// instructions are the texts of the instruction font.
ReadCard Read(const RecordingCanvas& rec, int page, int pageHeight) {
  std::vector<RecordedOp> centre;
  ReadCard card;
  const int instructionHeight = RoundLength(0.02_ext * pageHeight);
  for (const RecordedOp& op : TextsOnPage(rec, page)) {
    if (op.font.height < 0) {
      centre.push_back(op);
    } else if (op.font.height == instructionHeight) {
      card.sides[static_cast<Side>(op.font.escapement / 900)] = op.text;
    }
  }
  std::stable_sort(centre.begin(), centre.end(), [](const RecordedOp& a, const RecordedOp& b) {
    return a.at.y != b.at.y ? a.at.y > b.at.y : a.at.x > b.at.x;
  });
  std::vector<std::vector<std::string>> lines;
  for (std::size_t i = 0; i < centre.size(); ++i) {
    if (i == 0 || centre[i].at.y != centre[i - 1].at.y) {
      lines.emplace_back();
    }
    lines.back().push_back(centre[i].text);
  }
  auto joined = [](const std::vector<std::string>& texts) {
    std::string text;
    for (const std::string& t : texts) {
      text += (text.empty() ? "" : " ") + t;
    }
    return text;
  };
  enum { Heading, Header, Rows } part = Heading;
  for (const std::vector<std::string>& line : lines) {
    const bool headings = line.front() == "Round" || line.front() == "Next";
    if (headings) {
      part = Header;
      card.header.push_back(joined(line));
    } else if (part == Heading) {
      card.heading += (card.heading.empty() ? "" : " ") + joined(line);
    } else if (IsRoundNumber(line.front()) &&
               (card.rows.empty() || line.front() == std::to_string(card.rows.size() + 1))) {
      part = Rows;
      card.rows.push_back(line);
      card.notes.emplace_back();
    } else {
      std::string& note = card.notes.back();
      note += (note.empty() ? "" : " ") + joined(line);
    }
  }
  return card;
}

constexpr Paper kPaper = kA4Pdf;

// The job of the movement's table cards, headed `title`.
Job CardsJob(const Movement& movement, const std::string& title = "Club Pairs") {
  return MovementJob(movement, title, JobPages::TableCards);
}

ReadCard CardOf(const Movement& movement, int page, const std::string& title = "Club Pairs") {
  RecordingPrinter printer(kPaper.width, kPaper.height, kPaper.dotsPerInch);
  PrintJob(printer, CardsJob(movement, title));
  return Read(printer.Recorder(), page, kPaper.height);
}

std::map<Side, std::string> Sides(const std::string& northSouth, const std::string& eastWest) {
  std::map<Side, std::string> sides;
  if (!northSouth.empty()) {
    sides[Side::South] = northSouth;
    sides[Side::North] = northSouth;
  }
  if (!eastWest.empty()) {
    sides[Side::East] = eastWest;
    sides[Side::West] = eastWest;
  }
  return sides;
}

constexpr const char* kStationary = "Remain Stationary";
constexpr const char* kByRound = "Next Table: See Each Round";
const std::vector<std::string> kPlainHeader{"Round N/S E/W Boards"};

struct LiteralCard {
  const char* name;
  std::function<Movement()> make;
  int page;
  ReadCard expected;
};

void PrintTo(const LiteralCard& c, std::ostream* out) {
  *out << c.name;
}

class MovementCardText : public ::testing::TestWithParam<LiteralCard> {};

TEST_P(MovementCardText, SaysEveryMoveInWords) {
  const LiteralCard& c = GetParam();
  const ReadCard card = CardOf(c.make(), c.page);
  EXPECT_EQ(card, c.expected) << "read:\n" << card << "expected:\n" << c.expected;
}

INSTANTIATE_TEST_SUITE_P(
    Cards, MovementCardText,
    ::testing::Values(
        // 8 tables with a skip: E/W pairs move up one table, and up two after round 4; the boards
        // go down one.
        LiteralCard{"SkipMitchellTableFourAtTheSkip",
                    [] { return MitchellOf(8, EvenMitchell::Skip); },
                    4,
                    {"Club Pairs After each round the boards go to Table 3.",
                     {"Next", "Round N/S E/W Boards E/W"},
                     {{"1", "4", "4", "10-12", "5 E/W"},
                      {"2", "4", "3", "13-15", "5 E/W"},
                      {"3", "4", "2", "16-18", "5 E/W"},
                      {"4", "4", "1", "19-21", "6 E/W"},
                      {"5", "4", "7", "22-24", "5 E/W"},
                      {"6", "4", "6", "1-3", "5 E/W"},
                      {"7", "4", "5", "4-6"}},
                     // The round after which the E/W pairs move up two says so.
                     {"", "", "", "Skip: E/W pairs skip a table", "", "", ""},
                     Sides(kStationary, kByRound)}},
        // 8 tables sharing and relaying: table 5 puts its boards on the stand, table 4 takes
        // the next set from it, and tables 1 and 8 share set 1.
        LiteralCard{"RelayMitchellTableFivePutsItsBoardsOnTheStand",
                    [] { return MitchellOf(8, EvenMitchell::Relay); },
                    5,
                    {"Club Pairs After each round the boards go to the stand.",
                     kPlainHeader,
                     {{"1", "5", "5", "16-18"},
                      {"2", "5", "4", "19-21"},
                      {"3", "5", "3", "22-24"},
                      {"4", "5", "2", "1-3"},
                      {"5", "5", "1", "4-6"},
                      {"6", "5", "8", "7-9"},
                      {"7", "5", "7", "10-12"},
                      {"8", "5", "6", "13-15"}},
                     std::vector<std::string>(8),
                     Sides(kStationary, "Go Next to Table 6 E/W")}},
        LiteralCard{"RelayMitchellTableFourTakesItsBoardsFromTheStand",
                    [] { return MitchellOf(8, EvenMitchell::Relay); },
                    4,
                    {"Club Pairs After each round the boards go to Table 3. From round 2 on, "
                     "the boards come from the stand.",
                     kPlainHeader,
                     {{"1", "4", "4", "10-12"},
                      {"2", "4", "3", "13-15"},
                      {"3", "4", "2", "16-18"},
                      {"4", "4", "1", "19-21"},
                      {"5", "4", "8", "22-24"},
                      {"6", "4", "7", "1-3"},
                      {"7", "4", "6", "4-6"},
                      {"8", "4", "5", "7-9"}},
                     std::vector<std::string>(8),
                     Sides(kStationary, "Go Next to Table 5 E/W")}},
        LiteralCard{"RelayMitchellTableEightSharesWithTableOne",
                    [] { return MitchellOf(8, EvenMitchell::Relay); },
                    8,
                    {"Club Pairs After each round the boards go to Table 7. Every round the "
                     "boards are shared with Table 1.",
                     kPlainHeader,
                     {{"1", "8", "8", "1-3"},
                      {"2", "8", "7", "4-6"},
                      {"3", "8", "6", "7-9"},
                      {"4", "8", "5", "10-12"},
                      {"5", "8", "4", "13-15"},
                      {"6", "8", "3", "16-18"},
                      {"7", "8", "2", "19-21"},
                      {"8", "8", "1", "22-24"}},
                     std::vector<std::string>(8),
                     Sides(kStationary, "Go Next to Table 1 E/W")}},
        // 2½ tables (the 3-table schedule without pair 6): at table 1 the E/W pair sits out
        // every round; the set left there is not played, and goes to the stand or on to table 2,
        // but for round 5's, which tables 2 and 3 share and play.
        LiteralCard{"HalfTableHowellTableOneSitsOut",
                    [] { return MakeHowellMovement(5, 5, 6); },
                    1,
                    {"Club Pairs",
                     {"Next", "Round N/S E/W Boards Boards"},
                     {{"1", "1", "Sit out", "Stand"},
                      {"2", "2", "Sit out", "2"},
                      {"3", "3", "Sit out", "2"},
                      {"4", "4", "Sit out", "Stand"},
                      {"5", "5", "Sit out"}},
                     // The boards at the sit-out table are said, every round, and where they
                     // go, as the Next Boards column has it; in round 5 the other tables play them.
                     {"Boards 1-6 are not played: put them on the stand.",
                      "Boards 7-12 are not played: pass them to Table 2.",
                      "Boards 13-18 are not played: pass them to Table 2.",
                      "Boards 19-24 are not played: put them on the stand.",
                      "Boards 25-30 are played at Tables 2 and 3."},
                     Sides("", "Go Next to Table 3 E/W")}},
        // Table 2 of the same: set 3 comes back from the stand in round 2, and in round 5 the
        // last set, never played before, is shared by all three tables.
        LiteralCard{"HalfTableHowellTableTwoSharesTheLastRound",
                    [] { return MakeHowellMovement(5, 5, 6); },
                    2,
                    {"Club Pairs",
                     {"Next", "Round N/S E/W Boards Boards"},
                     {{"1", "4", "3", "7-12", "1"},
                      {"2", "5", "4", "13-18", "1"},
                      {"3", "1", "5", "7-12", "Stand"},
                      {"4", "2", "1", "13-18", "Stand"},
                      {"5", "3", "2", "25-30"}},
                     {"", "From the stand", "", "", "Shared with tables 1 and 3 From the stand"},
                     Sides("Remain Here and Sit E/W", "Go Next to Table 3 N/S")}},
        // 6 tables: table 5's N/S pair goes to table 3, where it sits N/S or E/W by turns.
        LiteralCard{"SixTableHowellTableFiveNorthSouthChangesDirection",
                    [] { return MakeHowellMovement(12, 9, 3); },
                    5,
                    {"Club Pairs After each round the boards go to Table 4.",
                     {"Next", "Round N/S E/W Boards N/S"},
                     {{"1", "9", "6", "13-15", "3 E/W"},
                      {"2", "1", "7", "16-18", "3 N/S"},
                      {"3", "2", "8", "19-21", "3 N/S"},
                      {"4", "3", "9", "22-24", "3 E/W"},
                      {"5", "4", "1", "25-27", "3 E/W"},
                      {"6", "5", "2", "1-3", "3 N/S"},
                      {"7", "6", "3", "4-6", "3 N/S"},
                      {"8", "7", "4", "7-9", "3 N/S"},
                      {"9", "8", "5", "10-12"}},
                     std::vector<std::string>(9),
                     Sides(kByRound, "Go Next to Table 6 N/S")}},
        // 2 tables share every set, played out in its round and put aside, the next one taken
        // from the stand; table 2's N/S pair stays and sits E/W next.
        LiteralCard{"TwoTableHowellTableTwoSharesEverySet",
                    [] { return MakeHowellMovement(4, 3, 8); },
                    2,
                    {"Club Pairs After each round the boards go to the stand. Every round the "
                     "boards are shared with Table 1. From round 2 on, the boards come from the "
                     "stand.",
                     kPlainHeader,
                     {{"1", "3", "2", "1-8"}, {"2", "1", "3", "9-16"}, {"3", "2", "1", "17-24"}},
                     std::vector<std::string>(3),
                     Sides("Remain Here and Sit E/W", "Go Next to Table 1 E/W")}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// ---------------------------------------------------------------------------------------------
// Sections, the title and the job.

TEST(MovementCards, EachSectionIsNamedWhenThereAreSeveralOrTheOneIsNotA) {
  Movement two = MitchellOf(3, EvenMitchell::Skip, {}, "A");
  two.sections.push_back(MitchellOf(4, EvenMitchell::Skip, {}, "B").sections[0]);
  Movement alone = MitchellOf(3, EvenMitchell::Skip, {}, "A");
  Movement named = MitchellOf(3, EvenMitchell::Skip, {}, "C");
  struct Case {
    const Movement* movement;
    int page;
    std::string starts;
  };
  for (const Case& c :
       {Case{&two, 1, "Club Pairs Section A After"}, Case{&two, 3, "Club Pairs Section A After"},
        Case{&two, 4, "Club Pairs Section B After"}, Case{&two, 7, "Club Pairs Section B After"},
        Case{&alone, 1, "Club Pairs After"}, Case{&named, 2, "Club Pairs Section C After"}}) {
    const std::string heading = CardOf(*c.movement, c.page).heading;
    EXPECT_EQ(heading.substr(0, c.starts.size()), c.starts) << "page " << c.page << ": " << heading;
  }
}

TEST(MovementCards, ALongTitleWrapsAndOneLongWordIsCutToTheRoom) {
  const Movement movement = MitchellOf(3, EvenMitchell::Skip);
  const std::string words =
      "Thursday Evening Pairs at the Hollybush Bridge Club, Spring Championship Qualifier";
  const std::string word(120, 'W');
  for (const std::string& title : {words, word}) {
    RecordingPrinter printer(kPaper.width, kPaper.height, kPaper.dotsPerInch);
    PrintJob(printer, CardsJob(movement, title));
    std::string read;
    int lines = 0;
    for (const RecordedOp& op : TextsOnPage(printer.Recorder(), 1)) {
      if (op.font.face == "Times New Roman" && op.font.height < 0) {
        read += (read.empty() ? "" : " ") + op.text;
        ++lines;
        EXPECT_TRUE(Inside(BoxOf(op), kPaper.width, kPaper.height)) << op;
      }
    }
    EXPECT_GT(lines, 1);
    EXPECT_LE(lines, 3);
    if (title == word) {
      // Three lines of it, the last cut short.
      EXPECT_EQ(read.substr(read.size() - 3), "...");
      EXPECT_EQ(read.find_first_not_of("W "), read.size() - 3) << read;
    } else {
      EXPECT_EQ(read, title);
    }
  }
}

// In UTF-8 a character is several bytes: a title wraps at its blanks as in English, and a word
// too long for its line is cut between characters, never inside one.
TEST(MovementCards, ATitleInAnotherScriptWrapsAndIsCutBetweenCharacters) {
  const Movement movement = MitchellOf(3, EvenMitchell::Skip);
  const std::string words =
      "Czwartkowe Pary Wieczorne w Klubie Brydżowym Łódź, Mistrzostwa Wiosenne, Eliminacje";
  // A word of 60 characters is cut onto lines whole; one of 150 is cut short too.
  std::string word;
  std::string longer;
  for (int i = 0; i < 150; ++i) {
    (i < 60 ? word : longer) += i % 2 == 0 ? "Ж" : "ё";
  }
  longer = word + longer;
  for (const std::string& title : {words, word, longer}) {
    SCOPED_TRACE(title);
    RecordingPrinter printer(kPaper.width, kPaper.height, kPaper.dotsPerInch);
    PrintJob(printer, CardsJob(movement, title));
    std::string read;
    int lines = 0;
    for (const RecordedOp& op : TextsOnPage(printer.Recorder(), 1)) {
      if (op.font.face == "Times New Roman" && op.font.height < 0) {
        read += (read.empty() || title != words ? "" : " ") + op.text;
        ++lines;
        if (title != words) {
          // Each line holds whole characters: two bytes each, the first a lead byte.
          const std::string piece =
              op.text.ends_with("...") ? op.text.substr(0, op.text.size() - 3) : op.text;
          EXPECT_EQ(piece.size() % 2, 0u) << op.text;
          EXPECT_NE(static_cast<unsigned char>(piece.front()) & 0xC0, 0x80u) << op.text;
        }
      }
    }
    EXPECT_GT(lines, 1);
    EXPECT_LE(lines, 3);
    if (title == longer) {
      // Cut short after whole characters: what is read is the word's start, then "...".
      ASSERT_EQ(read.substr(read.size() - 3), "...");
      const std::string start = read.substr(0, read.size() - 3);
      EXPECT_EQ(start.size() % 2, 0u) << read;  // each of the two letters is two bytes
      EXPECT_EQ(longer.substr(0, start.size()), start) << read;
    } else {
      EXPECT_EQ(read, title);
    }
  }
}

TEST(MovementCards, AMovementWithoutSectionsOrTablesIsRefusedBeforeTheJobBegins) {
  Movement empty;
  Movement noTables;
  noTables.sections.push_back(Section::Empty("A", 0, 3));
  for (const Movement* bad : {&empty, &noTables}) {
    RecordingPrinter printer;
    EXPECT_THROW(PrintJob(printer, CardsJob(*bad)), std::invalid_argument);
    EXPECT_TRUE(printer.Recorder().Ops().empty());
    EXPECT_FALSE(printer.Printing());
  }
}

TEST(MovementCards, TheJobSaysHowManyCardsItPrinted) {
  Movement two = MitchellOf(5, EvenMitchell::Skip, {}, "A");
  two.sections.push_back(MitchellOf(8, EvenMitchell::Relay, {}, "B").sections[0]);
  RecordingPrinter printer;
  EXPECT_EQ(PrintJob(printer, CardsJob(two)), (PrintedJob{13, 13}));
  EXPECT_EQ(TableCardCount(CardsJob(two)), 13);
  EXPECT_EQ(printer.PagesEnded(), 13);
}

}  // namespace
}  // namespace ostrana
