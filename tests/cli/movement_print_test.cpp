// A movement's table cards and guides printed through the real program, from a published
// movement file, from our own Howell's file and from the Mitchell's rule, and read back from the
// PDF with poppler-utils. The rows expected are the test's own reading of the movement file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "support/pdf_guides.h"
#include "support/pdf_reader.h"
#include "support/program_run.h"

namespace ostrana {
namespace {

using testing::ProgramRun;
using testing::RunOstrana;

QString Fixture(const QString& name) {
  return qEnvironmentVariable("OSTRANA_MOVEMENT_FIXTURES") + "/" + name;
}

// One row of a movement file of ours whose boards are one range a row.
struct Row {
  QString section = "A";
  int round = 0;
  int table = 0;
  int northSouth = 0;
  int eastWest = 0;
  QString boards;  // "5-8", or "5" alone
};

// The rows of a movement file as this test reads it: the header names the columns; `section`
// may lead.
std::vector<Row> ReadRows(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
  const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  const QStringList header = lines.value(0).split(',');
  std::vector<Row> rows;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    QMap<QString, QString> cell;
    const QStringList cells = lines[i].split(',');
    for (qsizetype c = 0; c < header.size(); ++c) {
      cell[header[c]] = cells.value(c);
    }
    Row row;
    if (cell.contains("section")) {
      row.section = cell["section"];
    }
    row.round = cell["round"].toInt();
    row.table = cell["table"].toInt();
    row.northSouth = cell["ns_pair"].toInt();
    row.eastWest = cell["ew_pair"].toInt();
    const QString first = cell["first_board"];
    const QString last = cell["last_board"];
    row.boards = first == last ? first : first + "-" + last;
    rows.push_back(row);
  }
  return rows;
}

// A page's text with every run of blanks and line ends squeezed to one blank, so that a wrapped
// sentence reads whole.
QString Squeezed(const QString& page) {
  return page.simplified();
}

// The page's lines, each with its runs of blanks squeezed to one.
QStringList Lines(const QString& page) {
  QStringList lines;
  for (const QString& line : page.split('\n')) {
    if (!line.simplified().isEmpty()) {
      lines.append(line.simplified());
    }
  }
  return lines;
}

class MovementPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariable("OSTRANA_BIN").isEmpty());
    ASSERT_TRUE(folder_.isValid());
  }
  QString PathOf(const QString& name) const { return folder_.filePath(name); }
  QTemporaryDir folder_;
};

// Every card of a file: one page per table, section by section, each carrying its table's rows
// as the file gives them.
TEST_F(MovementPrinting, EveryTableCardOfAFileCarriesItsRows) {
  for (const char* name : {"three_quarter_howell_4_tables.csv", "two_sections.csv"}) {
    SCOPED_TRACE(name);
    const std::vector<Row> rows = ReadRows(Fixture(name));
    // The pages in the order the cards are printed: by section, then table.
    std::vector<std::pair<QString, int>> order;
    for (const Row& row : rows) {
      order.emplace_back(row.section, row.table);
    }
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());

    const QString pdf = PathOf("cards.pdf");
    const ProgramRun run = RunOstrana({"movement", Fixture(name), "--pdf", pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("%1 cards written to cards.pdf\n").arg(order.size()));
    const QStringList pages = testing::PdfPageTexts(pdf);
    ASSERT_EQ(static_cast<std::size_t>(pages.size()), order.size());
    for (const Row& row : rows) {
      const auto page =
          std::find(order.begin(), order.end(), std::pair{row.section, row.table}) - order.begin();
      const QString expected = QStringLiteral("%1 %2 %3 %4")
                                   .arg(row.round)
                                   .arg(row.northSouth)
                                   .arg(row.eastWest)
                                   .arg(row.boards);
      const QStringList lines = Lines(pages[page]);
      const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        return line == expected || line.startsWith(expected + " ");
      });
      EXPECT_TRUE(found) << "section " << row.section.toStdString() << " table " << row.table
                         << " round " << row.round << ": no row " << expected.toStdString()
                         << " on\n"
                         << pages[page].toStdString();
    }
  }
}

// Every move on a few cards, worked out by hand from the file: the three-quarter Howell's boards
// go to the stand and come from it; a pair that stays at its table changes direction; the
// second section's skip sends its E/W pairs two tables on after round 5.
TEST_F(MovementPrinting, TheMovesOfChosenCardsAreSaidInWords) {
  const struct {
    const char* file;
    int page;  // 0 the first
    QStringList says;
  } cases[] = {
      {"three_quarter_howell_4_tables.csv",
       0,
       {"Remain Stationary", "Go Next to Table 2 N/S",
        "After each round the boards go to the stand."}},
      {"three_quarter_howell_4_tables.csv",
       1,
       {"Go Next to Table 3 N/S", "Go Next to Table 1 E/W",
        "After each round the boards go to Table 4.",
        "From round 2 on, the boards come from the stand."}},
      {"three_quarter_howell_4_tables.csv",
       3,
       {"Remain Here and Sit E/W", "Go Next to Table 3 E/W",
        "After each round the boards go to Table 1."}},
      // Section B, table 2: pages 1 to 9 are section A's.
      {"two_sections.csv",
       10,
       {"Section B", "Remain Stationary", "After each round the boards go to Table 1.",
        "4 2 9 13-15 3 E/W", "5 2 8 16-18 4 E/W", "6 2 6 19-21 3 E/W"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " page " + std::to_string(c.page + 1));
    const QString pdf = PathOf("cards.pdf");
    const ProgramRun run = RunOstrana({"movement", Fixture(c.file), "--pdf", pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList pages = testing::PdfPageTexts(pdf);
    ASSERT_GT(pages.size(), c.page);
    for (const QString& text : c.says) {
      EXPECT_TRUE(Squeezed(pages[c.page]).contains(text)) << "no " << text.toStdString() << " on\n"
                                                          << pages[c.page].toStdString();
    }
  }
}

// The guide card of every pair of a one-winner file carries its route as the test walks it from
// the file's rows: each round's table, seat, opponents and boards.
TEST_F(MovementPrinting, EveryPairsGuideCardCarriesItsRouteThroughTheFile) {
  const QString name = "three_quarter_howell_4_tables.csv";
  const std::vector<Row> rows = ReadRows(Fixture(name));
  QMap<int, QStringList> routes;
  for (int pair = 1; pair <= 8; ++pair) {
    for (int round = 1; round <= 5; ++round) {
      QString step = QStringLiteral("%1 Sit out").arg(round);
      for (const Row& row : rows) {
        if (row.round == round && (row.northSouth == pair || row.eastWest == pair)) {
          const bool northSouth = row.northSouth == pair;
          step = QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(round)
                     .arg(row.table)
                     .arg(northSouth ? "N/S" : "E/W")
                     .arg(northSouth ? row.eastWest : row.northSouth)
                     .arg(row.boards);
        }
      }
      routes[pair].append(step);
    }
  }

  const QString pdf = PathOf("guides.pdf");
  const ProgramRun run =
      RunOstrana({"movement", Fixture(name), "--guides", "--title", "Club Pairs", "--pdf", pdf});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, "Guides written to guides.pdf\n");
  const QMap<int, QStringList> cards = testing::PdfGuideCards(testing::PdfPageTexts(pdf));
  EXPECT_EQ(cards.keys(), routes.keys());
  for (auto it = routes.begin(); it != routes.end(); ++it) {
    const QStringList card = cards.value(it.key());
    ASSERT_GE(card.size(), 3) << "pair " << it.key();
    EXPECT_EQ(card[0], QStringLiteral("Pair %1").arg(it.key()));
    EXPECT_EQ(card[1], "Club Pairs");
    EXPECT_EQ(card.mid(3), it.value()) << "pair " << it.key();
  }
}

// Our Howell through its own movement file prints the same guide cards, pair by pair, as the
// Howell itself: every configuration, with its own rounds and boards.
TEST_F(MovementPrinting, TheHowellThroughItsOwnFilePrintsTheSameGuideCards) {
  const char* const configurations[] = {"2", "2.5", "3", "3.5", "4", "4.5",
                                        "5", "5.5", "6", "6.5", "7"};
  for (const char* tables : configurations) {
    SCOPED_TRACE(std::string("howell ") + tables);
    const QString file = PathOf("movement.csv");
    const ProgramRun written = RunOstrana({"howell", tables, "--movement", file});
    ASSERT_EQ(written.status, 0) << written.err.toStdString();
    const QString direct = PathOf("direct.pdf");
    const QString throughFile = PathOf("through-file.pdf");
    const ProgramRun howell = RunOstrana({"howell", tables, "--guides", "--pdf", direct});
    ASSERT_EQ(howell.status, 0) << howell.err.toStdString();
    const ProgramRun movement = RunOstrana({"movement", file, "--guides", "--pdf", throughFile});
    ASSERT_EQ(movement.status, 0) << movement.err.toStdString();

    const QMap<int, QStringList> expected = testing::PdfGuideCards(testing::PdfPageTexts(direct));
    const QMap<int, QStringList> got = testing::PdfGuideCards(testing::PdfPageTexts(throughFile));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(got.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it) {
      const QStringList card = got.value(it.key());
      ASSERT_GE(card.size(), 2) << "pair " << it.key();
      // The heading alike; the title line under it names the set or the file.
      EXPECT_EQ(card[0], it.value()[0]);
      EXPECT_EQ(card[1], "movement");
      EXPECT_EQ(card.mid(2), it.value().mid(2)) << "pair " << it.key();
    }
  }
}

// The Mitchell kit: a master sheet, then a guide card for each pair of either line, named with
// its line, the section after the set's title.
TEST_F(MovementPrinting, TheMitchellKitHasACardForEveryPairOfEachLine) {
  const QString pdf = PathOf("kit.pdf");
  const ProgramRun run = RunOstrana({"mitchell", "8", "--even", "relay", "--boards", "2",
                                     "--section", "b", "--guides", "--pdf", pdf});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, "Guides written to kit.pdf\n");
  const QStringList pages = testing::PdfPageTexts(pdf);
  ASSERT_GE(pages.size(), 2);
  EXPECT_TRUE(Squeezed(pages[0]).contains("8 Table Mitchell Movement, Section B"));
  const QString all = Squeezed(pages.mid(1).join(' '));
  for (int pair = 1; pair <= 8; ++pair) {
    for (const char* line : {"N/S", "E/W"}) {
      const QString heading = QStringLiteral("Pair %1 %2").arg(pair).arg(line);
      EXPECT_EQ(all.count(QRegularExpression(QRegularExpression::escape(heading) + "(?!\\d)")), 1)
          << heading.toStdString();
    }
  }
}

// A file that is refused prints nothing: no PDF, its problems on standard error by line.
TEST_F(MovementPrinting, ARefusedFilePrintsNothing) {
  const QString bad = PathOf("bad.csv");
  QFile file(bad);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("round,table,ns_pair,ew_pair,first_board,last_board\n1,1,1,2,1,2\n1,2,1,3,3,4\n");
  file.close();
  for (const QStringList& extra : {QStringList{}, QStringList{"--guides"}}) {
    const QString pdf = PathOf("never.pdf");
    const ProgramRun run = RunOstrana(QStringList{"movement", bad, "--pdf", pdf} + extra);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, bad +
                           ":3: pair 1 is at two tables in round 1: tables 1 and 2 (also on line "
                           "2)\n");
    EXPECT_FALSE(QFile::exists(pdf));
  }
}

}  // namespace
}  // namespace ostrana
