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

#include "fixtures/literal_schedules.h"
#include "movements/movement_tables.h"
#include "ostrana/program.h"
#include "printing/card_job.h"
#include "printing/job.h"
#include "printing/pdf_printer.h"
#include "printing/qt_printer.h"
#include "support/pdf_reader.h"

namespace ostrana {
namespace {

using enum Side;

using testing::PdfPageCount;
using testing::PdfPageTexts;

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Prints one job through the Qt printer into a PDF file of the given page size.
void PrintToPdf(const QString& path, const Job& job, QPageSize::PageSizeId size = QPageSize::A4) {
  PdfOutput output{path};
  output.layout.setPageSize(QPageSize(size));
  PdfPrinter printer(output);
  PrintJob(printer, job);
}

// The literal schedule of a Howell of `pairs` pairs (4 to 14), which the literal schedules list
// in that order from 4 pairs.
const std::vector<std::string>& ScheduleOf(int pairs) {
  return fixtures::LiteralSchedule(pairs - 4);
}

// The tables of the Howell's schedule, from the literal schedule: those of its first round.
int TablesOf(int pairs) {
  return static_cast<int>(fixtures::ParseRound(ScheduleOf(pairs).at(0)).size());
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

// The instructions of the Howell cards for 2, 3, 4, 5, 6 and 7 tables: each table carries the
// instruction of its North/South sides, then of its East/West sides. A half-table Howell prints
// the cards of the full one of a pair more.
struct PrintedInstructions {
  std::vector<std::array<const char*, 2>> instructions;
};

constexpr const char* kStationary = "Remain Stationary";
constexpr const char* kSwitch = "Remain Here - Switch Seats as Indicated";

const PrintedInstructions& InstructionsOf(int pairs) {
  static const PrintedInstructions schedules[6] = {
      {{{{kStationary, "Go Next to Table 2 N/S"},
         {"Go Next to Table 2 E/W", "Go Next to Table 1 E/W"}}}},
      {{{{kStationary, "Go Next to Table 3 E/W"},
         {"Go Next to Table 2 E/W", "Go Next to Table 3 N/S"},
         {"Go Next to Table 1 E/W", "Go Next to Table 2 N/S"}}}},
      {{{{kStationary, "Go Next to Table 3 E/W"},
         {"Go Next to Table 3 N/S", "Go Next to Table 4 N/S"},
         {"Go Next to Table 1 E/W", "Go Next to Table 2 E/W"},
         {"Go Next to Table 4 E/W", "Go Next to Table 2 N/S"}}}},
      {{{{"Go Next to Table 5 E/W", "Go Next to Table 2 E/W"},
         {"Go Next to Table 5 N/S", "Go Next to Table 3 E/W"},
         {kStationary, "Go Next to Table 4 N/S"},
         {"Go Next to Table 4 E/W", "Go Next to Table 1 N/S"},
         {"Go Next to Table 1 E/W", "Go Next to Table 2 N/S"}}}},
      {{{{kStationary, "Go Next to Table 5 N/S"},
         {kSwitch, "Go Next to Table 6 E/W"},
         {kSwitch, "Go Next to Table 4 E/W"},
         {"Go Next to Table 1 E/W", "Go Next to Table 5 E/W"},
         {"Go Next to Table 3", "Go Next to Table 6 N/S"},
         {"Go Next to Table 2", "Go Next to Table 4 N/S"}}}},
      {{{{"Go Next to Table 2 E/W", "Go Next to Table 6 E/W"},
         {"Go Next to Table 4 E/W", "Go Next to Table 7 E/W"},
         {"Go Next to Table 5 N/S", "Go Next to Table 3 N/S"},
         {kStationary, "Go Next to Table 5 E/W"},
         {"Go Next to Table 6 N/S", "Go Next to Table 1 E/W"},
         {"Go Next to Table 7 N/S", "Go Next to Table 3 E/W"},
         {"Go Next to Table 1 N/S", "Go Next to Table 2 N/S"}}}},
  };
  return schedules[(pairs - 3) / 2];
}

// The schedule's row of round r at the table, as a reader finds it on the card: the round, the
// N/S pair, the E/W pair and the boards of the set, "first-last" (or the one board), with
// " Relay" after them on a relay round.
QString ScheduleRow(int pairs, int table, int r, int boardsPerRound) {
  const std::vector<fixtures::LiteralCell> cells = fixtures::ParseRound(ScheduleOf(pairs)[r - 1]);
  EXPECT_GE(static_cast<int>(cells.size()), table);
  const auto [northSouth, eastWest, set, relay] = cells.at(table - 1);
  const int first = (set - 1) * boardsPerRound + 1;
  QString boards = QString::number(first);
  if (boardsPerRound > 1) {
    boards += u'-' + QString::number(first + boardsPerRound - 1);
  }
  if (relay) {
    boards += QStringLiteral(" Relay");
  }
  return QStringLiteral("%1 %2 %3 %4").arg(r).arg(northSouth).arg(eastWest).arg(boards);
}

int ScheduledRounds(int pairs) {
  return static_cast<int>(ScheduleOf(pairs).size());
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
void ExpectHowellPage(const QString& page, int pairs, int table, int rounds, int boardsPerRound) {
  SCOPED_TRACE(QStringLiteral("%1 pairs, table %2, %3 rounds\n%4")
                   .arg(pairs)
                   .arg(table)
                   .arg(rounds)
                   .arg(page)
                   .toStdString());
  const QStringList lines = LinesOf(page);
  ExpectFrame(lines, table);
  // By pairs, from 4.
  const char* const titles[] = {"2 Table", "2½ Table", "3 Table", "3½ Table", "4 Table", "4½ Table",
                                "5 Table", "5½ Table", "6 Table", "6½ Table", "7 Table"};
  EXPECT_EQ(CountPhrase(lines, QString::fromUtf8(titles[pairs - 4])), 1);
  EXPECT_EQ(CountPhrase(lines, QStringLiteral("Howell Movement")), 1);
  EXPECT_EQ(CountPhrase(lines, QStringLiteral("Printed using Ostrana Rev ") + kProgramVersion), 1);

  EXPECT_EQ(CountPhrase(lines, QStringLiteral("Round N/S E/W Boards")), 1);
  for (int r = 1; r <= ScheduledRounds(pairs); ++r) {
    const QString row = ScheduleRow(pairs, table, r, boardsPerRound);
    if (r <= rounds) {
      EXPECT_EQ(CountPhrase(lines, row), 1) << "round " << r << ": " << row.toStdString();
    } else {
      // A round not to be played leaves no trace, not even its pairs and boards.
      const QString pairsAndBoards = row.section(u' ', 1);
      EXPECT_EQ(CountPhrase(lines, pairsAndBoards), 0)
          << "round " << r << ": " << pairsAndBoards.toStdString();
    }
  }

  const std::array<const char*, 2>& expected = InstructionsOf(pairs).instructions[table - 1];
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

// The Howell cards of `pairs` pairs, `rounds` rounds of the boards a round it offers.
Job HowellCardsJob(int pairs, int rounds) {
  return HowellJob(pairs, rounds, HowellConfigOf(pairs).BoardsPerRound, JobPages::TableCards);
}

TEST(CardPdfTest, EveryHowellSetPrintsEachTableOnItsPage) {
  for (int pairs = kMinHowellPairs; pairs <= kMaxHowellPairs; ++pairs) {
    const HowellConfig& config = HowellConfigOf(pairs);
    const int tables = TablesOf(pairs);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("howell.pdf"));
    PrintToPdf(path, HowellCardsJob(pairs, config.Rounds));

    ASSERT_EQ(PdfPageCount(path), tables) << pairs << " pairs";
    const QStringList pages = PdfPageTexts(path);
    ASSERT_EQ(pages.size(), tables) << pairs << " pairs";
    for (int table = 1; table <= tables; ++table) {
      ExpectHowellPage(pages[table - 1], pairs, table, config.Rounds, config.BoardsPerRound);
    }
  }
}

// Fewer rounds than the schedule has leave its last rounds off; the 6-table card's rounds 10
// and 11 show their number alone.
TEST(CardPdfTest, OnlyTheRoundsToPlayArePrinted) {
  struct Case {
    int pairs, rounds, boardsPerRound;
  };
  for (const Case& c : {Case{14, 4, 2}, Case{12, 11, 3}, Case{6, 1, 5}}) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("howell.pdf"));
    PrintToPdf(path, HowellJob(c.pairs, c.rounds, c.boardsPerRound, JobPages::TableCards));
    const QStringList pages = PdfPageTexts(path);
    ASSERT_EQ(pages.size(), TablesOf(c.pairs));
    for (int table = 1; table <= pages.size(); ++table) {
      ExpectHowellPage(pages[table - 1], c.pairs, table, c.rounds, c.boardsPerRound);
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
    int pairs, table, rounds, boardsPerRound;
    QStringList rows;
  };
  const Case cases[] = {
      {6,
       2,
       5,
       5,
       {"Round N/S E/W Boards", "1 4 3 6-10", "2 5 4 11-15", "3 1 5 6-10", "4 2 1 11-15",
        "5 3 2 21-25 Relay"}},
      {4, 1, 3, 8, {"1 4 1 1-8 Relay", "2 4 2 9-16 Relay", "3 4 3 17-24 Relay"}},
      {5, 3, 2, 6, {"1 2 5 19-24", "2 3 1 19-24"}},
      {12, 2, 5, 3, {"1 11 4 4-6", "3 11 6 10-12", "4 7 11 13-15", "5 8 11 16-18"}},
      {14, 1, 13, 10, {"1 5 12 1-10", "12 3 10 111-120", "13 4 11 121-130"}},
      {13, 1, 13, 1, {"1 5 12 1", "13 4 11 13"}},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("howell.pdf"));
    PrintToPdf(path, HowellJob(c.pairs, c.rounds, c.boardsPerRound, JobPages::TableCards));
    const QStringList pages = PdfPageTexts(path);
    ASSERT_GE(pages.size(), c.table);
    const QString& page = pages[c.table - 1];
    const QStringList lines = LinesOf(page);
    for (const QString& row : c.rows) {
      EXPECT_EQ(CountPhrase(lines, row), 1)
          << c.pairs << " pairs, table " << c.table << ": " << row.toStdString() << "\n"
          << page.toStdString();
    }
  }
}

TEST(CardPdfTest, MitchellCardsCarryTheirSection) {
  struct Case {
    int tables;
    std::string section;
    bool lastTableOnly;
    int firstTable, cards;
  };
  const Case cases[] = {
      {3, "AB", false, 1, 3},
      {2, "A", false, 1, 2},     // the window's default section
      {13, "ABC", true, 13, 1},  // the last table alone
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("mitchell.pdf"));
    PrintToPdf(path, MitchellCardsJob(c.tables, c.section, c.lastTableOnly));
    ASSERT_EQ(PdfPageCount(path), c.cards);
    const QStringList pages = PdfPageTexts(path);
    ASSERT_EQ(pages.size(), c.cards);
    for (int i = 0; i < c.cards; ++i) {
      ExpectMitchellPage(pages[i], FromUtf8(c.section), c.firstTable + i);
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
    PrintToPdf(howell, HowellJob(14, 13, 2, JobPages::TableCards), size.id);
    const QStringList howellPages = PdfPageTexts(howell);
    ASSERT_EQ(howellPages.size(), 7) << size.name;
    for (int table = 1; table <= 7; ++table) {
      ExpectHowellPage(howellPages[table - 1], 14, table, 13, 2);
    }

    const QString mitchell = dir.filePath(QStringLiteral("mitchell-abc-%1.pdf").arg(size.name));
    PrintToPdf(mitchell, MitchellCardsJob(2, "ABC", true), size.id);
    const QStringList mitchellPages = PdfPageTexts(mitchell);
    ASSERT_EQ(mitchellPages.size(), 1) << size.name;
    ExpectMitchellPage(mitchellPages[0], QStringLiteral("ABC"), 2);
  }
}

}  // namespace
}  // namespace ostrana
