#include "window/main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/error_text.h"
#include "common/movement_input.h"
#include "common/movement_title.h"
#include "common/shown_text.h"
#include "movements/howell_movement.h"
#include "movements/mitchell_movement.h"
#include "movements/movement_check.h"
#include "movements/movement_tables.h"
#include "movements/words.h"
#include "ostrana/program.h"
#include "printing/languages.h"
#include "window/application.h"
#include "window/movement_page.h"
#include "window/radio_group.h"
#include "window/section_edit.h"
#include "window/spin_edit.h"

namespace ostrana {

namespace {

constexpr double kDesignDpi = 120.0;
const QColor kWindowColour(205, 196, 253);  // 16630989 as a Windows colour: pale lavender

// The window's design, in design pixels: the page control's height, and the client area's. The
// pages are tall enough for the Mitchell page's row of guides under its cards' controls, and for
// the File page's text box; the strip below them keeps its place under them.
constexpr int kPagesHeight = 400;
constexpr int kWindowWidth = 725;
constexpr int kWindowHeight = 486;
constexpr int kStripTop = kPagesHeight + 20;  // the previews and the setup button
constexpr int kStatusTop = kStripTop + 30;    // the status line, above the revision line

// The key of the folder of the last movement file opened.
constexpr const char* kMovementFolderKey = "movementFolder";
// The keys of the folder of the last names file opened, and of the Movement page's large print.
constexpr const char* kNamesFolderKey = "namesFolder";
constexpr const char* kLargePrintKey = "largePrint";

// The folder of the user's settings, by the XDG rules: $XDG_CONFIG_HOME when it is an absolute
// path (a relative one is ignored), else $HOME/.config; none without a home, and then nothing is
// written anywhere.
std::optional<QString> SettingsFolder() {
  const QString base = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
  if (!base.isEmpty() && QDir::isAbsolutePath(base)) {
    return base;
  }
  const QString home = QFile::decodeName(qgetenv("HOME"));
  if (home.isEmpty() || !QDir::isAbsolutePath(home)) {
    return std::nullopt;
  }
  return home + QStringLiteral("/.config");
}

// Where the window's settings are kept in that folder.
std::optional<QString> SettingsFile() {
  const std::optional<QString> base = SettingsFolder();
  if (!base) {
    return std::nullopt;
  }
  return QDir(*base).filePath(QString::fromLatin1(kSettingsOrganisation) + u'/' +
                              QString::fromLatin1(kSettingsApplication) + QStringLiteral(".conf"));
}

// Qt's own dialogs keep settings of theirs (the file dialog its last folders) where Qt finds the
// user's settings, which follows a relative XDG_CONFIG_HOME and, without a home, is the root's
// .config. They go to the same folder as the window's instead; without one, under /dev/null,
// which is no folder: nothing is read or written.
void KeepQtSettingsInTheSettingsFolder() {
  const QString folder = SettingsFolder().value_or(QStringLiteral("/dev/null"));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

// The window's settings; none where they are not kept.
std::unique_ptr<QSettings> WindowSettings() {
  const std::optional<QString> file = SettingsFile();
  if (!file) {
    return nullptr;
  }
  return std::make_unique<QSettings>(*file, QSettings::IniFormat);
}

// What the status line says at the start where the settings are not kept.
constexpr const char* kSettingsNotKept = QT_TRANSLATE_NOOP(
    "ostrana::MainWindow",
    "Settings are not kept: neither HOME nor XDG_CONFIG_HOME names a folder for them");

// The key of the card language, by its code.
constexpr const char* kCardLanguageKey = "cardLanguage";

// The Howell page's items are its Howells by pairs, from the fewest.
int PairsOfItem(int item) {
  return kMinHowellPairs + item;
}

// The Mitchell page's items, in their order on the page: down its six columns.
constexpr std::array<int, 17> kMitchellItemTables{2, 8,  14, 3, 9,  15, 4, 10, 16,
                                                  5, 11, 17, 6, 12, 18, 7, 13};

int TablesOfItem(int item) {
  return kMitchellItemTables.at(static_cast<std::size_t>(item));
}

// The settings the window opens with: the Howell of 2 tables with the rounds and boards it offers,
// and 3 Mitchell tables for section "A".
constexpr int kStartHowellItem = 0;
constexpr int kStartMitchellItem = 3;
constexpr const char* kStartSectionText = "A";

// A refusal in the words the error box shows: the handler ends with it, and nothing is printed.
[[noreturn]] void Refuse(const QString& words) {
  throw std::runtime_error(words.toStdString());
}

// A refusal worded for both front ends, which the command line prints after its name: here it
// begins the error box, so its first letter is a capital.
[[noreturn]] void RefuseWith(const std::string& refusal) {
  QString words = QString::fromStdString(refusal);
  if (!words.isEmpty()) {
    words[0] = words[0].toUpper();
  }
  Refuse(words);
}

// A tab bar whose tabs all have one width: the design's, or the widest caption's where the style
// needs more, so that no caption is cut.
class FixedWidthTabBar : public QTabBar {
 public:
  FixedWidthTabBar(int tabWidth, QWidget* parent) : QTabBar(parent), tabWidth_(tabWidth) {
    setElideMode(Qt::ElideNone);
  }

 protected:
  QSize tabSizeHint(int index) const override {
    QSize size = QTabBar::tabSizeHint(index);
    int width = tabWidth_;
    for (int i = 0; i < count(); ++i) {
      width = std::max(width, QTabBar::tabSizeHint(i).width());
    }
    size.setWidth(width);
    return size;
  }
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

 private:
  int tabWidth_;
};

class PageControl : public QTabWidget {
 public:
  PageControl(int tabWidth, QWidget* parent) : QTabWidget(parent) {
    setTabBar(new FixedWidthTabBar(tabWidth, this));
  }
};

QPushButton* MakeButton(const QString& caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QLabel* MakeLabel(const QString& caption, const char* name, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setFocusPolicy(Qt::NoFocus);
  return label;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

// A press on a button takes the focus first, so that a spin edit being edited is clamped before
// the button's handler runs, however the button was pressed.
void TakeFocus(QWidget* button) {
  if (!button->hasFocus()) {
    button->setFocus(Qt::OtherFocusReason);
  }
}

// Assistive technology is told that the main window is an application window (a frame, named by
// its caption), as Qt tells it of its own main windows and dialogs, rather than an anonymous pane.
QAccessibleInterface* MainWindowAccessibleFactory(const QString&, QObject* object) {
  if (auto* window = qobject_cast<MainWindow*>(object); window != nullptr && window->isWindow()) {
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  Build();
  KeepQtSettingsInTheSettingsFolder();
  if (!SettingsFile()) {
    SetStatus(QCoreApplication::translate("ostrana::MainWindow", kSettingsNotKept));
  }
}

void MainWindow::Build() {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(MainWindowAccessibleFactory);
    return true;
  }();
  (void)factoryInstalled;
  const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  scale_ = shown != nullptr ? shown->logicalDotsPerInch() / kDesignDpi : 1.0;
  BuildWindow();
  FormCreate();
  FitCaptions();
}

MainWindow::~MainWindow() {
  // Destroying the children moves the focus, and a spin edit left holding a value outside its
  // bounds is clamped then: its handlers must not run on a window half destroyed.
  for (QObject* child : findChildren<QObject*>()) {
    child->disconnect(this);
  }
}

int MainWindow::Scaled(int designPixels) const {
  return qRound(designPixels * scale_);
}

QFont MainWindow::DesignFont(const QString& face, int pixels, bool bold) const {
  QFont font(face);
  font.setPixelSize(std::max(1, Scaled(pixels)));
  font.setBold(bold);
  return font;
}

void MainWindow::Place(QWidget* widget, int left, int top, int width, int height) const {
  widget->setGeometry(Scaled(left), Scaled(top), Scaled(width), Scaled(height));
}

namespace {

// The smallest type, in design pixels, that a caption is set in to fit its control.
constexpr int kSmallestCaptionPixels = 11;

// The width a control needs for its caption whole, in its own type: a label's or a button's
// text, a list's widest item with its frame and arrow, a group's title; 0 for a control with no
// caption of its own.
int CaptionWidth(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    return label->wordWrap() || label->text().isEmpty() ? 0 : label->sizeHint().width();
  }
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
    // The caption between the button's margins; the design's buttons are lower than the style's
    // own, and their captions fit them.
    return button->text().isEmpty()
               ? 0
               : button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&')) +
                     2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    return button->text().isEmpty() ? 0 : button->sizeHint().width();
  }
  if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
    int widest = 0;
    for (int i = 0; i < list->count(); ++i) {
      widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    }
    QStyleOptionComboBox option;
    option.initFrom(list);
    return list->style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option,
                           QSize(widest, list->fontMetrics().height()), list)
        .width();
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
    return group->title().isEmpty() ? 0 : group->QGroupBox::minimumSizeHint().width();
  }
  return 0;
}

// The control's type one pixel smaller, where it is above `smallest`: whether it was.
bool SetSmaller(QWidget* widget, int smallest) {
  QFont font = widget->font();
  if (font.pixelSize() <= smallest) {
    return false;
  }
  font.setPixelSize(font.pixelSize() - 1);
  widget->setFont(font);
  return true;
}

}  // namespace

// Labels size themselves to their caption, never smaller than their design size, so that a
// caption longer than the design's (or a wider face) is never clipped; one that would then cover
// the control beside it (a translation's, mostly) is set in smaller type instead, down to the
// smallest a caption takes.
void MainWindow::PlaceLabel(QLabel* label, int left, int top, int width, int height) const {
  label->setProperty("designSize", QSize(Scaled(width), Scaled(height)));
  label->setProperty("designFont", label->font());
  label->move(Scaled(left), Scaled(top));
  FitLabel(label);
}

void MainWindow::FitLabel(QLabel* label) const {
  const QSize design = label->property("designSize").toSize();
  label->setFont(label->property("designFont").value<QFont>());
  const auto coversAnother = [label] {
    const QList<QWidget*> beside =
        label->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(beside.begin(), beside.end(), [label](const QWidget* other) {
      return other != label && !other->isHidden() &&
             other->geometry().intersects(label->geometry());
    });
  };
  do {
    const QSize hint = label->sizeHint();
    label->resize(std::max(design.width(), hint.width()), std::max(design.height(), hint.height()));
  } while (coversAnother() && SetSmaller(label, Scaled(kSmallestCaptionPixels)));
}

// Every caption of the window whole in its control: a button's, a list's or a group's caption
// wider than its control (a translation's, mostly) is set a pixel smaller, and the pages'
// layouts share their room again, until each fits or is in the smallest type a caption takes.
// The design's type stays wherever its caption fits.
void MainWindow::FitCaptions() {
  // Each control in its style's sizes, each group's items in their cells.
  ensurePolished();
  for (QWidget* widget : findChildren<QWidget*>()) {
    widget->ensurePolished();
  }
  // The even-table forms side by side where both captions fit there, else one above the other,
  // the group taking the room over it up to the control above.
  if (!RGEven->ItemsFit()) {
    RGEven->SetColumns(1);
    const QRect group = RGEven->geometry();
    int top = 0;
    for (QWidget* above :
         RGEven->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      const QRect other = above->geometry();
      if (above != RGEven && other.bottom() < group.top() && other.right() >= group.left() &&
          other.left() <= group.right()) {
        top = std::max(top, other.bottom() + 1);
      }
    }
    RGEven->setGeometry(group.left(), top, group.width(), group.bottom() + 1 - top);
  }
  const int smallest = Scaled(kSmallestCaptionPixels);
  bool shrunk = true;
  while (shrunk) {
    shrunk = false;
    for (QWidget* widget : findChildren<QWidget*>()) {
      if (auto* label = qobject_cast<QLabel*>(widget);
          label != nullptr && label->property("designSize").isValid()) {
        FitLabel(label);  // now that the controls beside it are placed
        continue;
      }
      const bool tooLow = qobject_cast<QRadioButton*>(widget) != nullptr &&
                          CaptionWidth(widget) > 0 &&
                          widget->sizeHint().height() > widget->height();
      if ((CaptionWidth(widget) > widget->width() || tooLow) && SetSmaller(widget, smallest)) {
        shrunk = true;
      }
    }
    for (QLayout* layout : findChildren<QLayout*>()) {
      layout->activate();
    }
  }
}

void MainWindow::BuildWindow() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromLatin1(kWindowCaption));
  setFont(DesignFont(QStringLiteral("Arial"), 15, true));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kWindowColour);
  setPalette(palette);
  setAutoFillBackground(true);
  setAcceptDrops(true);

  MovementPages = new PageControl(Scaled(80), this);
  MovementPages->setObjectName(QStringLiteral("PageControl1"));
  HowellPage = new QWidget;
  HowellPage->setObjectName(QStringLiteral("Howell"));
  MitchellPage = new QWidget;
  MitchellPage->setObjectName(QStringLiteral("TabSheet2"));
  FilePage = new QWidget;
  FilePage->setObjectName(QStringLiteral("FilePage"));
  for (QWidget* page : {HowellPage, MitchellPage, FilePage}) {
    page->setAutoFillBackground(true);  // the pages in the window's colour too
  }
  MovementPages->addTab(HowellPage, tr("Howell"));
  MovementPages->addTab(MitchellPage, tr("Mitchell"));
  MovementPages->addTab(FilePage, tr("Movement"));
  BuildHowellPage();
  BuildMitchellPage();
  BuildFilePage();
  MovementPages->setCurrentWidget(MitchellPage);

  BPSet = MakeButton(tr("Set Up Printer"), "BPSet", this);
  // Left of the setup button, as tall as it: the preview of the set, then of the guides.
  BPreview = MakeButton(tr("Preview"), "BPreview", this);
  BPreview->setAccessibleName(BPreview->text());
  BPreviewGuides = MakeButton(tr("Preview Guides"), "BPreviewGuides", this);
  BPreviewGuides->setAccessibleName(BPreviewGuides->text());

  // The language of the printed pages, at the left of the strip, each language by its own name;
  // the choice kept from the last run, else the desktop's language where Ostrana has it.
  CardLanguageLabel = MakeLabel(tr("Card Language"), "LCardLanguage", this);
  CardLanguageLabel->setFont(DesignFont(QStringLiteral("Arial"), 13, true));
  CardLanguageBox = new QComboBox(this);
  CardLanguageBox->setObjectName(QStringLiteral("CBCardLanguage"));
  CardLanguageBox->setAccessibleName(CardLanguageLabel->text());
  CardLanguageBox->setToolTip(
      tr("The language the cards, the guides and the master sheet are "
         "printed in"));
  for (const LanguageName& language : kLanguages) {
    CardLanguageBox->addItem(QString::fromUtf8(language.name), QLatin1String(language.code));
  }
  CardLanguageLabel->setBuddy(CardLanguageBox);
  QString cardLanguage = DesktopLanguage();
  if (const std::unique_ptr<QSettings> settings = WindowSettings()) {
    const QString kept = settings->value(QLatin1String(kCardLanguageKey)).toString();
    if (HasLanguage(kept)) {
      cardLanguage = kept;
    }
  }
  CardLanguageBox->setCurrentIndex(std::max(0, CardLanguageBox->findData(cardLanguage)));

  PProgress = new QProgressBar(this);
  PProgress->setObjectName(QStringLiteral("PProgress"));
  PProgress->setAccessibleName(tr("Progress"));
  PProgress->setRange(0, 0);  // the pages to come are not known: it shows that work goes on
  PProgress->setTextVisible(false);
  PProgress->hide();
  BCancel = MakeButton(tr("Cancel"), "BCancel", this);
  BCancel->setAccessibleName(BCancel->text());
  BCancel->hide();

  LStatus = MakeLabel(QString(), "LStatus", this);
  LStatus->setFont(DesignFont(QStringLiteral("Arial"), 15, false));
  LStatus->setAccessibleName(tr("Status"));

  LRev = MakeLabel(QStringLiteral("LRev"), "LRev", this);
  LRev->setFont(DesignFont(QStringLiteral("Arial"), 12, false));

  resize(Scaled(kWindowWidth), Scaled(kWindowHeight));
  PlaceStrip();
  if (const QScreen* shown = screen()) {
    QRect frame = geometry();
    frame.moveCenter(shown->availableGeometry().center());
    move(frame.topLeft());
  }

  SetFocusOrder();
  // The focus starts on the setup button, not on the first control created.
  BPSet->setFocus(Qt::OtherFocusReason);
  // The edits take drops of text of their own: a file dropped on one is the window's.
  for (QWidget* child : findChildren<QWidget*>()) {
    if (child->acceptDrops()) {
      child->installEventFilter(this);
    }
  }
  ShowLibraryChoice();
  ConnectHandlers();
}

// The page control keeps to the top, full width; the strip under it keeps its place there, and
// the revision line keeps to the bottom, full width.
void MainWindow::PlaceStrip() {
  MovementPages->setGeometry(0, 0, width(), Scaled(kPagesHeight));
  Place(BPSet, 552, kStripTop, 161, 26);
  Place(BPreview, 385, kStripTop, 161, 26);
  Place(BPreviewGuides, 218, kStripTop, 161, 26);
  Place(PProgress, 8, kStripTop, 118, 26);
  Place(BCancel, 132, kStripTop, 80, 26);
  // Where the progress shows while a press draws; its caption in the gap above the strip.
  Place(CardLanguageBox, 8, kStripTop, 204, 26);
  CardLanguageLabel->setGeometry(Scaled(8), Scaled(kPagesHeight + 1), Scaled(204), Scaled(18));
  LStatus->setGeometry(Scaled(8), Scaled(kStatusTop), width() - Scaled(16), Scaled(19));
  LStatus->setText(LStatus->fontMetrics().elidedText(status_, Qt::ElideMiddle, LStatus->width()));
  LRev->setGeometry(0, height() - Scaled(15), width(), Scaled(15));
}

void MainWindow::BuildHowellPage() {
  QWidget* page = HowellPage;
  page->setFont(DesignFont(QStringLiteral("Arial"), 20, true));

  HowellTitle = MakeLabel(tr("Howell Movement"), "Label3", page);
  HowellTitle->setFont(DesignFont(QStringLiteral("Times New Roman"), 47, true));
  SetTextColour(HowellTitle, Qt::blue);
  PlaceLabel(HowellTitle, 10, 10, 367, 53);

  QStringList tables;
  for (int pairs = kMinHowellPairs; pairs <= kMaxHowellPairs; ++pairs) {
    tables << QString::fromUtf8(HowellTablesLabel(pairs));
  }
  STab = new RadioGroup(tr("Number of Tables"), tables, 7, kStartHowellItem, page);
  STab->setObjectName(QStringLiteral("STab"));
  Place(STab, 118, 92, 536, 114);

  RoundsLabel = MakeLabel(tr("Number of Rounds"), "StaticText3", page);
  PlaceLabel(RoundsLabel, 5, 220, 182, 28);
  const int startPairs = PairsOfItem(kStartHowellItem);
  const HowellConfig& start = HowellConfigOf(startPairs);
  NRnds = new SpinEdit(kMinRoundsToPlay, start.MaxRounds, start.Rounds, page);
  NRnds->setObjectName(QStringLiteral("NRnds"));
  Place(NRnds, 192, 216, 49, 35);

  BoardsLabel = MakeLabel(tr("Boards Per Table"), "StaticText2", page);
  PlaceLabel(BoardsLabel, 301, 220, 168, 28);
  NBds = new SpinEdit(kMinBoardsPerRound, kMaxBoardsPerRound, start.BoardsPerRound, page);
  NBds->setObjectName(QStringLiteral("NBds"));
  Place(NBds, 470, 216, 50, 35);

  for (auto [label, spin] : {std::pair{RoundsLabel, NRnds}, std::pair{BoardsLabel, NBds}}) {
    label->setBuddy(spin->Editor());
    spin->SetAccessibleCaption(label->text());
  }

  // The design's caption, with two blanks where FixNB writes three: "24 Boards  2 Table Cards".
  //: Under the Howell's numbers: the boards played and the cards printed
  TotalB = MakeLabel(tr("%1 Boards  %2 Table Cards")
                         .arg(HowellBoardsPlayed(startPairs, start.Rounds, start.BoardsPerRound))
                         .arg(HowellTables(startPairs)),
                     "TotalB", page);
  PlaceLabel(TotalB, 139, 264, 238, 24);

  HowellPrintSet = MakeButton(tr("Print Set"), "Done", page);
  HowellPrintSet->setFont(DesignFont(QStringLiteral("Arial"), 28, true));
  HowellPrintSet->setProperty("Tag", 0);
  Place(HowellPrintSet, 538, 240, 171, 50);

  // The director's guides: where "Print 1 Card" stands on the Mitchell page, in its font.
  BGuides = MakeButton(tr("Print Guides"), "BGuides", page);
  BGuides->setFont(DesignFont(QStringLiteral("Arial"), 28, true));
  Place(BGuides, 490, 19, 218, 51);
}

void MainWindow::BuildMitchellPage() {
  QWidget* page = MitchellPage;

  MitchellTitle = MakeLabel(tr("Mitchell Movement"), "Label2", page);
  MitchellTitle->setFont(DesignFont(QStringLiteral("Times New Roman"), 47, true));
  SetTextColour(MitchellTitle, Qt::blue);
  PlaceLabel(MitchellTitle, 10, 10, 393, 53);

  BOneCard = MakeButton(tr("Print 1 Card"), "BOneCard", page);
  BOneCard->setFont(DesignFont(QStringLiteral("Arial"), 28, true));
  BOneCard->setProperty("Tag", 2);
  Place(BOneCard, 490, 19, 218, 51);

  QStringList tables;
  for (const int count : kMitchellItemTables) {
    tables << QString::number(count);
  }
  RGNTab = new RadioGroup(QLatin1Char(' ') + tr("Number of Tables") + QStringLiteral("   "), tables,
                          6, kStartMitchellItem, page);
  RGNTab->setObjectName(QStringLiteral("RGNTab"));
  RGNTab->setFont(DesignFont(QStringLiteral("Arial"), 20, true));
  Place(RGNTab, 86, 77, 597, 155);

  MitchellPrintSet = MakeButton(tr("Print Set"), "Button1", page);
  MitchellPrintSet->setFont(DesignFont(QStringLiteral("Arial"), 28, true));
  MitchellPrintSet->setProperty("Tag", 1);
  Place(MitchellPrintSet, 490, 240, 218, 50);

  SectionLabel = MakeLabel(tr("Section"), "Label1", page);
  SectionLabel->setFont(DesignFont(QStringLiteral("Arial"), 22, true));
  PlaceLabel(SectionLabel, 48, 263, 77, 26);

  ESec = new SectionEdit(QString::fromLatin1(kStartSectionText), page);
  ESec->setObjectName(QStringLiteral("ESec"));
  ESec->setAccessibleName(SectionLabel->text());
  ESec->setFont(DesignFont(QStringLiteral("Arial"), 22, true));
  QPalette palette = ESec->palette();  // the edit takes its page's colour
  palette.setColor(QPalette::Base, page->palette().color(QPalette::Window));
  ESec->setPalette(palette);
  SectionLabel->setBuddy(ESec);
  Place(ESec, 144, 258, 78, 34);

  //: The Mitchell's cards to print, one a table
  LNCards = MakeLabel(tr("%n Cards", nullptr, TablesOfItem(kStartMitchellItem)), "LNCards", page);
  LNCards->setFont(DesignFont(QStringLiteral("Arial"), 20, true));
  PlaceLabel(LNCards, 288, 259, 73, 24);

  // The guides' row, under the cards' controls: the boards per round and the even-table form of
  // the movement, and the button under "Print Set".
  MitchellBoardsLabel = MakeLabel(tr("Boards Per Round"), "LMBds", page);
  MitchellBoardsLabel->setFont(DesignFont(QStringLiteral("Arial"), 20, true));
  PlaceLabel(MitchellBoardsLabel, 48, 317, 176, 28);
  NMBds =
      new SpinEdit(kMinBoardsPerRound, kMaxBoardsPerRound, kDefaultMitchellBoardsPerRound, page);
  NMBds->setObjectName(QStringLiteral("NMBds"));
  NMBds->setFont(DesignFont(QStringLiteral("Arial"), 20, true));
  Place(NMBds, 228, 313, 50, 35);
  MitchellBoardsLabel->setBuddy(NMBds->Editor());
  NMBds->SetAccessibleCaption(MitchellBoardsLabel->text());

  //: The choice, for an even number of tables, of a skip or a relay
  RGEven = new RadioGroup(tr("Even Tables"), {tr("Skip"), tr("Relay")}, 2, 0, page);
  RGEven->setObjectName(QStringLiteral("RGEven"));
  RGEven->setFont(DesignFont(QStringLiteral("Arial"), 20, true));
  Place(RGEven, 292, 296, 196, 62);

  BMitchellGuides = MakeButton(tr("Print Guides"), "BMitchellGuides", page);
  BMitchellGuides->setFont(DesignFont(QStringLiteral("Arial"), 28, true));
  Place(BMitchellGuides, 490, 304, 218, 50);
  RGEven->setEnabled(HasEvenTableForm(TablesOfItem(kStartMitchellItem)));
}

// The movement: the library's choice across the page under the title and "Open Movement...";
// under it the movement's name, or the file's, and what its check found, or why there is none, in
// a text box on the left, the evening's changes and choice of cards under it; the buttons on the
// right, "Print Changes" above "Print Set" and "Print Guides", which are where the Mitchell page
// has them. The page opens on the library's choice kept from the last run.
void MainWindow::BuildFilePage() {
  QWidget* page = FilePage;

  FileTitle = MakeLabel(tr("Movement"), "LFileTitle", page);
  FileTitle->setFont(DesignFont(QStringLiteral("Times New Roman"), 47, true));
  SetTextColour(FileTitle, Qt::blue);
  PlaceLabel(FileTitle, 10, 10, 330, 53);

  BOpen = MakeButton(tr("Open Movement..."), "BOpen", page);
  BOpen->setFont(DesignFont(QStringLiteral("Arial"), 28, true));
  BOpen->setAccessibleName(tr("Open Movement"));
  Place(BOpen, 440, 19, 268, 51);

  Library = new LibraryChoice(page);
  Place(Library, 10, 76, 698, 70);

  FileName = MakeLabel(QString(), "LFileName", page);
  FileName->setFont(DesignFont(QStringLiteral("Arial"), 20, true));
  Place(FileName, 12, 150, 468, 28);

  FileFindings = new QPlainTextEdit(page);
  FileFindings->setObjectName(QStringLiteral("MFindings"));
  FileFindings->setReadOnly(true);
  FileFindings->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  FileFindings->setTabChangesFocus(true);
  FileFindings->setFocusPolicy(Qt::StrongFocus);
  FileFindings->setAcceptDrops(false);
  FileFindings->viewport()->setAcceptDrops(false);
  FileFindings->setFont(DesignFont(QStringLiteral("Arial"), 15, false));
  FileFindings->setAccessibleName(tr("Check of the movement file"));
  FileFindings->setPlaceholderText(
      tr("Open a movement file (CSV), or drop one on the window: what its check finds, or why "
         "it cannot be printed, is shown here."));
  Place(FileFindings, 10, 182, 234, 104);

  // The players' names beside the findings, under their buttons.
  Names = new NamesChoice(page);
  Names->NamesBox->setFont(FileFindings->font());
  Place(Names, 250, 182, 230, 104);
  FileFindings->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

  LargePrint = new QCheckBox(tr("&Large Print"), page);
  LargePrint->setObjectName(QStringLiteral("CBLargePrint"));
  LargePrint->setToolTip(
      tr("The guide cards and the starting places sheet in type at least 30% larger, a card to "
         "half a page"));
  Place(LargePrint, 490, 148, 218, 26);

  Evening = new EveningChoice(page);
  Place(Evening, 10, 292, 470, 64);

  FilePrintChanges = MakeButton(tr("Print Changes"), "BFileChanges", page);
  FilePrintChanges->setFont(DesignFont(QStringLiteral("Arial"), 28, true));
  Place(FilePrintChanges, 490, 176, 218, 50);

  FilePrintSet = MakeButton(tr("Print Set"), "BFileSet", page);
  FilePrintSet->setFont(DesignFont(QStringLiteral("Arial"), 28, true));
  Place(FilePrintSet, 490, 240, 218, 50);

  FileGuides = MakeButton(tr("Print Guides"), "BFileGuides", page);
  FileGuides->setFont(DesignFont(QStringLiteral("Arial"), 28, true));
  Place(FileGuides, 490, 304, 218, 50);

  // Where settings are not kept, the choice keeps the values it starts with.
  if (const std::unique_ptr<QSettings> settings = WindowSettings()) {
    Library->Restore(*settings);
    LargePrint->setChecked(settings->value(QLatin1String(kLargePrintKey), false).toBool());
  }
}

// Card Language, Preview Guides, Preview, Set Up Printer (the strip from left to right), the page
// control, then the Howell page's NBds, NRnds, STab, its Print Set button and Print Guides; the
// Mitchell page's ESec, its Print Set button, RGNTab and BOneCard, then its guides' row from left
// to right (NMBds, RGEven, Print Guides); the Movement page's Open Movement, the library's choice,
// the text box, the evening's fields, Print Changes, Print Set and Print Guides. A hidden page's
// controls and disabled ones are skipped; a radio group is one stop, its selected item.
void MainWindow::SetFocusOrder() {
  QList<QWidget*> chain{CardLanguageBox, BPreviewGuides, BPreview, BPSet,
                        MovementPages,   NBds,           NRnds};
  for (int i = 0; i < STab->Count(); ++i) {
    chain << STab->ItemWidget(i);
  }
  chain << HowellPrintSet << BGuides << ESec << MitchellPrintSet;
  for (int i = 0; i < RGNTab->Count(); ++i) {
    chain << RGNTab->ItemWidget(i);
  }
  chain << BOneCard << NMBds;
  for (int i = 0; i < RGEven->Count(); ++i) {
    chain << RGEven->ItemWidget(i);
  }
  chain << BMitchellGuides << BOpen << Library->FocusChain() << FileFindings << Names->FocusChain()
        << Evening->FocusChain() << LargePrint << FilePrintChanges << FilePrintSet << FileGuides
        << BCancel;
  for (qsizetype i = 1; i < chain.size(); ++i) {
    setTabOrder(chain[i - 1], chain[i]);
  }
}

void MainWindow::ConnectHandlers() {
  connect(STab, &RadioGroup::Clicked, this, [this] { RunHandler([this] { STabClick(); }); });
  connect(RGNTab, &RadioGroup::Clicked, this, [this] { RunHandler([this] { RGNTabClick(); }); });
  for (SpinEdit* spin : {NRnds, NBds}) {
    connect(spin, &SpinEdit::Changed, this, [this] { RunHandler([this] { FixNB(); }); });
  }
  connect(MovementPages, &QTabWidget::currentChanged, this,
          [this] { RunHandler([this] { UpdateFileButtons(); }); });
  connect(Library, &LibraryChoice::Changed, this, [this] {
    RunHandler([this] {
      if (const std::unique_ptr<QSettings> settings = WindowSettings()) {
        Library->Save(*settings);
      }
      ShowLibraryChoice();
    });
  });
  connect(Evening, &EveningChoice::Changed, this,
          [this] { RunHandler([this] { ShowEvening(); }); });
  for (QPushButton* button : {HowellPrintSet, MitchellPrintSet, BOneCard}) {
    connect(button, &QPushButton::clicked, this, [this, button] {
      RunHandler([this, button] {
        TakeFocus(button);
        DoneClick(button);
      });
    });
  }
  const std::pair<QPushButton*, void (MainWindow::*)()> presses[] = {
      {BGuides, &MainWindow::BGuidesClick},
      {BMitchellGuides, &MainWindow::BMitchellGuidesClick},
      {BPSet, &MainWindow::BPSetClick},
      {BPreview, &MainWindow::BPreviewClick},
      {BPreviewGuides, &MainWindow::BPreviewGuidesClick},
      {BOpen, &MainWindow::BOpenClick},
      {FilePrintSet, &MainWindow::BFileSetClick},
      {FileGuides, &MainWindow::BFileGuidesClick},
      {FilePrintChanges, &MainWindow::BFilePrintChangesClick},
      {Names->BOpenNames, &MainWindow::BOpenNamesClick},
      {Names->BClearNames, &MainWindow::BClearNamesClick},
  };
  for (const auto& [button, handler] : presses) {
    connect(button, &QPushButton::clicked, this, [this, button, handler] {
      RunHandler([this, button, handler] {
        TakeFocus(button);
        (this->*handler)();
      });
    });
  }
  connect(LargePrint, &QCheckBox::toggled, this, [](bool large) {
    if (const std::unique_ptr<QSettings> settings = WindowSettings()) {
      settings->setValue(QLatin1String(kLargePrintKey), large);
    }
  });
  connect(CardLanguageBox, &QComboBox::currentIndexChanged, this, [this] {
    if (const std::unique_ptr<QSettings> settings = WindowSettings()) {
      settings->setValue(QLatin1String(kCardLanguageKey), CardLanguageCode());
    }
  });
  connect(BCancel, &QPushButton::clicked, this, [this] {
    if (printers_) {
      printers_->Cancel();
    }
  });
}

PrintersHost MainWindow::Host() {
  PrintersHost host;
  host.window = this;
  host.showError = &Application::ShowError;
  host.runHandler = &RunHandler;
  host.scaled = [this](int designPixels) { return Scaled(designPixels); };
  host.started = [this](JobPages what) {
    ShowProgress(what == JobPages::Guides ? tr("Printing the guides") : tr("Printing the cards"));
  };
  host.previewStarted = [this](JobPages what) {
    ShowProgress(what == JobPages::Guides ? tr("Drawing the preview of the guides")
                                          : tr("Drawing the preview of the cards"));
  };
  host.progress = [this](int pages) {
    //: %1 is what is drawn ("Printing the guides"), %n the pages drawn so far
    SetStatus(CountedText("ostrana::MainWindow",
                          QT_TRANSLATE_N_NOOP("ostrana::MainWindow", "%1: %n pages drawn\u2026"),
                          "%1: %n page drawn\u2026", pages)
                  .arg(drawing_));
  };
  host.busyChanged = [this](bool busy) {
    if (!busy) {
      HideProgress();
    }
  };
  host.cancelled = [this](const QString& words) {
    printing_.reset();
    SetStatus(words);
  };
  host.finished = [this](const JobReport& report) {
    QString text = ReportText(report);
    if (printing_) {
      printed_ = std::move(printing_);
      printing_.reset();
      // The time names the movement kept, as Print Changes and its refusals name it.
      //: %1 says what printed where, %2 the time it printed ("14:05")
      text = tr("%1 at %2").arg(text, printed_->When());
      UpdateFileButtons();
    }
    SetStatus(text, report.to == JobReport::To::File ? report.where : QString());
  };
  // The error box first, as the user reads it; then the status line is cleared.
  host.failed = [this](const QString& words) {
    Application::ShowError(words);
    printing_.reset();
    SetStatus(QString());
  };
  host.fontsStoodIn = [this](const QStringList& lines) { NoticeFonts(lines); };
  return host;
}

namespace {
PrintersSource gPrintersSource = nullptr;
}  // namespace

void SetPrintersSource(PrintersSource source) {
  gPrintersSource = source;
}

bool MainWindow::TakePrinters(QString& problem) {
  if (!printers_) {
    if (gPrintersSource == nullptr) {
      problem = tr("the printers cannot be reached: the program has none.");
      return false;
    }
    printers_ = gPrintersSource(Host(), problem);
    if (!printers_ && problem.isEmpty()) {
      problem = tr("the printers cannot be reached.");
    }
  }
  return printers_ != nullptr;
}

Printers& MainWindow::Printing() {
  QString problem;
  if (!TakePrinters(problem)) {
    problem.chop(problem.endsWith(u'.') ? 1 : 0);
    RefuseWith(problem.toStdString());
  }
  return *printers_;
}

// Posted at the first paint, so that it runs once the paint has gone to the screen: printers that
// cannot be had are said in the status line.
void MainWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (std::exchange(painted_, true)) {
    return;
  }
  QMetaObject::invokeMethod(
      this,
      [this] {
        RunHandler([this] {
          QString problem;
          if (!TakePrinters(problem)) {
            problem.chop(problem.endsWith(u'.') ? 1 : 0);
            problem[0] = problem[0].toUpper();
            SetStatus(problem);
          }
        });
      },
      Qt::QueuedConnection);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceStrip();
}

int MainWindow::HowellPairs() const {
  return PairsOfItem(STab->ItemIndex());
}
int MainWindow::MitchellTables() const {
  return TablesOfItem(RGNTab->ItemIndex());
}

int MainWindow::BoardsPerRound() const {
  return std::clamp(NBds->Value(), NBds->MinValue(), NBds->MaxValue());
}

int MainWindow::RoundsToPlay() const {
  return std::clamp(NRnds->Value(), NRnds->MinValue(), NRnds->MaxValue());
}

std::string MainWindow::SectionText() const {
  return ESec->text().toUtf8().toStdString();
}

int MainWindow::MitchellBoardsPerRound() const {
  return std::clamp(NMBds->Value(), NMBds->MinValue(), NMBds->MaxValue());
}

EvenTables MainWindow::MitchellEvenTables() const {
  return RGEven->ItemIndex() == 1 ? EvenTables::Relay : EvenTables::Skip;
}

bool MainWindow::Busy() const {
  return printers_ && printers_->Busy();
}

void MainWindow::FormCreate() {
  LRev->setText(tr("  Ostrana Rev %1").arg(QLatin1String(kProgramVersion)));
}

void MainWindow::FixNB() {
  const int pairs = HowellPairs();
  // Typed values may be anywhere in the 32-bit range until the field is left.
  const long long total = HowellBoardsPlayed(pairs, NRnds->Value(), NBds->Value());
  TotalB->setText(tr("%1 Boards   %2 Table Cards").arg(total).arg(HowellTables(pairs)));
  FitLabel(TotalB);
}

void MainWindow::STabClick() {
  const HowellConfig& config = HowellConfigOf(HowellPairs());
  // The bound first, so that a default above the previous bound is not clamped to it.
  NRnds->SetMaxValue(config.MaxRounds);
  NRnds->SetValue(config.Rounds);
  NBds->SetValue(config.BoardsPerRound);
  FixNB();
}

void MainWindow::RGNTabClick() {
  LNCards->setText(tr("%n Cards", nullptr, MitchellTables()));
  FitLabel(LNCards);
  RGEven->setEnabled(HasEvenTableForm(MitchellTables()));
}

// A warning box that does not stop the user: not modal, and shown without taking the focus from
// the window.
void MainWindow::NoticeFonts(const QStringList& lines) {
  auto* box = new QMessageBox(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle),
                              lines.join(u'\n'), QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("FontNotice"));
  box->setWindowModality(Qt::NonModal);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setAttribute(Qt::WA_ShowWithoutActivating);
  box->show();
}

// The print buttons' tags: 0 the Howell set, 1 the Mitchell set, 2 the last Mitchell card.
void MainWindow::DoneClick(QObject* sender) {
  const int tag = sender->property("Tag").toInt();
  CheckRange("Print mode", tag, 0, 2);
  Printing().Print(InCardLanguage(tag == 0 ? HowellJobOfThePage(JobPages::TableCards)
                                           : MitchellJobOfThePage(JobPages::TableCards, tag == 2)));
}

void MainWindow::BGuidesClick() {
  Printing().Print(InCardLanguage(HowellJobOfThePage(JobPages::Guides)));
}

void MainWindow::BMitchellGuidesClick() {
  Printing().Print(InCardLanguage(MitchellJobOfThePage(JobPages::Guides, false)));
}

QString MainWindow::CardLanguageCode() const {
  return CardLanguageBox->currentData().toString();
}

Job MainWindow::InCardLanguage(Job job) const {
  job.language = CardLanguage(CardLanguageCode());
  return job;
}

void MainWindow::BFileSetClick() {
  PrintFromFilePage(FileJob(JobPages::TableCards), !evening_.tables);
}

void MainWindow::BFileGuidesClick() {
  PrintFromFilePage(FileJob(JobPages::Guides), !evening_.pairs);
}

void MainWindow::BFilePrintChangesClick() {
  const Job whole = FileJob(JobPages::TableCards);
  if (!printed_) {
    Refuse(
        tr("Nothing has been printed from the Movement page yet: Print Changes prints the cards "
           "that differ from what it printed last"));
  }
  std::optional<Job> changes = ChangedCardsJob(
      MovementJob(whole.movement, fileTitle_, JobPages::TableCards), printed_->movement);
  if (!changes) {
    SetStatus(NothingDiffersText(*printed_));
    return;
  }
  PrintFromFilePage(
      WithNames(std::move(*changes), names_.Names(), LargePrint->isChecked(), &printed_->movement),
      true);
}

void MainWindow::PrintFromFilePage(Job job, bool whole) {
  std::optional<PrintedMovement> printing;
  if (whole) {
    printing = PrintedMovement{job.movement, QTime::currentTime()};
  }
  Printing().Print(InCardLanguage(std::move(job)));
  printing_ = std::move(printing);
}

Job MainWindow::HowellJobOfThePage(JobPages pages) const {
  return HowellJob(HowellPairs(), RoundsToPlay(), BoardsPerRound(), pages);
}

// The Mitchell cards show the page's letters; its guides are of the whole Mitchell movement of
// the page's tables, in its even-table form, with its boards per round, in one section named by
// the page's letters (A when there are none).
Job MainWindow::MitchellJobOfThePage(JobPages pages, bool lastTableOnly) const {
  const int tables = MitchellTables();
  if (pages == JobPages::TableCards) {
    return MitchellCardsJob(tables, SectionText(), lastTableOnly);
  }
  if (tables < kMinMitchellMovementTables) {
    RefuseWith(MitchellTablesRefusal(tables));
  }
  return MitchellJob(tables, std::nullopt, MitchellBoardsPerRound(), MitchellEvenTables(),
                     SectionText(), pages);
}

// The Movement page's movement: the library's as chosen, or a file's as it was read when it was
// opened.
Job MainWindow::FileJob(JobPages pages) const {
  if (!fileMovement_) {
    if (filePath_.isEmpty()) {
      QString why = libraryRefusal_;
      if (!why.isEmpty()) {
        why[0] = why[0].toLower();
      }
      //: %1 says why the library makes no such movement
      Refuse(tr("The movement chosen cannot be printed: %1").arg(why));
    }
    //: %1 is the movement file's name
    Refuse(tr("%1 is not a movement that can be printed: the Movement page says why")
               .arg(Shown(QFileInfo(filePath_).fileName())));
  }
  if (!evening_.movement) {
    Refuse(tr("The evening's changes cannot be made: the Movement page says why"));
  }
  if (pages != JobPages::Guides) {
    return EveningJob(evening_, fileTitle_, pages);
  }
  if (names_.Refused()) {
    //: %1 is the names file's name
    Refuse(tr("%1 gives no names for the movement: the Movement page says why, or Clear Names "
              "prints the guides without names")
               .arg(Shown(QFileInfo(names_.Path()).fileName())));
  }
  return WithNames(EveningJob(evening_, fileTitle_, pages), names_.Names(), LargePrint->isChecked(),
                   nullptr);
}

Job MainWindow::JobOfThePageInFront(JobPages pages) const {
  if (MovementPages->currentWidget() == FilePage) {
    return FileJob(pages);
  }
  if (MovementPages->currentWidget() == HowellPage) {
    return HowellJobOfThePage(pages);
  }
  return MitchellJobOfThePage(pages, false);
}

void MainWindow::UpdateFileButtons() {
  const bool printable = fileMovement_.has_value() && evening_.movement.has_value();
  const QString why =
      printable ? QString()
      : !fileMovement_.has_value()
          ? (filePath_.isEmpty() ? tr("The movement chosen cannot be printed: the page says why")
                                 : tr("The file is not a movement that can be printed"))
          : tr("The evening's changes cannot be made: the page says why");
  // A names file that gives no names holds back the guides, which would print without them.
  const QString namesWhy =
      names_.Refused()
          ? tr("The names file gives no names for the movement: the page says why, or Clear Names")
          : QString();
  const bool guides = printable && namesWhy.isEmpty();
  FilePrintSet->setEnabled(printable);
  FilePrintSet->setToolTip(why);
  FileGuides->setEnabled(guides);
  FileGuides->setToolTip(printable ? namesWhy : why);
  FilePrintChanges->setEnabled(guides && printed_.has_value());
  FilePrintChanges->setToolTip(
      !printable ? why
      : !guides  ? namesWhy
      //: %1 is the time the movement printed ("14:05")
      : printed_ ? tr("The cards that differ from the movement printed at %1, with a new master "
                      "sheet")
                       .arg(printed_->When())
                 : tr("Print a set or the guides first: this prints the cards that differ from "
                      "them"));
  const bool fileInFront = MovementPages->currentWidget() == FilePage;
  BPreview->setEnabled(printable || !fileInFront);
  BPreview->setToolTip(fileInFront ? why : QString());
  BPreviewGuides->setEnabled(guides || !fileInFront);
  BPreviewGuides->setToolTip(fileInFront ? (printable ? namesWhy : why) : QString());
}

void MainWindow::SetStatus(const QString& text, const QString& whole) {
  status_ = text;
  LStatus->setText(LStatus->fontMetrics().elidedText(text, Qt::ElideMiddle, LStatus->width()));
  LStatus->setToolTip(whole.isEmpty() ? QString() : text + QStringLiteral(": ") + whole);
  // Assistive technology reads the line as "Status" and its text whole, told of each change.
  LStatus->setAccessibleDescription(text);
}

// The file's folder is remembered first: a refused file's folder is where its corrected version
// will be.
void MainWindow::OpenMovement(const QString& path) {
  if (path.isEmpty()) {
    return;
  }
  const QFileInfo file(path);
  if (const std::unique_ptr<QSettings> settings = WindowSettings()) {
    settings->setValue(QLatin1String(kMovementFolderKey), file.absolutePath());
  }
  MovementInput input = ReadMovementInput(path, Shown(file.fileName()), NonFiles::Refused);
  filePath_ = file.absoluteFilePath();
  fileMovement_ = std::move(input.movement);
  fileTitle_ = MovementFileTitle(filePath_);
  fileReadAs_ = EncodingLine(input.encoding).value_or(std::string());
  libraryRefusal_.clear();

  const QString name = OneLine(file.fileName());
  FileName->setText(FileName->fontMetrics().elidedText(name, Qt::ElideMiddle, FileName->width()));
  FileName->setToolTip(filePath_);
  FileName->setAccessibleName(tr("Movement file: %1").arg(name));
  FileName->setAccessibleDescription(filePath_);
  if (!fileMovement_) {
    FileFindings->setPlainText(input.refusal.join(u'\n'));
  }
  MovementPages->setCurrentWidget(FilePage);
  ShowNames();
  ShowEvening();
}

void MainWindow::ShowLibraryChoice() {
  LibraryChoiceMovement made = MakeChoiceMovement(Library->Values());
  filePath_.clear();
  fileMovement_ = std::move(made.movement);
  fileTitle_ = made.title;
  fileReadAs_.clear();
  libraryRefusal_ = made.refusal;

  const QString name =
      fileMovement_ ? QString::fromUtf8(made.title) : tr("No movement: the choice is not one");
  FileName->setText(FileName->fontMetrics().elidedText(name, Qt::ElideRight, FileName->width()));
  FileName->setToolTip(name);
  FileName->setAccessibleName(tr("Movement: %1").arg(name));
  // Assistive technology reads a label's text as its description.
  FileName->setAccessibleDescription(name);
  if (!fileMovement_) {
    FileFindings->setPlainText(made.refusal + QStringLiteral("."));
  }
  ShowNames();
  ShowEvening();
}

void MainWindow::ShowEvening() {
  evening_ =
      fileMovement_ ? MakeEveningMovement(*fileMovement_, Evening->Values()) : EveningMovement{};
  // Without a movement there is nothing to change.
  Evening->setEnabled(fileMovement_.has_value());
  if (fileMovement_) {
    // How the file was read, then its findings, as the check prints them: UTF-8, as every text
    // of the movements.
    const QString readAs =
        fileReadAs_.empty() ? QString() : QString::fromStdString(fileReadAs_) + u'\n';
    FileFindings->setPlainText(evening_.movement ? readAs + QString::fromUtf8(FindingsText(
                                                                CheckMovement(*evening_.movement)))
                                                 : evening_.refusal + QStringLiteral("."));
  }
  UpdateFileButtons();
}

void MainWindow::ShowNames() {
  names_.Against(fileMovement_);
  Names->Show(names_, fileMovement_);
}

void MainWindow::OpenNames(const QString& path) {
  if (path.isEmpty()) {
    return;
  }
  if (const std::unique_ptr<QSettings> settings = WindowSettings()) {
    settings->setValue(QLatin1String(kNamesFolderKey), QFileInfo(path).absolutePath());
  }
  names_.Open(path, fileMovement_);
  Names->Show(names_, fileMovement_);
  MovementPages->setCurrentWidget(FilePage);
  UpdateFileButtons();
}

void MainWindow::BClearNamesClick() {
  names_.Clear();
  Names->Show(names_, fileMovement_);
  UpdateFileButtons();
}

// Qt's file dialog for names files, starting in the folder of the last one opened, else of the
// last movement file, else the home folder.
void MainWindow::BOpenNamesClick() {
  const std::unique_ptr<QSettings> settings = WindowSettings();
  QString folder;
  for (const char* key : {kNamesFolderKey, kMovementFolderKey}) {
    if (folder.isEmpty() && settings) {
      const QString kept = settings->value(QLatin1String(key)).toString();
      if (!kept.isEmpty() && QFileInfo(kept).isDir()) {
        folder = kept;
      }
    }
  }
  if (folder.isEmpty()) {
    folder = QDir::homePath();
  }
  QFileDialog dialog(this, tr("Open Names"), folder, tr("Names files (*.csv);;All files (*)"));
  dialog.setObjectName(QStringLiteral("OpenNamesDialog"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    OpenNames(dialog.selectedFiles().constFirst());
  }
}

// Qt's file dialog for movement files, starting in the folder of the last file opened (the home
// folder when there is none, or it is gone).
void MainWindow::BOpenClick() {
  const std::unique_ptr<QSettings> settings = WindowSettings();
  QString folder =
      settings ? settings->value(QLatin1String(kMovementFolderKey)).toString() : QString();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    folder = QDir::homePath();
  }
  QFileDialog dialog(this, tr("Open Movement"), folder,
                     tr("Movement files (*.csv);;All files (*)"));
  dialog.setObjectName(QStringLiteral("OpenMovementDialog"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    OpenMovement(dialog.selectedFiles().constFirst());
  }
}

std::optional<QString> MainWindow::LocalFileOf(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) {
    return std::nullopt;
  }
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) {
      return url.toLocalFile();
    }
  }
  return std::nullopt;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (LocalFileOf(event->mimeData())) {
    event->acceptProposedAction();
  }
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (LocalFileOf(event->mimeData())) {
    event->acceptProposedAction();
  }
}

void MainWindow::dropEvent(QDropEvent* event) {
  const std::optional<QString> path = LocalFileOf(event->mimeData());
  if (!path) {
    return;
  }
  event->acceptProposedAction();
  RunHandler([this, &path] { OpenMovement(*path); });
  raise();
  activateWindow();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      if (LocalFileOf(static_cast<QDropEvent*>(event)->mimeData())) {
        if (event->type() == QEvent::Drop) {
          dropEvent(static_cast<QDropEvent*>(event));
        } else {
          static_cast<QDragMoveEvent*>(event)->acceptProposedAction();
        }
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// The system's print dialog as a setup dialog: it keeps the choice only when the user confirms.
void MainWindow::BPSetClick() {
  Printing().SetUp();
}

// Qt's print preview of the set, or of the guides, that the page in front prints, on the current
// printer's page. The settings are taken now, so the preview and a print made from it show the
// window as it was when the button was pressed.
void MainWindow::BPreviewClick() {
  Preview(JobOfThePageInFront(JobPages::TableCards));
}

void MainWindow::BPreviewGuidesClick() {
  Preview(JobOfThePageInFront(JobPages::Guides));
}

void MainWindow::Preview(Job job) {
  Printing().Preview(InCardLanguage(std::move(job)));
}

void MainWindow::ShowProgress(const QString& words) {
  if (!PProgress->isVisible()) {
    statusBefore_ = status_;
  }
  drawing_ = words;
  SetStatus(words + QStringLiteral("\u2026"));
  CardLanguageLabel->hide();
  CardLanguageBox->hide();
  PProgress->show();
  BCancel->show();
}

void MainWindow::HideProgress() {
  if (!PProgress->isVisible()) {
    return;
  }
  const bool focused = BCancel->hasFocus();
  PProgress->hide();
  BCancel->hide();
  CardLanguageLabel->show();
  CardLanguageBox->show();
  if (focused) {
    BPSet->setFocus(Qt::OtherFocusReason);
  }
  SetStatus(statusBefore_);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (printers_) {
    printers_->Stop();
  }
  QWidget::closeEvent(event);
}

}  // namespace ostrana
