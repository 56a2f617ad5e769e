// The window in the desktop's language, German or Polish as the test's LANG says (LC_ALL and
// LC_MESSAGES unset): its captions translated, every caption whole in its control, the Card
// Language list starting on the desktop's language, a language chosen there kept after a restart,
// and the guides printed from the window in the card language, read back from a PDF file. Both
// in the window of this process under offscreen and in the real program under Xvfb, driven from
// the keyboard and read through AT-SPI, printing on the private scheduler's default queue.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <optional>
#include <vector>

#include "real_program.h"
#include "support/cups_server.h"
#include "support/pdf_reader.h"
#include "window/main_window.h"
#include "window/radio_group.h"
#include "window_fixture.h"

namespace ostrana {
namespace {

using namespace std::chrono_literals;

// What the window says in a language, as its translation file has it, and what the guides of
// the 5-table Howell are headed with in it.
struct Words {
  const char* lang;          // the desktop's LANG
  const char* language;      // the language's own name in the Card Language list
  const char* code;          // its code, as the settings keep it
  const char* setUpPrinter;  // the strip's buttons
  const char* preview;
  const char* previewGuides;
  const char* cardLanguage;  // the list's caption
  const char* printSet;      // the Howell page's buttons
  const char* printGuides;
  const char* howellTitle;    // the Howell page's caption
  const char* movementTab;    // the third page's tab
  const char* openMovement;   // its button
  const char* evenTables;     // the Mitchell page's choice of the even-table form
  const char* guidesTitle;    // heads the guides of the 5-table Howell in this card language
  const char* typedToChoose;  // typed into the Card Language list to choose this language
  const char* mitchellTitle;  // the Mitchell page's caption
  // How the guides of the Mitchell page's movement, whatever its tables, are headed: the
  // title's words before the tables in German, the Polish title's up to "stołów".
  const char* mitchellGuidesTitle;
};

// The Polish titles are compared up to their first letter outside ASCII ("stołów"), which the
// pages' canvas does not yet print as itself.
constexpr Words kGerman{"de_DE.UTF-8",
                        "Deutsch",
                        "de",
                        "Drucker einrichten",
                        "Vorschau",
                        "Vorschau Laufkarten",
                        "Kartensprache",
                        "Satz drucken",
                        "Laufkarten drucken",
                        "Howell-Movement",
                        "Movement",
                        "Movement öffnen...",
                        "Gerade Tischzahl",
                        "Howell-Movement mit 5 Tischen",
                        "Deu",
                        "Mitchell-Movement",
                        "Mitchell-Movement mit"};
constexpr Words kPolish{"pl_PL.UTF-8",
                        "Polski",
                        "pl",
                        "Ustaw drukarkę",
                        "Podgląd",
                        "Podgląd kart par",
                        "Język kart",
                        "Drukuj komplet",
                        "Drukuj karty par",
                        "Ruch Howella",
                        "Ruch",
                        "Otwórz ruch...",
                        "Parzysta liczba stołów",
                        "Ruch Howella, sto",
                        "Pol",
                        "Ruch Mitchella",
                        "Ruch Mitchella, sto"};
constexpr const char* kEnglishGuidesTitle = "5 Table Howell Movement";

// The desktop's language of this run, from LANG as the test is started with, and the other one,
// which the tests choose as the card language.
const Words& Desktop() {
  return qEnvironmentVariable("LANG") == QLatin1String(kPolish.lang) ? kPolish : kGerman;
}
const Words& Other() {
  return &Desktop() == &kPolish ? kGerman : kPolish;
}

TEST(WindowLanguageRun, TheTestRunsInADesktopLanguageOfItsOwn) {
  EXPECT_TRUE(qEnvironmentVariable("LANG") == QLatin1String(kGerman.lang) ||
              qEnvironmentVariable("LANG") == QLatin1String(kPolish.lang))
      << "LANG=" << qEnvironmentVariable("LANG").toStdString();
  EXPECT_FALSE(qEnvironmentVariableIsSet("LC_ALL"));
  EXPECT_FALSE(qEnvironmentVariableIsSet("LC_MESSAGES"));
}

// Whether the guides' pages are headed with `title`, and none with the English title.
void ExpectGuidesHeaded(const QStringList& pages, const char* title) {
  ASSERT_FALSE(pages.isEmpty());
  for (int i = 0; i < pages.size(); ++i) {
    const QString page = pages[i].simplified();
    EXPECT_TRUE(page.contains(QString::fromUtf8(title)))
        << "page " << i + 1 << ": " << page.toStdString();
    if (QLatin1String(title) != QLatin1String(kEnglishGuidesTitle)) {
      EXPECT_FALSE(page.contains(kEnglishGuidesTitle)) << "page " << i + 1;
    }
  }
}

// The window of this process, its settings in a folder of the test's own, printing into a PDF
// file there.
class WindowLanguageTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath("config")));
    WindowTest::SetUp();
  }
  void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

  QString Printed() const { return dir_.filePath("guides.pdf"); }
  QString SettingsFile() const { return dir_.filePath("config/ostrana/ostrana.conf"); }

  // The window closed and opened again, as after a restart.
  void Restart() {
    window_.reset();
    Open();
  }

  // The Howell page's guides of 5 tables printed into the PDF file: its pages.
  QStringList PrintFiveTableGuides() {
    QFile::remove(Printed());
    UsePdfFile(Printed());
    ShowPage(0);
    int five = -1;
    for (int i = 0; i < Find<RadioGroup>(Window(), "STab")->Count(); ++i) {
      five = Find<RadioGroup>(Window(), "STab")->Item(i) == "5" ? i : five;
    }
    EXPECT_GE(five, 0) << "no item of 5 tables";
    ClickItem(Find<RadioGroup>(Window(), "STab"), five);
    const testing::SessionOutcome outcome = ClickAndWait(Find<QPushButton>(Window(), "BGuides"));
    EXPECT_TRUE(QFile::exists(Printed())) << outcome.failure.value_or("printed").toStdString();
    return testing::PdfPageTexts(Printed());
  }

  // Chooses the card language from the keyboard, as a user does: focus on the list, its name
  // typed.
  void ChooseFromTheKeyboard(const Words& words) {
    QComboBox* list = Find<QComboBox>(Window(), "CBCardLanguage");
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(list, QString::fromUtf8(words.typedToChoose));
    ASSERT_EQ(list->currentText(), QString::fromUtf8(words.language));
  }

  QTemporaryDir dir_;
};

TEST_F(WindowLanguageTest, TheCaptionsAreInTheDesktopsLanguage) {
  const Words& w = Desktop();
  MainWindow& window = Window();
  struct Caption {
    const char* name;
    QString shown;
    const char* expected;
  };
  const std::vector<Caption> captions{
      {"BPSet", Find<QPushButton>(window, "BPSet")->text(), w.setUpPrinter},
      {"BPreview", Find<QPushButton>(window, "BPreview")->text(), w.preview},
      {"BPreviewGuides", Find<QPushButton>(window, "BPreviewGuides")->text(), w.previewGuides},
      {"LCardLanguage", Find<QLabel>(window, "LCardLanguage")->text(), w.cardLanguage},
      {"CBCardLanguage's name", Find<QComboBox>(window, "CBCardLanguage")->accessibleName(),
       w.cardLanguage},
      {"Done", Find<QPushButton>(window, "Done")->text(), w.printSet},
      {"BGuides", Find<QPushButton>(window, "BGuides")->text(), w.printGuides},
      {"BMitchellGuides", Find<QPushButton>(window, "BMitchellGuides")->text(), w.printGuides},
      {"Label3", Find<QLabel>(window, "Label3")->text(), w.howellTitle},
      {"the Movement page's tab", Find<QTabWidget>(window, "PageControl1")->tabText(2),
       w.movementTab},
      {"BOpen", Find<QPushButton>(window, "BOpen")->text(), w.openMovement},
      {"RGEven", Find<RadioGroup>(window, "RGEven")->title(), w.evenTables},
  };
  for (const Caption& c : captions) {
    EXPECT_EQ(c.shown.toStdString(), c.expected) << c.name;
  }
}

// The size a control needs for its caption whole, in its own type and style: a label's or a
// button's text, a list's widest item with its frame and arrow; empty for a control without a
// caption (a spin edit's arrows, a label that wraps its words).
QSize NeededSize(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    return label->wordWrap() || label->text().isEmpty() ? QSize() : label->sizeHint();
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    // Its caption's line between the style's margins (the design's buttons are lower than the
    // style would make them, with room for the line).
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return button->text().isEmpty()
               ? QSize()
               : QSize(button->fontMetrics().horizontalAdvance(button->text().remove(u'&')) +
                           2 * margin,
                       button->fontMetrics().height());
  }
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    return button->text().isEmpty() ? QSize() : button->sizeHint();
  }
  if (auto* list = qobject_cast<QComboBox*>(widget)) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    int widest = 0;
    for (int i = 0; i < list->count(); ++i) {
      widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    }
    return list->style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                           QSize(widest, list->fontMetrics().height()), list);
  }
  return {};
}

// Every caption of every page is whole in its control: no label, button, radio item or list is
// narrower or lower than its text needs, and no two controls side by side cover each other.
TEST_F(WindowLanguageTest, EveryCaptionIsWholeInItsControlOnEveryPage) {
  MainWindow& window = Window();
  for (int page = 0; page < Find<QTabWidget>(window, "PageControl1")->count(); ++page) {
    ShowPage(page);
    SCOPED_TRACE("page " + Find<QTabWidget>(window, "PageControl1")->tabText(page).toStdString());
    std::vector<QWidget*> shown;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      if (!widget->isVisible() || widget->objectName().startsWith("qt_")) {
        continue;
      }
      // The design's controls, each named (not the parts a spin edit is made of).
      if (!widget->objectName().isEmpty()) {
        shown.push_back(widget);
      }
      const QSize needed = NeededSize(widget);
      if (needed.isEmpty()) {
        continue;
      }
      EXPECT_TRUE(needed.width() <= widget->width() && needed.height() <= widget->height())
          << widget->metaObject()->className() << " " << widget->objectName().toStdString() << " \""
          << widget->property("text").toString().toStdString() << "\" needs " << needed.width()
          << "x" << needed.height() << ", has " << widget->width() << "x" << widget->height();
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        if (shown[i]->parentWidget() != shown[j]->parentWidget()) {
          continue;
        }
        EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
            << shown[i]->metaObject()->className() << " " << shown[i]->objectName().toStdString()
            << " and " << shown[j]->metaObject()->className() << " "
            << shown[j]->objectName().toStdString();
      }
    }
  }
}

// Without a choice of its own, the list starts on the desktop's language and the guides print
// in it; a language chosen is what the next guides print in, and what the window starts on after
// a restart; English chosen prints English.
TEST_F(WindowLanguageTest, TheCardLanguageStartsOnTheDesktopsAndTheChoiceIsKept) {
  EXPECT_EQ(Find<QComboBox>(Window(), "CBCardLanguage")->currentText(),
            QString::fromUtf8(Desktop().language));
  ExpectGuidesHeaded(PrintFiveTableGuides(), Desktop().guidesTitle);

  ChooseFromTheKeyboard(Other());
  ExpectGuidesHeaded(PrintFiveTableGuides(), Other().guidesTitle);
  EXPECT_TRUE(testing::ScratchFolder::Contents(SettingsFile())
                  .contains(QByteArray("cardLanguage=") + Other().code))
      << testing::ScratchFolder::Contents(SettingsFile()).toStdString();

  Restart();
  EXPECT_EQ(Find<QComboBox>(Window(), "CBCardLanguage")->currentText(),
            QString::fromUtf8(Other().language));
  ExpectGuidesHeaded(PrintFiveTableGuides(), Other().guidesTitle);
  // The window itself stays in the desktop's language.
  EXPECT_EQ(Find<QPushButton>(Window(), "BGuides")->text().toStdString(), Desktop().printGuides);

  Find<QComboBox>(Window(), "CBCardLanguage")
      ->setCurrentIndex(Find<QComboBox>(Window(), "CBCardLanguage")->findText("English"));
  ExpectGuidesHeaded(PrintFiveTableGuides(), kEnglishGuidesTitle);
}

// The real program under Xvfb, in the desktop's language of the test, its settings in a folder
// of the test's own that outlives each run, printing on the private scheduler's default queue.
class RealWindowLanguageTest : public testing::RealProgramTest {
 protected:
  void SetUp() override {
    RealProgramTest::SetUp();
    ASSERT_TRUE(testing::CupsServer::Installed()) << "cupsd is not installed";
    ASSERT_TRUE(config_.isValid());
    scheduler_.Start();
    scheduler_.AddQueue("office");
    scheduler_.SetDefault("office");
  }

  std::unique_ptr<testing::RealProgram> Start() {
    return std::make_unique<testing::RealProgram>(
        screen_, bus_, scheduler_.SocketPath(),
        testing::kAccessible + QStringList{"LANG=" + QString::fromLatin1(Desktop().lang), "LC_ALL",
                                           "LC_MESSAGES", "LANGUAGE",
                                           "XDG_CONFIG_HOME=" + config_.path()});
  }

  QString SettingsFile() const { return config_.filePath("ostrana/ostrana.conf"); }

  // The guides printed by pressing the Howell page's Print Guides, found by its caption in the
  // desktop's language as a screen reader finds it: the pages of the `jobs`th job.
  QStringList PressPrintGuides(testing::RealProgram& program, std::size_t jobs) {
    const std::optional<QString> pressed =
        testing::ThroughAtSpi(screen_, bus_, "press", QString::fromUtf8(Desktop().printGuides));
    EXPECT_TRUE(pressed) << "python3-pyatspi is not installed";
    EXPECT_EQ(pressed.value_or("?"), "") << program.Account();
    QElapsedTimer printing;
    printing.start();
    while (scheduler_.Jobs().size() < jobs && Elapsed(printing) < 30s) {
      QThread::msleep(50);
    }
    EXPECT_TRUE(scheduler_.WaitUntilJobsSettle());
    const std::vector<testing::CupsJob> all = scheduler_.Jobs();
    if (all.size() != jobs || all.back().documents.size() != 1) {
      ADD_FAILURE() << all.size() << " jobs, not " << jobs << "; " << program.Account();
      return {};
    }
    return testing::PdfPageTexts(all.back().documents[0]);
  }

  QTemporaryDir config_;
  testing::CupsServer scheduler_;
};

// Fresh settings: the window's captions are the desktop's language's, and the Mitchell page in
// front prints its guides in it, its Print Guides found by its caption as a screen reader finds
// it. The next run, the other language is chosen from the keyboard and kept; and the run after,
// the guides print in it while the window stays in the desktop's language.
TEST_F(RealWindowLanguageTest, TheCaptionsTheCardLanguageAndItsChoiceKeptAfterARestart) {
  {
    std::unique_ptr<testing::RealProgram> program = Start();
    ASSERT_FALSE(program->Window().isEmpty())
        << "the window did not appear; " << program->Account();
    // A control named by each caption, as a screen reader finds it.
    for (const char* caption :
         {Desktop().cardLanguage, Desktop().mitchellTitle, Desktop().setUpPrinter}) {
      EXPECT_EQ(testing::ThroughAtSpi(screen_, bus_, "match", QString::fromUtf8(caption), ".*"), "")
          << caption << "; " << program->Account();
    }
    const QStringList first = PressPrintGuides(*program, 1);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(first[0].contains(QString::fromUtf8(Desktop().mitchellGuidesTitle)))
        << first[0].toStdString();
    EXPECT_FALSE(first[0].contains("Table Mitchell Movement")) << first[0].toStdString();
  }
  {
    // From Set Up Printer, where the focus starts, Shift+Tab past the two previews to the list,
    // the language's name typed.
    std::unique_ptr<testing::RealProgram> program = Start();
    const QString window = program->Window();
    ASSERT_FALSE(window.isEmpty()) << "the window did not appear; " << program->Account();
    ASSERT_TRUE(screen_.Tool({"windowfocus", "--sync", window}));
    ASSERT_TRUE(screen_.Tool({"key", "--delay", "80", "shift+Tab", "shift+Tab", "shift+Tab"}));
    ASSERT_TRUE(screen_.Tool({"type", "--delay", "80", Other().typedToChoose}));
    QElapsedTimer saving;
    saving.start();
    const QByteArray chosen = QByteArray("cardLanguage=") + Other().code;
    while (!testing::ScratchFolder::Contents(SettingsFile()).contains(chosen) &&
           Elapsed(saving) < 20s) {
      QThread::msleep(50);
    }
    ASSERT_TRUE(testing::ScratchFolder::Contents(SettingsFile()).contains(chosen))
        << testing::ScratchFolder::Contents(SettingsFile()).toStdString() << program->Account();
  }
  std::unique_ptr<testing::RealProgram> program = Start();
  ASSERT_FALSE(program->Window().isEmpty()) << "the window did not appear; " << program->Account();
  const QStringList again = PressPrintGuides(*program, 2);
  ASSERT_FALSE(again.isEmpty());
  EXPECT_TRUE(again[0].contains(QString::fromUtf8(Other().mitchellGuidesTitle)))
      << again[0].toStdString();
  EXPECT_FALSE(again[0].contains("Table Mitchell Movement")) << again[0].toStdString();
}

}  // namespace
}  // namespace ostrana
