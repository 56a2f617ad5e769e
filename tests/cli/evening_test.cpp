// The evening as it is played, through the real program: a late pair, a pair that leaves, and
// both, in the 7-table Howell, a half-table Mitchell and a movement of two sections. The movement
// written is checked against the test's own reading of the movement it started from (the seat
// of the pair that is not there is 0 in those rounds, its opponents sit alone with their boards,
// nothing else moves, no two pairs meet twice) and read back the same; the cards printed since
// the first printing are exactly those whose printed text differs; every refusal is one line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <set>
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
  return qEnvironmentVariable("OSTRANA_EVENING_FIXTURES") + "/" + name;
}

struct Row {
  QString section = "A";
  int round = 0;
  int table = 0;
  int northSouth = 0;
  int eastWest = 0;
  QString boards;

  friend bool operator==(const Row&, const Row&) = default;
};

void PrintTo(const Row& row, std::ostream* os) {
  *os << row.section.toStdString() << " round " << row.round << " table " << row.table << ": "
      << row.northSouth << " v " << row.eastWest << " on " << row.boards.toStdString();
}

// The rows of a movement file as this test reads it, by section, round and table.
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
    row.boards = cell["first_board"] + "-" + cell["last_board"];
    rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    return std::tie(a.section, a.round, a.table) < std::tie(b.section, b.round, b.table);
  });
  return rows;
}

// A pair that is not there, or is, in some rounds: its section, number, line (E/W or not; in a
// one-winner movement either seat) and rounds.
struct Change {
  QString section = "A";
  int number = 0;
  bool eastWest = false;
  int first = 1;
  int last = 1;
  bool present = false;
};

// The rows as the changes leave them, worked out here: an absent pair's seat is 0; a present
// pair takes the one empty seat of its line beside a pair that waits.
std::vector<Row> Changed(std::vector<Row> rows, const std::vector<Change>& changes,
                         bool twoWinner) {
  for (const bool present : {false, true}) {
    for (const Change& c : changes) {
      if (c.present != present) {
        continue;
      }
      for (int r = c.first; r <= c.last; ++r) {
        for (Row& row : rows) {
          if (row.section != c.section || row.round != r) {
            continue;
          }
          if (!present) {
            if (row.northSouth == c.number && (!twoWinner || !c.eastWest)) {
              row.northSouth = 0;
            }
            if (row.eastWest == c.number && (!twoWinner || c.eastWest)) {
              row.eastWest = 0;
            }
          } else if (c.eastWest && row.eastWest == 0 && row.northSouth != 0) {
            row.eastWest = c.number;
          } else if (!c.eastWest && row.northSouth == 0 && row.eastWest != 0) {
            row.northSouth = c.number;
          }
        }
      }
    }
  }
  return rows;
}

// Every two pairs that meet more than once, as "A 3 v 5".
std::vector<QString> MeetTwice(const std::vector<Row>& rows, bool twoWinner) {
  std::map<QString, int> meetings;
  for (const Row& row : rows) {
    if (row.northSouth != 0 && row.eastWest != 0) {
      const int a = std::min(row.northSouth, row.eastWest);
      const int b = std::max(row.northSouth, row.eastWest);
      const QString key = twoWinner ? QStringLiteral("%1 %2NS v %3EW")
                                          .arg(row.section)
                                          .arg(row.northSouth)
                                          .arg(row.eastWest)
                                    : QStringLiteral("%1 %2 v %3").arg(row.section).arg(a).arg(b);
      ++meetings[key];
    }
  }
  std::vector<QString> twice;
  for (const auto& [key, count] : meetings) {
    if (count > 1) {
      twice.push_back(key);
    }
  }
  return twice;
}

// A page's text squeezed to one line.
QString Squeezed(const QString& page) {
  return page.simplified();
}

// The guide cards of every page by section and the pair they name: "A 3", "B 3 N/S".
QMap<QString, QStringList> GuidesBySection(const QStringList& pages) {
  QMap<QString, QStringList> all;
  for (const QString& page : pages) {
    const QString section = Squeezed(page).contains("Section B") ? "B" : "A";
    const QMap<QString, QStringList> cards = testing::PdfGuideCardsByName({page});
    for (auto it = cards.begin(); it != cards.end(); ++it) {
      all[section + " " + it.key()] += it.value();
    }
  }
  return all;
}

// "a", "a and b", "a, b and c".
QString Listed(const QStringList& items) {
  if (items.size() < 2) {
    return items.join("");
  }
  return items.mid(0, items.size() - 1).join(", ") + " and " + items.last();
}

class Evening : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariable("OSTRANA_BIN").isEmpty());
    ASSERT_TRUE(folder_.isValid());
  }
  QString PathOf(const QString& name) const { return folder_.filePath(name); }

  // Runs the program and expects it to succeed.
  ProgramRun Run(const QStringList& args) {
    const ProgramRun run = RunOstrana(args);
    EXPECT_EQ(run.status, 0) << args.join(' ').toStdString() << ": " << run.err.toStdString();
    return run;
  }

  QTemporaryDir folder_;
};

struct Case {
  const char* name;
  QStringList source;  // the movement as first printed: a command, or "movement FILE"
  bool twoWinner;
  bool sections;  // the movement has several, and its cards and pairs are named with them
  QStringList given;
  std::vector<Change> changes;
};

std::vector<Case> Cases() {
  const QStringList howell = {"howell", "7"};
  const QStringList mitchell = {"movement", Fixture("half_table_mitchell_5_tables.csv")};
  const QStringList sections = {"movement", Fixture("two_sections_3_tables.csv")};
  return {
      {"Howell, a late pair", howell, false, false, {"--absent", "7@1"}, {{"A", 7, false, 1, 1}}},
      {"Howell, a pair that leaves",
       howell,
       false,
       false,
       {"--absent", "7@6-"},
       {{"A", 7, false, 6, 13}}},
      {"Howell, both",
       howell,
       false,
       false,
       {"--absent", "7@1-2", "--absent", "12@12-"},
       {{"A", 7, false, 1, 2}, {"A", 12, false, 12, 13}}},
      {"Mitchell, a late pair",
       mitchell,
       true,
       false,
       {"--absent", "2NS@1"},
       {{"A", 2, false, 1, 1}}},
      {"Mitchell, a pair that leaves",
       mitchell,
       true,
       false,
       {"--absent", "3EW@4-"},
       {{"A", 3, true, 4, 5}}},
      {"Mitchell, both, and the half table's missing pair from round 3",
       mitchell,
       true,
       false,
       {"--absent", "2NS@1", "--absent", "3EW@5-", "--present", "5EW@2-4"},
       {{"A", 2, false, 1, 1}, {"A", 3, true, 5, 5}, {"A", 5, true, 2, 4, true}}},
      {"Two sections, a late pair",
       sections,
       true,
       true,
       {"--absent", "B:2NS@1"},
       {{"B", 2, false, 1, 1}}},
      {"Two sections, a pair that leaves",
       sections,
       true,
       true,
       {"--absent", "A:3EW@3-"},
       {{"A", 3, true, 3, 3}}},
      {"Two sections, both",
       sections,
       true,
       true,
       {"--absent", "B:2NS@1", "--absent", "A:3EW@3-"},
       {{"B", 2, false, 1, 1}, {"A", 3, true, 3, 3}}},
  };
}

// The movement written with the changes is the test's own change of the first one, meets no
// pair twice, seats every pair that is not there nowhere in its rounds, and reads back the same.
TEST_F(Evening, TheMovementWrittenIsTheMovementPlayed) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const QString first = PathOf("first.csv");
    Run(c.source + QStringList{"--movement", first});
    const std::vector<Row> before = ReadRows(first);
    const QString changed = PathOf("changed.csv");
    Run(c.source + c.given + QStringList{"--movement", changed});
    const std::vector<Row> after = ReadRows(changed);
    const std::vector<Row> expected = Changed(before, c.changes, c.twoWinner);
    EXPECT_EQ(after, expected);
    EXPECT_EQ(MeetTwice(after, c.twoWinner), std::vector<QString>{});
    // In each of its rounds a pair that is not there is at no table, and one that is at one.
    for (const Change& change : c.changes) {
      for (int r = change.first; r <= change.last; ++r) {
        int tables = 0;
        for (const Row& row : after) {
          if (row.section == change.section && row.round == r &&
              ((row.northSouth == change.number && !change.eastWest) ||
               (row.eastWest == change.number && (change.eastWest || !c.twoWinner)))) {
            ++tables;
          }
        }
        EXPECT_EQ(tables, change.present ? 1 : 0) << "round " << r;
      }
    }
    // The boards rest where they were.
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(after[i].boards, before[i].boards);
    }
    // Read back and written again: the same bytes.
    const ProgramRun back = Run({"movement", changed, "--movement", "-"});
    QFile file(changed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.outBytes, file.readAll());
  }
}

// The cards printed against the first printing are exactly those whose printed text differs
// (every card printed both ways and compared page by page), each says what it must, and the line
// names them.
TEST_F(Evening, ChangedFromPrintsExactlyTheCardsThatDiffer) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const QString first = PathOf("first.csv");
    Run(c.source + QStringList{"--movement", first});
    const QString changed = PathOf("changed.csv");
    Run(c.source + c.given + QStringList{"--movement", changed});
    const std::vector<Row> after = ReadRows(changed);

    // Every card of both, told alike: the same title, cards that give every move.
    const QStringList allBefore = testing::PdfPageTexts([&] {
      Run({"movement", first, "--title", "Club", "--pdf", PathOf("before.pdf")});
      return PathOf("before.pdf");
    }());
    const QStringList allAfter = testing::PdfPageTexts([&] {
      Run({"movement", changed, "--title", "Club", "--pdf", PathOf("after.pdf")});
      return PathOf("after.pdf");
    }());
    ASSERT_EQ(allBefore.size(), allAfter.size());
    std::vector<std::pair<QString, int>> tables;  // the section and table of each page
    for (const Row& row : after) {
      if (std::find(tables.begin(), tables.end(), std::pair{row.section, row.table}) ==
          tables.end()) {
        tables.emplace_back(row.section, row.table);
      }
    }
    std::sort(tables.begin(), tables.end());
    ASSERT_EQ(static_cast<std::size_t>(allAfter.size()), tables.size());
    QStringList tablesDiffer;
    std::vector<std::pair<QString, int>> differ;
    for (std::size_t p = 0; p < tables.size(); ++p) {
      if (allBefore[static_cast<qsizetype>(p)] != allAfter[static_cast<qsizetype>(p)]) {
        differ.push_back(tables[p]);
        tablesDiffer.append((c.sections ? tables[p].first + ":" : QString()) +
                            QString::number(tables[p].second));
      }
    }
    Run({"movement", first, "--title", "Club", "--guides", "--pdf", PathOf("kit_before.pdf")});
    Run({"movement", changed, "--title", "Club", "--guides", "--pdf", PathOf("kit_after.pdf")});
    const QMap<QString, QStringList> guidesBefore =
        GuidesBySection(testing::PdfPageTexts(PathOf("kit_before.pdf")));
    const QMap<QString, QStringList> guidesAfter =
        GuidesBySection(testing::PdfPageTexts(PathOf("kit_after.pdf")));
    // Pairs ordered as the director's lists are: by section, N/S before E/W, by number.
    std::vector<std::pair<std::pair<QString, int>, std::pair<int, int>>> pairsDiffer;
    for (auto it = guidesAfter.begin(); it != guidesAfter.end(); ++it) {
      if (guidesBefore.value(it.key()) == it.value()) {
        continue;
      }
      const QStringList words = it.key().split(' ');  // "A 3 N/S"
      pairsDiffer.push_back(
          {{words.value(0), words.value(2) == "E/W" ? 1 : 0}, {words.value(1).toInt(), 0}});
    }
    std::sort(pairsDiffer.begin(), pairsDiffer.end());
    QStringList pairNames;
    for (const auto& [where, number] : pairsDiffer) {
      pairNames.append((c.sections ? where.first + ":" : QString()) +
                       QString::number(number.first) +
                       (c.twoWinner ? (where.second == 1 ? "EW" : "NS") : ""));
    }
    ASSERT_FALSE(differ.empty());
    ASSERT_FALSE(pairNames.empty());

    const QString pdf = PathOf("changes.pdf");
    const ProgramRun run =
        Run(c.source + c.given + QStringList{"--changed-from", first, "--pdf", pdf});
    EXPECT_EQ(run.out, QString("Card%1 for table%1 %2, guide card%3 for pair%3 %4 written to "
                               "changes.pdf\n")
                           .arg(differ.size() > 1 ? "s" : "", Listed(tablesDiffer),
                                pairNames.size() > 1 ? "s" : "", Listed(pairNames)));
    const QStringList pages = testing::PdfPageTexts(pdf);
    ASSERT_GT(static_cast<std::size_t>(pages.size()), differ.size());
    // The table cards first, each with its rows as the changed movement has them.
    for (std::size_t i = 0; i < differ.size(); ++i) {
      const QString page = Squeezed(pages[static_cast<qsizetype>(i)]);
      for (const Row& row : after) {
        if (std::pair{row.section, row.table} != differ[i]) {
          continue;
        }
        const QString expected =
            row.northSouth != 0 && row.eastWest != 0
                ? QStringLiteral("%1 %2 %3 %4")
                      .arg(row.round)
                      .arg(row.northSouth)
                      .arg(row.eastWest)
                      .arg(row.boards)
                : QStringLiteral("%1 %2 Sit out").arg(row.round).arg(row.northSouth + row.eastWest);
        EXPECT_TRUE(row.northSouth + row.eastWest == 0 || page.contains(expected))
            << "table " << row.table << ": no " << expected.toStdString() << " on "
            << page.toStdString();
        // The boards where a pair waits alone rest there, and the card says so.
        if ((row.northSouth == 0) != (row.eastWest == 0)) {
          // Wrapped, the note's lines may have a seat's name between them in the page's text.
          const QString resting = "Boards " + row.boards + " are";
          const qsizetype at = page.indexOf(resting);
          EXPECT_TRUE(at >= 0 && page.indexOf("not played", at) > at)
              << "table " << row.table << " round " << row.round << ": no " << resting.toStdString()
              << " not played.";
        }
      }
    }
    // Then a new master sheet and the guide cards that differ, and no other.
    const QStringList rest = pages.mid(static_cast<qsizetype>(differ.size()));
    EXPECT_TRUE(Squeezed(rest.value(0)).contains("Round")) << rest.value(0).toStdString();
    const QMap<QString, QStringList> printed = GuidesBySection(rest);
    EXPECT_EQ(printed.size(), static_cast<qsizetype>(pairsDiffer.size()));
    // Each is the card of the changed movement, headed with the job's own title.
    const auto route = [](QStringList card) {
      card.removeAt(1);
      return card;
    };
    for (auto it = printed.begin(); it != printed.end(); ++it) {
      EXPECT_EQ(route(it.value()), route(guidesAfter.value(it.key()))) << it.key().toStdString();
    }
    // Each pair that is not there sits out on its card in those rounds.
    for (const Change& change : c.changes) {
      if (change.present) {
        continue;
      }
      const QString name = change.section + " " + QString::number(change.number) +
                           (c.twoWinner ? (change.eastWest ? " E/W" : " N/S") : "");
      ASSERT_TRUE(guidesAfter.contains(name)) << name.toStdString();
      const QString card = guidesAfter.value(name).join('\n');
      for (int r = change.first; r <= change.last; ++r) {
        EXPECT_TRUE(card.contains(QStringLiteral("%1 Sit out").arg(r))) << card.toStdString();
      }
    }

    // Printed against itself, nothing differs and nothing is printed.
    const ProgramRun again =
        Run(c.source + c.given + QStringList{"--changed-from", changed, "--pdf", PathOf("no.pdf")});
    EXPECT_EQ(again.out, "No card differs from changed.csv: nothing printed\n");
    EXPECT_FALSE(QFile::exists(PathOf("no.pdf")));
  }
}

// --tables and --pairs print those cards alone, of any movement.
TEST_F(Evening, ChosenTablesAndPairsAlone) {
  const struct {
    QStringList args;
    QString report;
    int pages;
    QStringList says;    // on the first page
    QStringList guides;  // the guide cards printed, by section and pair
  } cases[] = {
      {{"howell", "7", "--tables", "3,5-6"},
       "Cards for tables 3, 5 and 6 written to x.pdf\n",
       3,
       {"Table", "3"},
       {}},
      {{"mitchell", "7", "--tables", "7"}, "Card for table 7 written to x.pdf\n", 1, {"7"}, {}},
      {{"movement", Fixture("two_sections_3_tables.csv"), "--tables", "B:2", "--pairs", "A:1EW"},
       "Card for table B:2, guide card for pair A:1EW written to x.pdf\n",
       2,
       {"Section B", "1 2 2 3-4"},
       {"A 1 E/W"}},
      {{"movement", Fixture("half_table_mitchell_5_tables.csv"), "--pairs", "5NS,1-2EW",
        "--guides"},
       "Guide cards for pairs 5NS, 1EW and 2EW written to x.pdf\n",
       2,
       {},
       {"A 1 E/W", "A 2 E/W", "A 5 N/S"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const QString pdf = PathOf("x.pdf");
    const ProgramRun run = Run(c.args + QStringList{"--pdf", pdf});
    EXPECT_EQ(run.out, c.report);
    const QStringList pages = testing::PdfPageTexts(pdf);
    EXPECT_EQ(pages.size(), c.pages);
    for (const QString& text : c.says) {
      EXPECT_TRUE(Squeezed(pages.value(0)).contains(text)) << pages.value(0).toStdString();
    }
    EXPECT_EQ(GuidesBySection(pages).keys(), c.guides);
  }
}

// Slips a director makes: a table numbered past the others, which nobody sits at (its boards
// only rest there), is found by the check and on the master sheet and gets no card, and the line
// says so; the boards at a sit-out
// table are said on its card.
TEST_F(Evening, SlipsAreCaught) {
  const QString empty = Fixture("empty_table_3.csv");
  const ProgramRun check = Run({"movement", empty, "--check"});
  EXPECT_TRUE(check.out.contains("\nNobody sits at table 3 in any round: it has no card.\n"))
      << check.out.toStdString();
  const ProgramRun cards = Run({"movement", empty, "--pdf", PathOf("e.pdf")});
  EXPECT_EQ(cards.out, "2 cards written to e.pdf (none for table 3, where nobody sits)\n");
  EXPECT_EQ(testing::PdfPageCount(PathOf("e.pdf")), 2);
  Run({"movement", empty, "--guides", "--pdf", PathOf("k.pdf")});
  EXPECT_TRUE(Squeezed(testing::PdfPageTexts(PathOf("k.pdf")).value(0))
                  .contains("Nobody sits at table 3 in any round: it has no card."));

  // The half table: N/S 5 waits at table 5 in round 1 with boards 9-10, N/S 1 at table 1 in
  // round 2 with boards 3-4; pair 2 N/S late leaves table 2's boards 3-4 unplayed in round 1.
  const QString half = Fixture("half_table_mitchell_5_tables.csv");
  Run({"movement", half, "--absent", "2NS@1", "--pdf", PathOf("h.pdf")});
  const QStringList pages = testing::PdfPageTexts(PathOf("h.pdf"));
  ASSERT_EQ(pages.size(), 5);
  // The boards go down one table, as in any Mitchell.
  for (const auto& [table, says] :
       {std::pair{5, "1 5 Sit out Boards 9-10 are not played: pass them to Table 4."},
        std::pair{1, "2 1 Sit out Stay Boards 3-4 are not played: pass them to Table 5."},
        std::pair{2, "1 2 Sit out Boards 3-4 are not played: pass them to Table 1."}}) {
    EXPECT_TRUE(Squeezed(pages[table - 1]).contains(says))
        << "table " << table << ": " << pages[table - 1].toStdString();
  }
}

// Every refusal: one line, exit status 2, nothing printed or written.
TEST_F(Evening, RefusalsAreOneLine) {
  const QString mitchell = Fixture("half_table_mitchell_5_tables.csv");
  const QString sections = Fixture("two_sections_3_tables.csv");
  const struct {
    QStringList args;
    QString line;
  } cases[] = {
      {{"howell", "7", "--absent", "7"},
       "ostrana: --absent \"7\" is not a pair and its rounds: write PAIR@ROUNDS, as 7@1, 7@6- or "
       "7@1-2 (7NS@1 for a pair of a two-winner section)"},
      {{"howell", "7", "--absent", "15@1"},
       "ostrana: --absent 15@1: pair 15 is not in the movement, whose pairs are 1 to 14"},
      {{"howell", "7", "--absent", "7@14-"},
       "ostrana: --absent 7@14-: round 14 is not in the movement, whose rounds are 1 to 13"},
      {{"howell", "7", "--rounds", "5", "--absent", "7@6"},
       "ostrana: --absent 7@6: round 6 is not in the movement, whose rounds are 1 to 5"},
      {{"howell", "7", "--present", "15@1"},
       "ostrana: --present 15@1: pair 15 has no place in round 1: no pair sits out there"},
      {{"howell", "7", "--absent", "12@1", "--present", "2@1"},
       "ostrana: --present 2@1: pair 2 is already at table 2 in round 1"},
      {{"howell", "7", "--absent", "12@1", "--present", "5@1"},
       "ostrana: --present 5@1: pair 5 would play against itself at table 1 in round 1"},
      {{"movement", mitchell, "--absent", "2@1"},
       "ostrana: --absent 2@1: pair 2 is in a two-winner section: name its line, as 2NS or 2EW"},
      {{"movement", mitchell, "--present", "7EW@2"},
       "ostrana: --present 7EW@2: pair 7EW is not in the movement, and the pair its half table "
       "misses would be 5EW"},
      {{"movement", mitchell, "--absent", "1NS@1", "--present", "1EW@1"},
       "ostrana: --present 1EW@1: pair 1EW is already at table 1 in round 1"},
      {{"movement", sections, "--absent", "2NS@1"},
       "ostrana: --absent 2NS@1: pair 2NS is in sections A and B: name its section, as A:2NS@1"},
      {{"movement", sections, "--absent", "C:2NS@1"},
       "ostrana: --absent C:2NS@1: section C is not in the movement: its sections are A and B"},
      {{"movement", sections, "--tables", "4"},
       "ostrana: --tables 4: table 4 is in no section of the movement"},
      {{"movement", sections, "--pairs", "A:4NS"},
       "ostrana: --pairs A:4NS: pair 4NS is not in section A, whose pairs are 1 to 3"},
      {{"howell", "7", "--pairs", "3NS"},
       "ostrana: --pairs 3NS: pair 3NS names a line, but section A has one winner: name the "
       "pair as 3"},
      {{"howell", "7", "--changed-from", "first.csv", "--tables", "3"},
       "ostrana: --changed-from and --tables cannot be used together: --changed-from prints the "
       "cards that differ and a new master sheet"},
      {{"howell", "7", "--movement", "x.csv", "--pairs", "3"},
       "ostrana: --movement and --pairs cannot be used together: --movement writes the "
       "movement file and prints nothing"},
      {{"mitchell", "7", "--single", "--tables", "3"},
       "ostrana: --single and --tables cannot be used together: choose one"},
      {{"movement", mitchell, "--check", "--tables", "3"},
       "ostrana: --check and --tables cannot be used together: --check prints the findings "
       "alone"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const QString pdf = PathOf("refused.pdf");
    // --movement and --check take no PDF.
    const bool printing = !c.args.contains("--movement") && !c.args.contains("--check");
    const ProgramRun run =
        RunOstrana(c.args + (printing ? QStringList{"--pdf", pdf} : QStringList{}));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.line + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(QFile::exists(pdf));
  }
}

}  // namespace
}  // namespace ostrana
