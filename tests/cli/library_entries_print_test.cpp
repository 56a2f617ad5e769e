// Every entry of the library, in each of its forms, through the real program: its table cards
// (those that give every move) and its guides written to PDF, every row of every card and every
// guide route read back, and checked against what the test works out from the rows alone and the
// rules of the movements: every two pairs meet at most once (exactly once in a complete Howell
// and a whole Mitchell of an odd number of tables), no pair plays a board twice, a set is at two
// tables in a round only where both cards say they share it, a half table seats all pairs but
// one each round, the boards go where the card says (the stand included), the switched rounds
// and those alone say "Arrow-switch", and every pair's guide route is its rows on the cards.
//
// The cases are sharded over several CTest tests (GTEST_TOTAL_SHARDS) to run side by side.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "movements/library.h"
#include "support/pdf_guides.h"
#include "support/pdf_reader.h"
#include "support/program_run.h"

namespace ostrana {
namespace {

using testing::ProgramRun;
using testing::RunOstrana;

enum class Family { Howell, Mitchell, Hesitation };

// One entry in one form, as the command line is asked for it, and what the rules say of it.
struct EntryCase {
  std::string name;  // the test's name
  QStringList args;  // "mitchell 7.5 --missing ew"
  Family family = Family::Howell;
  int tables = 0;                  // tables set out, the half table included
  bool half = false;               // one pair fewer than two a table
  bool oneWinner = false;          // pairs numbered 1 to all pairs
  bool relay = false;              // an even Mitchell whose tables 1 and T share boards
  std::set<int> switched;          // rounds listed for --arrow-switch
  bool autoSwitch = false;         // --arrow-switch auto
  bool lastRoundSwitched = false;  // the hesitation Mitchell's published switch
};

void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << c.args.join(' ').toStdString();
}

// The rounds of a Mitchell of `tables` tables by its rule: one a table, one fewer with a skip.
int MitchellRounds(int tables, bool relay) {
  return tables % 2 == 0 && !relay ? tables - 1 : tables;
}

// The cases: each listing entry as listed; a half-table Mitchell also with its E/W pair missing;
// each plain Mitchell also turned into one winner by switching its last quarter of the rounds,
// and, every fourth size, by `auto`.
std::vector<EntryCase> Cases() {
  std::vector<EntryCase> cases;
  for (const LibraryEntry& entry : LibraryListing()) {
    EntryCase c;
    c.tables = entry.tables;
    c.half = entry.pairs % 2 == 1;
    const QString label =
        c.half ? QStringLiteral("%1.5").arg(c.tables - 1) : QString::number(c.tables);
    c.name = (c.half ? std::to_string(c.tables - 1) + "Half" : std::to_string(c.tables)) + "Table";
    if (entry.family == LibraryFamily::Howell) {
      c.family = Family::Howell;
      c.oneWinner = true;
      c.args = {"howell", label};
      c.name += "Howell";
      cases.push_back(c);
      continue;
    }
    c.args = {"mitchell", label};
    if (entry.family == LibraryFamily::HesitationMitchell) {
      c.family = Family::Hesitation;
      c.oneWinner = true;
      c.lastRoundSwitched = true;
      c.args.append("--hesitation");
      c.name += "Hesitation";
      cases.push_back(c);
      continue;
    }
    c.family = Family::Mitchell;
    c.relay = c.tables % 2 == 0 && entry.form.even == EvenTables::Relay;
    if (c.tables % 2 == 0) {
      c.args += {"--even", c.relay ? "relay" : "skip"};
    }
    c.name += c.tables % 2 == 0 ? (c.relay ? "MitchellRelay" : "MitchellSkip") : "Mitchell";
    cases.push_back(c);
    if (c.half) {
      EntryCase ew = c;
      ew.args += {"--missing", "ew"};
      ew.name += "MissingEW";
      cases.push_back(ew);
    }
    EntryCase one = c;
    one.oneWinner = true;
    const int rounds = MitchellRounds(c.tables, c.relay);
    QStringList listed;
    for (int r = rounds - (rounds + 3) / 4 + 1; r <= rounds; ++r) {
      one.switched.insert(r);
      listed.append(QString::number(r));
    }
    one.args += {"--arrow-switch", listed.join(',')};
    one.name += "SwitchLastQuarter";
    cases.push_back(one);
    if (c.tables % 4 == 1 && !c.half) {
      EntryCase chosen = c;
      chosen.oneWinner = true;
      chosen.autoSwitch = true;
      chosen.args += {"--arrow-switch", "auto"};
      chosen.name += "SwitchAuto";
      cases.push_back(chosen);
    }
  }
  return cases;
}

// A pair as the cards name it: its number, and in a two-winner game its line.
using Pair = std::pair<int, QString>;  // {3, "N/S"}, or {3, ""} in a one-winner game

QString Named(const Pair& pair) {
  return pair.second.isEmpty() ? QString::number(pair.first)
                               : QStringLiteral("%1 %2").arg(pair.first).arg(pair.second);
}

// One row of a table card read back: a round played, or a pair sitting out.
struct CardRow {
  int round = 0;
  int table = 0;
  std::optional<Pair> ns, ew;  // a sit-out row has one of them
  QString boards;              // "13-15"; at a sit-out, the boards not played
  bool switched = false;       // "Arrow-switch:" follows the row
  std::set<int> sharedWith;    // the tables the card says share the row's boards
  // At a sit-out: the tables the card says play the boards resting here; none: "not played".
  std::optional<std::set<int>> playedAt;
  // At a sit-out: what the card says of the boards there, the sentences one blank apart.
  QString idle;
};

// The table numbers of "Table 6", "tables 2 and 7", "Tables 2, 5 and 7".
std::set<int> TablesIn(const QString& listed) {
  static const QRegularExpression number(QStringLiteral("\\d+"));
  std::set<int> tables;
  for (auto it = number.globalMatch(listed); it.hasNext();) {
    tables.insert(it.next().captured().toInt());
  }
  return tables;
}

// The list of tables after `words` in a text: "shared with tables 2 and 3".
std::optional<std::set<int>> TablesAfter(const QString& text, const QString& words) {
  const QRegularExpression after(words + QStringLiteral(" [Tt]ables? (\\d+(?:(?:, | and )\\d+)*)"));
  const QRegularExpressionMatch m = after.match(text);
  if (!m.hasMatch()) {
    return std::nullopt;
  }
  return TablesIn(m.captured(1));
}

// The boards of "13-15" or "7".
std::vector<int> BoardsOf(const QString& boards) {
  const QStringList ends = boards.split('-');
  std::vector<int> numbers;
  for (int b = ends.first().toInt(); b <= ends.last().toInt(); ++b) {
    numbers.push_back(b);
  }
  return numbers;
}

struct Card {
  std::vector<CardRow> rows;
  QString page;  // squeezed to single blanks
};

// The rows of one card page. The rows stand under the heading "Round N/S E/W Boards", in one
// column or more side by side, each under its own heading, which gives its columns: a sit-out
// row's pair is in the column nearer to its number. The side texts and the corners stand left
// and right of the rows, and a note below its row.
Card ReadCard(const QString& text, int table, bool oneWinner) {
  static const QRegularExpression header(QStringLiteral("Round +N/S +E/W +Boards"));
  static const QRegularExpression played(
      QStringLiteral("^(\\d+) +(\\d+) +(\\d+) +(\\d+(?:-\\d+)?)(?=\\s|$)"));
  static const QRegularExpression sitOut(QStringLiteral("^(\\d+) +(\\d+) +Sit out"));
  static const QRegularExpression notPlayed(
      QStringLiteral("Boards? (\\d+(?:-\\d+)?) (?:is|are)\\b"));
  // A column of rows: where it starts on the line, its N/S and E/W headings, and its rows with
  // the notes below each.
  struct Column {
    qsizetype from = 0;
    qsizetype ns = 0;
    qsizetype ew = 0;
    qsizetype round = 0;     // where "Round" starts
    qsizetype numberAt = 0;  // the middle of a sit-out row's pair number
    std::vector<CardRow> rows;
    std::vector<QString> notes;
  };
  // The seat sides' texts, which a wrapped note may be read back with.
  static const QRegularExpression sides(
      QStringLiteral("\\b(?:NORTH|SOUTH|EAST|WEST|Remain Stationary|Next Table: See Each Round|"
                     "Go Next to Table \\d+(?: N/S| E/W)?|Remain Here and Sit (?:N/S|E/W|Out)|"
                     "Sit Out Next at Table \\d+(?: N/S| E/W)?|Sit Out the Next Round)(?=\\s|$)"));
  std::vector<Column> columns;
  const QString northSouth = oneWinner ? QString() : QStringLiteral("N/S");
  const QString eastWest = oneWinner ? QString() : QStringLiteral("E/W");
  for (const QString& line : text.split('\n')) {
    if (columns.empty()) {
      for (auto it = header.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch h = it.next();
        Column column;
        column.from = std::max<qsizetype>(0, h.capturedStart() - 4);
        column.round = h.capturedStart();
        column.ns = line.indexOf("N/S", h.capturedStart()) + 1;
        column.ew = line.indexOf("E/W", column.ns) + 1;
        columns.push_back(column);
      }
      continue;
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
      Column& column = columns[i];
      const qsizetype to = i + 1 < columns.size() ? columns[i + 1].from : line.size();
      // A row's round stands right under "Round": a number that ends within the heading. A
      // number of the column to the left (its next boards) may stand just before it.
      std::optional<QRegularExpressionMatch> p;
      std::optional<QRegularExpressionMatch> s;
      for (qsizetype at = column.from; at < std::min(column.round + 5, line.size()); ++at) {
        if (!line[at].isDigit() || (at > 0 && !line[at - 1].isSpace())) {
          continue;
        }
        qsizetype end = at;
        while (end < line.size() && line[end].isDigit()) {
          ++end;
        }
        if (end <= column.round) {
          continue;
        }
        const QRegularExpressionMatch rowHere = played.match(line.mid(at));
        const QRegularExpressionMatch sitOutHere = sitOut.match(line.mid(at));
        if (rowHere.hasMatch()) {
          p = rowHere;
        } else if (sitOutHere.hasMatch()) {
          s = sitOutHere;
          column.numberAt = at + sitOutHere.capturedStart(2) + sitOutHere.capturedLength(2) / 2;
        }
        break;
      }
      if (!p && !s) {
        if (!column.notes.empty()) {
          column.notes.back() +=
              ' ' + QString(line.mid(column.from, to - column.from)).remove(sides).simplified();
        }
        continue;
      }
      CardRow row;
      row.table = table;
      if (p) {
        row.round = p->captured(1).toInt();
        row.ns = Pair{p->captured(2).toInt(), northSouth};
        row.ew = Pair{p->captured(3).toInt(), eastWest};
        row.boards = p->captured(4);
      } else {
        row.round = s->captured(1).toInt();
        // The pair's number against the columns' headings.
        const bool ns =
            std::abs(column.numberAt - column.ns) <= std::abs(column.numberAt - column.ew);
        (ns ? row.ns : row.ew) = Pair{s->captured(2).toInt(), ns ? northSouth : eastWest};
      }
      column.rows.push_back(row);
      column.notes.emplace_back();
    }
  }
  Card card;
  card.page = text.simplified();
  const std::set<int> everyRound =
      TablesAfter(card.page, QStringLiteral("Every round the boards are shared with"))
          .value_or(std::set<int>{});
  for (const Column& column : columns) {
    for (std::size_t n = 0; n < column.rows.size(); ++n) {
      CardRow row = column.rows[n];
      const QString notes = column.notes[n].simplified();
      row.switched = notes.contains("Arrow-switch:");
      if (row.ns && row.ew) {
        row.sharedWith = TablesAfter(notes, QStringLiteral("[Ss]hared with")).value_or(everyRound);
      } else if (!notes.contains("not played")) {
        row.playedAt = TablesAfter(notes, QStringLiteral("played at")).value_or(std::set<int>{});
      }
      if (row.boards.isEmpty()) {
        row.boards = notPlayed.match(column.notes[n]).captured(1);
      }
      if (!row.ns || !row.ew) {
        static const QRegularExpression idle(
            QStringLiteral("Boards? \\d+(?:-\\d+)?(?:, \\d+(?:-\\d+)?)* (?:is|are) [^.]*\\."));
        QStringList sentences;
        for (auto it = idle.globalMatch(notes); it.hasNext();) {
          sentences.append(it.next().captured());
        }
        // A corner's "Table" turned on its side reads back a letter a line, in among a note's.
        static const QRegularExpression cornerLetter(QStringLiteral(" [A-Z](?= )"));
        row.idle = sentences.join(QChar(u' ')).remove(cornerLetter);
      }
      card.rows.push_back(row);
    }
  }
  return card;
}

class EveryLibraryEntry : public testing::ProgramPdfTest<::testing::TestWithParam<EntryCase>> {};

TEST_P(EveryLibraryEntry, CardsAndGuidesReadBackKeepTheMovementsRules) {
  const EntryCase& c = GetParam();
  const int pairs = 2 * c.tables - (c.half ? 1 : 0);

  // The cards: one a table, every round's row at each, the same rounds everywhere.
  const QStringList pages = Printed(c.args + QStringList{"--cards", "moves"}, "cards.pdf");
  ASSERT_EQ(pages.size(), c.tables);
  std::vector<Card> cards;
  std::vector<CardRow> rows;
  int rounds = 0;
  for (int t = 1; t <= c.tables; ++t) {
    cards.push_back(ReadCard(pages[t - 1], t, c.oneWinner));
    const Card& card = cards.back();
    ASSERT_FALSE(card.rows.empty()) << "table " << t << "\n" << pages[t - 1].toStdString();
    if (t == 1) {
      rounds = static_cast<int>(card.rows.size());
    }
    ASSERT_EQ(card.rows.size(), static_cast<std::size_t>(rounds)) << "table " << t << "\n"
                                                                  << pages[t - 1].toStdString();
    for (int r = 1; r <= rounds; ++r) {
      const CardRow& row = card.rows[r - 1];
      EXPECT_EQ(row.round, r) << "table " << t;
      EXPECT_FALSE(row.boards.isEmpty()) << "table " << t << " round " << r;
      rows.push_back(row);
    }
  }
  if (c.family != Family::Howell) {
    EXPECT_EQ(rounds,
              c.family == Family::Hesitation ? c.tables + 1 : MitchellRounds(c.tables, c.relay));
  } else if (c.tables >= 8) {
    EXPECT_EQ(rounds, 2 * c.tables - 1);  // a complete Howell
  }

  // Every pair at one table a round or sitting out; all but one pair a round seated at a half
  // table, all of them at a full one.
  std::set<Pair> everyPair;
  for (const CardRow& row : rows) {
    for (const auto& pair : {row.ns, row.ew}) {
      if (pair) {
        everyPair.insert(*pair);
      }
    }
  }
  EXPECT_EQ(everyPair.size(), static_cast<std::size_t>(pairs));
  if (c.oneWinner) {
    for (const Pair& pair : everyPair) {
      // A half table's missing pair leaves its number out.
      EXPECT_TRUE(pair.first >= 1 && pair.first <= 2 * c.tables) << "pair " << pair.first;
    }
  }
  for (int r = 1; r <= rounds; ++r) {
    std::map<Pair, int> seen;
    int sittingOut = 0;
    for (const CardRow& row : rows) {
      if (row.round != r) {
        continue;
      }
      sittingOut += row.ns && row.ew ? 0 : 1;
      for (const auto& pair : {row.ns, row.ew}) {
        if (pair) {
          EXPECT_EQ(++seen[*pair], 1) << Named(*pair).toStdString() << " twice in round " << r;
        }
      }
    }
    EXPECT_EQ(seen.size(), everyPair.size()) << "round " << r;
    EXPECT_EQ(sittingOut, c.half ? 1 : 0) << "round " << r;
  }

  // Meetings and boards.
  std::map<std::pair<Pair, Pair>, int> met;
  std::set<std::pair<Pair, int>> played;
  for (const CardRow& row : rows) {
    if (!row.ns || !row.ew) {
      continue;
    }
    EXPECT_EQ(++met[std::minmax(*row.ns, *row.ew)], 1)
        << Named(*row.ns).toStdString() << " v " << Named(*row.ew).toStdString();
    for (const Pair& pair : {*row.ns, *row.ew}) {
      for (int board : BoardsOf(row.boards)) {
        EXPECT_TRUE(played.insert({pair, board}).second)
            << Named(pair).toStdString() << " plays board " << board << " twice";
      }
    }
  }
  const std::size_t present = everyPair.size();
  if (c.family == Family::Howell && c.tables >= 8) {
    EXPECT_EQ(met.size(), present * (present - 1) / 2);  // every two pairs once
  } else if (c.family == Family::Mitchell && !c.oneWinner && rounds == c.tables && !c.half) {
    EXPECT_EQ(met.size(), static_cast<std::size_t>(c.tables * c.tables));  // N/S v E/W, all
  }

  // The boards at each table in each round, played or resting; a set held at several tables
  // in a round is shared, which each card that plays it says with the others that hold it, and a
  // set resting at a sit-out is not played unless the card names the tables that play it.
  std::map<std::pair<int, QString>, std::set<int>> setAt;     // round, boards: the tables
  std::map<std::pair<int, QString>, std::set<int>> playedAt;  // where two pairs play them
  for (const CardRow& row : rows) {
    setAt[{row.round, row.boards}].insert(row.table);
    if (row.ns && row.ew) {
      playedAt[{row.round, row.boards}].insert(row.table);
    }
  }
  for (const CardRow& row : rows) {
    const std::pair<int, QString> where{row.round, row.boards};
    if (row.ns && row.ew) {
      std::set<int> others = setAt[where];
      others.erase(row.table);
      EXPECT_EQ(row.sharedWith, others)
          << "table " << row.table << " round " << row.round << ": " << row.boards.toStdString();
    } else {
      EXPECT_EQ(row.playedAt.value_or(std::set<int>{}), playedAt[where])
          << "table " << row.table << " round " << row.round << ": " << row.boards.toStdString()
          << (row.playedAt ? " played elsewhere" : " not played");
    }
  }
  if (c.relay) {
    EXPECT_EQ(cards[0].rows[0].sharedWith, std::set<int>{c.tables});
  }

  // Where the boards go: a card that says it once is right after every round, the stand being
  // where a set is at no table the next round.
  static const QRegularExpression goTo(
      QStringLiteral("After each round the boards go to (the stand|Table (\\d+))\\."));
  for (int t = 1; t <= c.tables; ++t) {
    const QRegularExpressionMatch m = goTo.match(cards[t - 1].page);
    if (!m.hasMatch()) {
      continue;
    }
    for (int r = 1; r < rounds; ++r) {
      const QString boards = cards[t - 1].rows[r - 1].boards;
      const auto next = setAt.find({r + 1, boards});
      const std::set<int> nextAt = next == setAt.end() ? std::set<int>{} : next->second;
      if (m.captured(2).isEmpty()) {
        EXPECT_TRUE(nextAt.empty()) << "table " << t << " round " << r << ": "
                                    << boards.toStdString() << " go to the stand";
      } else if (!c.relay || (t != 1 && t != c.tables)) {
        EXPECT_EQ(nextAt, std::set<int>{m.captured(2).toInt()})
            << "table " << t << " round " << r << ": " << boards.toStdString();
      }
    }
  }
  if (c.family == Family::Howell && c.tables >= 8) {
    // A complete Howell: T sets in play a round, the other T - 1 on the stand.
    for (int r = 1; r <= rounds; ++r) {
      int sets = 0;
      for (const auto& [where, at] : setAt) {
        sets += where.first == r ? 1 : 0;
      }
      EXPECT_EQ(sets, c.tables) << "round " << r;
    }
  }

  // The switched rounds: at every table where two pairs play, those rounds and no others.
  std::set<int> switchedRounds;
  for (const CardRow& row : rows) {
    if (row.switched) {
      switchedRounds.insert(row.round);
      EXPECT_TRUE(row.ns && row.ew) << "a sit-out switched at table " << row.table;
    }
  }
  for (const CardRow& row : rows) {
    if (row.ns && row.ew && switchedRounds.count(row.round) != 0) {
      const bool hesitationTable = c.family == Family::Hesitation && row.table == c.tables;
      EXPECT_EQ(row.switched, !hesitationTable) << "table " << row.table << " round " << row.round;
    }
  }
  if (c.autoSwitch) {
    EXPECT_FALSE(switchedRounds.empty());
  } else if (c.lastRoundSwitched) {
    EXPECT_EQ(switchedRounds, std::set<int>{rounds});
  } else {
    EXPECT_EQ(switchedRounds, c.switched);
  }

  // Every pair's guide: its rows on the cards, round by round.
  const QMap<QString, QStringList> guides =
      testing::PdfGuideCardsByName(Printed(c.args + QStringList{"--guides"}, "guides.pdf"));
  ASSERT_EQ(static_cast<std::size_t>(guides.size()), everyPair.size());
  std::map<Pair, std::map<int, QString>> routes;
  for (const CardRow& row : rows) {
    const bool shared = setAt[{row.round, row.boards}].size() > 1;
    if (!row.ns || !row.ew) {
      // The guide says of the boards at its table which table plays them, or that they rest
      // and where they go, as the cards show them in the next round.
      auto listed = [](const std::set<int>& numbers) {
        QStringList tables;
        for (int t : numbers) {
          tables.append(QString::number(t));
        }
        const QString last = tables.takeLast();
        return QStringLiteral("Table%1 %2")
            .arg(tables.isEmpty() ? "" : "s")
            .arg(tables.isEmpty() ? last : tables.join(", ") + " and " + last);
      };
      QString idle = row.idle;
      if (row.playedAt && !row.playedAt->empty()) {
        idle = QStringLiteral("Boards %1 are played at %2.").arg(row.boards, listed(*row.playedAt));
      } else if (!row.playedAt && !row.boards.contains(QChar(u','))) {
        idle = QStringLiteral("Boards %1 are not played").arg(row.boards);
        const auto next = setAt.find({row.round + 1, row.boards});
        if (row.round == rounds) {
          idle += '.';
        } else if (next == setAt.end()) {
          idle += QStringLiteral(": put them on the stand.");
        } else if (next->second == std::set<int>{row.table}) {
          idle += QStringLiteral(": they stay here.");
        } else {
          idle += QStringLiteral(": pass them to %1.").arg(listed(next->second));
        }
      }
      routes[row.ns ? *row.ns : *row.ew][row.round] =
          QStringLiteral("%1 Sit out").arg(row.round) +
          (idle.isEmpty() ? QString() : QChar(u' ') + idle);
      continue;
    }
    for (const auto& [pair, seat, against] :
         {std::tuple{*row.ns, "N/S", *row.ew}, std::tuple{*row.ew, "E/W", *row.ns}}) {
      routes[pair][row.round] = QStringLiteral("%1 %2 %3 %4 %5%6")
                                    .arg(row.round)
                                    .arg(row.table)
                                    .arg(seat)
                                    .arg(Named(against))
                                    .arg(row.boards)
                                    .arg(shared ? " Relay" : "");
    }
  }
  for (const auto& [pair, route] : routes) {
    const QStringList guide = guides.value(Named(pair));
    ASSERT_GE(guide.size(), 3) << Named(pair).toStdString();
    EXPECT_EQ(guide[0], "Pair " + Named(pair));
    QStringList steps = guide.mid(3);
    std::sort(steps.begin(), steps.end(), [](const QString& a, const QString& b) {
      return a.section(' ', 0, 0).toInt() < b.section(' ', 0, 0).toInt();
    });
    QStringList expected;
    for (const auto& [round, step] : route) {
      expected.append(step);
    }
    EXPECT_EQ(steps, expected) << Named(pair).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Library, EveryLibraryEntry, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<EntryCase>& entry) {
                           return entry.param.name;
                         });

}  // namespace
}  // namespace ostrana
