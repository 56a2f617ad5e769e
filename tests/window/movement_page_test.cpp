// The library's movements on the Movement page, under the offscreen platform with the window's
// own print session: a family, its tables and its options chosen as a user chooses them show the
// findings of that movement; a choice the library does not make says why in plain words and
// prints nothing; Print Set prints a card for each table into a PDF file read back with
// poppler-utils; the choice is kept across a restart; and nothing on the page is cut or covered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "ostrana/program.h"
#include "support/pdf_reader.h"
#include "window/application.h"
#include "window/main_window.h"
#include "window/movement_page.h"
#include "window_fixture.h"

namespace ostrana {
namespace {

// A choice as a user makes it: the family and the tables picked from their lists, the option
// lists picked where given, the fields typed.
struct Choice {
  QString family = {};
  QString tables = {};   // as the list shows it: "7", "7½"
  QString even = {};     // "Skip", "Relay", or none to leave it
  QString missing = {};  // "N/S", "E/W", or none
  QString arrowSwitch = {};
  QString sections = {};
  QString letters = {};
};

// The window with its settings in a folder of the test's own, printing into a PDF file.
class MovementPageTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath("config")));
    WindowTest::SetUp();
    UsePdfFile(Printed());
    ShowPage(2);
  }

  QString Printed() const { return dir_.filePath("cards.pdf"); }
  LibraryChoice& Library() { return *Find<LibraryChoice>(Window(), "LibraryChoice"); }

  static void Pick(QComboBox* list, const QString& item) {
    const int index = list->findText(item);
    ASSERT_GE(index, 0) << item.toStdString() << " is not offered";
    ASSERT_TRUE(list->isEnabled()) << list->objectName().toStdString();
    list->setFocus(Qt::MouseFocusReason);
    list->setCurrentIndex(index);
  }

  void Make(const Choice& c) {
    Pick(Find<QComboBox>(Window(), "CBFamily"), c.family);
    TypeOver(Find<QLineEdit>(Window(), "ESections"), c.sections);
    if (!c.tables.isEmpty()) {
      Pick(Find<QComboBox>(Window(), "CBTables"), c.tables);
    }
    if (!c.even.isEmpty()) {
      Pick(Find<QComboBox>(Window(), "CBEven"), c.even);
    }
    if (!c.missing.isEmpty()) {
      Pick(Find<QComboBox>(Window(), "CBMissing"), c.missing);
    }
    TypeOver(Find<QLineEdit>(Window(), "ELetters"), c.letters);
    if (Find<QLineEdit>(Window(), "EArrowSwitch")->isEnabled()) {
      TypeOver(Find<QLineEdit>(Window(), "EArrowSwitch"), c.arrowSwitch);
    }
  }

  QStringList FindingLines() {
    return Find<QPlainTextEdit>(Window(), "MFindings")->toPlainText().split('\n');
  }

  void ExpectPrintable(bool printable) {
    MainWindow& w = Window();
    for (QPushButton* button :
         {Find<QPushButton>(w, "BFileSet"), Find<QPushButton>(w, "BFileGuides"),
          Find<QPushButton>(w, "BPreview"), Find<QPushButton>(w, "BPreviewGuides")}) {
      EXPECT_EQ(button->isEnabled(), printable) << button->objectName().toStdString();
    }
  }

  QTemporaryDir dir_;
};

// Each choice shows its movement's name and the findings of its check. The counts are the
// published movements' own: a Mitchell of T tables plays T rounds, T - 1 with a skip; a complete
// Howell of T tables plays 2T - 1 rounds of 2 boards, a half table one pair fewer; a hesitation
// Mitchell plays one round more than its tables, one winner; a half-table Mitchell lacks a pair,
// and one pair sits out each round; an arrow-switch makes one winner of 2T pairs.
TEST_F(MovementPageTest, AChoiceShowsTheFindingsOfItsMovement) {
  const struct {
    Choice choice;
    QString name;
    QStringList lines;  // lines the findings hold
    QString also = {};  // words some line holds
  } cases[] = {
      {{"Mitchell", "7"},
       "7 Table Mitchell",
       {"Section A: 7 N/S and 7 E/W pairs, two winners; 7 tables, 7 rounds, 21 boards."}},
      {{"Mitchell", "8", "Skip"},
       "8 Table Mitchell (skip)",
       {"Section A: 8 N/S and 8 E/W pairs, two winners; 8 tables, 7 rounds, 24 boards."}},
      {{"Mitchell", "8", "Relay"},
       "8 Table Mitchell (relay)",
       {"Section A: 8 N/S and 8 E/W pairs, two winners; 8 tables, 8 rounds, 24 boards."}},
      {{"Mitchell", "6\u00BD", {}, "N/S"},
       "6\u00BD Table Mitchell",
       {"Section A: 6 N/S and 7 E/W pairs, two winners; 7 tables, 7 rounds, 21 boards.",
        "Round 1: pair 7 E/W sits out."}},
      {{"Mitchell", "6\u00BD", {}, "E/W"},
       "6\u00BD Table Mitchell",
       {"Section A: 7 N/S and 6 E/W pairs, two winners; 7 tables, 7 rounds, 21 boards."},
       "N/S sits out"},
      {{"Mitchell", "7", {}, {}, "6,7"},
       "7 Table Mitchell, arrow-switch",
       {"Section A: 14 pairs, one winner; 7 tables, 7 rounds, 21 boards."}},
      {{"Mitchell", "9", {}, {}, "auto"},
       "9 Table Mitchell, arrow-switch",
       {"Section A: 18 pairs, one winner; 9 tables, 9 rounds, 27 boards."}},
      {{"Howell", "8"},
       "8 Table Howell",
       {"Section A: 16 pairs, one winner; 8 tables, 15 rounds, 30 boards."}},
      {{"Howell", "8\u00BD"},
       "8\u00BD Table Howell",
       {"Section A: 17 pairs, one winner; 9 tables, 17 rounds, 34 boards."},
       "pair 1 sits out"},
      {{"Hesitation Mitchell", "7"},
       "7 Table Hesitation Mitchell",
       {"Section A: 14 pairs, one winner; 7 tables, 8 rounds, 24 boards."}},
      {{"Hesitation Mitchell", "6\u00BD"},
       "6\u00BD Table Hesitation Mitchell",
       {"Section A: 13 pairs, one winner; 7 tables, 8 rounds, 24 boards."}},
      {{"Mitchell", {}, "Skip", {}, {}, "3,4", "C,D"},
       "3 + 4 Table Mitchell",
       {"Section C: 3 N/S and 3 E/W pairs, two winners; 3 tables, 3 rounds, 9 boards.",
        "Section D: 4 N/S and 4 E/W pairs, two winners; 4 tables, 3 rounds, 12 boards."}},
      {{"Howell", {}, {}, {}, {}, "2,3\u00BD"},
       "2 + 3\u00BD Table Howell",
       {"Section A: 4 pairs, one winner; 2 tables, 3 rounds, 24 boards.",
        "Section B: 7 pairs, one winner; 4 tables, 7 rounds, 28 boards."}},
  };
  MainWindow& w = Window();
  auto* findings = Find<QPlainTextEdit>(w, "MFindings");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    Make(c.choice);
    EXPECT_EQ(Find<QLabel>(w, "LFileName")->text(), c.name);
    const QStringList shown = FindingLines();
    for (const QString& line : c.lines) {
      EXPECT_TRUE(shown.contains(line)) << line.toStdString() << " is not in\n"
                                        << findings->toPlainText().toStdString();
    }
    if (!c.also.isEmpty()) {
      EXPECT_TRUE(findings->toPlainText().contains(c.also))
          << findings->toPlainText().toStdString();
    }
    ASSERT_TRUE(HasMovement());
    // The title that heads its cards, whole in the name's tool tip.
    EXPECT_EQ(Find<QLabel>(w, "LFileName")->toolTip(), c.name);
    ExpectPrintable(true);
  }
}

// The options that do not shape the movement chosen cannot be chosen: the even-table form only
// for an even number of Mitchell tables, the missing pair only for a half-table Mitchell, the
// arrow-switch only for a Mitchell, the tables only while no sections are given.
TEST_F(MovementPageTest, OnlyTheOptionsThatShapeTheMovementAreOffered) {
  const struct {
    Choice choice;
    bool tables, even, missing, arrowSwitch;
  } cases[] = {
      {{"Mitchell", "7"}, true, false, false, true},
      {{"Mitchell", "8"}, true, true, false, true},
      {{"Mitchell", "7\u00BD"}, true, true, true, true},
      {{"Mitchell", "6\u00BD"}, true, false, true, true},
      {{"Hesitation Mitchell", "6\u00BD"}, true, false, false, true},
      {{"Howell", "8"}, true, false, false, false},
      {{"Mitchell", {}, {}, {}, {}, "7,8"}, false, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.choice.family + " " + c.choice.tables + " " + c.choice.sections).toStdString());
    Make(c.choice);
    EXPECT_EQ(Find<QComboBox>(Window(), "CBTables")->isEnabled(), c.tables);
    EXPECT_EQ(Find<QComboBox>(Window(), "CBEven")->isEnabled(), c.even);
    EXPECT_EQ(Find<QComboBox>(Window(), "CBMissing")->isEnabled(), c.missing);
    EXPECT_EQ(Find<QLineEdit>(Window(), "EArrowSwitch")->isEnabled(), c.arrowSwitch);
  }
  // The families' table lists: 2 to 15 Howell tables with the half tables between, 3 to 30
  // Mitchell tables with the half tables from 3½, the hesitation Mitchell's odd ones and the half
  // tables below them.
  const auto items = [&](const QString& family) {
    Pick(Find<QComboBox>(Window(), "CBFamily"), family);
    QStringList shown;
    for (int i = 0; i < Find<QComboBox>(Window(), "CBTables")->count(); ++i) {
      shown << Find<QComboBox>(Window(), "CBTables")->itemText(i);
    }
    return shown;
  };
  QStringList howell, mitchell, hesitation;
  for (int pairs = 4; pairs <= 30; ++pairs) {
    howell << QString::number(pairs / 2) + (pairs % 2 ? "\u00BD" : "");
  }
  for (int pairs = 6; pairs <= 60; ++pairs) {
    mitchell << QString::number(pairs / 2) + (pairs % 2 ? "\u00BD" : "");
  }
  for (int tables = 3; tables <= 29; tables += 2) {
    if (tables > 3) {
      hesitation << QString::number(tables - 1) + "\u00BD";
    }
    hesitation << QString::number(tables);
  }
  EXPECT_EQ(items("Howell"), howell);
  EXPECT_EQ(items("Mitchell"), mitchell);
  EXPECT_EQ(items("Hesitation Mitchell"), hesitation);
}

// A choice the library does not make says why in plain words, one line, where the findings go;
// nothing can be printed, and a press that reaches a print button anyway is refused in the same
// words. A good choice after it prints again.
TEST_F(MovementPageTest, AChoiceTheLibraryDoesNotMakeSaysWhyAndPrintsNothing) {
  const struct {
    Choice choice;
    QString why;
  } cases[] = {
      {{"Mitchell", "7", {}, {}, "99"},
       "There is no round 99 to switch: the 7 Table Mitchell has 7 rounds."},
      {{"Mitchell", "7", {}, {}, "3,x"},
       "The arrow-switch rounds are round numbers such as 7,8, or auto: \"x\" is not a round."},
      {{"Mitchell", "7", {}, {}, "0"},
       "The arrow-switch rounds are round numbers such as 7,8, or auto: \"0\" is not a round."},
      {{"Mitchell", {}, {}, {}, "9", "7,8"},
       "There is no round 9 to switch: the 7 Table Mitchell of section 1 has 7 rounds."},
      {{"Mitchell", {}, {}, {}, {}, "7,40"},
       "There is no Mitchell of 40 tables: the library has 3 to 30 tables."},
      {{"Howell", {}, {}, {}, {}, "1"},
       "There is no Howell of 1 table: the library has 2 to 15 tables."},
      {{"Hesitation Mitchell", {}, {}, {}, {}, "8"},
       "There is no Hesitation Mitchell of 8 tables: the library has 3 to 29 tables, an odd "
       "number or a half table below one."},
      {{"Mitchell", {}, {}, {}, {}, "seven"},
       "The sections are table counts such as 7,8: \"seven\" is not one."},
      {{"Mitchell", {}, {}, {}, {}, "7,8", "A"},
       "Give the letters of each of the 2 sections, or none: \"A\" gives 1."},
      {{"Mitchell", "7", {}, {}, {}, {}, "ABCD"},
       "A section's letters are at most 3 characters: \"ABCD\" is longer."},
  };
  MainWindow& w = Window();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why.toStdString());
    Make(c.choice);
    EXPECT_EQ(Find<QPlainTextEdit>(w, "MFindings")->toPlainText(), c.why);
    EXPECT_FALSE(HasMovement());
    ExpectPrintable(false);
    EXPECT_FALSE(Find<QPushButton>(w, "BFileSet")->toolTip().isEmpty());
    ErrorBoxReader reader;
    PressEvenIfDisabled({"BFileSet", "BFileGuides", "BPreview", "BPreviewGuides"});
    EXPECT_EQ(reader.seen.count, 4);
    QString lowered = c.why;
    lowered[0] = lowered[0].toLower();
    EXPECT_EQ(reader.seen.text, "The movement chosen cannot be printed: " + lowered);
    EXPECT_FALSE(w.Busy());
  }
  EXPECT_FALSE(QFileInfo::exists(Printed()));
  Make({"Mitchell", "7"});
  ExpectPrintable(true);
}

// Print Set prints a card for each table set out, the half table's included, each headed with the
// movement's name; each section's cards in turn, with the section in their corners where there
// are several.
TEST_F(MovementPageTest, PrintSetPrintsACardForEachTable) {
  const struct {
    Choice choice;
    int cards;
    QString lastCorner = {};  // the last card's corner, where it names the section
  } cases[] = {
      {{"Mitchell", "7"}, 7},
      {{"Mitchell", "7\u00BD", {}, "E/W"}, 8},
      {{"Howell", "9"}, 9},
      {{"Hesitation Mitchell", "5"}, 5},
      {{"Mitchell", {}, {}, {}, {}, "3,4", "C,D"}, 7, "D4"},
  };
  MainWindow& w = Window();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cards);
    Make(c.choice);
    QFile::remove(Printed());
    const testing::SessionOutcome outcome = ClickAndWait(Find<QPushButton>(w, "BFileSet"));
    ASSERT_TRUE(outcome.report);
    const QStringList pages = testing::PdfPageTexts(Printed());
    ASSERT_EQ(pages.size(), c.cards);
    EXPECT_TRUE(pages.last().simplified().contains(c.lastCorner)) << pages.last().toStdString();
    for (const QString& page : pages) {
      EXPECT_TRUE(page.simplified().contains(Find<QLabel>(w, "LFileName")->toolTip()))
          << page.toStdString();
    }
  }
}

// The choice is kept in the window's settings: the next run opens on it, its findings shown, and
// prints it.
TEST_F(MovementPageTest, TheChoiceIsKeptAcrossARestart) {
  const Choice choices[] = {
      {"Mitchell", "7\u00BD", "Relay", "E/W", "auto", {}, "N"},
      {"Hesitation Mitchell", "9"},
      {"Howell", {}, {}, {}, {}, "5,6", "X,Y"},
  };
  for (const Choice& choice : choices) {
    SCOPED_TRACE(choice.family.toStdString());
    Make(choice);
    const LibraryChoiceValues chosen = Library().Values();
    const QString findings = Find<QPlainTextEdit>(Window(), "MFindings")->toPlainText();
    const QString name = Find<QLabel>(Window(), "LFileName")->text();
    window_.reset();
    Open();
    EXPECT_TRUE(Library().Values() == chosen);
    EXPECT_EQ(Find<QComboBox>(Window(), "CBFamily")->currentText(), choice.family);
    EXPECT_EQ(Find<QLabel>(Window(), "LFileName")->text(), name);
    EXPECT_EQ(Find<QPlainTextEdit>(Window(), "MFindings")->toPlainText(), findings);
    EXPECT_TRUE(HasMovement());
    ShowPage(2);
  }
  // The next run after a file was opened opens on the library's choice again.
  Window().OpenMovement(QDir(dir_.path()).filePath("none.csv"));
  window_.reset();
  Open();
  EXPECT_EQ(Find<QLabel>(Window(), "LFileName")->text(), "5 + 6 Table Howell");
}

// Settings that are not one of the library's choices open the page on its first choice, or the
// nearest table count the family has.
TEST_F(MovementPageTest, KeptSettingsThatAreNoChoiceOpenOnTheNearest) {
  window_.reset();
  const struct {
    QString family;
    int pairs;
    QString shownFamily;
    QString shownTables;
  } cases[] = {
      {"nonsense", 14, "Mitchell", "7"},
      {"howell", 99, "Howell", "15"},
      {"hesitation", 16, "Hesitation Mitchell", "8\u00BD"},
      {"mitchell", 1, "Mitchell", "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family.toStdString());
    {
      // Where a user finds the window's settings.
      QSettings settings(dir_.filePath("config/ostrana/ostrana.conf"), QSettings::IniFormat);
      settings.setValue("movementPage/family", c.family);
      settings.setValue("movementPage/pairs", c.pairs);
    }
    Open();
    EXPECT_EQ(Find<QComboBox>(Window(), "CBFamily")->currentText(), c.shownFamily);
    EXPECT_EQ(Find<QComboBox>(Window(), "CBTables")->currentText(), c.shownTables);
    EXPECT_TRUE(HasMovement());
    window_.reset();
  }
  Open();
}

// Nothing on the page is cut or covered, at the window's size and larger: the choice's fields and
// the evening's show their whole texts, and no two of the page's controls overlap.
TEST_F(MovementPageTest, NothingOnThePageIsCutOrCovered) {
  MainWindow& w = Window();
  auto* filePage = Find<QWidget>(w, "FilePage");
  auto* library = Find<LibraryChoice>(w, "LibraryChoice");
  auto* evening = Find<EveningChoice>(w, "EveningChoice");
  Make({"Hesitation Mitchell", "29"});
  for (const QSize& size : {w.size(), w.size() + QSize(300, 200)}) {
    w.resize(size);
    QApplication::processEvents();
    std::vector<QWidget*> controls;
    for (QWidget* child : filePage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child != library && child != evening && child->isVisible()) {
        controls.push_back(child);
      }
    }
    for (QWidget* fields : {static_cast<QWidget*>(library), static_cast<QWidget*>(evening)}) {
      for (QWidget* child : fields->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls.push_back(child);
        EXPECT_TRUE(fields->rect().contains(child->geometry()))
            << child->objectName().toStdString() << " leaves its fields' place";
        if (auto* label = qobject_cast<QLabel*>(child)) {
          EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
        } else {
          EXPECT_GE(child->width(), child->minimumSizeHint().width())
              << child->objectName().toStdString();
        }
      }
    }
    const auto onPage = [&](QWidget* widget) {
      return QRect(widget->mapTo(filePage, QPoint(0, 0)), widget->size());
    };
    for (QWidget* a : controls) {
      for (QWidget* b : controls) {
        if (a != b) {
          EXPECT_FALSE(onPage(a).intersects(onPage(b)))
              << a->objectName().toStdString() << " and " << b->objectName().toStdString();
        }
      }
      EXPECT_TRUE(filePage->rect().contains(onPage(a))) << a->objectName().toStdString();
    }
  }
  // The widest family and table count fit their lists.
  for (QComboBox* list :
       {Find<QComboBox>(Window(), "CBFamily"), Find<QComboBox>(Window(), "CBTables")}) {
    for (int i = 0; i < list->count(); ++i) {
      EXPECT_GE(list->width(), list->fontMetrics().horizontalAdvance(list->itemText(i)))
          << list->itemText(i).toStdString();
    }
  }
}

}  // namespace
}  // namespace ostrana
