// The library's movements on the Movement page, under the offscreen platform with the window's
// own print session: a family, its tables and its options chosen as a user chooses them show the
// findings of that movement; a choice the library does not make says why in plain words and
// prints nothing; Print Set prints a card for each table into a PDF file read back with
// poppler-utils; the choice is kept across a restart; and nothing on the page is cut or covered.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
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

  // A names file of the test's own.
  QString NamesFile(const QString& name, const QByteArray& text) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    return path;
  }

  // The guides of the page in front printed into the PDF file, read back page by page.
  QStringList PrintGuides() {
    QFile::remove(Printed());
    ErrorBoxReader reader;
    const testing::SessionOutcome outcome =
        ClickAndWait(Find<QPushButton>(Window(), "BFileGuides"));
    EXPECT_TRUE(outcome.report) << reader.seen.text.toStdString();
    return testing::PdfPageTexts(Printed());
  }

  // A click on the check box's box.
  static void ClickBox(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
  }

  // Which of the page's guide buttons can be pressed: Print Set, Print Guides, Print Changes,
  // Preview, Preview Guides.
  std::vector<bool> Pressable() {
    MainWindow& w = Window();
    return {Find<QPushButton>(w, "BFileSet")->isEnabled(),
            Find<QPushButton>(w, "BFileGuides")->isEnabled(),
            Find<QPushButton>(w, "BFileChanges")->isEnabled(),
            Find<QPushButton>(w, "BPreview")->isEnabled(),
            Find<QPushButton>(w, "BPreviewGuides")->isEnabled()};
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

// Nothing on the page is cut or covered, at the window's size and larger: the choice's fields, the
// evening's and the names' show their whole texts, and no two of the page's controls overlap.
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
    QWidget* names = Find<QWidget>(w, "NamesChoice");
    for (QWidget* child : filePage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child != library && child != evening && child != names && child->isVisible()) {
        controls.push_back(child);
      }
    }
    for (QWidget* fields :
         {static_cast<QWidget*>(library), static_cast<QWidget*>(evening), names}) {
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

// The 3-table Howell's six pairs by name, as a scoring program's entry list gives them.
constexpr char kSixPairs[] =
    "PairNumber,Player1,Player2\n"
    "1,Kowalski,Nowak\n"
    "2,Müller,Schmidt\n"
    "3,Ärger,Zimmermann\n"
    "4,Özdemir,Becker\n"
    "5,Ćwik,Lis\n"
    "6,Abel,Baker\n";

// A names file opened on the Movement page shows each pair with its players beside the findings;
// Print Guides prints the names on the guide cards and ends with the starting places sheet, a
// line for each pair, each table's two pairs in its first round, N/S and E/W.
TEST_F(MovementPageTest, OpenedNamesAreShownAndPrintedOnTheGuides) {
  MainWindow& w = Window();
  Make({"Howell", "3"});
  const QString path = NamesFile("club names.csv", kSixPairs);
  w.OpenNames(path);
  const QStringList shown = Find<QPlainTextEdit>(w, "MNames")->toPlainText().split('\n');
  EXPECT_EQ(shown, QStringList({"club names.csv: 6 pairs named", "Pair 1: Kowalski / Nowak",
                                "Pair 2: Müller / Schmidt", "Pair 3: Ärger / Zimmermann",
                                "Pair 4: Özdemir / Becker", "Pair 5: Ćwik / Lis",
                                "Pair 6: Abel / Baker"}));
  EXPECT_TRUE(Find<QPushButton>(w, "BClearNames")->isEnabled());
  EXPECT_EQ(Pressable(), std::vector<bool>({true, true, false, true, true}));

  const QStringList pages = PrintGuides();
  ASSERT_GE(pages.size(), 3);
  // The master sheet keeps pair numbers; the cards carry the names under each pair's number.
  EXPECT_FALSE(pages.first().contains("Kowalski")) << pages.first().toStdString();
  const QString cards = pages.mid(1, pages.size() - 2).join('\n').simplified();
  for (const char* names :
       {"Kowalski / Nowak", "/ Schmidt", "/ Zimmermann", "/ Becker", "/ Lis", "Abel / Baker"}) {
    EXPECT_TRUE(cards.contains(QString::fromUtf8(names))) << names;
  }
  const QStringList sheet = pages.last().split('\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(sheet.isEmpty());
  EXPECT_EQ(sheet.first().trimmed(), "Starting places");
  // "Abel / Baker, pair 6: Table 2, E/W": a line a pair, sorted by names with the accented
  // letters among their base letters (Ä with A, Ć with C, Ö with O).
  static const QRegularExpression line("^\\s*(.+), pair ([1-6]): Table ([1-3]), (N/S|E/W)\\s*$");
  QStringList order;
  std::map<QString, int> seats;  // "2 N/S": how many start there
  for (const QString& text : sheet) {
    const QRegularExpressionMatch match = line.match(text);
    if (match.hasMatch()) {
      order << match.captured(2);
      ++seats[match.captured(3) + " " + match.captured(4)];
    }
  }
  // Abel, Ärger, Ćwik, Kowalski, Müller, Özdemir.
  EXPECT_EQ(order, QStringList({"6", "3", "5", "1", "2", "4"}));
  for (const char* seat : {"1 N/S", "1 E/W", "2 N/S", "2 E/W", "3 N/S", "3 E/W"}) {
    EXPECT_EQ(seats[QString::fromLatin1(seat)], 1) << seat;
  }

  // Clear Names prints numbers alone again, and no sheet.
  QTest::mouseClick(Find<QPushButton>(w, "BClearNames"), Qt::LeftButton);
  EXPECT_TRUE(Find<QPlainTextEdit>(w, "MNames")->toPlainText().isEmpty());
  EXPECT_FALSE(Find<QPushButton>(w, "BClearNames")->isEnabled());
  const QStringList plain = PrintGuides();
  EXPECT_FALSE(plain.join('\n').contains("Kowalski"));
  EXPECT_FALSE(plain.join('\n').contains("Starting places"));
}

// A names file that gives no names for the movement shows a line for each problem, as a movement
// file's are shown, and holds back the guides (which would print without the names asked for);
// the table cards still print. Clear Names lets the guides print again.
TEST_F(MovementPageTest, ABadNamesFileShowsItsLinesAndHoldsBackTheGuides) {
  const QString pipe = dir_.filePath("pipe.csv");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const struct {
    QString name;
    QByteArray text;  // none: the path is `pipe`
    QStringList lines;
  } cases[] = {
      {"unknown.csv",
       "pair,names\n1,Kowalski / Nowak\n9,Lis / Wrona\nx,Kot / Pies\n",
       {"unknown.csv:3: pair 9 is not in the movement",
        "unknown.csv:4: the pair \"x\" is not a pair number"}},
      {"twice.csv",
       "pair,names\n2,Kowalski / Nowak\n2,Lis / Wrona\n",
       {"twice.csv:3: pair 2 is named twice (also on line 2)"}},
      {"header.csv",
       "number,names\n1,Kowalski / Nowak\n",
       {"header.csv:1: the header has no pair column (pair or PairNumber)"}},
      {"pipe.csv",
       {},
       {"pipe.csv: cannot read it: it is a pipe, a device or a socket, not a file"}},
  };
  MainWindow& w = Window();
  Make({"Howell", "3"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    w.OpenNames(c.text.isNull() ? pipe : NamesFile(c.name, c.text));
    EXPECT_EQ(Find<QPlainTextEdit>(w, "MNames")->toPlainText().split('\n'), c.lines);
    // Print Set and Preview print table cards, which carry no names.
    EXPECT_EQ(Pressable(), std::vector<bool>({true, false, false, true, false}));
    EXPECT_FALSE(Find<QPushButton>(w, "BFileGuides")->toolTip().isEmpty());
    ErrorBoxReader reader;
    RunHandler([&] { PressEvenIfDisabled({"BFileGuides"}); });
    EXPECT_EQ(reader.seen.count, 1);
    EXPECT_TRUE(reader.seen.text.startsWith(c.name + " gives no names for the movement"))
        << reader.seen.text.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(Printed()));
  QTest::mouseClick(Find<QPushButton>(w, "BClearNames"), Qt::LeftButton);
  EXPECT_EQ(Pressable(), std::vector<bool>({true, true, false, true, true}));
}

// The names file is read once, when it is opened, and its names are read again against each
// movement the page shows: a movement without some of its pairs refuses it, and the first
// movement again shows its names, though the file is gone.
TEST_F(MovementPageTest, NamesAreReadAgainstEachMovementThePageShows) {
  MainWindow& w = Window();
  Make({"Howell", "3"});
  const QString path = NamesFile("names.csv", kSixPairs);
  w.OpenNames(path);
  ASSERT_TRUE(QFile::remove(path));
  Make({"Howell", "2"});
  EXPECT_EQ(Find<QPlainTextEdit>(w, "MNames")->toPlainText().split('\n'),
            QStringList({"names.csv:6: pair 5 is not in the movement",
                         "names.csv:7: pair 6 is not in the movement"}));
  EXPECT_FALSE(Find<QPushButton>(w, "BFileGuides")->isEnabled());
  Make({"Howell", "3"});
  EXPECT_TRUE(
      Find<QPlainTextEdit>(w, "MNames")->toPlainText().startsWith("names.csv: 6 pairs named"));
  EXPECT_TRUE(Find<QPushButton>(w, "BFileGuides")->isEnabled());
  EXPECT_TRUE(PrintGuides().join('\n').contains("/ Lis"));
}

// The dialog starts in the folder of the last names file opened, kept in the settings across a
// restart.
TEST_F(MovementPageTest, TheNamesDialogStartsInTheLastFolder) {
  ASSERT_TRUE(QDir(dir_.path()).mkpath("club"));
  const QString path = QDir(dir_.filePath("club")).filePath("names.csv");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kSixPairs);
  }
  Make({"Howell", "3"});
  Window().OpenNames(path);
  window_.reset();
  Open();
  ShowPage(2);
  QString started;
  {
    DialogWatcher<QFileDialog> watcher([&](QFileDialog* dialog) {
      started = dialog->directory().absolutePath();
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      name->setText(path);
      static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(Find<QPushButton>(Window(), "BOpenNames"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(watcher.seen, 1);
  }
  EXPECT_EQ(started, QDir(dir_.filePath("club")).absolutePath());
  EXPECT_TRUE(Find<QPlainTextEdit>(Window(), "MNames")
                  ->toPlainText()
                  .startsWith("names.csv: 6 pairs named"));
}

// Large Print is kept with the settings, and the page's guides take it: every guide card's and the
// starting places sheet's type at least 30% larger than without it, read back from the PDF file.
TEST_F(MovementPageTest, LargePrintIsKeptAndPrintsLargerType) {
  Make({"Howell", "3"});
  Window().OpenNames(NamesFile("names.csv", kSixPairs));
  // The type of the cards' column head "Round" and of the sheet's lines, in points.
  const auto type = [&] {
    PrintGuides();
    const QList<testing::PdfWord> words = testing::PdfWords(Printed());
    const int lastPage = words.isEmpty() ? 0 : words.last().page;
    double round = 0, sheet = 0;
    for (const testing::PdfWord& word : words) {
      if (word.page > 0 && word.page < lastPage && word.text == "Round") {
        round = std::max(round, word.Height());
      }
      if (word.page == lastPage && word.text == "Kowalski") {
        sheet = word.Height();
      }
    }
    EXPECT_GT(round, 0);
    EXPECT_GT(sheet, 0);
    return std::pair{round, sheet};
  };
  EXPECT_FALSE(Find<QCheckBox>(Window(), "CBLargePrint")->isChecked());
  const auto [normalCards, normalSheet] = type();
  ClickBox(Find<QCheckBox>(Window(), "CBLargePrint"));
  ASSERT_TRUE(Find<QCheckBox>(Window(), "CBLargePrint")->isChecked());
  window_.reset();
  Open();
  UsePdfFile(Printed());
  ShowPage(2);
  EXPECT_TRUE(Find<QCheckBox>(Window(), "CBLargePrint")->isChecked());
  // The names are not kept: a names file is opened for the evening.
  EXPECT_TRUE(Find<QPlainTextEdit>(Window(), "MNames")->toPlainText().isEmpty());
  Make({"Howell", "3"});
  Window().OpenNames(dir_.filePath("names.csv"));
  const auto [largeCards, largeSheet] = type();
  EXPECT_GE(largeCards, 1.3 * normalCards);
  EXPECT_GE(largeSheet, 1.3 * normalSheet);
  ClickBox(Find<QCheckBox>(Window(), "CBLargePrint"));
  window_.reset();
  Open();
  EXPECT_FALSE(Find<QCheckBox>(Window(), "CBLargePrint")->isChecked());
}

// Print Changes carries the names, and prints the starting places sheet again only where a named
// pair starts elsewhere than in the movement printed last.
TEST_F(MovementPageTest, PrintChangesCarriesTheNames) {
  MainWindow& w = Window();
  Make({"Howell", "3"});
  w.OpenNames(NamesFile("names.csv", kSixPairs));
  PrintGuides();
  // Pair 1 comes late: its place in round 1 is empty, so it starts in round 2.
  TypeOver(Find<QLineEdit>(w, "EAbsent"), "1@1");
  ASSERT_TRUE(Find<QPushButton>(w, "BFileChanges")->isEnabled());
  QFile::remove(Printed());
  ASSERT_TRUE(ClickAndWait(Find<QPushButton>(w, "BFileChanges")).report);
  const QStringList pages = testing::PdfPageTexts(Printed());
  ASSERT_FALSE(pages.isEmpty());
  EXPECT_TRUE(pages.join('\n').contains("Kowalski / Nowak"));
  EXPECT_TRUE(pages.last().contains("Starting places")) << pages.last().toStdString();
  EXPECT_TRUE(pages.last().simplified().contains(
      QRegularExpression("Kowalski / Nowak, pair 1: Table [1-3], (N/S|E/W), from round 2")))
      << pages.last().toStdString();
}

}  // namespace
}  // namespace ostrana
