// The reader under a seeded random loop, on random bytes and on the rows of the real movements
// and of movements at the reader's bounds mutated: it never crashes (the sanitizers watch), every
// refusal is one of the kinds of problem a movement file can have, on one line and within the
// file's lines, at most 20 of them in the order of their lines, and what it accepts is a movement
// that writes back to a file it reads to the same movement, whose table cards and kit print on
// the recording printer with every text and rule inside its page and no page blank, or are
// refused whole for a page too large for the paper.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "fixtures/extreme_movements.h"
#include "movements/movement.h"
#include "movements/movement_check.h"
#include "movements/movement_file.h"
#include "page_boxes.h"
#include "printing/guide_pages.h"
#include "printing/job.h"
#include "printing/recording_canvas.h"

namespace ostrana {
namespace {

// Every kind of problem, as plain words of the file's own terms.
const std::vector<std::regex>& ProblemKinds() {
  static const std::vector<std::regex> kinds = [] {
    std::vector<std::regex> list;
    for (const char* pattern : {
             "the file is empty",
             "the file is larger than 1 MiB, the most a movement file can be",
             "the file is not text: this line holds the byte 0x[0-9A-F]{2}",
             "a quoted cell starts on this line and is never closed",
             "the file has a header but no rows",
             "the header has no (round|table|ns_pair|ew_pair) column",
             "the header has no boards column, nor first_board and last_board columns",
             "the header has a (first_board column but no last_board|last_board column but no "
             "first_board) column",
             "the header names the (section|round|table|ns_pair|ew_pair|first_board|last_board|"
             "boards|relay) column twice: \".*\" and \".*\"",
             "\\S+ \".*\" is not a whole number",
             "\\S+ is empty",
             "\\S+ [-+]?[0-9]+(\\.\\.\\.)? is below 1( \\(0 or an empty cell is no pair\\))?",
             "\\S+ [-+]?[0-9]+(\\.\\.\\.)? is past (60, the most (rounds|tables) a section can "
             "have|999, the highest (pair|board) number)",
             "\\S+ [0-9]+ is above \\S+ [0-9]+",
             "\\S+ \".*\" is not a list of boards such as 5-6;17-18",
             "board [0-9]+ is listed twice in \\S+ \".*\"",
             "first board [0-9]+ is above last board [0-9]+ in \\S+ \".*\"",
             "\\S+ \".*\" has more than 3 characters",
             "\\S+ \".*\" has a character that cannot be printed: \".*\"",
             "\\S+ \".*\" has a letter with no capital of its own: \".*\"",
             "\\S+ \".*\" is blank: leave the cell empty for section A",
             "section \".*\" is one more than 26, the most sections a file can hold",
             "(section .{1,24}, )?round [0-9]+, table [0-9]+ is given twice \\(also on line "
             "[0-9]+\\)",
             "pair [0-9]+( N/S| E/W)? is at two tables in round [0-9]+: tables [0-9]+ and [0-9]+ "
             "\\(also on line [0-9]+\\)",
             "(section .{1,24}, )?(table|round) [0-9]+ has no pairs and no boards in any row",
             "pair [0-9]+ plays against itself",
             "pairs [0-9]+( N/S| E/W)? and [0-9]+( N/S| E/W)? meet with no boards",
             "pair [0-9]+( N/S| E/W)? plays board [0-9]+ again \\(it plays it in round [0-9]+\\)",
         }) {
      list.emplace_back(pattern);
    }
    return list;
  }();
  return kinds;
}

// The movement's table cards and its kit on A4: every page with text, every text and rule inside
// its page; or, for a page too large for the paper, nothing kept.
void ExpectPrinted(const Movement& movement) {
  using testing::kA4Pdf;
  for (const JobPages pages : {JobPages::TableCards, JobPages::Guides}) {
    SCOPED_TRACE(pages == JobPages::Guides ? "the kit" : "the table cards");
    RecordingPrinter printer(kA4Pdf.width, kA4Pdf.height, kA4Pdf.dotsPerInch);
    try {
      const PrintedJob printed = PrintJob(printer, MovementJob(movement, "Fuzz", pages));
      EXPECT_EQ(printed.pages, printer.PagesEnded());
    } catch (const PageDoesNotFit& refused) {
      EXPECT_EQ(printer.JobsAborted(), 1) << refused.what();
      EXPECT_EQ(printer.PagesEnded(), 0);
      continue;
    }
    std::vector<bool> written(static_cast<std::size_t>(printer.PagesEnded()) + 1, false);
    int pen = 1;
    for (const RecordedOp& op : printer.Recorder().Ops()) {
      if (op.kind == RecordedOp::Kind::PenWidth) {
        pen = op.value;
      } else if (op.kind == RecordedOp::Kind::TextOut && !op.text.empty()) {
        written[static_cast<std::size_t>(op.page)] = true;
        EXPECT_TRUE(testing::Inside(testing::BoxOf(op), kA4Pdf.width, kA4Pdf.height)) << op;
      } else if (op.kind == RecordedOp::Kind::Rectangle) {
        EXPECT_TRUE(
            testing::Inside(testing::BoxOf(testing::Rule{op, pen}), kA4Pdf.width, kA4Pdf.height))
            << op;
      }
      if (::testing::Test::HasFailure()) {
        return;
      }
    }
    for (std::size_t page = 1; page < written.size(); ++page) {
      EXPECT_TRUE(written[page]) << "page " << page << " is blank";
    }
  }
}

bool IsAKind(const std::string& text) {
  for (const std::regex& kind : ProblemKinds()) {
    if (std::regex_match(text, kind)) {
      return true;
    }
  }
  return false;
}

int LinesOf(const std::string& text) {
  int lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool end =
        text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    lines += end ? 1 : 0;
  }
  return lines;
}

void ExpectSound(const std::string& text) {
  const MovementRead read = ReadMovementFile(text);
  if (!read.movement) {
    ASSERT_FALSE(read.problems.empty());
    ASSERT_LE(read.problems.size(), static_cast<std::size_t>(kMaxFileProblems));
    int last = 0;
    for (const FileProblem& problem : read.problems) {
      EXPECT_TRUE(IsAKind(problem.text)) << "not a kind of problem: " << problem.text;
      EXPECT_GE(problem.line, last) << "out of the order of lines";
      EXPECT_LE(problem.line, LinesOf(text));
      last = problem.line;
    }
    return;
  }
  EXPECT_TRUE(read.problems.empty());
  const Movement& movement = *read.movement;
  // What is written reads back to the same movement, whose check counts what was read, and
  // every derived fact can be asked for.
  const std::string written = MovementFileText(movement);
  const MovementRead again = ReadMovementFile(written);
  ASSERT_TRUE(again.movement.has_value()) << again.problems.front().text << "\n" << written;
  EXPECT_EQ(*again.movement, movement) << written;
  EXPECT_EQ(MovementFileText(*again.movement), written);
  const std::string findings = FindingsText(CheckMovement(movement));
  EXPECT_FALSE(findings.empty());
  EXPECT_EQ(FindingsText(CheckMovement(*again.movement)), findings);
  ExpectPrinted(movement);
  for (const Section& section : movement.sections) {
    EXPECT_GE(section.tables, 1);
    EXPECT_LE(section.tables, kMaxSectionTables);
    EXPECT_LE(section.rounds, kMaxSectionRounds);
    RoutesOf(section);
    for (int r = 1; r <= section.rounds; ++r) {
      MovesAfter(section, r);
      SharedBoardsOf(section, r);
      StandBoardsOf(section, r);
    }
  }
}

std::string FixtureText(const std::string& name) {
  const char* folder = std::getenv("OSTRANA_MOVEMENT_FIXTURES");
  EXPECT_NE(folder, nullptr);
  std::ifstream file(std::string(folder == nullptr ? "" : folder) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class Random {
 public:
  explicit Random(unsigned seed) : engine_(seed) {}
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  char Byte() {
    // Mostly what movement files are made of, now and then anything at all.
    static const std::string kCommon = "0123456789,,,\n\n\r\"-;; 0aAbB";
    return Below(8) == 0 ? static_cast<char>(Below(256))
                         : kCommon[Below(static_cast<int>(kCommon.size()))];
  }
  std::string Token() {
    static const std::vector<std::string> kTokens{"",          "0",
                                                  "1",         "-1",
                                                  "60",        "61",
                                                  "999",       "1000",
                                                  "x",         "1.5",
                                                  "\"",        "\"\"",
                                                  "5-6;17-18", "3-1",
                                                  "1;1",       ";",
                                                  "-",         "B",
                                                  "ABCD",      "\xE2\x82\xAC",
                                                  "\xE9",      "99999999999999999999",
                                                  "\xC3\x9F",  "\" \"",
                                                  "round",     "Section",
                                                  "boards",    "low_board"};
    return kTokens[Below(static_cast<int>(kTokens.size()))];
  }

 private:
  std::mt19937 engine_;
};

TEST(MovementFileFuzz, RandomBytesAreReadOrRefusedInKind) {
  Random random(20240611);
  for (int i = 0; i < 1500; ++i) {
    std::string text;
    if (i % 3 == 0) {
      text = "round,table,ns_pair,ew_pair,first_board,last_board\n";
    }
    const int length = random.Below(400);
    for (int k = 0; k < length; ++k) {
      text += random.Byte();
    }
    SCOPED_TRACE("case " + std::to_string(i));
    ExpectSound(text);
    if (::testing::Test::HasFailure()) {
      return;
    }
  }
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

TEST(MovementFileFuzz, MutatedRowsOfRealMovementsAreReadOrRefusedInKind) {
  Random random(7);
  const std::vector<std::string> fixtures{
      FixtureText("howell_8_tables.csv"), FixtureText("three_quarter_howell_4_tables.csv"),
      FixtureText("two_board_ranges_3_tables.csv"),
      FixtureText("arrow_switched_mitchell_7_tables.csv"), FixtureText("two_sections.csv")};
  for (int i = 0; i < 2500; ++i) {
    std::vector<std::string> lines = SplitLines(fixtures[i % fixtures.size()]);
    ASSERT_GT(lines.size(), 2u);
    const int mutations = 1 + random.Below(4);
    for (int m = 0; m < mutations; ++m) {
      std::string& line = lines[random.Below(static_cast<int>(lines.size()))];
      switch (random.Below(8)) {
        case 0:  // a cell replaced
        {
          std::vector<std::string> cells;
          std::size_t start = 0;
          for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos;
               start = comma + 1) {
            cells.push_back(line.substr(start, comma - start));
          }
          cells.push_back(line.substr(start));
          cells[random.Below(static_cast<int>(cells.size()))] = random.Token();
          line.clear();
          for (std::size_t c = 0; c < cells.size(); ++c) {
            line += (c > 0 ? "," : "") + cells[c];
          }
          break;
        }
        case 1:  // a byte changed
          if (!line.empty()) {
            line[random.Below(static_cast<int>(line.size()))] = random.Byte();
          }
          break;
        case 2:  // a byte taken out
          if (!line.empty()) {
            line.erase(random.Below(static_cast<int>(line.size())), 1);
          }
          break;
        case 3: {  // a row given twice
          const std::string copy = line;
          lines.insert(lines.begin() + random.Below(static_cast<int>(lines.size())), copy);
          break;
        }
        case 4:  // two rows swapped
          std::swap(line, lines[random.Below(static_cast<int>(lines.size()))]);
          break;
        case 5:  // the row cut short
          line.resize(random.Below(static_cast<int>(line.size()) + 1));
          break;
        case 6: {  // the row's first cells alone: a place with nothing in it
          std::size_t end = 0;
          for (int cells = 2 + random.Below(2); cells > 0 && end != std::string::npos; --cells) {
            end = line.find(',', end == 0 ? 0 : end + 1);
          }
          line = line.substr(0, end);
          break;
        }
        default:  // a column added
          line += "," + random.Token();
          break;
      }
    }
    std::string text;
    for (const std::string& line : lines) {
      text += line + (random.Below(10) == 0 ? "\r\n" : "\n");
    }
    SCOPED_TRACE("case " + std::to_string(i));
    ExpectSound(text);
    if (::testing::Test::HasFailure()) {
      return;
    }
  }
}

TEST(MovementFileFuzz, MutatedRowsOfMovementsAtTheBoundsAreReadOrRefusedInKind) {
  // A few of each (the 60x60 movement twice), for the largest take seconds to print under the
  // sanitizers.
  Random random(11);
  const std::vector<std::string> files{
      fixtures::SingleBoardsMovementFile(54), fixtures::SingleBoardsMovementFile(160),
      fixtures::SingleBoardsMovementFile(499), fixtures::WideMovementFile(1, false)};
  for (int i = 0; i < 10; ++i) {
    const std::string& file = files[static_cast<std::size_t>(i) % files.size()];
    std::vector<std::string> lines = SplitLines(file);
    ASSERT_GT(lines.size(), 2u);
    for (int m = 0; m < 1 + random.Below(3); ++m) {
      std::string& line = lines[1 + random.Below(static_cast<int>(lines.size()) - 1)];
      if (random.Below(2) == 0) {
        line.erase(random.Below(static_cast<int>(line.size())), 1);
      } else {
        line += random.Byte();
      }
    }
    std::string text;
    for (const std::string& line : lines) {
      text += line + "\n";
    }
    SCOPED_TRACE("case " + std::to_string(i));
    ExpectSound(text);
    if (::testing::Test::HasFailure()) {
      return;
    }
  }
}

}  // namespace
}  // namespace ostrana
