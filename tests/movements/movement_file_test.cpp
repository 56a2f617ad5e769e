// The movement file: what the reader accepts (our own files, the columns and aliases scoring
// programs write, RFC 4180 text), every refusal with its line, and what the writer writes.
#include "movements/movement_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace ostrana {

// A movement as its file, for messages.
void PrintTo(const Movement& movement, std::ostream* os) {
  *os << "\n" << MovementFileText(movement);
}

namespace {

using namespace std::string_literals;

struct Play {
  int round;
  int table;
  TablePlay play;
};

Section SectionOf(const std::string& name, int tables, int rounds, const std::vector<Play>& plays) {
  Section s = Section::Empty(name, tables, rounds);
  for (const Play& p : plays) {
    s.At(p.round, p.table) = p.play;
  }
  return s;
}

Section Said(Section section, int winners) {
  section.winners = winners;
  return section;
}

Movement MovementOf(std::vector<Section> sections) {
  Movement movement;
  movement.sections = std::move(sections);
  return movement;
}

// 1 v 2 on boards 1-3 and 3 v 4 on boards 4-6 in round 1.
Movement TwoTables() {
  return MovementOf({SectionOf("A", 2, 1, {{1, 1, {1, 2, {{1, 3}}}}, {1, 2, {3, 4, {{4, 6}}}}})});
}

// ---------------------------------------------------------------------------------------------
// What is read.

TEST(ReadMovementFile, AcceptsOurFilesTheirAliasesAndRfc4180Text) {
  const struct {
    const char* what;
    std::string text;
    Movement movement;
  } cases[] = {
      {"our own file",
       "round,table,ns_pair,ew_pair,first_board,last_board,relay\n"
       "1,1,1,2,1,3,0\n1,2,3,4,4,6,0\n",
       TwoTables()},
      {"columns in any order and case, unknown ones and relay ignored",
       "Boards,EW_Pair,comment,NS_PAIR,Table,ROUND,Relay\n1-3,2,hello,1,1,1,yes\n4-6,4,,3,2,1,\n",
       TwoTables()},
      {"aliases",
       "Section,RoundNumber,TableNumber,PairNS,PairEW,LowBoardNumber,HighBoardNumber\n"
       "A,1,1,1,2,1,3\nA,1,2,3,4,4,6\n",
       TwoTables()},
      {"more aliases", "Round,Table,NSPair,EWPair,LowBoard,HighBoard\n1,1,1,2,1,3\n1,2,3,4,4,6\n",
       TwoTables()},
      {"and more", "round,table,nspair,ewpair,low_board,high_board\n1,1,1,2,1,3\n1,2,3,4,4,6\n",
       TwoTables()},
      {"a byte-order mark, CRLF, quoted cells, blank cells around numbers and blank lines at the "
       "end",
       "\xEF\xBB\xBFround,table,\"ns_pair\",ew_pair,first_board,last_board\r\n"
       "\"1\",1, 1 ,\"2\",1,3\r\n1,2,3,4,4,6\r\n\r\n,,,,,\r\n\r\n",
       TwoTables()},
      {"rows in any order",
       "round,table,ns_pair,ew_pair,first_board,last_board\n"
       "1,2,3,4,4,6\n1,1,1,2,1,3\n",
       TwoTables()},
      {"boards before first and last, which may then be 0 or empty",
       "round,table,ns_pair,ew_pair,first_board,last_board,boards\n"
       "1,1,1,2,0,0,5-6;17-18\n1,2,3,4,,, 1-2 \n1,3,5,6,9,10,\n",
       MovementOf({SectionOf("A", 3, 1,
                             {{1, 1, {1, 2, {{5, 6}, {17, 18}}}},
                              {1, 2, {3, 4, {{1, 2}}}},
                              {1, 3, {5, 6, {{9, 10}}}}})})},
      {"an absent pair is 0 or empty; no boards is 0 and 0 or empty",
       "round,table,ns_pair,ew_pair,first_board,last_board\n1,1,0,1,1,2\n1,2,,3,0,0\n"
       "1,3,2,4,3,4\n1,4,5,,,\n",
       MovementOf({SectionOf("A", 4, 1,
                             {{1, 1, {0, 1, {{1, 2}}}},
                              {1, 2, {0, 3, {}}},
                              {1, 3, {2, 4, {{3, 4}}}},
                              {1, 4, {5, 0, {}}}})})},
      {"an empty row at a table and round that other rows fill is nothing there",
       "round,table,ns_pair,ew_pair,first_board,last_board\n1,1,1,2,1,2\n1,2,3,4,3,4\n"
       "2,1,3,2,5,6\n2,2\n",
       MovementOf({SectionOf(
           "A", 2, 2,
           {{1, 1, {1, 2, {{1, 2}}}}, {1, 2, {3, 4, {{3, 4}}}}, {2, 1, {3, 2, {{5, 6}}}}})})},
      {"rounds and tables missing from the file are empty tables",
       "round,table,ns_pair,ew_pair,first_board,last_board\n2,3,1,2,1,2\n1,1,3,4,3,4\n",
       MovementOf({SectionOf("A", 3, 2, {{2, 3, {1, 2, {{1, 2}}}}, {1, 1, {3, 4, {{3, 4}}}}})})},
      {"a quoted cell with commas, quotes and a line end in a column not read",
       "round,table,ns_pair,ew_pair,boards,note\n1,1,1,2,\"1-2;5\",\"said \"\"hi\"\",\nthen "
       "left\"\n",
       MovementOf({SectionOf("A", 1, 1, {{1, 1, {1, 2, {{1, 2}, {5, 5}}}}})})},
      {"sections in capitals, in order of their names, A for an empty cell",
       "section,round,table,ns_pair,ew_pair,boards\nb,1,1,1,2,1\n\"\xC3\xA9\",1,1,1,2,1\n"
       ",1,1,3,4,2\n",
       MovementOf({SectionOf("A", 1, 1, {{1, 1, {3, 4, {{2, 2}}}}}),
                   SectionOf("B", 1, 1, {{1, 1, {1, 2, {{1, 1}}}}}),
                   SectionOf("É", 1, 1, {{1, 1, {1, 2, {{1, 1}}}}})})},
      {"a file that is not UTF-8 is Latin-1",
       "section,round,table,ns_pair,ew_pair,boards\n\xE9\xE8,1,1,1,2,1\n",
       MovementOf({SectionOf("ÉÈ", 1, 1, {{1, 1, {1, 2, {{1, 1}}}}})})},
      {"blanks and signs among section letters as they are",
       "section,round,table,ns_pair,ew_pair,boards\n\"a "
       "b\",1,1,1,2,1\n\xC2\xA0\xC2\xBD,1,1,1,2,1\n",
       MovementOf({SectionOf("A B", 1, 1, {{1, 1, {1, 2, {{1, 1}}}}}),
                   SectionOf("\u00A0½", 1, 1, {{1, 1, {1, 2, {{1, 1}}}}})})},
      {"a two-winner section may seat N/S pair 1 against E/W pair 1",
       "round,table,ns_pair,ew_pair,boards\n1,1,1,1,1\n1,2,2,2,2\n2,1,1,2,3\n2,2,2,1,4\n",
       MovementOf({SectionOf("A", 2, 2,
                             {{1, 1, {1, 1, {{1, 1}}}},
                              {1, 2, {2, 2, {{2, 2}}}},
                              {2, 1, {1, 2, {{3, 3}}}},
                              {2, 2, {2, 1, {{4, 4}}}}})})},
      {"a winners column says the section's winners; an empty cell leaves it to other rows",
       "round,table,ns_pair,ew_pair,boards,winners\n1,1,1,2,1-3,\n1,2,3,4,4-6,1\n",
       MovementOf({Said(TwoTables().sections.front(), 1)})},
      {"with two winners said, a number in both lines is two pairs",
       "round,table,ns_pair,ew_pair,boards,WINNERS\n1,1,1,2,1,2\n1,2,3,1,2,2\n",
       MovementOf(
           {Said(SectionOf("A", 2, 1, {{1, 1, {1, 2, {{1, 1}}}}, {1, 2, {3, 1, {{2, 2}}}}}), 2)})},
      {"each section its own winners, or none",
       "section,round,table,ns_pair,ew_pair,boards,winners\nA,1,1,1,2,1,1\nB,1,1,1,1,1,2\n"
       "C,1,1,1,2,1,\n",
       MovementOf({Said(SectionOf("A", 1, 1, {{1, 1, {1, 2, {{1, 1}}}}}), 1),
                   Said(SectionOf("B", 1, 1, {{1, 1, {1, 1, {{1, 1}}}}}), 2),
                   SectionOf("C", 1, 1, {{1, 1, {1, 2, {{1, 1}}}}})})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const MovementRead read = ReadMovementFile(c.text);
    ASSERT_TRUE(read.movement.has_value())
        << read.problems.front().line << ": " << read.problems.front().text;
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(*read.movement, c.movement);
  }
}

// ---------------------------------------------------------------------------------------------
// What is refused.

const std::string H = "round,table,ns_pair,ew_pair,first_board,last_board\n";
const std::string HB = "round,table,ns_pair,ew_pair,boards\n";
const std::string HS = "section,round,table,ns_pair,ew_pair,boards\n";
const std::string HW = "round,table,ns_pair,ew_pair,boards,winners\n";

std::string TwentySevenSections() {
  std::string text = HS;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    text += std::string(1, letter) + ",1,1,1,2,1\n";
  }
  return text + "AA,1,1,1,2,1\n";
}

TEST(ReadMovementFile, RefusesWhatIsNotAMovementOnTheLineThatSaysSo) {
  const struct {
    const char* what;
    std::string text;
    std::vector<FileProblem> problems;
  } cases[] = {
      // The file as a whole.
      {"empty", "", {{0, "the file is empty"}}},
      {"a byte-order mark alone", "\xEF\xBB\xBF", {{0, "the file is empty"}}},
      {"blank lines alone", "\n \r\n,,\n", {{0, "the file is empty"}}},
      {"larger than 1 MiB",
       std::string(kMaxMovementFileBytes + 1, '1'),
       {{0, "the file is larger than 1 MiB, the most a movement file can be"}}},
      {"not text",
       H + "1,1,1,2,1,2\n1,2,3"s + '\0' + ",4,3,4\n",
       {{3, "the file is not text: this line holds the byte 0x00"}}},
      {"not text after CR line ends",
       "a\rb\r\x07",
       {{3, "the file is not text: this line holds the byte 0x07"}}},
      {"a quote never closed",
       H + "1,1,\"1,2,1,2\n1,2,3,4,3,4\n",
       {{2, "a quoted cell starts on this line and is never closed"}}},
      {"a header and no rows", H + "\n\n", {{1, "the file has a header but no rows"}}},
      // The header.
      {"no round column",
       "table,ns_pair,ew_pair,boards\n1,1,2,1\n",
       {{1, "the header has no round column"}}},
      {"no pair columns",
       "Round,Table,NS,EW,LowBoard,HighBoard\n1,1,1,2,1,2\n",
       {{1, "the header has no ns_pair column"}, {1, "the header has no ew_pair column"}}},
      {"no table column",
       "round,ns_pair,ew_pair,boards\n",
       {{1, "the header has no table column"}}},
      {"no boards",
       "round,table,ns_pair,ew_pair\n1,1,1,2\n",
       {{1, "the header has no boards column, nor first_board and last_board columns"}}},
      {"a first board alone",
       "round,table,ns_pair,ew_pair,low_board\n1,1,1,2,1\n",
       {{1, "the header has a first_board column but no last_board column"}}},
      {"a last board alone",
       "round,table,ns_pair,ew_pair,HighBoard\n1,1,1,2,1\n",
       {{1, "the header has a last_board column but no first_board column"}}},
      {"a column twice",
       "round,Round,table,ns_pair,ew_pair,boards\n1,1,1,1,2,1\n",
       {{1, "the header names the round column twice: \"round\" and \"Round\""}}},
      // A cell.
      {"a round that is not a number",
       H + "x,1,1,2,1,2\n",
       {{2, "round \"x\" is not a whole number"}}},
      {"an empty round", H + ",1,1,2,1,2\n", {{2, "round is empty"}}},
      {"a table that is not whole",
       H + "1,1.5,1,2,1,2\n",
       {{2, "table \"1.5\" is not a whole number"}}},
      {"a pair that is not a number",
       "Round,Table,PairNS,PairEW,LowBoard,HighBoard\n1,1,A,2,1,2\n",
       {{2, "PairNS \"A\" is not a whole number"}}},
      {"round 0", H + "0,1,1,2,1,2\n", {{2, "round 0 is below 1"}}},
      {"round 61",
       H + "61,1,1,2,1,2\n",
       {{2, "round 61 is past 60, the most rounds a section can have"}}},
      {"table 61",
       H + "1,61,1,2,1,2\n",
       {{2, "table 61 is past 60, the most tables a section can have"}}},
      {"a table below 1", H + "1,-3,1,2,1,2\n", {{2, "table -3 is below 1"}}},
      {"a pair below 1",
       H + "1,1,-1,2,1,2\n",
       {{2, "ns_pair -1 is below 1 (0 or an empty cell is no pair)"}}},
      {"pair 1000",
       H + "1,1,1,1000,1,2\n",
       {{2, "ew_pair 1000 is past 999, the highest pair number"}}},
      {"a number far past its bound",
       H + "1,1,1,2,1,99999999999999999999\n",
       {{2, "last_board 99999999999999999999 is past 999, the highest board number"}}},
      {"board 0", H + "1,1,1,2,0,2\n", {{2, "first_board 0 is below 1"}}},
      {"board 1000",
       H + "1,1,1,2,1,1000\n",
       {{2, "last_board 1000 is past 999, the highest board number"}}},
      {"a first board above the last",
       H + "1,1,1,2,5,3\n",
       {{2, "first_board 5 is above last_board 3"}}},
      {"a last board missing", H + "1,1,1,2,1,\n", {{2, "last_board is empty"}}},
      {"a boards list that is not one",
       HB + "1,1,1,2,5-x\n",
       {{2, "boards \"5-x\" is not a list of boards such as 5-6;17-18"}}},
      {"a boards list of nothing",
       HB + "1,1,1,2,;\n",
       {{2, "boards \";\" is not a list of boards such as 5-6;17-18"}}},
      {"a board listed twice",
       HB + "1,1,1,2,1-3;2\n",
       {{2, "board 2 is listed twice in boards \"1-3;2\""}}},
      {"a range backwards",
       HB + "1,1,1,2,6-5\n",
       {{2, "first board 6 is above last board 5 in boards \"6-5\""}}},
      {"a listed board 0", HB + "1,1,1,2,1;0\n", {{2, "board 0 is below 1"}}},
      {"a listed board 1000",
       HB + "1,1,1,2,1-1000\n",
       {{2, "board 1000 is past 999, the highest board number"}}},
      {"a long section",
       HS + "ABCD,1,1,1,2,1\n",
       {{2, "section \"ABCD\" has more than 3 characters"}}},
      {"a section the cards cannot print: a mark that turns the text around",
       HS + "A\xE2\x80\xAE,1,1,1,2,1\n",
       {{2, "section \"A\xE2\x80\xAE\" has a character that cannot be printed: \"\xE2\x80\xAE\""}}},
      {"a section of a line separator",
       HS + "\xE2\x80\xA8,1,1,1,2,1\n",
       {{2, "section \"\xE2\x80\xA8\" has a character that cannot be printed: \"\xE2\x80\xA8\""}}},
      // Small letters whose capitals are not one character, or another letter's too.
      {"a sharp s",
       HS + "\xC3\x9F,1,1,1,2,1\n",
       {{2, "section \"\xC3\x9F\" has a letter with no capital of its own: \"\xC3\x9F\""}}},
      {"a dotless i, whose capital is I",
       HS + "A\xC4\xB1,1,1,1,2,1\n",
       {{2, "section \"A\xC4\xB1\" has a letter with no capital of its own: \"\xC4\xB1\""}}},
      {"a micro sign",
       HS + "\xC2\xB5,1,1,1,2,1\n",
       {{2, "section \"\xC2\xB5\" has a letter with no capital of its own: \"\xC2\xB5\""}}},
      {"four letters of another script",
       HS + "\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4,1,1,1,2,1\n",
       {{2, "section \"\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\" has more than 3 characters"}}},
      {"a blank section",
       HS + "\" \",1,1,1,2,1\n",
       {{2, "section \" \" is blank: leave the cell empty for section A"}}},
      {"a section of no-break spaces",
       HS + "\xC2\xA0\xC2\xA0,1,1,1,2,1\n",
       {{2, "section \"\xC2\xA0\xC2\xA0\" is blank: leave the cell empty for section A"}}},
      {"every wrong cell of a row",
       H + "x,0,1,2,3,1\n",
       {{2, "round \"x\" is not a whole number"},
        {2, "table 0 is below 1"},
        {2, "first_board 3 is above last_board 1"}}},
      // Rows together.
      {"27 sections",
       TwentySevenSections(),
       {{28, "section \"AA\" is one more than 26, the most sections a file can hold"}}},
      {"a round and table twice",
       H + "1,1,1,2,1,2\n1,2,3,4,3,4\n1,1,5,6,5,6\n",
       {{4, "round 1, table 1 is given twice (also on line 2)"}}},
      {"a section, round and table twice",
       HS + "B,1,1,1,2,1\nb,1,1,3,4,2\n",
       {{3, "section B, round 1, table 1 is given twice (also on line 2)"}}},
      {"a pair at two tables",
       H + "1,1,1,2,1,2\n1,2,1,3,3,4\n",
       {{3, "pair 1 is at two tables in round 1: tables 1 and 2 (also on line 2)"}}},
      {"a two-winner pair at two tables of its line",
       H + "1,1,1,1,1,2\n1,2,2,2,3,4\n2,1,1,2,5,6\n2,2,2,1,7,8\n2,3,1,3,9,10\n",
       {{6, "pair 1 N/S is at two tables in round 2: tables 1 and 3 (also on line 4)"}}},
      {"a pair against itself",
       H + "1,1,1,2,1,2\n1,2,3,3,3,4\n",
       {{3, "pair 3 plays against itself"}}},
      {"two pairs without boards",
       H + "1,1,1,2,,\n1,2,3,4,0,0\n",
       {{2, "pairs 1 and 2 meet with no boards"}, {3, "pairs 3 and 4 meet with no boards"}}},
      // A table or a round that only rows with nothing in them name: told on the first of them.
      {"a table named by an empty row alone",
       H + "1,1,1,2,1,2\n1,5\n",
       {{3, "table 5 has no pairs and no boards in any row"}}},
      {"a file of empty rows alone",
       H + "1,5\n2,5,0,0,0,0\n",
       {{2, "table 5 has no pairs and no boards in any row"},
        {2, "round 1 has no pairs and no boards in any row"},
        {3, "round 2 has no pairs and no boards in any row"}}},
      {"a round named by empty rows alone",
       H + "1,1,1,2,1,2\n1,2,3,4,3,4\n2,1,,,,\n2,2,0,0,0,0\n",
       {{4, "round 2 has no pairs and no boards in any row"}}},
      {"a middle table of a named section",
       HS + "B,1,1,1,2,1\nB,1,3,3,4,2\nb,1,2,,,\n",
       {{4, "section B, table 2 has no pairs and no boards in any row"}}},
      {"a board played again, told on the later round",
       H + "2,1,1,3,2,3\n1,1,1,2,1,2\n",
       {{2, "pair 1 plays board 2 again (it plays it in round 1)"}}},
      // The winners column.
      {"one winner said, and a typo that puts a pair at two tables",
       HW + "1,1,1,2,1,1\n1,2,3,4,2,1\n1,3,5,3,3,1\n",
       {{4, "pair 3 is at two tables in round 1: tables 2 and 3 (also on line 3)"}}},
      {"one winner said, and a pair against itself",
       HW + "1,1,1,1,1,1\n",
       {{2, "pair 1 plays against itself"}}},
      {"winners neither 1 nor 2",
       HW + "1,1,1,2,1,0\n1,2,3,4,2,two\n1,3,5,6,3,3\n",
       {{2, "winners \"0\" is not 1 or 2"},
        {3, "winners \"two\" is not 1 or 2"},
        {4, "winners \"3\" is not 1 or 2"}}},
      {"rows of a section that disagree, told where they do",
       "section,round,table,ns_pair,ew_pair,boards,winners\nB,1,1,1,2,1,1\nA,1,1,1,2,1,2\n"
       "B,1,2,3,4,2,\nB,1,3,5,6,3,2\nB,2,1,1,4,4,2\n",
       {{5, "section B, winners is 2 here but 1 on line 2: a section has one winner or two"},
        {6, "section B, winners is 2 here but 1 on line 2: a section has one winner or two"}}},
      {"problems in the order of their lines",
       H + "1,1,1,2,1,2\n1,1,3,4,3,4\nx,1,1,2,1,2\n",
       {{3, "round 1, table 1 is given twice (also on line 2)"},
        {4, "round \"x\" is not a whole number"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const MovementRead read = ReadMovementFile(c.text);
    EXPECT_FALSE(read.movement.has_value());
    EXPECT_EQ(read.problems, c.problems);
  }
}

TEST(ReadMovementFile, TellsTwentyProblemsAtMost) {
  std::string text = H;
  for (int row = 0; row < 30; ++row) {
    text += "x,1,1,2,1,2\n";
  }
  const MovementRead read = ReadMovementFile(text);
  ASSERT_EQ(read.problems.size(), static_cast<std::size_t>(kMaxFileProblems));
  for (int i = 0; i < kMaxFileProblems; ++i) {
    EXPECT_EQ(read.problems[i], (FileProblem{i + 2, "round \"x\" is not a whole number"}));
  }
}

TEST(ReadMovementFile, QuotesALongCellCutAndOnOneLine) {
  const MovementRead read =
      ReadMovementFile(H + "\"12345678901234567890123456789012345678901\n2\",1,1,2,1,2\n");
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_EQ(read.problems[0].text,
            "round \"1234567890123456789012345678901234567890...\" is not a whole number");
}

TEST(ReadMovementFile, TheBoundsThemselvesAreAccepted) {
  std::string text = "section,round,table,ns_pair,ew_pair,boards\n";
  text += "Z,60,60,999,998,999\n";
  text += "\xC3\xBE\xC3\xA0,1,1,1,2,1-998\n";  // þà: the last and first small letters with capitals
  const MovementRead read = ReadMovementFile(text);
  ASSERT_TRUE(read.movement.has_value()) << read.problems.front().text;
  ASSERT_EQ(read.movement->sections.size(), 2u);
  EXPECT_EQ(read.movement->sections[0].name, "Z");
  EXPECT_EQ(read.movement->sections[0].At(60, 60), (TablePlay{999, 998, {{999, 999}}}));
  EXPECT_EQ(read.movement->sections[1].name, "ÞÀ");
}

// ---------------------------------------------------------------------------------------------
// What is written.

TEST(MovementFileText, ColumnsAsTheMovementNeedsThemAndRowsBySectionRoundAndTable) {
  const struct {
    const char* what;
    Movement movement;
    std::string text;
  } cases[] = {
      {"one section A, one range a table", TwoTables(),
       "round,table,ns_pair,ew_pair,first_board,last_board,relay\n1,1,1,2,1,3,0\n1,2,3,4,4,6,0\n"},
      {"a section other than A",
       MovementOf({SectionOf("A", 1, 1, {{1, 1, {1, 2, {{1, 2}}}}}),
                   SectionOf("B", 1, 2, {{2, 1, {1, 2, {{3, 4}}}}, {1, 1, {2, 1, {{1, 2}}}}})}),
       "section,round,table,ns_pair,ew_pair,first_board,last_board,relay\n"
       "A,1,1,1,2,1,2,0\nB,1,1,2,1,1,2,0\nB,2,1,1,2,3,4,0\n"},
      {"two ranges at a table: first and last are the lowest and highest",
       MovementOf(
           {SectionOf("A", 2, 1, {{1, 1, {1, 2, {{17, 18}, {5, 6}}}}, {1, 2, {3, 4, {{1, 2}}}}})}),
       "round,table,ns_pair,ew_pair,first_board,last_board,boards,relay\n"
       "1,1,1,2,5,18,17-18;5-6,0\n1,2,3,4,1,2,1-2,0\n"},
      {"shared boards are a relay; an empty table writes no row; no boards are empty cells",
       MovementOf({SectionOf(
           "A", 4, 1,
           {{1, 1, {1, 2, {{1, 3}}}}, {1, 2, {3, 4, {{3, 3}, {8, 8}}}}, {1, 4, {5, 0, {}}}})}),
       "round,table,ns_pair,ew_pair,first_board,last_board,boards,relay\n"
       "1,1,1,2,1,3,1-3,1\n1,2,3,4,3,8,3;8,1\n1,4,5,0,,,,0\n"},
      {"section names in UTF-8, quoted where a reader would change them",
       MovementOf({SectionOf(" B", 1, 1, {{1, 1, {1, 2, {{1, 1}}}}}),
                   SectionOf("A,\"", 1, 1, {{1, 1, {1, 2, {{1, 1}}}}}),
                   SectionOf("É", 1, 1, {{1, 1, {1, 2, {{1, 1}}}}})}),
       "section,round,table,ns_pair,ew_pair,first_board,last_board,relay\n"
       "\" B\",1,1,1,2,1,1,0\n\"A,\"\"\",1,1,1,2,1,1,0\n\xC3\x89,1,1,1,2,1,1,0\n"},
      {"no sections at all", Movement{},
       "round,table,ns_pair,ew_pair,first_board,last_board,relay\n"},
      {"winners where the movement says them, on every row of the section; empty where not",
       MovementOf(
           {Said(SectionOf("A", 1, 2, {{1, 1, {1, 1, {{1, 2}}}}, {2, 1, {1, 1, {{3, 4}}}}}), 2),
            SectionOf("B", 1, 1, {{1, 1, {1, 2, {{1, 2}}}}})}),
       "section,round,table,ns_pair,ew_pair,first_board,last_board,relay,winners\n"
       "A,1,1,1,1,1,2,0,2\nA,2,1,1,1,3,4,0,2\nB,1,1,1,2,1,2,0,\n"},
      {"winners after the switch column",
       MovementOf({Said(SectionOf("A", 1, 1, {{1, 1, {1, 2, {{1, 2}}, true}}}), 1)}),
       "round,table,ns_pair,ew_pair,first_board,last_board,relay,switch,winners\n"
       "1,1,1,2,1,2,0,1,1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MovementFileText(c.movement), c.text);
    // What was written reads back to the same movement and the same bytes.
    if (!c.movement.sections.empty()) {
      const MovementRead read = ReadMovementFile(c.text);
      ASSERT_TRUE(read.movement.has_value()) << read.problems.front().text;
      EXPECT_EQ(*read.movement, c.movement);
      EXPECT_EQ(MovementFileText(*read.movement), c.text);
    }
  }
}

}  // namespace
}  // namespace ostrana
