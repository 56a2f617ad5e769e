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
#include <string>
#include <vector>

#include "movements/howell_schedules.h"
#include "movements/movement_tables.h"
#include "printing/card_job.h"
#include "printing/qt_printer.h"
#include "support/pdf_reader.h"

namespace ostrana {
namespace {

using testing::PdfPageCount;
using testing::PdfPageTexts;

QString FromLatin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Prints one job through the Qt printer into a PDF file of the given page size.
void PrintToPdf(const QString& path, int mode, const RequestSource& request,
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

// The texts every card carries: the seat names, and "Table" and the number in four corners.
void ExpectFrame(const QStringList& lines, int table) {
  for (const char* name : SeatNames) {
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
  EXPECT_EQ(CountPhrase(lines, FromLatin1(HowellTableLabels[howellIndex]) + " Table"), 1);
  EXPECT_EQ(CountPhrase(lines, QStringLiteral("Howell Movement")), 1);
  EXPECT_EQ(CountPhrase(lines, QStringLiteral("Printed using Ostrana Rev 1.2")), 1);

  ScheduleGrid grid;
  FillScheduleGrid(howellIndex, table, rounds, boardsPerRound, grid);
  for (int r = 0; r < kScheduleRows; ++r) {
    QStringList cells;
    for (int c = 0; c < kScheduleColumns; ++c) {
      if (!grid.Cell(r, c).empty()) {
        cells << FromLatin1(grid.Cell(r, c));
      }
    }
    if (cells.size() < 2) {
      continue;  // a round number alone is no line of its own to look for
    }
    EXPECT_EQ(CountPhrase(lines, cells.join(u' ')), r <= rounds ? 1 : 0)
        << "row " << r << ": " << cells.join(u' ').toStdString();
  }

  const bool switchSeats = (howellIndex == 7 || howellIndex == 8) && (table == 2 || table == 3);
  QStringList instructions;
  for (int side : {South, East, North, West}) {
    instructions << FromLatin1(InstructionText(howellIndex, table, side, switchSeats));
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

TEST(CardPdfTest, MitchellCardsCarryTheirSection) {
  struct Case {
    int mode, mitchellIndex;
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
