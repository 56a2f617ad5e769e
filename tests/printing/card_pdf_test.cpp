// Every Howell set and Mitchell cards printed through the real Qt printer into PDF files and read
// back with poppler: each page carries its table's schedule, title, credit line, seat names and
// instructions, or its section, whatever way the turned texts come out of the file.
#include <gtest/gtest.h>

#include <QDir>
#include <QPageSize>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "movements/movement_tables.h"
#include "printing/card_job.h"
#include "printing/qt_printer.h"
#include "support/pdf_reader.h"

namespace ostrana {
namespace {

using enum Side;
using enum Mode;

using testing::PdfPageCount;
using testing::PdfPageTexts;

QString FromLatin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Prints one job through the Qt printer into a PDF file of the given page size.
void PrintToPdf(const QString& path, Mode mode, const RequestSource& request,
                QPageSize::PageSizeId size = QPageSize::A4) {
  QtPrinter printer;
  printer.Device().setOutputFormat(QPrinter::PdfFormat);
  printer.Device().setOutputFileName(path);
  printer.Device().setPageSize(QPageSize(size));
  PrintCardJob(printer, mode, request);
}

// The lines of a page, each with its runs of blanks made single. pdftotext lays turned texts
// out in an order of its own, so a page is searched for whole lines and phrases, never compared
// as a whole.
QStringList LinesOf(const QString& page) {
  QStringList lines;
  for (const QString& line : page.split(u'\n')) {
    lines << line.simplified();
  }
  return lines;
}

// How many times `phrase` stands on a line as whole words.
int CountPhrase(const QStringList& lines, const QString& phrase) {
  const QRegularExpression re(QStringLiteral("(^| )") + QRegularExpression::escape(phrase) +
                              QStringLiteral("(?= |$)"));
  int count = 0;
  for (const QString& line : lines) {
    for (auto it = re.globalMatch(line); it.hasNext(); it.next()) {
      ++count;
    }
  }
  return count;
}

// Every movement instruction on the page, in sorted order.
QStringList InstructionsOn(const QStringList& lines) {
  static const QRegularExpression re(
      QStringLiteral("Remain Stationary|Remain Here - Switch Seats as Indicated|"
                     "Go Next to Table \\d+(?: N/S| E/W)?"));
  QStringList found;
  for (const QString& line : lines) {
    for (auto it = re.globalMatch(line); it.hasNext();) {
      found << it.next().captured(0);
    }
  }
  found.sort();
  return found;
}

// The Howell schedules for 2, 3, 4, 5, 6 and 7 tables as the cards print them. Each round is one
// cell per table, "N/S v E/W [set]", an R after the set on a relay round; each table carries
// the instruction of its North/South sides, then of its East/West sides. A half-table
// configuration prints the cards of the full one after it.
struct PrintedSchedule {
  std::vector<std::string> rounds;
  std::vector<std::array<const char*, 2>> instructions;
};

constexpr const char* kStationary = "Remain Stationary";
constexpr const char* kSwitch = "Remain Here - Switch Seats as Indicated";

const PrintedSchedule& ScheduleOf(int howellIndex) {
  static const PrintedSchedule schedules[6] = {
      {{
           "4 v 1 [1 R] | 3 v 2 [1 R]",
           "4 v 2 [2 R] | 1 v 3 [2 R]",
           "4 v 3 [3 R] | 2 v 1 [3 R]",
       },
       {{{kStationary, "Go Next to Table 2 N/S"},
         {"Go Next to Table 2 E/W", "Go Next to Table 1 E/W"}}}},
      {{
           "6 v 1 [1]   | 4 v 3 [2]   | 2 v 5 [4]",
           "6 v 2 [2]   | 5 v 4 [3]   | 3 v 1 [4]",
           "6 v 3 [3]   | 1 v 5 [2]   | 4 v 2 [1]",
           "6 v 4 [4]   | 2 v 1 [3]   | 5 v 3 [1]",
           "6 v 5 [5 R] | 3 v 2 [5 R] | 1 v 4 [5 R]",
       },
       {{{kStationary, "Go Next to Table 3 E/W"},
         {"Go Next to Table 2 E/W", "Go Next to Table 3 N/S"},
         {"Go Next to Table 1 E/W", "Go Next to Table 2 N/S"}}}},
      {{
           "8 v 1 [1] | 3 v 6 [4] | 2 v 7 [6] | 5 v 4 [7]",
           "8 v 2 [2] | 4 v 7 [5] | 3 v 1 [7] | 6 v 5 [1]",
           "8 v 3 [3] | 5 v 1 [6] | 4 v 2 [1] | 7 v 6 [2]",
           "8 v 4 [4] | 6 v 2 [7] | 5 v 3 [2] | 1 v 7 [3]",
           "8 v 5 [5] | 7 v 3 [1] | 6 v 4 [3] | 2 v 1 [4]",
           "8 v 6 [6] | 1 v 4 [2] | 7 v 5 [4] | 3 v 2 [5]",
           "8 v 7 [7] | 2 v 5 [3] | 1 v 6 [5] | 4 v 3 [6]",
       },
       {{{kStationary, "Go Next to Table 3 E/W"},
         {"Go Next to Table 3 N/S", "Go Next to Table 4 N/S"},
         {"Go Next to Table 1 E/W", "Go Next to Table 2 E/W"},
         {"Go Next to Table 4 E/W", "Go Next to Table 2 N/S"}}}},
      {{
           "7 v 3 [1] | 5 v 2 [2] | 10 v 1 [3] | 9 v 8 [4] | 4 v 6 [5]",
           "8 v 4 [2] | 6 v 3 [3] | 10 v 2 [4] | 1 v 9 [5] | 5 v 7 [6]",
           "9 v 5 [3] | 7 v 4 [4] | 10 v 3 [5] | 2 v 1 [6] | 6 v 8 [7]",
           "1 v 6 [4] | 8 v 5 [5] | 10 v 4 [6] | 3 v 2 [7] | 7 v 9 [8]",
           "2 v 7 [5] | 9 v 6 [6] | 10 v 5 [7] | 4 v 3 [8] | 8 v 1 [9]",
           "3 v 8 [6] | 1 v 7 [7] | 10 v 6 [8] | 5 v 4 [9] | 9 v 2 [1]",
           "4 v 9 [7] | 2 v 8 [8] | 10 v 7 [9] | 6 v 5 [1] | 1 v 3 [2]",
           "5 v 1 [8] | 3 v 9 [9] | 10 v 8 [1] | 7 v 6 [2] | 2 v 4 [3]",
           "6 v 2 [9] | 4 v 1 [1] | 10 v 9 [2] | 8 v 7 [3] | 3 v 5 [4]",
       },
       {{{"Go Next to Table 5 E/W", "Go Next to Table 2 E/W"},
         {"Go Next to Table 5 N/S", "Go Next to Table 3 E/W"},
         {kStationary, "Go Next to Table 4 N/S"},
         {"Go Next to Table 4 E/W", "Go Next to Table 1 N/S"},
         {"Go Next to Table 1 E/W", "Go Next to Table 2 N/S"}}}},
      {{
           "12 v 1 [1] | 11 v 4 [2] | 10 v 8 [3] | 2 v 7 [4] | 9 v 6 [5] | 5 v 3 [6]",
           "12 v 2 [2] | 11 v 5 [3] | 10 v 9 [4] | 3 v 8 [5] | 1 v 7 [6] | 6 v 4 [7]",
           "12 v 3 [3] | 11 v 6 [4] | 1 v 10 [5] | 4 v 9 [6] | 2 v 8 [7] | 7 v 5 [8]",
           "12 v 4 [4] | 7 v 11 [5] | 2 v 10 [6] | 5 v 1 [7] | 3 v 9 [8] | 8 v 6 [9]",
           "12 v 5 [5] | 8 v 11 [6] | 10 v 3 [7] | 6 v 2 [8] | 4 v 1 [9] | 9 v 7 [1]",
           "12 v 6 [6] | 11 v 9 [7] | 10 v 4 [8] | 7 v 3 [9] | 5 v 2 [1] | 1 v 8 [2]",
           "12 v 7 [7] | 11 v 1 [8] | 5 v 10 [9] | 8 v 4 [1] | 6 v 3 [2] | 2 v 9 [3]",
           "12 v 8 [8] | 2 v 11 [9] | 6 v 10 [1] | 9 v 5 [2] | 7 v 4 [3] | 3 v 1 [4]",
           "12 v 9 [9] | 3 v 11 [1] | 7 v 10 [2] | 1 v 6 [3] | 8 v 5 [4] | 4 v 2 [5]",
       },
       {{{kStationary, "Go Next to Table 5 N/S"},
         {kSwitch, "Go Next to Table 6 E/W"},
         {kSwitch, "Go Next to Table 4 E/W"},
         {"Go Next to Table 1 E/W", "Go Next to Table 5 E/W"},
         {"Go Next to Table 3", "Go Next to Table 6 N/S"},
         {"Go Next to Table 2", "Go Next to Table 4 N/S"}}}},
      {{
           "5 v 12 [1]  | 2 v 4 [2]    | 9 v 10 [3]  | 14 v 1 [4]   | 8 v 13 [5]  | 7 v 11 [6]  "
           "| 6 v 3 [7]",
           "6 v 13 [2]  | 3 v 5 [3]    | 10 v 11 [4] | 14 v 2 [5]   | 9 v 1 [6]   | 8 v 12 [7]  "
           "| 7 v 4 [8]",
           "7 v 1 [3]   | 4 v 6 [4]    | 11 v 12 [5] | 14 v 3 [6]   | 10 v 2 [7]  | 9 v 13 [8]  "
           "| 8 v 5 [9]",
           "8 v 2 [4]   | 5 v 7 [5]    | 12 v 13 [6] | 14 v 4 [7]   | 11 v 3 [8]  | 10 v 1 [9]  "
           "| 9 v 6 [10]",
           "9 v 3 [5]   | 6 v 8 [6]    | 13 v 1 [7]  | 14 v 5 [8]   | 12 v 4 [9]  | 11 v 2 [10] "
           "| 10 v 7 [11]",
           "10 v 4 [6]  | 7 v 9 [7]    | 1 v 2 [8]   | 14 v 6 [9]   | 13 v 5 [10] | 12 v 3 [11] "
           "| 11 v 8 [12]",
           "11 v 5 [7]  | 8 v 10 [8]   | 2 v 3 [9]   | 14 v 7 [10]  | 1 v 6 [11]  | 13 v 4 [12] "
           "| 12 v 9 [13]",
           "12 v 6 [8]  | 9 v 11 [9]   | 3 v 4 [10]  | 14 v 8 [11]  | 2 v 7 [12]  | 1 v 5 [13]  "
           "| 13 v 10 [1]",
           "13 v 7 [9]  | 10 v 12 [10] | 4 v 5 [11]  | 14 v 9 [12]  | 3 v 8 [13]  | 2 v 6 [1]   "
           "| 1 v 11 [2]",
           "1 v 8 [10]  | 11 v 13 [11] | 5 v 6 [12]  | 14 v 10 [13] | 4 v 9 [1]   | 3 v 7 [2]   "
           "| 2 v 12 [3]",
           "2 v 9 [11]  | 12 v 1 [12]  | 6 v 7 [13]  | 14 v 11 [1]  | 5 v 10 [2]  | 4 v 8 [3]   "
           "| 3 v 13 [4]",
           "3 v 10 [12] | 13 v 2 [13]  | 7 v 8 [1]   | 14 v 12 [2]  | 6 v 11 [3]  | 5 v 9 [4]   "
           "| 4 v 1 [5]",
           "4 v 11 [13] | 1 v 3 [1]    | 8 v 9 [2]   | 14 v 13 [3]  | 7 v 12 [4]  | 6 v 10 [5]  "
           "| 5 v 2 [6]",
       },
       {{{"Go Next to Table 2 E/W", "Go Next to Table 6 E/W"},
         {"Go Next to Table 4 E/W", "Go Next to Table 7 E/W"},
         {"Go Next to Table 5 N/S", "Go Next to Table 3 N/S"},
         {kStationary, "Go Next to Table 5 E/W"},
         {"Go Next to Table 6 N/S", "Go Next to Table 1 E/W"},
         {"Go Next to Table 7 N/S", "Go Next to Table 3 E/W"},
         {"Go Next to Table 1 N/S", "Go Next to Table 2 N/S"}}}},
  };
  return schedules[(howellIndex + 1) / 2];
}

// The schedule's row of round r at the table, as a reader finds it on the card: the round, the
// N/S pair, the E/W pair and the boards of the set, "first-last" (or the one board), with
// " Relay" after them on a relay round.
QString ScheduleRow(int howellIndex, int table, int r, int boardsPerRound) {
  const std::string& round = ScheduleOf(howellIndex).rounds[r - 1];
  std::istringstream cells(round);
  std::string cell;
  for (int t = 1; t <= table; ++t) {
    std::getline(cells, cell, '|');
  }
  int northSouth = 0, eastWest = 0, set = 0;
  char after = 0;
  EXPECT_EQ(std::sscanf(cell.c_str(), " %d v %d [%d%c", &northSouth, &eastWest, &set, &after), 4)
      << cell;
  const int first = (set - 1) * boardsPerRound + 1;
  QString boards = QString::number(first);
  if (boardsPerRound > 1) {
    boards += u'-' + QString::number(first + boardsPerRound - 1);
  }
  if (after == ' ') {
    boards += QStringLiteral(" Relay");
  }
  return QStringLiteral("%1 %2 %3 %4").arg(r).arg(northSouth).arg(eastWest).arg(boards);
}

int ScheduledRounds(int howellIndex) {
  return static_cast<int>(ScheduleOf(howellIndex).rounds.size());
}

// The texts every card carries: the seat names, and "Table" and the number in four corners.
void ExpectFrame(const QStringList& lines, int table) {
  for (const char* name : {"SOUTH", "EAST", "NORTH", "WEST"}) {
    EXPECT_EQ(CountPhrase(lines, QString::fromLatin1(name)), 1) << name;
  }
  EXPECT_GE(CountPhrase(lines, QStringLiteral("Table")), 4);
  EXPECT_GE(CountPhrase(lines, QString::number(table)), 4) << "table number " << table;
}

// A Howell card as its reader finds it: the title lines and the credit line, the header and one
// line per round (round, N/S pair, E/W pair, boards) and no line for a round not to be played,
// and the four instructions.
void ExpectHowellPage(const QString& page, int howellIndex, int table, int rounds,
                      int boardsPerRound) {
  SCOPED_TRACE(QStringLiteral("HowellIndex %1, table %2, %3 rounds\n%4")
                   .arg(howellIndex)
                   .arg(table)
                   .arg(rounds)
                   .arg(page)
                   .toStdString());
  const QStringList lines = LinesOf(page);
  ExpectFrame(lines, table);
  const char* const titles[] = {"2 Table", "2\xBD Table", "3 Table", "3\xBD Table",
                                "4 Table", "4\xBD Table", "5 Table", "5\xBD Table",
                                "6 Table", "6\xBD Table", "7 Table"};
  EXPECT_EQ(CountPhrase(lines, QString::fromLatin1(titles[howellIndex])), 1);
  EXPECT_EQ(CountPhrase(lines, QStringLiteral("Howell Movement")), 1);
  EXPECT_EQ(CountPhrase(lines, QStringLiteral("Printed using Ostrana Rev 1.2")), 1);

  EXPECT_EQ(CountPhrase(lines, QStringLiteral("Round N/S E/W Boards")), 1);
  for (int r = 1; r <= ScheduledRounds(howellIndex); ++r) {
    const QString row = ScheduleRow(howellIndex, table, r, boardsPerRound);
    if (r <= rounds) {
      EXPECT_EQ(CountPhrase(lines, row), 1) << "round " << r << ": " << row.toStdString();
    } else {
      // A round not to be played leaves no trace, not even its pairs and boards.
      const QString pairsAndBoards = row.section(u' ', 1);
      EXPECT_EQ(CountPhrase(lines, pairsAndBoards), 0)
          << "round " << r << ": " << pairsAndBoards.toStdString();
    }
  }

  const std::array<const char*, 2>& expected = ScheduleOf(howellIndex).instructions[table - 1];
  QStringList instructions;
  for (Side side : kSides) {
    instructions << QString::fromLatin1(expected[SideNumber(side) % 2]);
  }
  instructions.sort();
  EXPECT_EQ(InstructionsOn(lines), instructions);
}

// A Mitchell card: the section text and "Section", no instruction, nothing of a Howell card.
void ExpectMitchellPage(const QString& page, const QString& section, int table) {
  SCOPED_TRACE(QStringLiteral("Mitchell table %1\n%2").arg(table).arg(page).toStdString());
  const QStringList lines = LinesOf(page);
  ExpectFrame(lines, table);
  EXPECT_EQ(CountPhrase(lines, section), 1);
  EXPECT_EQ(CountPhrase(lines, QStringLiteral("Section")), 1);
  EXPECT_EQ(InstructionsOn(lines), QStringList());
  EXPECT_FALSE(page.contains(QStringLiteral("Howell")));
  EXPECT_FALSE(page.contains(QStringLiteral("Round")));
}

FixedRequest HowellRequest(int howellIndex, int rounds) {
  FixedRequest request;
  request.howellIndex = howellIndex;
  request.boardsPerRound = HowellConfigs[howellIndex].BoardsPerRound;
  request.roundsToPlay = rounds;
  return request;
}

TEST(CardPdfTest, EveryHowellSetPrintsEachTableOnItsPage) {
  for (int howellIndex = 0; howellIndex < kHowellConfigCount; ++howellIndex) {
    const HowellConfig& config = HowellConfigs[howellIndex];
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("howell.pdf"));
    PrintToPdf(path, HowellSet, HowellRequest(howellIndex, config.Rounds));

    ASSERT_EQ(PdfPageCount(path), config.Cards) << "HowellIndex " << howellIndex;
    const QStringList pages = PdfPageTexts(path);
    ASSERT_EQ(pages.size(), config.Cards) << "HowellIndex " << howellIndex;
    for (int table = 1; table <= config.Cards; ++table) {
      ExpectHowellPage(pages[table - 1], howellIndex, table, config.Rounds, config.BoardsPerRound);
    }
  }
}

// Fewer rounds than the schedule has leave its last rounds off; the 6-table card's rounds 10
// and 11 show their number alone.
TEST(CardPdfTest, OnlyTheRoundsToPlayArePrinted) {
  struct Case {
    int howellIndex, rounds;
  };
  for (const Case& c : {Case{10, 4}, Case{8, 11}, Case{2, 1}}) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("howell.pdf"));
    PrintToPdf(path, HowellSet, HowellRequest(c.howellIndex, c.rounds));
    const QStringList pages = PdfPageTexts(path);
    ASSERT_EQ(pages.size(), HowellConfigs[c.howellIndex].Cards);
    for (int table = 1; table <= pages.size(); ++table) {
      ExpectHowellPage(pages[table - 1], c.howellIndex, table, c.rounds,
                       HowellConfigs[c.howellIndex].BoardsPerRound);
      const QStringList lines = LinesOf(pages[table - 1]);
      for (int r = 10; r <= c.rounds; ++r) {
        EXPECT_EQ(lines.count(QString::number(r)), 1) << "round " << r << " alone on its line\n"
                                                      << pages[table - 1].toStdString();
      }
    }
  }
}

// A few cards' rows word for word, as a reader finds them on the page: relays, single boards,
// the highest board numbers and the switching stationary pair.
TEST(CardPdfTest, ChosenCardsCarryTheseRows) {
  struct Case {
    int howellIndex, table, rounds, boardsPerRound;
    QStringList rows;
  };
  const Case cases[] = {
      {2,
       2,
       5,
       5,
       {"Round N/S E/W Boards", "1 4 3 6-10", "2 5 4 11-15", "3 1 5 6-10", "4 2 1 11-15",
        "5 3 2 21-25 Relay"}},
      {0, 1, 3, 8, {"1 4 1 1-8 Relay", "2 4 2 9-16 Relay", "3 4 3 17-24 Relay"}},
      {1, 3, 2, 6, {"1 2 5 19-24", "2 3 1 19-24"}},
      {8, 2, 5, 3, {"1 11 4 4-6", "3 11 6 10-12", "4 7 11 13-15", "5 8 11 16-18"}},
      {10, 1, 13, 10, {"1 5 12 1-10", "12 3 10 111-120", "13 4 11 121-130"}},
      {9, 1, 13, 1, {"1 5 12 1", "13 4 11 13"}},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("howell.pdf"));
    FixedRequest request;
    request.howellIndex = c.howellIndex;
    request.roundsToPlay = c.rounds;
    request.boardsPerRound = c.boardsPerRound;
    PrintToPdf(path, HowellSet, request);
    const QStringList pages = PdfPageTexts(path);
    ASSERT_GE(pages.size(), c.table);
    const QString& page = pages[c.table - 1];
    const QStringList lines = LinesOf(page);
    for (const QString& row : c.rows) {
      EXPECT_EQ(CountPhrase(lines, row), 1) << "HowellIndex " << c.howellIndex << ", table "
                                            << c.table << ": " << row.toStdString() << "\n"
                                            << page.toStdString();
    }
  }
}

TEST(CardPdfTest, MitchellCardsCarryTheirSection) {
  struct Case {
    Mode mode;
    int mitchellIndex;
    std::string section;
    int firstTable, cards;
  };
  const Case cases[] = {
      {MitchellSet, 3, "AB", 1, 3},         // 3 tables
      {MitchellSet, 0, "A", 1, 2},          // 2 tables, the window's default section
      {OneMitchellCard, 16, "ABC", 13, 1},  // the last of 13 tables alone
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("mitchell.pdf"));
    FixedRequest request;
    request.mitchellIndex = c.mitchellIndex;
    request.sectionText = c.section;
    PrintToPdf(path, c.mode, request);
    ASSERT_EQ(PdfPageCount(path), c.cards);
    const QStringList pages = PdfPageTexts(path);
    ASSERT_EQ(pages.size(), c.cards);
    for (int i = 0; i < c.cards; ++i) {
      ExpectMitchellPage(pages[i], FromLatin1(c.section), c.firstTable + i);
    }
  }
}

// The sample cards on A4 and US Letter: a 7-table Howell set of 13 rounds and a three-letter
// Mitchell card.
TEST(CardPdfTest, SampleCardsPrintWholeOnA4AndLetter) {
  QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  const QDir dir(temporary.path());
  struct Size {
    QPageSize::PageSizeId id;
    const char* name;
  };
  for (const Size& size : {Size{QPageSize::A4, "a4"}, Size{QPageSize::Letter, "letter"}}) {
    const QString howell = dir.filePath(QStringLiteral("howell-7-tables-%1.pdf").arg(size.name));
    PrintToPdf(howell, HowellSet, HowellRequest(10, 13), size.id);
    const QStringList howellPages = PdfPageTexts(howell);
    ASSERT_EQ(howellPages.size(), 7) << size.name;
    for (int table = 1; table <= 7; ++table) {
      ExpectHowellPage(howellPages[table - 1], 10, table, 13, 2);
    }

    const QString mitchell = dir.filePath(QStringLiteral("mitchell-abc-%1.pdf").arg(size.name));
    FixedRequest request;
    request.mitchellIndex = 0;
    request.sectionText = "ABC";
    PrintToPdf(mitchell, OneMitchellCard, request, size.id);
    const QStringList mitchellPages = PdfPageTexts(mitchell);
    ASSERT_EQ(mitchellPages.size(), 1) << size.name;
    ExpectMitchellPage(mitchellPages[0], QStringLiteral("ABC"), 2);
  }
}

}  // namespace
}  // namespace ostrana
