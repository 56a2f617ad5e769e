// The library's movements through the real program: table cards and guides read back from the
// PDF and checked against the Mitchell's rule as this test works it out, and against the
// properties of a complete Howell; and the refusals of what the library does not offer.
#include <gtest/gtest.h>

#include <QRegularExpression>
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

// The notes' first words: the side texts may break into a wrapped note in the text read back.
constexpr char kArrowSwitch[] = "Arrow-switch:";
constexpr char kSkip[] = "Skip:";

QStringList Lines(const QString& page) {
  QStringList lines;
  for (const QString& line : page.split('\n')) {
    if (!line.simplified().isEmpty()) {
      lines.append(line.simplified());
    }
  }
  return lines;
}

// Whether a line holds the row: a card's last row may share its line with the corners' words.
bool HasRow(const QStringList& lines, const QString& row) {
  const QRegularExpression within("(^|\\s)" + QRegularExpression::escape(row) + "(\\s|$)");
  return std::any_of(lines.begin(), lines.end(),
                     [&](const QString& line) { return line.contains(within); });
}

// One table and round of a Mitchell by its rule: N/S pair t stays at table t; E/W pair e starts
// at table e and moves up one table a round (two after round T/2 of an even T, the skip); set s
// starts at table s and moves down one.
struct MitchellPlay {
  int ns = 0;  // 0: the missing pair
  int ew = 0;
  int set = 0;
};

struct MitchellRule {
  int tables = 0;
  int missingNs = 0;  // the half table's N/S pair that is not there, 0 for none
  int boardsPerRound = 3;

  int Rounds() const { return tables % 2 == 0 ? tables - 1 : tables; }
  MitchellPlay At(int round, int table) const {
    const int skip = tables % 2 == 0 && round > tables / 2 ? 1 : 0;
    const auto wrap = [this](int n) { return ((n - 1) % tables + tables) % tables + 1; };
    return {table == missingNs ? 0 : table, wrap(table - round + 1 - skip),
            wrap(table + round - 1)};
  }
  QString Boards(int set) const {
    return QStringLiteral("%1-%2").arg((set - 1) * boardsPerRound + 1).arg(set * boardsPerRound);
  }
};

class LibraryPrinting : public testing::ProgramPdfTest<> {};

// Every row of every card of Mitchells the classic cards do not cover: a half table, whose E/W
// pairs sit out at the highest table in turn while its boards rest there and go down one; an
// arrow-switched game, whose switched rounds and those alone say so; and 20 tables.
TEST_F(LibraryPrinting, EveryRowOfEveryMitchellCardFollowsTheRule) {
  const struct {
    QStringList args;
    MitchellRule rule;
    std::set<int> switched;  // one winner: E/W pair e is pair tables + e
  } cases[] = {
      {{"mitchell", "7.5"}, {8, 8}, {}},
      {{"mitchell", "6\xC2\xBD", "--boards", "2"}, {7, 7, 2}, {}},
      {{"mitchell", "7", "--arrow-switch", "6,7"}, {7, 0}, {6, 7}},
      {{"mitchell", "8", "--arrow-switch", "2"}, {8, 0}, {2}},
      {{"mitchell", "20"}, {20, 0}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const QStringList pages = Printed(c.args, "cards.pdf");
    const MitchellRule& rule = c.rule;
    ASSERT_EQ(pages.size(), rule.tables);
    const int offset = c.switched.empty() ? 0 : rule.tables;
    for (int t = 1; t <= rule.tables; ++t) {
      const QStringList lines = Lines(pages[t - 1]);
      const QString page = pages[t - 1].simplified();
      int switchedHere = 0;
      for (int r = 1; r <= rule.Rounds(); ++r) {
        const MitchellPlay play = rule.At(r, t);
        const QString boards = rule.Boards(play.set);
        if (play.ns == 0) {
          EXPECT_TRUE(HasRow(lines, QStringLiteral("%1 %2 Sit out").arg(r).arg(play.ew)))
              << "table " << t << " round " << r;
          // The boards rest here and go down one table, as the card says once too; after the
          // last round they go nowhere.
          const int down = t == 1 ? rule.tables : t - 1;
          const QString rest =
              r == rule.Rounds()
                  ? QStringLiteral("Boards %1 are not played.").arg(boards)
                  : QStringLiteral("Boards %1 are not played: pass them to Table %2.")
                        .arg(boards)
                        .arg(down);
          // A wrapped note may be read back with a side's words inside it, at any of its blanks,
          // though none of the next row's.
          const QString within = QStringLiteral(" (?:(?!Boards |Sit )\\S+ ){0,16}?");
          QStringList words{"Boards", QRegularExpression::escape(boards), "are", "not"};
          if (r == rule.Rounds()) {
            words << "played\\.";
          } else {
            words << "played:"
                  << "pass"
                  << "them"
                  << "to"
                  << "Table" << QString::number(down) + "\\.";
          }
          const QRegularExpression restHere(words.join(within));
          EXPECT_TRUE(page.contains(restHere)) << rest.toStdString() << " on\n"
                                               << pages[t - 1].toStdString();
          EXPECT_TRUE(page.contains(
              QStringLiteral("After each round the boards go to Table %1.").arg(t - 1)));
          continue;
        }
        const QString row =
            QStringLiteral("%1 %2 %3 %4").arg(r).arg(play.ns).arg(play.ew + offset).arg(boards);
        EXPECT_TRUE(HasRow(lines, row)) << "no " << row.toStdString() << " on\n"
                                        << pages[t - 1].toStdString();
        switchedHere += c.switched.count(r) != 0 ? 1 : 0;
      }
      EXPECT_EQ(page.count(kArrowSwitch), switchedHere) << "table " << t;
      EXPECT_EQ(page.count(kSkip), rule.tables % 2 == 0 ? 1 : 0) << "table " << t;
    }
  }
}

// The guide card of every pair of a half-table Mitchell: its route by the rule, the rounds at
// the highest table sat out, with the set resting there and where it goes.
TEST_F(LibraryPrinting, EveryGuideRouteOfAHalfTableMitchellFollowsTheRule) {
  const MitchellRule rule{6, 6};
  const QMap<QString, QStringList> cards =
      testing::PdfGuideCardsByName(Printed({"mitchell", "5.5", "--guides"}, "guides.pdf"));
  std::map<QString, QStringList> routes;
  for (int r = 1; r <= rule.Rounds(); ++r) {
    for (int t = 1; t <= rule.tables; ++t) {
      const MitchellPlay play = rule.At(r, t);
      const QString boards = rule.Boards(play.set);
      const QString ew = QStringLiteral("%1 E/W").arg(play.ew);
      if (play.ns == 0) {
        // The set at the table sat out rests there and goes where the rule has it next round.
        QString rest = QStringLiteral("%1 Sit out Boards %2 are not played").arg(r).arg(boards);
        if (r == rule.Rounds()) {
          rest += '.';
        }
        for (int next = 1; r < rule.Rounds() && next <= rule.tables; ++next) {
          if (rule.At(r + 1, next).set == play.set) {
            rest += QStringLiteral(": pass them to Table %1.").arg(next);
          }
        }
        routes[ew].append(rest);
        continue;
      }
      const QString ns = QStringLiteral("%1 N/S").arg(play.ns);
      routes[ns].append(QStringLiteral("%1 %2 N/S %3 %4").arg(r).arg(t).arg(ew, boards));
      routes[ew].append(QStringLiteral("%1 %2 E/W %3 %4").arg(r).arg(t).arg(ns, boards));
    }
  }
  ASSERT_EQ(static_cast<std::size_t>(cards.size()), routes.size());
  for (const auto& [pair, route] : routes) {
    const QStringList card = cards.value(pair);
    ASSERT_GE(card.size(), 3) << pair.toStdString();
    EXPECT_EQ(card[0], "Pair " + pair);
    QStringList steps = card.mid(3);
    std::sort(steps.begin(), steps.end(), [](const QString& a, const QString& b) {
      return a.section(' ', 0, 0).toInt() < b.section(' ', 0, 0).toInt();
    });
    EXPECT_EQ(steps, route) << pair.toStdString();
  }
}

// The rows of a Howell's cards: round, N/S pair, E/W pair and boards, at each table.
struct HowellRow {
  int round = 0;
  int table = 0;
  int ns = 0;
  int ew = 0;
  QString boards;
};

std::vector<HowellRow> HowellRows(const QStringList& pages, int firstPage, int tables) {
  static const QRegularExpression row(
      QStringLiteral("(?:^|\\s)(\\d+) (\\d+) (\\d+) (\\d+-\\d+)(?:\\s|$)"));
  std::vector<HowellRow> rows;
  for (int t = 1; t <= tables; ++t) {
    for (const QString& line : Lines(pages.value(firstPage + t - 1))) {
      const QRegularExpressionMatch m = row.match(line);
      if (m.hasMatch()) {
        rows.push_back({m.captured(1).toInt(), t, m.captured(2).toInt(), m.captured(3).toInt(),
                        m.captured(4)});
      }
    }
  }
  return rows;
}

// The 12-table Howell's cards, read back, are a complete Howell: 23 rounds at every table, every
// pair at one table a round, every two of the 24 pairs meet once, every pair plays each of the 23
// sets once, no set at two tables in a round; and every pair's guide route is its rows.
TEST_F(LibraryPrinting, TheTwelveTableHowellsCardsAndGuidesAreACompleteHowell) {
  const int tables = 12;
  const int pairs = 2 * tables;
  const int rounds = pairs - 1;
  const QStringList pages = Printed({"howell", "12"}, "cards.pdf");
  ASSERT_EQ(pages.size(), tables);
  const std::vector<HowellRow> rows = HowellRows(pages, 0, tables);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(tables * rounds));
  std::set<std::pair<int, int>> met;
  std::set<std::pair<int, QString>> played;
  std::set<std::pair<int, int>> seated;
  std::set<std::pair<int, QString>> setsInRound;
  for (const HowellRow& row : rows) {
    EXPECT_TRUE(met.insert(std::minmax(row.ns, row.ew)).second) << row.ns << " v " << row.ew;
    for (int pair : {row.ns, row.ew}) {
      EXPECT_TRUE(seated.insert({row.round, pair}).second) << "pair " << pair;
      EXPECT_TRUE(played.insert({pair, row.boards}).second) << "pair " << pair;
    }
    EXPECT_TRUE(setsInRound.insert({row.round, row.boards}).second) << row.boards.toStdString();
  }
  EXPECT_EQ(met.size(), static_cast<std::size_t>(pairs * (pairs - 1) / 2));
  EXPECT_EQ(played.size(), static_cast<std::size_t>(pairs * rounds));

  const QMap<int, QStringList> cards =
      testing::PdfGuideCards(Printed({"howell", "12", "--guides"}, "guides.pdf"));
  ASSERT_EQ(cards.size(), pairs);
  for (int pair = 1; pair <= pairs; ++pair) {
    QStringList route;
    for (int r = 1; r <= rounds; ++r) {
      for (const HowellRow& row : rows) {
        if (row.round == r && (row.ns == pair || row.ew == pair)) {
          route.append(QStringLiteral("%1 %2 %3 %4 %5")
                           .arg(r)
                           .arg(row.table)
                           .arg(row.ns == pair ? "N/S" : "E/W")
                           .arg(row.ns == pair ? row.ew : row.ns)
                           .arg(row.boards));
        }
      }
    }
    QStringList steps = cards.value(pair).mid(3);
    std::sort(steps.begin(), steps.end(), [](const QString& a, const QString& b) {
      return a.section(' ', 0, 0).toInt() < b.section(' ', 0, 0).toInt();
    });
    EXPECT_EQ(steps, route) << "pair " << pair;
  }
}

// Two sections in one game: each section's cards in turn, their corners the section and the
// table; each section a Howell or a Mitchell of its own size, its rows its own.
TEST_F(LibraryPrinting, TwoSectionsPrintEachSectionsCardsWithItsCorners) {
  {
    const QStringList pages = Printed({"howell", "4,5", "--section", "N,S"}, "howell.pdf");
    ASSERT_EQ(pages.size(), 9);
    for (int page = 0; page < 9; ++page) {
      const QString corner =
          page < 4 ? QStringLiteral("N%1").arg(page + 1) : QStringLiteral("S%1").arg(page - 3);
      EXPECT_TRUE(pages[page].contains(QRegularExpression("(^|\\s)" + corner + "(\\s|$)")))
          << corner.toStdString();
      EXPECT_TRUE(pages[page].simplified().contains(page < 4 ? "Section N" : "Section S"));
    }
    // Each section a complete Howell of its own pairs: 8 and 10, every two of them meeting once.
    for (const auto& [first, tables] : {std::pair{0, 4}, {4, 5}}) {
      std::set<std::pair<int, int>> met;
      for (const HowellRow& row : HowellRows(pages, first, tables)) {
        EXPECT_TRUE(met.insert(std::minmax(row.ns, row.ew)).second);
      }
      EXPECT_EQ(met.size(), static_cast<std::size_t>(tables * (2 * tables - 1)));
    }
  }
  const QStringList pages = Printed({"mitchell", "3,4"}, "mitchell.pdf");
  ASSERT_EQ(pages.size(), 7);
  for (const auto& [first, rule, name] :
       {std::tuple{0, MitchellRule{3, 0}, 'A'}, {3, MitchellRule{4, 0}, 'B'}}) {
    for (int t = 1; t <= rule.tables; ++t) {
      const QString page = pages[first + t - 1];
      EXPECT_TRUE(page.contains(
          QRegularExpression(QStringLiteral("(^|\\s)%1%2(\\s|$)").arg(QChar(name)).arg(t))));
      for (int r = 1; r <= rule.Rounds(); ++r) {
        const MitchellPlay play = rule.At(r, t);
        const QString row = QStringLiteral("%1 %2 %3 %4")
                                .arg(r)
                                .arg(play.ns)
                                .arg(play.ew)
                                .arg(rule.Boards(play.set));
        EXPECT_TRUE(HasRow(Lines(page), row)) << row.toStdString() << " on\n" << page.toStdString();
      }
    }
  }
}

// A movement the classic cards cover prints them unless told; --cards moves gives every move.
TEST_F(LibraryPrinting, CardsChoosesTheClassicOrTheMovesCards) {
  const QStringList classic = Printed({"mitchell", "7"}, "classic.pdf");
  ASSERT_EQ(classic.size(), 7);
  EXPECT_FALSE(classic[0].contains("Round"));
  const QStringList moves = Printed({"mitchell", "7", "--cards", "moves"}, "moves.pdf");
  ASSERT_EQ(moves.size(), 7);
  EXPECT_TRUE(HasRow(Lines(moves[0]), "1 1 1 1-3"));
  const QStringList howell = Printed({"howell", "3", "--cards", "moves"}, "howell.pdf");
  ASSERT_EQ(howell.size(), 3);
  EXPECT_TRUE(howell[0].simplified().contains("Round N/S E/W Boards"));
}

// What the library does not offer is refused in one line, exit status 2, and nothing is made.
TEST_F(LibraryPrinting, WhatTheLibraryDoesNotOfferIsRefusedInOneLine) {
  const struct {
    QStringList args;
    const char* says;
  } cases[] = {
      {{"howell", "16"},
       "16 is not a number of tables for howell: use 2 to 15, or a half table 2\xC2\xBD to "
       "14\xC2\xBD (or 2.5)"},
      {{"howell", "12", "--cards", "classic"},
       "--cards classic is for one Howell of 2 to 7 tables without --section: there is no "
       "classic card for 12 tables"},
      {{"mitchell", "20", "--cards", "classic"},
       "--cards classic is for one Mitchell of 2 to 18 tables with at most --section and "
       "--single: its card shows no moves"},
      {{"mitchell", "7.5", "--cards", "classic"},
       "--cards classic is for one Mitchell of 2 to 18 tables with at most --section and "
       "--single: its card shows no moves"},
      {{"mitchell", "7", "--cards", "round"},
       "--cards round is not a kind of card: use classic or moves"},
      {{"mitchell", "2", "--cards", "moves"},
       "there is no Mitchell movement for 2 tables: use 3 to 30 tables"},
      {{"mitchell", "31"},
       "31 is not a number of tables for mitchell: use 2 to 30, or a half table 3\xC2\xBD to "
       "29\xC2\xBD (or 3.5)"},
      {{"mitchell", "29.5", "--hesitation"},
       "--hesitation is for an odd number of tables, a half table included: 29\xC2\xBD tables "
       "have no hesitation Mitchell"},
      {{"mitchell", "7", "--missing", "ew"},
       "--missing is for a half table, such as 7\xC2\xBD: 7 tables have no pair missing"},
      {{"mitchell", "7.5", "--missing", "up"}, "--missing up is not a line: use ns or ew"},
      {{"mitchell", "6.5", "--hesitation", "--missing", "ew"},
       "--missing ew is not for a hesitation Mitchell: its half table lacks N/S pair 1"},
      {{"mitchell", "7", "--arrow-switch", "8"},
       "--arrow-switch 8 is not auto or rounds from 1 to 7 for 7 tables, such as 6,7"},
      {{"mitchell", "7", "--arrow-switch", "6,6"}, "--arrow-switch 6,6 names round 6 twice"},
      {{"mitchell", "7,8", "--section", "A"},
       "--section A gives 1 name for 2 sections: give one for each, separated by commas"},
      {{"mitchell", "7,8", "--section", "A,A"},
       "--section A,A names two sections A: give each its own"},
      {{"mitchell", "7,8", "--single"},
       "--single is for one section: the last table of which is not clear"},
      {{"mitchell", "7", "--guides", "--cards", "moves"},
       "--cards chooses the table cards: not with --guides or --movement"},
      {{"howell", "12", "--arrow-switch", "3"}, "--arrow-switch is for mitchell, not howell"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const QString pdf = folder_.filePath("never.pdf");
    const ProgramRun run = RunOstrana(c.args + QStringList{"--pdf", pdf});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, QStringLiteral("ostrana: ") + QString::fromUtf8(c.says) + "\n");
    EXPECT_FALSE(QFile::exists(pdf));
  }
}

}  // namespace
}  // namespace ostrana
