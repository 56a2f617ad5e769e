// The evening on the Movement page, under the offscreen platform with the window's own print
// session: pairs absent or present typed as on the command line change the page's movement and
// its findings, a change that cannot be made says why and prints nothing, the cards chosen print
// alone, and Print Changes prints exactly the cards that differ from the movement printed last,
// into PDF files read back with poppler-utils, the status line naming them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <ostream>
#include <set>
#include <string>

#include "support/pdf_guides.h"
#include "support/pdf_reader.h"
#include "window/main_window.h"
#include "window/movement_page.h"
#include "window_fixture.h"

// Failures show a text as its characters.
void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace ostrana {
namespace {

// The table cards of printed pages, by the table each heads: a card's page opens with its table's
// number in both top corners ("5      5"), over "Table".
std::set<int> TableCardsOf(const QStringList& pages) {
  static const QRegularExpression corners(QStringLiteral("^\\s*(\\d+)\\s+(\\d+)\\s*$"));
  std::set<int> tables;
  for (const QString& page : pages) {
    for (const QString& line : page.split('\n')) {
      const QRegularExpressionMatch match = corners.match(line);
      if (match.hasMatch() && match.captured(1) == match.captured(2)) {
        tables.insert(match.captured(1).toInt());
        break;
      }
    }
  }
  return tables;
}

int MasterSheetsOf(const QStringList& pages) {
  int sheets = 0;
  for (const QString& page : pages) {
    sheets += static_cast<int>(page.count(QStringLiteral("Master Sheet")));
  }
  return sheets;
}

// What differs between two plays of a one-section movement, seat by seat: the tables where some
// round seats other pairs, and the pairs ("5 N/S") seated elsewhere or against another in some
// round.
struct SeatsThatDiffer {
  std::set<int> tables;
  std::set<QString> pairs;
};

SeatsThatDiffer Differing(const Section& before, const Section& after) {
  SeatsThatDiffer differ;
  for (int r = 1; r <= after.rounds; ++r) {
    for (int t = 1; t <= after.tables; ++t) {
      const TablePlay& a = before.At(r, t);
      const TablePlay& b = after.At(r, t);
      if (a.northSouth != b.northSouth || a.eastWest != b.eastWest) {
        differ.tables.insert(t);
        for (const int ns : {a.northSouth, b.northSouth}) {
          if (ns != 0) {
            differ.pairs.insert(QStringLiteral("%1 N/S").arg(ns));
          }
        }
        for (const int ew : {a.eastWest, b.eastWest}) {
          if (ew != 0) {
            differ.pairs.insert(QStringLiteral("%1 E/W").arg(ew));
          }
        }
      }
    }
  }
  return differ;
}

// The table seating `pair` of `line` in `round`.
int TableOf(const Section& section, int round, int pair, Seat line) {
  for (int t = 1; t <= section.tables; ++t) {
    const TablePlay& play = section.At(round, t);
    if ((line == Seat::NorthSouth ? play.northSouth : play.eastWest) == pair) {
      return t;
    }
  }
  return 0;
}

// The window on the Movement page, its settings in a folder of the test's own, printing into a
// PDF file; the library's 7 Table Mitchell chosen.
class MovementPageEveningTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath("config")));
    WindowTest::SetUp();
    UsePdfFile(Printed());
    ShowPage(2);
    MainWindow& w = Window();
    Find<QComboBox>(w, "CBFamily")->setCurrentText("Mitchell");
    Find<QComboBox>(w, "CBTables")->setCurrentText("7");
    ASSERT_EQ(Find<QLabel>(w, "LFileName")->text(), "7 Table Mitchell");
  }

  QString Printed() const { return dir_.filePath("cards.pdf"); }
  EveningChoice& Evening() { return *Find<EveningChoice>(Window(), "EveningChoice"); }

  // Presses `button` with no PDF file left from before: the pages it printed, none when it
  // printed nothing.
  QStringList PrintedBy(QPushButton* button) {
    QFile::remove(Printed());
    EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    const testing::SessionOutcome outcome = ClickAndWait(button);
    if (!QFileInfo::exists(Printed())) {
      return {};
    }
    EXPECT_TRUE(outcome.report) << outcome.failure.value_or("").toStdString();
    return testing::PdfPageTexts(Printed());
  }

  // The movement of the library's choice the page shows, as the library makes it.
  Movement ChosenMovement() {
    const LibraryChoiceMovement made =
        MakeChoiceMovement(Find<LibraryChoice>(Window(), "LibraryChoice")->Values());
    EXPECT_TRUE(made.movement) << made.refusal.toStdString();
    return made.movement.value_or(Movement{});
  }

  // The movement the page prints, changed as its fields say: the section's plays.
  Section PageSection() {
    const Job job = MovementJob(ChosenMovement(), "", JobPages::TableCards);
    EveningValues values = Evening().Values();
    values.tables.clear();
    values.pairs.clear();
    const EveningMovement evening = MakeEveningMovement(job.movement, values);
    EXPECT_TRUE(evening.movement) << evening.refusal.toStdString();
    return evening.movement ? evening.movement->sections.at(0) : Section{};
  }

  // The time of the movement Print Changes compares with, as its tool tip names it ("19:02"); none
  // before one is printed.
  QString PrintedAt() {
    static const QRegularExpression at(QStringLiteral("printed at (\\d\\d:\\d\\d),"));
    return at.match(Find<QPushButton>(Window(), "BFileChanges")->toolTip()).captured(1);
  }

  QTemporaryDir dir_;
};

// A change shows the findings of the changed movement: who sits out in which round, worked out
// from the Mitchell's own seating (in round 1 N/S pair t meets E/W pair t at table t, and the N/S
// pairs never move); a change that cannot be made says why in plain words, and nothing prints.
TEST_F(MovementPageEveningTest, AChangeShowsItsFindingsAndARefusalStopsPrinting) {
  MainWindow& w = Window();
  auto* fileSet = Find<QPushButton>(w, "BFileSet");
  const struct {
    QString absent;
    QString present;
    QString tables = {};
    QString pairs = {};
    QStringList lines;  // lines of the findings
    QString refusal;    // the findings box's whole text, for a change refused
  } cases[] = {
      // E/W 5 arrives for round 2: N/S 5, its opponent at table 5 in round 1, sits out.
      {"5EW@1", {}, {}, {}, {"Round 1: pairs 5 N/S and 5 E/W sit out."}, {}},
      // N/S 3 leaves after round 5: at table 3, E/W pair 3 + 5 = 8, that is 1, plays it in round
      // 6 and E/W 7 in round 7 (E/W pairs move up one table a round).
      {"3NS@6-",
       {},
       {},
       {},
       {"Round 6: pairs 3 N/S and 5 E/W sit out.", "Round 7: pairs 3 N/S and 4 E/W sit out."},
       {}},
      {"7NS@9",
       {},
       {},
       {},
       {},
       "Absent 7NS@9: round 9 is not in the movement, whose rounds are 1 to 7."},
      {"7@1",
       {},
       {},
       {},
       {},
       "Absent 7@1: pair 7 is in a two-winner section: name its line, as 7NS or 7EW."},
      {"3NS@1 x@2",
       {},
       {},
       {},
       {},
       "Absent \"x@2\" is not a pair and its rounds: write PAIR@ROUNDS, as 7@1, 7@6- or 7@1-2 "
       "(7NS@1 for a pair of a two-winner section)."},
      {{},
       "3NS@1",
       {},
       {},
       {},
       "Present 3NS@1: pair 3NS has no place in round 1: no N/S seat is free there."},
      {{},
       {},
       "3,9",
       {},
       {},
       "Cards for tables \"3,9\": table 9 is not in the movement, whose tables are 1 to 7."},
      {{},
       {},
       {},
       "8NS",
       {},
       "Guides for pairs \"8NS\": pair 8NS is not in the movement, whose pairs are 1 to 7."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.absent + " | " + c.present + " | " + c.tables + " | " + c.pairs).toStdString());
    TypeOver(Find<QLineEdit>(Window(), "EAbsent"), c.absent);
    TypeOver(Find<QLineEdit>(Window(), "EPresent"), c.present);
    TypeOver(Find<QLineEdit>(Window(), "ETablesChosen"), c.tables);
    TypeOver(Find<QLineEdit>(Window(), "EPairsChosen"), c.pairs);
    const QString findings = Find<QPlainTextEdit>(w, "MFindings")->toPlainText();
    const bool refused = !c.refusal.isEmpty();
    if (refused) {
      EXPECT_EQ(findings, c.refusal);
    }
    for (const QString& line : c.lines) {
      EXPECT_TRUE(findings.split('\n').contains(line)) << findings.toStdString();
    }
    for (QPushButton* button :
         {fileSet, Find<QPushButton>(w, "BFileGuides"), Find<QPushButton>(w, "BPreview"),
          Find<QPushButton>(w, "BPreviewGuides")}) {
      EXPECT_EQ(button->isEnabled(), !refused) << button->objectName().toStdString();
    }
    // Nothing printed yet: there is nothing to compare with.
    EXPECT_FALSE(Find<QPushButton>(w, "BFileChanges")->isEnabled());
  }
  // Cleared, the page shows the movement as the library makes it.
  for (QLineEdit* field :
       {Find<QLineEdit>(Window(), "EAbsent"), Find<QLineEdit>(Window(), "EPresent"),
        Find<QLineEdit>(Window(), "ETablesChosen"), Find<QLineEdit>(Window(), "EPairsChosen")}) {
    TypeOver(field, "");
  }
  EXPECT_EQ(PageSection(), ChosenMovement().sections.at(0));
  EXPECT_FALSE(Find<QPlainTextEdit>(w, "MFindings")->toPlainText().contains("sit out"));
  EXPECT_TRUE(fileSet->isEnabled());
}

// The cards chosen print alone: Print Set the table cards of the tables chosen, Print Guides the
// master sheet and the guide cards of the pairs chosen; neither is kept for Print Changes, which
// compares with a set printed whole.
TEST_F(MovementPageEveningTest, TheCardsChosenPrintAlone) {
  MainWindow& w = Window();
  auto* status = Find<QLabel>(w, "LStatus");
  TypeOver(Find<QLineEdit>(Window(), "ETablesChosen"), "2,4-5");
  TypeOver(Find<QLineEdit>(Window(), "EPairsChosen"), "3NS, 6EW");
  const QStringList cards = PrintedBy(Find<QPushButton>(w, "BFileSet"));
  EXPECT_EQ(cards.size(), 3);
  EXPECT_EQ(TableCardsOf(cards), (std::set<int>{2, 4, 5}));
  EXPECT_EQ(status->text(), "Cards for tables 2, 4 and 5 written to cards.pdf");

  const QStringList guides = PrintedBy(Find<QPushButton>(w, "BFileGuides"));
  EXPECT_EQ(MasterSheetsOf(guides), 1);
  EXPECT_EQ(testing::PdfGuideCardsByName(guides).keys(), (QStringList{"3 N/S", "6 E/W"}));
  EXPECT_EQ(status->text(), "Guide cards for pairs 3NS and 6EW written to cards.pdf");
  // Nothing kept: Print Changes asks for a set or the guides printed first.
  EXPECT_TRUE(PrintedAt().isEmpty());
  EXPECT_TRUE(
      Find<QPushButton>(w, "BFileChanges")->toolTip().startsWith("Print a set or the guides first"))
      << Find<QPushButton>(w, "BFileChanges")->toolTip().toStdString();
  EXPECT_FALSE(Find<QPushButton>(w, "BFileChanges")->isEnabled());
}

// The evening as it happens: N/S 3 leaves after round 5 and the set is printed; then E/W 5 turns
// out to arrive late, and Print Changes prints exactly the cards whose seating differs from the
// set printed (worked out here from the two movements' seats), with a new master sheet, the
// status line naming them; pressed again, nothing differs and nothing is printed.
TEST_F(MovementPageEveningTest, PrintChangesPrintsExactlyTheCardsThatDiffer) {
  MainWindow& w = Window();
  auto* printChanges = Find<QPushButton>(w, "BFileChanges");
  TypeOver(Find<QLineEdit>(Window(), "EAbsent"), "3NS@6-");
  const Section first = PageSection();
  const QTime before = QTime::currentTime();
  const QStringList set = PrintedBy(Find<QPushButton>(w, "BFileSet"));
  const QTime after = QTime::currentTime();
  EXPECT_EQ(TableCardsOf(set), (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  // The status line names the movement Print Changes compares with, the one just printed, by the
  // time it printed, as Print Changes' tool tip does.
  const QString at = PrintedAt();
  ASSERT_FALSE(at.isEmpty()) << printChanges->toolTip().toStdString();
  EXPECT_TRUE(at == before.toString("HH:mm") || at == after.toString("HH:mm")) << at.toStdString();
  EXPECT_EQ(Find<QLabel>(w, "LStatus")->text(), "7 cards written to cards.pdf at " + at);
  EXPECT_TRUE(printChanges->isEnabled());
  // It is the movement just printed: pressed now, no card differs from it.
  EXPECT_TRUE(PrintedBy(printChanges).isEmpty());
  EXPECT_EQ(Find<QLabel>(w, "LStatus")->text(),
            "No card differs from the movement printed at " + at + ": nothing printed");

  TypeOver(Find<QLineEdit>(Window(), "EAbsent"), "3NS@6-, 5EW@1");
  const Section second = PageSection();
  const SeatsThatDiffer differ = Differing(first, second);
  // E/W 5 is at table 5 in round 1 of the Mitchell; its opponent there is N/S 5.
  const int table = TableOf(first, 1, 5, Seat::EastWest);
  ASSERT_EQ(differ.tables, (std::set<int>{table}));
  ASSERT_EQ(
      differ.pairs,
      (std::set<QString>{QStringLiteral("%1 N/S").arg(first.At(1, table).northSouth), "5 E/W"}));

  const QStringList changes = PrintedBy(printChanges);
  EXPECT_EQ(TableCardsOf(changes), differ.tables);
  EXPECT_EQ(MasterSheetsOf(changes), 1);
  const QStringList guides = testing::PdfGuideCardsByName(changes).keys();
  EXPECT_EQ(std::set<QString>(guides.begin(), guides.end()), differ.pairs);
  // A card a page, then the master sheet, then the two guide cards on one page.
  EXPECT_EQ(changes.size(), 3);
  const QString kept = PrintedAt();
  EXPECT_EQ(Find<QLabel>(w, "LStatus")->text(),
            QStringLiteral("Card for table %1, guide cards for pairs %2NS and "
                           "5EW written to cards.pdf at %3")
                .arg(table)
                .arg(first.At(1, table).northSouth)
                .arg(kept));

  // Nothing differs from what was printed last: the changed movement is kept.
  EXPECT_TRUE(PrintedBy(printChanges).isEmpty());
  EXPECT_EQ(Find<QLabel>(w, "LStatus")->text(),
            "No card differs from the movement printed at " + kept + ": nothing printed");

  // Back to the movement first printed: the same cards differ, the other way round.
  TypeOver(Find<QLineEdit>(Window(), "EAbsent"), "3NS@6-");
  EXPECT_EQ(TableCardsOf(PrintedBy(printChanges)), differ.tables);

  // A refused change prints no changes either.
  TypeOver(Find<QLineEdit>(Window(), "EAbsent"), "3NS@9");
  EXPECT_FALSE(printChanges->isEnabled());
}

}  // namespace
}  // namespace ostrana
