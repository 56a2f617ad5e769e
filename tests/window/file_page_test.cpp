// The File page driven as a user drives it, under the offscreen platform with the window's own
// print session: a movement file opened through the seam the dialog and a drop both call, through
// Qt's file dialog itself, and dropped on the window; its findings, or a refusal's lines with the
// print buttons disabled; its cards and guides printed into PDF files read back with poppler-utils
// and to the private scheduler; the previews of both; the folder remembered in the settings; the
// status line after each job; and the page's keyboard order.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "large_movement.h"
#include "printing/print_session.h"
#include "support/cups_server.h"
#include "support/pdf_guides.h"
#include "support/pdf_reader.h"
#include "window/application.h"
#include "window/main_window.h"
#include "window/movement_page.h"
#include "window/section_edit.h"
#include "window/spin_edit.h"
#include "window_fixture.h"

namespace ostrana {
namespace {

// The text of a page with every run of blanks and line breaks made one blank.
QString Squeezed(const QString& page) {
  return page.simplified();
}

QString Fixture(const QString& name) {
  return QDir(qEnvironmentVariable("OSTRANA_MOVEMENT_FIXTURES")).filePath(name);
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window with its settings kept in a folder of the test's own, printing into a PDF file in
// another; movement files are written or copied into a third.
class FilePageTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QDir(dir_.path()).mkpath("files"));
    ASSERT_TRUE(QDir(dir_.path()).mkpath("out"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config()));
    WindowTest::SetUp();
    UsePdfFile(Printed());
  }

  QString Config() const { return dir_.filePath("config"); }
  // Where the window's settings are, as a user finds them.
  QString SettingsFile() const { return Config() + "/ostrana/ostrana.conf"; }
  QString Printed() const { return dir_.filePath("out/cards.pdf"); }
  QString FilePath(const QString& name) const { return dir_.filePath("files/" + name); }

  QString Written(const QString& name, const QByteArray& bytes) const {
    QFile file(FilePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  // A published movement, copied so that the test may change it.
  QString Copied(const QString& fixture, const QString& name) const {
    return Written(name, Contents(Fixture(fixture)));
  }

  void ExpectPrintable(bool printable) {
    MainWindow& w = Window();
    EXPECT_EQ(Find<QPushButton>(w, "BFileSet")->isEnabled(), printable);
    EXPECT_EQ(Find<QPushButton>(w, "BFileGuides")->isEnabled(), printable);
    if (Find<QTabWidget>(w, "PageControl1")->currentWidget() == Find<QWidget>(w, "FilePage")) {
      EXPECT_EQ(Find<QPushButton>(w, "BPreview")->isEnabled(), printable);
      EXPECT_EQ(Find<QPushButton>(w, "BPreviewGuides")->isEnabled(), printable);
    }
  }

  // Presses `button` and waits until the job ends; the error boxes meanwhile are read.
  testing::SessionOutcome Press(QPushButton* button) { return ClickAndWait(button); }

  // The status line after a press that printed the page's movement whole, without the time it
  // printed, which names the movement Print Changes compares with from now on (" at 19:02"),
  // and which it must end with.
  QString StatusOfAWholePrint() {
    static const QRegularExpression kept(QStringLiteral(" at \\d\\d:\\d\\d$"));
    QString text = Find<QLabel>(Window(), "LStatus")->text();
    EXPECT_TRUE(kept.match(text).hasMatch()) << text.toStdString();
    return text.remove(kept);
  }

  // The sections the findings count, a line each ("Section A: 8 pairs, ...").
  int SectionsShown() {
    static const QRegularExpression section(QStringLiteral("^Section \\S+: \\d+ "));
    int sections = 0;
    for (const QString& line :
         Find<QPlainTextEdit>(Window(), "MFindings")->toPlainText().split('\n')) {
      sections += section.match(line).hasMatch() ? 1 : 0;
    }
    return sections;
  }

  QTemporaryDir dir_;
};

// A file that is not a movement: a pair against itself on line 2, and table 2 of round 1 given
// twice, on lines 3 and 4.
constexpr const char* kRefused =
    "round,table,ns_pair,ew_pair,boards\n"
    "1,1,3,3,1\n"
    "1,2,1,2,2\n"
    "1,2,4,5,3\n";

TEST_F(FilePageTest, ThePageFollowsTheOtherPagesDesign) {
  MainWindow& w = Window();
  auto* pages = Find<QTabWidget>(w, "PageControl1");
  auto* filePage = Find<QWidget>(w, "FilePage");
  auto* fileTitle = Find<QLabel>(w, "LFileTitle");
  auto* open = Find<QPushButton>(w, "BOpen");
  auto* fileName = Find<QLabel>(w, "LFileName");
  auto* findings = Find<QPlainTextEdit>(w, "MFindings");
  auto* fileSet = Find<QPushButton>(w, "BFileSet");
  auto* fileGuides = Find<QPushButton>(w, "BFileGuides");
  auto* mitchellSet = Find<QPushButton>(w, "Button1");
  ASSERT_EQ(pages->count(), 3);
  EXPECT_EQ(pages->tabText(2), "Movement");
  EXPECT_EQ(pages->widget(2), filePage);
  EXPECT_EQ(filePage->objectName(), "FilePage");
  EXPECT_TRUE(filePage->autoFillBackground());
  EXPECT_EQ(filePage->palette().color(QPalette::Window), QColor(205, 196, 253));

  EXPECT_EQ(fileTitle->text(), "Movement");
  EXPECT_EQ(fileTitle->pos(), QPoint(Scaled(w, 10), Scaled(w, 10)));
  EXPECT_EQ(fileTitle->font().family(), "Times New Roman");
  EXPECT_EQ(fileTitle->font().pixelSize(), Scaled(w, 47));
  EXPECT_TRUE(fileTitle->font().bold());
  EXPECT_EQ(fileTitle->palette().color(QPalette::WindowText), QColor(Qt::blue));

  struct Place {
    QWidget* widget;
    const char* name;
    QRect design;
    int fontPixels;
    bool bold;
  };
  for (const Place& p :
       {Place{open, "BOpen", {440, 19, 268, 51}, 28, true},
        Place{fileName, "LFileName", {12, 150, 468, 28}, 20, true},
        Place{findings, "MFindings", {10, 182, 234, 104}, 15, false},
        Place{Find<QWidget>(w, "NamesChoice"), "NamesChoice", {250, 182, 230, 104}, 15, true},
        Place{Find<QCheckBox>(w, "CBLargePrint"), "CBLargePrint", {490, 148, 218, 26}, 15, true},
        Place{Find<QPushButton>(w, "BFileChanges"), "BFileChanges", {490, 176, 218, 50}, 28, true},
        Place{fileSet, "BFileSet", {490, 240, 218, 50}, 28, true},
        Place{fileGuides, "BFileGuides", {490, 304, 218, 50}, 28, true}}) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.widget->objectName(), p.name);
    EXPECT_EQ(p.widget->parentWidget(), filePage);
    EXPECT_EQ(p.widget->geometry(),
              QRect(Scaled(w, p.design.x()), Scaled(w, p.design.y()), Scaled(w, p.design.width()),
                    Scaled(w, p.design.height())));
    EXPECT_EQ(p.widget->font().family(), "Arial");
    EXPECT_EQ(p.widget->font().pixelSize(), Scaled(w, p.fontPixels));
    EXPECT_EQ(p.widget->font().bold(), p.bold);
  }
  // The print buttons where the Mitchell page has its own, in their font.
  EXPECT_EQ(fileSet->geometry(), mitchellSet->geometry());
  EXPECT_EQ(fileSet->font(), mitchellSet->font());
  EXPECT_EQ(fileGuides->geometry(), Find<QPushButton>(w, "BMitchellGuides")->geometry());
  EXPECT_TRUE(findings->isReadOnly());

  ShowPage(2);
  struct Named {
    QWidget* widget;
    QString caption;  // on screen; none for the text box
    QString name;     // as assistive technology reads it
    QAccessible::Role role;
  };
  for (const Named& n :
       {Named{open, "Open Movement...", "Open Movement", QAccessible::Button},
        Named{fileSet, "Print Set", "Print Set", QAccessible::Button},
        Named{fileGuides, "Print Guides", "Print Guides", QAccessible::Button},
        Named{fileName, "7 Table Mitchell", "Movement: 7 Table Mitchell", QAccessible::StaticText},
        Named{findings, {}, "Check of the movement file", QAccessible::EditableText}}) {
    SCOPED_TRACE(n.name.toStdString());
    if (auto* button = qobject_cast<QPushButton*>(n.widget)) {
      EXPECT_EQ(button->text(), n.caption);
      EXPECT_FALSE(button->isDefault());
      EXPECT_FALSE(button->autoDefault());
      EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()))
          << "caption cut";
    } else if (auto* label = qobject_cast<QLabel*>(n.widget)) {
      EXPECT_EQ(label->text(), n.caption);
    }
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(n.widget);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(QAccessible::Name), n.name);
    EXPECT_EQ(shown->role(), n.role);
  }
  // Nothing on the page covers anything else.
  const QList<QWidget*> children = filePage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* a : children) {
    for (QWidget* b : children) {
      if (a != b && a->isVisible() && b->isVisible()) {
        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
            << a->objectName().toStdString() << " and " << b->objectName().toStdString();
      }
    }
  }
  EXPECT_GE(fileTitle->width(), fileTitle->sizeHint().width());
  // The library's 7 table Mitchell is there to print before any file is opened.
  ExpectPrintable(true);
}

// Each published movement opens on the File page: its name (its path in the tool tip) and the
// findings of its check, from the facts its source gives (tests/fixtures/movements/README.md).
TEST_F(FilePageTest, AnOpenedFileShowsItsNameAndTheFindingsOfItsCheck) {
  MainWindow& w = Window();
  auto* fileName = Find<QLabel>(w, "LFileName");
  const struct {
    const char* fixture;
    int sections;
    QStringList lines;  // lines the findings hold
  } cases[] = {
      {"three_quarter_howell_4_tables.csv",
       1,
       {"Section A: 8 pairs, one winner; 4 tables, 5 rounds, 28 boards.",
        "Meetings that never happen (8): 1 v 4, 1 v 6, 2 v 3, 2 v 5, 3 v 4, 5 v 7, 6 v 8, 7 v 8."}},
      {"two_sections.csv",
       2,
       {"Section A: 9 N/S and 9 E/W pairs, two winners; 9 tables, 9 rounds, 27 boards.",
        "Section B: 10 N/S and 10 E/W pairs, two winners; 10 tables, 9 rounds, 30 boards."}},
      {"howell_8_tables.csv",
       1,
       {"Section A: 16 pairs, one winner; 8 tables, 15 rounds, 30 boards."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    ShowPage(0);
    const QString path = Fixture(c.fixture);
    w.OpenMovement(path);
    EXPECT_EQ(Find<QTabWidget>(w, "PageControl1")->currentWidget(), Find<QWidget>(w, "FilePage"));
    EXPECT_EQ(fileName->text(), c.fixture);
    EXPECT_EQ(fileName->toolTip(), QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(fileName)->text(QAccessible::Name),
              QStringLiteral("Movement file: ") + c.fixture);
    ASSERT_TRUE(HasMovement());
    EXPECT_EQ(SectionsShown(), c.sections);
    const QStringList shown = Find<QPlainTextEdit>(w, "MFindings")->toPlainText().split('\n');
    for (const QString& line : c.lines) {
      EXPECT_TRUE(shown.contains(line))
          << line.toStdString() << " is not in\n"
          << Find<QPlainTextEdit>(w, "MFindings")->toPlainText().toStdString();
    }
    ExpectPrintable(true);
  }
}

// Each refused file shows its lines, as the command line prints them, and nothing can be printed
// from it: the buttons are disabled, and a press that reaches them anyway is refused in words.
// A file refused after a good one takes its place.
TEST_F(FilePageTest, ARefusedFileShowsItsLinesAndPrintsNothing) {
  MainWindow& w = Window();
  ASSERT_TRUE(QDir(dir_.path()).mkpath("files/folder"));
  const QString pipe = FilePath("pipe.csv");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const struct {
    QString path;
    QString shown;  // the file's name as the lines and the error box show it
    QStringList lines;
  } cases[] = {
      {Written("club night.csv", kRefused),
       "'club night.csv'",
       {"'club night.csv':2: pair 3 plays against itself",
        "'club night.csv':4: round 1, table 2 is given twice (also on line 3)"}},
      {Written("empty.csv", ""), "empty.csv", {"empty.csv: the file is empty"}},
      {Written("big.csv", QByteArray(1024 * 1024 + 1, '1')),
       "big.csv",
       {"big.csv: the file is larger than 1 MiB, the most a movement file can be"}},
      {FilePath("gone.csv"), "gone.csv", {"gone.csv: cannot read it: No such file or directory"}},
      {FilePath("folder"), "folder", {"folder: cannot read it: Is a directory"}},
      // A pipe with no writer would hold the window: it is refused at once.
      {pipe,
       "pipe.csv",
       {"pipe.csv: cannot read it: it is a pipe, a device or a socket, not a file"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    w.OpenMovement(Fixture("three_quarter_howell_4_tables.csv"));
    ASSERT_TRUE(HasMovement());
    ShowPage(1);
    w.OpenMovement(c.path);
    EXPECT_EQ(Find<QTabWidget>(w, "PageControl1")->currentWidget(), Find<QWidget>(w, "FilePage"));
    EXPECT_FALSE(HasMovement());
    EXPECT_EQ(Find<QLabel>(w, "LFileName")->text(), QFileInfo(c.path).fileName());
    EXPECT_EQ(Find<QPlainTextEdit>(w, "MFindings")->toPlainText().toStdString(),
              c.lines.join('\n').toStdString());
    ExpectPrintable(false);
    EXPECT_FALSE(Find<QPushButton>(w, "BFileSet")->toolTip().isEmpty());

    ErrorBoxReader reader;
    PressEvenIfDisabled({"BFileSet", "BFileGuides", "BPreview", "BPreviewGuides"});
    EXPECT_EQ(reader.seen.count, 4);
    EXPECT_EQ(reader.seen.text.toStdString(),
              (c.shown + " is not a movement that can be printed: the Movement page says why.")
                  .toStdString());
    EXPECT_FALSE(w.Busy());
  }
  EXPECT_FALSE(QFileInfo::exists(Printed()));
}

// A choice of the library that makes no movement: a press is refused in words.
TEST_F(FilePageTest, ALibraryChoiceThatMakesNoMovementRefusesAPressInWords) {
  MainWindow& w = Window();
  ShowPage(2);
  TypeOver(Find<QLineEdit>(w, "EArrowSwitch"), "99");
  ExpectPrintable(false);
  ErrorBoxReader reader;
  PressEvenIfDisabled({"BFileSet"});
  EXPECT_EQ(reader.seen.count, 1);
  EXPECT_EQ(reader.seen.text,
            "The movement chosen cannot be printed: there is no round 99 to switch: the 7 Table "
            "Mitchell has 7 rounds.");
  EXPECT_EQ(reader.seen.title, "Ostrana Printer");
  EXPECT_FALSE(QFileInfo::exists(Printed()));
}

// Opens through Qt's file dialog as a user does: the dialog is checked as it opens (its folder and
// its filters), then, once it is active with the focus in its file-name field, `choose` is typed
// there and confirmed; none cancels it. (The dialog's selectFile() leaves a field that has the
// focus as it was: a choice made that way is lost whenever the dialog is active first.)
class FileDialogTest : public FilePageTest {
 protected:
  struct Seen {
    int dialogs = 0;
    QString folder;
    QStringList filters;
    QString title;
  };

  Seen OpenThroughTheDialog(const QString& choose) {
    Seen seen;
    {
      DialogWatcher<QFileDialog> watcher([&](QFileDialog* dialog) {
        ++seen.dialogs;
        seen.folder = dialog->directory().absolutePath();
        seen.filters = dialog->nameFilters();
        seen.title = dialog->windowTitle();
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        if (choose.isEmpty()) {
          dialog->reject();
          return;
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        ASSERT_TRUE(name->hasFocus());
        name->setText(choose);
        static_cast<QDialog*>(dialog)->accept();  // the dialog's own check of the choice
      });
      QTest::mouseClick(Find<QPushButton>(Window(), "BOpen"), Qt::LeftButton);
      EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    }
    return seen;
  }
};

// The dialog starts in the home folder, then in the folder of the last file opened, also in the
// next run of the program (a new window); a folder that is gone gives the home folder again.
TEST_F(FileDialogTest, OpensTheChosenFileAndStartsInTheLastFolderUsed) {
  ShowPage(2);
  Seen first = OpenThroughTheDialog({});
  EXPECT_EQ(first.dialogs, 1);
  EXPECT_EQ(first.title, "Open Movement");
  EXPECT_EQ(first.folder, QDir(QDir::homePath()).absolutePath());
  EXPECT_EQ(first.filters, QStringList({"Movement files (*.csv)", "All files (*)"}));
  EXPECT_EQ(Find<QLabel>(Window(), "LFileName")->text(), "7 Table Mitchell") << "cancelled";

  ASSERT_TRUE(QDir(dir_.path()).mkpath("files/monday"));
  const QString club = Copied("three_quarter_howell_4_tables.csv", "monday/club.csv");
  EXPECT_EQ(OpenThroughTheDialog(club).dialogs, 1);
  ASSERT_TRUE(HasMovement());
  EXPECT_EQ(Find<QLabel>(Window(), "LFileName")->text(), "club.csv");
  EXPECT_TRUE(Contents(SettingsFile()).contains(QFile::encodeName(FilePath("monday"))))
      << Contents(SettingsFile()).toStdString();

  // The next run.
  window_.reset();
  Open();
  ShowPage(2);
  EXPECT_EQ(Find<QLabel>(Window(), "LFileName")->text(), "7 Table Mitchell")
      << "the file is not read again";
  EXPECT_EQ(OpenThroughTheDialog({}).folder, FilePath("monday"));

  ASSERT_TRUE(QDir(FilePath("monday")).removeRecursively());
  EXPECT_EQ(OpenThroughTheDialog({}).folder, QDir(QDir::homePath()).absolutePath());
}

// A file's cards and guides go to the current printer: one card per table of each section,
// headed with the file's name, and each section's master sheet and guide cards. The jobs print
// the movement as it was read when the file was opened, whatever becomes of the file.
TEST_F(FilePageTest, PrintsTheCardsAndTheGuidesOfTheMovementAsItWasRead) {
  MainWindow& w = Window();
  const QString path = Copied("two_sections.csv", "club.csv");
  w.OpenMovement(path);
  ASSERT_TRUE(HasMovement());
  // The file changes after it was opened: the jobs do not see it.
  Copied("three_quarter_howell_4_tables.csv", "club.csv");

  const testing::SessionOutcome cards = Press(Find<QPushButton>(w, "BFileSet"));
  ASSERT_TRUE(cards.report) << cards.failure.value_or("no end").toStdString();
  EXPECT_EQ(cards.report->what, JobPages::TableCards);
  EXPECT_EQ(cards.report->pages, 19);
  const QStringList pages = testing::PdfPageTexts(Printed());
  ASSERT_EQ(pages.size(), 19);  // 9 tables of section A, 10 of B
  for (int page : {0, 8, 9, 18}) {
    SCOPED_TRACE(page);
    EXPECT_TRUE(pages[page].contains("club")) << pages[page].toStdString();
    EXPECT_TRUE(pages[page].contains(page < 9 ? "Section A" : "Section B"))
        << pages[page].toStdString();
  }
  // Table 1 of section A, round 1: N/S 1 against E/W 1 on boards 1-3 (the file's first row).
  EXPECT_TRUE(Squeezed(pages[0]).contains("1 1 1 1-3")) << pages[0].toStdString();

  const testing::SessionOutcome guides = Press(Find<QPushButton>(w, "BFileGuides"));
  ASSERT_TRUE(guides.report) << guides.failure.value_or("no end").toStdString();
  EXPECT_EQ(guides.report->what, JobPages::Guides);
  const QStringList sheets = testing::PdfPageTexts(Printed());
  ASSERT_EQ(guides.report->pages, sheets.size());
  const QString all = Squeezed(sheets.join('\n'));
  EXPECT_TRUE(Squeezed(sheets[0]).contains("club, Section A")) << sheets[0].toStdString();
  EXPECT_TRUE(all.contains("club, Section B"));
  // E/W pair 1 of section A in round 1: table 1, against N/S 1, boards 1-3.
  EXPECT_TRUE(all.contains("Pair 1 E/W"));
  EXPECT_TRUE(all.contains("1 1 E/W 1 N/S 1-3")) << all.toStdString();
}

// A file in another script and encoding: its findings say how it was read, its cards are headed
// with its name and its sections in their own letters; one named in a script that no installed
// font has is refused by the character, and nothing is printed.
TEST_F(FilePageTest, AFileOfAnyScriptPrintsInItsLettersOrIsRefusedByTheCharacterNoFontHas) {
  MainWindow& w = Window();
  auto* fileSet = Find<QPushButton>(w, "BFileSet");
  // Sections "Ł" and "Ż" in Windows-1250 (0xA3, 0xAF).
  const QByteArray rows = ",1,1,1,2,1-2\n";
  const QByteArray text = "section,round,table,ns_pair,ew_pair,boards\n\xA3" + rows + "\xAF" + rows;
  w.OpenMovement(Written("środa_wieczór.csv", text));
  ASSERT_TRUE(HasMovement());
  EXPECT_EQ(Find<QPlainTextEdit>(w, "MFindings")->toPlainText().section(u'\n', 0, 0),
            "Read as Windows-1250, guessed.");
  const testing::SessionOutcome cards = Press(fileSet);
  ASSERT_TRUE(cards.report) << cards.failure.value_or("no end").toStdString();
  const QStringList pages = testing::PdfPageTexts(Printed());
  ASSERT_EQ(pages.size(), 2);
  for (int page = 0; page < 2; ++page) {
    SCOPED_TRACE(page);
    EXPECT_TRUE(pages[page].contains("środa_wieczór")) << pages[page].toStdString();
    EXPECT_TRUE(pages[page].contains(page == 0 ? "Section Ł" : "Section Ż"))
        << pages[page].toStdString();
  }

  ASSERT_TRUE(QFile::remove(Printed()));
  w.OpenMovement(Written("ชมรม.csv", "round,table,ns_pair,ew_pair,boards\n1,1,1,2,1-2\n"));
  ASSERT_TRUE(HasMovement());
  // ASCII alone reads alike in every encoding: the findings say nothing of it.
  EXPECT_TRUE(Find<QPlainTextEdit>(w, "MFindings")->toPlainText().startsWith("Section A:"))
      << Find<QPlainTextEdit>(w, "MFindings")->toPlainText().toStdString();
  ErrorBoxReader reader;
  const testing::SessionOutcome refused = Press(fileSet);
  EXPECT_FALSE(refused.report);
  EXPECT_EQ(reader.seen.count, 1);
  EXPECT_TRUE(reader.seen.text.contains("no installed font can print U+0E0A"))
      << reader.seen.text.toStdString();
  EXPECT_FALSE(QFile::exists(Printed()));
  // Its preview is refused alike, before a page is drawn: a second box.
  int previews = 0;
  DialogWatcher<QPrintPreviewDialog> watcher([&](QPrintPreviewDialog* dialog) {
    ++previews;
    dialog->reject();
  });
  reader.seen.text.clear();
  const testing::SessionOutcome preview = Press(Find<QPushButton>(w, "BPreview"));
  EXPECT_FALSE(preview.report);
  EXPECT_EQ(reader.seen.count, 2);
  EXPECT_TRUE(reader.seen.text.contains("no installed font can print U+0E0A"))
      << reader.seen.text.toStdString();
  EXPECT_EQ(previews, 0);
}

// The previews show the page in front's set and guides: the file's 19 cards, and as many pages of
// guides as their print gives.
TEST_F(FilePageTest, ThePreviewsShowTheFilesCardsAndGuides) {
  MainWindow& w = Window();
  w.OpenMovement(Fixture("two_sections.csv"));
  ASSERT_TRUE(Press(Find<QPushButton>(w, "BFileGuides")).report);
  const int guidePages = testing::PdfPageCount(Printed());
  ASSERT_GE(guidePages, 4);  // two sheets and their guide cards

  for (const auto& [button, pages] :
       {std::pair{Find<QPushButton>(w, "BPreview"), 19},
        std::pair{Find<QPushButton>(w, "BPreviewGuides"), guidePages}}) {
    SCOPED_TRACE(button->objectName().toStdString());
    int shown = -1;
    {
      DialogWatcher<QPrintPreviewDialog> watcher([&](QPrintPreviewDialog* dialog) {
        shown = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
        dialog->reject();
      });
      QTest::mouseClick(button, Qt::LeftButton);
      EXPECT_TRUE(QTest::qWaitFor(
          [&] { return shown >= 0 && !w.Busy() && QApplication::activeModalWidget() == nullptr; }));
    }
    EXPECT_EQ(shown, pages);
  }
}

// A local file dragged onto the window and dropped opens on the File page, wherever it lands:
// on the window itself, on a label (the drop goes to the window, the first that takes drops), or
// on an edit that takes drops of text of its own. A drag that carries no local file is refused.
TEST_F(FilePageTest, AFileDroppedAnywhereOnTheWindowOpensOnTheFilePage) {
  const QString path = Fixture("three_quarter_howell_4_tables.csv");
  QMimeData file;
  file.setUrls({QUrl::fromLocalFile(path)});
  file.setText(path);

  // Where Qt delivers a drag that lands on `widget`: the first of it and its parents that takes
  // drops.
  const auto target = [](QWidget* widget) {
    while (widget != nullptr && !widget->acceptDrops()) {
      widget = widget->parentWidget();
    }
    return widget;
  };
  // The drag over the target and the drop; whether each was taken.
  const auto drop = [](QWidget* to, const QMimeData& data) {
    const QPoint at = to->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(to, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(to, &move);
    if (!enter.isAccepted()) {
      return false;
    }
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(to, &dropped);
    return dropped.isAccepted();
  };
  const struct {
    const char* name;
    int page;
    std::function<QWidget*(MainWindow&)> on;
    bool edit;  // an edit that takes drops of text
  } cases[] = {
      {"the window", 1, [](MainWindow& m) -> QWidget* { return &m; }, false},
      {"the Mitchell title", 1, [](MainWindow& m) -> QWidget* { return Find<QLabel>(m, "Label2"); },
       false},
      {"the section edit", 1,
       [](MainWindow& m) -> QWidget* { return Find<SectionEdit>(m, "ESec"); }, true},
      {"the rounds field", 0,
       [](MainWindow& m) -> QWidget* { return Find<SpinEdit>(m, "NRnds")->Editor(); }, true},
      {"the Howell page", 0, [](MainWindow& m) -> QWidget* { return Find<QWidget>(m, "Howell"); },
       false},
      {"the findings", 2,
       [](MainWindow& m) -> QWidget* { return Find<QPlainTextEdit>(m, "MFindings")->viewport(); },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window_.reset();
    Open();
    MainWindow& fresh = Window();
    ShowPage(c.page);
    QWidget* on = c.on(fresh);
    QWidget* to = target(on);
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(to == on, c.edit || on == &fresh);
    const auto* edit = qobject_cast<QLineEdit*>(on);
    const QString before = edit != nullptr ? edit->text() : QString();
    EXPECT_TRUE(drop(to, file));
    EXPECT_EQ(Find<QTabWidget>(fresh, "PageControl1")->currentWidget(),
              Find<QWidget>(fresh, "FilePage"));
    ASSERT_TRUE(HasMovement());
    EXPECT_EQ(Find<QLabel>(fresh, "LFileName")->text(), "three_quarter_howell_4_tables.csv");
    if (edit != nullptr) {
      EXPECT_EQ(edit->text(), before) << "the path is not typed into the edit";
    }
  }

  // Text, or an address that is not a local file, is not a movement file.
  QMimeData text;
  text.setText(path);
  QMimeData web;
  web.setUrls({QUrl("https://example.org/club.csv")});
  for (const QMimeData* data : {&text, &web}) {
    window_.reset();
    Open();
    ShowPage(1);
    EXPECT_FALSE(drop(&Window(), *data));
    EXPECT_EQ(Find<QTabWidget>(Window(), "PageControl1")->currentWidget(),
              Find<QWidget>(Window(), "TabSheet2"));
    EXPECT_EQ(Find<QLabel>(Window(), "LFileName")->text(), "7 Table Mitchell");
  }
}

// After each job the status line says what went where, without a box; while a job prints it says
// so, and a failure clears it (the error box tells).
TEST_F(FilePageTest, TheStatusLineSaysWhatWentWhere) {
  MainWindow& w = Window();
  auto* status = Find<QLabel>(w, "LStatus");
  auto* fileSet = Find<QPushButton>(w, "BFileSet");
  auto* fileGuides = Find<QPushButton>(w, "BFileGuides");
  EXPECT_EQ(status->text(), "");
  EXPECT_EQ(status->parentWidget(), &w);
  EXPECT_EQ(status->font().pixelSize(), Scaled(w, 15));
  EXPECT_FALSE(status->font().bold());
  // Under the strip of buttons, above the revision line, full width but for its margins.
  EXPECT_GT(status->y(), Find<QPushButton>(w, "BPSet")->geometry().bottom());
  EXPECT_LT(status->geometry().bottom(), Find<QLabel>(w, "LRev")->y());
  EXPECT_EQ(status->width(), w.width() - Scaled(w, 16));

  w.OpenMovement(Fixture("three_quarter_howell_4_tables.csv"));
  QTest::mouseClick(fileSet, Qt::LeftButton);
  ASSERT_TRUE(w.Busy());
  EXPECT_EQ(status->text(), "Printing the cards\u2026");
  ASSERT_TRUE(testing::WaitForTheEnd(SessionOf(w.Printing())).report);
  EXPECT_EQ(StatusOfAWholePrint(), "4 cards written to cards.pdf");
  EXPECT_EQ(status->toolTip(), status->text() + ": " + Printed());
  QAccessibleInterface* line = QAccessible::queryAccessibleInterface(status);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(QAccessible::Name), "Status");
  EXPECT_EQ(line->text(QAccessible::Description), status->text());

  ASSERT_TRUE(Press(fileGuides).report);
  EXPECT_EQ(StatusOfAWholePrint(), "Guides written to cards.pdf");

  ShowPage(1);
  ClickItem(Find<RadioGroup>(w, "RGNTab"), 0);  // 2 tables: one card of the Mitchell set alone
  ASSERT_TRUE(Press(Find<QPushButton>(w, "BOneCard")).report);
  EXPECT_EQ(status->text(), "1 card written to cards.pdf");

  {
    UsePdfFile(dir_.filePath("missing/cards.pdf"));
    ErrorBoxReader reader;
    EXPECT_FALSE(Press(Find<QPushButton>(w, "Button1")).report);
    EXPECT_EQ(reader.seen.count, 1);
    EXPECT_EQ(status->text(), "");
  }

  ASSERT_TRUE(testing::CupsServer::Installed()) << "cupsd is not installed";
  testing::CupsServer scheduler;
  scheduler.Start();
  scheduler.AddQueue("office");
  clients_.reset();
  clients_.emplace(scheduler.SocketPath());
  PrinterChoice queue;
  queue.printer = "office";
  SessionOf(w.Printing()).Choose(queue);
  ShowPage(2);
  ASSERT_TRUE(Press(fileSet).report);
  EXPECT_EQ(StatusOfAWholePrint(), "4 cards printed on office");
  ASSERT_TRUE(Press(fileGuides).report);
  EXPECT_EQ(StatusOfAWholePrint(), "Guides printed on office");
  ASSERT_TRUE(scheduler.WaitUntilJobsSettle());
  ASSERT_EQ(scheduler.Jobs().size(), 2u);
  EXPECT_EQ(testing::PdfPageCount(scheduler.Jobs()[0].documents.value(0)), 4);
}

// Tab walks the Movement page from the page's tabs: Open Movement, the library's choice (its
// options that do not apply skipped), the text box, the names (Clear Names only with names), the
// evening's fields, Large Print, the print buttons, then
// the strip; the evening's fields, the print buttons and the previews take no stop while there is
// no movement to print, nor Print Changes before the page has printed.
TEST_F(FilePageTest, TabWalksTheFilePageAndSkipsWhatCannotBePressed) {
  MainWindow& w = Window();
  auto* setUp = Find<QPushButton>(w, "BPSet");
  auto* arrowSwitch = Find<QLineEdit>(w, "EArrowSwitch");
  auto* family = Find<QComboBox>(w, "CBFamily");
  auto* findings = Find<QPlainTextEdit>(w, "MFindings");
  ShowPage(2);
  const auto walk = [&] {
    setUp->setFocus(Qt::OtherFocusReason);
    QStringList seen;
    for (int i = 0; i < 30 && (seen.isEmpty() || QApplication::focusWidget() != setUp); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      seen << (focus == Find<QTabWidget>(w, "PageControl1")->tabBar()
                   ? QStringLiteral("PageControl1")
                   : focus->objectName());
    }
    return seen.join(", ").toStdString();
  };
  // A Mitchell of an odd number of tables has no even-table form and no missing pair.
  const char* choice = "PageControl1, BOpen, CBFamily, CBTables, ESections, ELetters, EArrowSwitch";
  arrowSwitch->setText("99");
  EXPECT_EQ(walk(), std::string(choice) +
                        ", MFindings, BOpenNames, MNames, CBLargePrint, CBCardLanguage, BPSet");
  w.OpenMovement(Fixture("three_quarter_howell_4_tables.csv"));
  EXPECT_EQ(walk(), std::string(choice) +
                        ", MFindings, BOpenNames, MNames, EAbsent, EPresent, ETablesChosen, "
                        "EPairsChosen, CBLargePrint, BFileSet, BFileGuides, CBCardLanguage, "
                        "BPreviewGuides, BPreview, BPSet");
  // A Howell has no arrow-switch; a Mitchell of 8 tables has its two even-table forms.
  arrowSwitch->clear();
  family->setCurrentText("Howell");
  EXPECT_EQ(walk(),
            "PageControl1, BOpen, CBFamily, CBTables, ESections, ELetters, MFindings, BOpenNames, "
            "MNames, EAbsent, EPresent, ETablesChosen, EPairsChosen, CBLargePrint, BFileSet, "
            "BFileGuides, CBCardLanguage, BPreviewGuides, BPreview, BPSet");
  family->setCurrentText("Mitchell");
  Find<QComboBox>(w, "CBTables")->setCurrentText("8");
  EXPECT_EQ(walk(),
            "PageControl1, BOpen, CBFamily, CBTables, ESections, ELetters, CBEven, EArrowSwitch, "
            "MFindings, BOpenNames, MNames, EAbsent, EPresent, ETablesChosen, EPairsChosen, "
            "CBLargePrint, BFileSet, BFileGuides, CBCardLanguage, BPreviewGuides, BPreview, BPSet");
  // Tab leaves the text box rather than being typed into it.
  findings->setFocus(Qt::TabFocusReason);
  QTest::keyClick(findings, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>(w, "BOpenNames"));
  auto* namesBox = Find<QPlainTextEdit>(w, "MNames");
  namesBox->setFocus(Qt::TabFocusReason);
  QTest::keyClick(namesBox, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(w, "EAbsent"));
}

// --- Long drawings: a movement at the bounds' size -------------------------------------------

// The 60-table, 60-round file open on the File page: its guides take more than a hundred pages,
// drawn off the window's thread while the strip shows how far they have come.
class LongDrawingTest : public FilePageTest {
 protected:
  void SetUp() override {
    FilePageTest::SetUp();
    if (HasFatalFailure()) {
      return;
    }
    Window().OpenMovement(Written("sixty.csv", testing::SixtyBySixty()));
    ASSERT_TRUE(HasMovement());
    ASSERT_EQ(Find<QTabWidget>(Window(), "PageControl1")->currentWidget(),
              Find<QWidget>(Window(), "FilePage"));
  }

  // The status line whole, as assistive technology reads it (the label may show it shortened).
  QString Status() { return Find<QLabel>(Window(), "LStatus")->accessibleDescription(); }

  // How many pages the status line says are drawn; -1 while it says none.
  int PagesDrawn() {
    static const QRegularExpression drawn(QStringLiteral(": (\\d+) pages? drawn\u2026$"));
    const QRegularExpressionMatch match = drawn.match(Status());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
  }

  // Waits until the status line says more than `pages` pages are drawn, the press still under
  // way: whether it did.
  bool WaitForMoreThan(int pages) {
    return QTest::qWaitFor([&] { return PagesDrawn() > pages; }, 60000) && Window().Busy();
  }
};

// What a long press draws, and what its Cancel says.
struct LongPress {
  const char* name;
  const char* button;     // its object name
  const char* drawing;    // the status line's words while it draws
  const char* cancelled;  // and once it is cancelled
};

void PrintTo(const LongPress& press, std::ostream* os) {
  *os << press.name;
}

class LongPressTest : public LongDrawingTest, public ::testing::WithParamInterface<LongPress> {};

// While the pages are drawn the window answers: its timers fire, another page's control changes
// and its label follows, and the status line counts the pages drawn beside a busy bar and
// "Cancel". Cancel stops the press: its words in the status line, no preview shown, no file
// written, the strip as it was. The same press afterwards runs to its end.
TEST_P(LongPressTest, TheWindowAnswersWhileItDrawsAndCancelStopsThePress) {
  MainWindow& w = Window();
  auto* progress = Find<QProgressBar>(w, "PProgress");
  auto* cancel = Find<QPushButton>(w, "BCancel");
  auto* previewGuides = Find<QPushButton>(w, "BPreviewGuides");
  QPushButton* button = Find<QPushButton>(w, GetParam().button);
  const QString drawing = QString::fromUtf8(GetParam().drawing);
  ErrorBoxReader errors;
  int previews = 0;
  int previewPages = -1;
  DialogWatcher<QPrintPreviewDialog> watcher([&](QPrintPreviewDialog* dialog) {
    ++previews;
    previewPages = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
    dialog->reject();
  });
  EXPECT_FALSE(progress->isVisible());
  EXPECT_FALSE(cancel->isVisible());

  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(w.Busy()) << "the press ended inside the click";
  EXPECT_EQ(Status(), drawing + "\u2026");
  EXPECT_TRUE(progress->isVisible());
  EXPECT_TRUE(cancel->isVisible());
  EXPECT_TRUE(cancel->isEnabled());
  EXPECT_EQ(cancel->text(), "Cancel");
  EXPECT_FALSE(progress->geometry().intersects(previewGuides->geometry()));
  EXPECT_FALSE(cancel->geometry().intersects(previewGuides->geometry()));

  int ticksWhileBusy = 0;
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, [&] { ticksWhileBusy += w.Busy() ? 1 : 0; });
  ticks.start(10);
  ASSERT_TRUE(WaitForMoreThan(0)) << Status().toStdString();
  const int first = PagesDrawn();
  EXPECT_TRUE(Status().startsWith(drawing + ": ")) << Status().toStdString();
  ShowPage(Find<QTabWidget>(w, "PageControl1")->indexOf(Find<QWidget>(w, "TabSheet2")));
  ClickItem(Find<RadioGroup>(w, "RGNTab"), 14);
  EXPECT_EQ(Find<QLabel>(w, "LNCards")->text(), "18 Cards");
  ASSERT_TRUE(WaitForMoreThan(first)) << "the count did not move on from " << first;
  EXPECT_GT(ticksWhileBusy, 0);
  ASSERT_TRUE(w.Busy());

  QTest::mouseClick(cancel, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Busy(); }, 30000));
  EXPECT_EQ(Status(), GetParam().cancelled);
  EXPECT_EQ(previews, 0);
  EXPECT_FALSE(QFileInfo::exists(Printed()));
  EXPECT_FALSE(progress->isVisible());
  EXPECT_FALSE(cancel->isVisible());
  EXPECT_EQ(errors.seen.count, 0) << errors.seen.text.toStdString();

  // The press again, on the File page, to its end: more than a hundred pages.
  ShowPage(Find<QTabWidget>(w, "PageControl1")->indexOf(Find<QWidget>(w, "FilePage")));
  if (button == previewGuides) {
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return previews == 1 && !w.Busy() && QApplication::activeModalWidget() == nullptr; },
        120000));
    EXPECT_GT(previewPages, 100);
    // The preview showed every page the guides print.
    ASSERT_TRUE(Press(Find<QPushButton>(w, "BFileGuides")).report);
    EXPECT_EQ(testing::PdfPageCount(Printed()), previewPages);
  } else {
    const testing::SessionOutcome again = Press(button);
    ASSERT_TRUE(again.report) << again.failure.value_or("no end").toStdString();
    EXPECT_EQ(previews, 0);
    EXPECT_GT(testing::PdfPageCount(Printed()), 100);
  }
  EXPECT_EQ(errors.seen.count, 0) << errors.seen.text.toStdString();
  EXPECT_FALSE(progress->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Presses, LongPressTest,
    ::testing::Values(LongPress{"PreviewGuides", "BPreviewGuides",
                                "Drawing the preview of the guides", "Preview cancelled"},
                      LongPress{"PrintGuides", "BFileGuides", "Printing the guides",
                                "Printing cancelled: nothing was printed"}),
    [](const ::testing::TestParamInfo<LongPress>& c) { return std::string(c.param.name); });

// A close while the guides' preview is drawn stops the drawing: the window and its session are
// gone within a second (drawing them all takes several), and no preview is shown.
TEST_F(LongDrawingTest, ClosingTheWindowWhileThePreviewIsDrawnStopsTheDrawing) {
  MainWindow& w = Window();
  int previews = 0;
  DialogWatcher<QPrintPreviewDialog> watcher([&](QPrintPreviewDialog* dialog) {
    ++previews;
    dialog->reject();
  });
  QTest::mouseClick(Find<QPushButton>(w, "BPreviewGuides"), Qt::LeftButton);
  ASSERT_TRUE(w.Busy());
  ASSERT_TRUE(WaitForMoreThan(0)) << Status().toStdString();
  QElapsedTimer closed;
  closed.start();
  ASSERT_TRUE(w.close());
  window_.reset();
  EXPECT_LT(Elapsed(closed), std::chrono::seconds(1));
  QCoreApplication::processEvents();
  EXPECT_EQ(previews, 0);
}

}  // namespace
}  // namespace ostrana
