// The main window: three pages, the Howell and the Mitchell with every setting of their cards and
// guides and the labels derived from them, and the Movement page with a movement of the library
// or a movement file changed for the evening, what its check found or why there is none, and its
// cards and guides, or only those that differ from what it printed last; below them the two
// previews, the printer setup and a status line that says what the last job printed and where.
// The window keeps the widgets and their rules; its printers (printing/printers.h) do the
// printing, the setup dialog and the previews. They come from the program's printers part, which
// brings Qt's printer support and libcups: the window is shown without them and takes its printers
// once it has painted, or at the first press that needs them. Printers that cannot be had are said
// in the status line, and a press that needs them says so in the error box.
//
// A press takes a copy of the page's settings and hands the job to the printers, which
// print it off the window's thread: the window stays live, a job prints what was on screen when
// its button was pressed whatever is typed meanwhile, and a press while one is under way is
// refused with "Printing in progress". Nothing waits on the print server on the window's thread.
// A movement file is read once, when it is opened (from the dialog or dropped on the window): its
// jobs print the movement as it was read then.
// Qt's own dialogs ask Qt's printer support without a bound: the setup dialog opens on the
// printers only once the server has answered within the bound, and the preview's device is made
// without asking any server. The preview's pages are drawn by the session too, and the dialog
// opens once they are all drawn; meanwhile the window is live, the strip shows how far the
// drawing has come, and its "Cancel" stops it. Closing the window ends whatever is drawn.
// The settings are kept where the XDG rules put them; without a home, they are not kept, and the
// status line says so.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "movements/mitchell_movement.h"
#include "movements/movement.h"
#include "printing/job.h"
#include "printing/printers.h"
#include "window/movement_page.h"

class QLabel;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QMimeData;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace ostrana {

struct JobReport;
class RadioGroup;
class SectionEdit;
class SpinEdit;

// Where every window from now on takes its printers from.
void SetPrintersSource(PrintersSource source);

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  // The program's window, printing through printers of its own.
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The window's printers: its current printer, its jobs and what came of them, taken from their
  // source at the first call. Throws, with the words the error box shows, where they cannot be
  // had.
  Printers& Printing();
  // Whether a press that prints, or asks the print server for the preview or the setup, is under
  // way.
  bool Busy() const;

 public slots:
  // Reads the movement file at `path` (the dialog's choice, or a file dropped on the window) and
  // shows it on the File page, brought to the front: its name, and what its check found, or, for
  // a file that is not a movement, why not, a line for each problem ("club.csv:7: ..."). The
  // folder is remembered for the dialog's next start.
  void OpenMovement(const QString& path);
  // Reads the names file at `path` once, and shows its names for the page's movement beside the
  // findings, or why it gives none, a line for each problem; the Movement page's guides carry
  // them and end with the starting places sheet. The folder is remembered for the dialog.
  void OpenNames(const QString& path);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // A local file dragged anywhere on the window, and dropped, opens on the File page.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Stops what the printers draw or ask: the program ends with the window, whatever it draws.
  void closeEvent(QCloseEvent* event) override;
  // The first paint has the window take its printers once the event loop comes back to it.
  void paintEvent(QPaintEvent* event) override;
  // The controls that take drops of their own (the edits) hand a local file to the window.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The controls. Each carries its design name as its object name (the window's is "Form1"),
  // by which tests and scripts find it; the names that differ are given beside.
  QTabWidget* MovementPages = nullptr;  // PageControl1
  QWidget* HowellPage = nullptr;        // Howell
  QWidget* MitchellPage = nullptr;      // TabSheet2
  QPushButton* BPSet = nullptr;
  QPushButton* BPreview = nullptr;
  QPushButton* BPreviewGuides = nullptr;  // "Preview Guides"
  QLabel* LStatus = nullptr;              // the status line
  // Shown while a job or a preview is drawn: how far it has come, and the button that stops it.
  QProgressBar* PProgress = nullptr;  // "Progress"
  QPushButton* BCancel = nullptr;     // "Cancel"
  QLabel* LRev = nullptr;
  // The language of the printed pages, by the languages' own names; its item data is the code.
  QLabel* CardLanguageLabel = nullptr;   // LCardLanguage: "Card Language"
  QComboBox* CardLanguageBox = nullptr;  // CBCardLanguage

  QLabel* HowellTitle = nullptr;  // Label3
  RadioGroup* STab = nullptr;
  QLabel* RoundsLabel = nullptr;  // StaticText3
  SpinEdit* NRnds = nullptr;
  QLabel* BoardsLabel = nullptr;  // StaticText2
  SpinEdit* NBds = nullptr;
  QLabel* TotalB = nullptr;
  QPushButton* HowellPrintSet = nullptr;  // Done
  QPushButton* BGuides = nullptr;         // "Print Guides"

  QLabel* MitchellTitle = nullptr;  // Label2
  QPushButton* BOneCard = nullptr;
  RadioGroup* RGNTab = nullptr;
  QPushButton* MitchellPrintSet = nullptr;  // Button1
  QLabel* SectionLabel = nullptr;           // Label1
  SectionEdit* ESec = nullptr;
  QLabel* LNCards = nullptr;
  QLabel* MitchellBoardsLabel = nullptr;   // LMBds
  SpinEdit* NMBds = nullptr;               // the Mitchell guides' boards per round
  RadioGroup* RGEven = nullptr;            // the even-table form: Skip or Relay
  QPushButton* BMitchellGuides = nullptr;  // "Print Guides"

  QWidget* FilePage = nullptr;              // FilePage: the Movement page
  QLabel* FileTitle = nullptr;              // LFileTitle
  QPushButton* BOpen = nullptr;             // "Open Movement..."
  LibraryChoice* Library = nullptr;         // LibraryChoice: the library's movements
  QLabel* FileName = nullptr;               // LFileName: the movement's name or the file's
  QPlainTextEdit* FileFindings = nullptr;   // MFindings: the findings, or the refusal's lines
  QPushButton* FilePrintSet = nullptr;      // BFileSet
  QPushButton* FileGuides = nullptr;        // BFileGuides
  EveningChoice* Evening = nullptr;         // EveningChoice: the evening's changes and choice
  QPushButton* FilePrintChanges = nullptr;  // BFileChanges: "Print Changes"
  NamesChoice* Names = nullptr;             // NamesChoice: the players' names
  QCheckBox* LargePrint = nullptr;          // CBLargePrint: the page's guides in large type

  // The page's settings as they stand, read from the controls. A spin edit being typed into reads
  // as its value clamped to its bounds, which is what it will show once it loses the focus.
  int HowellPairs() const;     // the Howell chosen, by its pairs
  int MitchellTables() const;  // the Mitchell chosen, by its tables
  int BoardsPerRound() const;
  int RoundsToPlay() const;
  std::string SectionText() const;
  // The Mitchell guides' own settings: boards per round (clamped as above) and the even-table form.
  int MitchellBoardsPerRound() const;
  EvenTables MitchellEvenTables() const;

  // The handlers.
  void FormCreate();
  void STabClick();
  void FixNB();
  void RGNTabClick();
  void BPSetClick();
  void BPreviewClick();             // the preview of the set that the page in front prints
  void DoneClick(QObject* sender);  // the sender's "Tag" property is the print mode
  void BGuidesClick();  // the master sheet, then the guide cards, of the Howell page's settings
  void BMitchellGuidesClick();  // the Mitchell kit of the Mitchell page's settings
  void BPreviewGuidesClick();   // the preview of the guides that the page in front prints
  void BOpenClick();            // the file dialog, starting in the folder of the last file opened
  void BFileSetClick();         // the table cards of the File page's movement
  void BFileGuidesClick();      // the guides of the File page's movement
  // The cards of the Movement page's movement that differ from the movement it printed last,
  // with a new master sheet; the status line says which, or that none differs.
  void BFilePrintChangesClick();
  // Shows the library's movement chosen on the Movement page, as its check finds it, or why the
  // choice makes none; the page prints it from now on.
  void ShowLibraryChoice();
  // The file dialog for a names file, starting in the folder of the last one opened.
  void BOpenNamesClick();
  // Drops the names: the guides print pair numbers alone.
  void BClearNamesClick();

  // Design pixels (120 per inch) to this screen's pixels.
  int Scaled(int designPixels) const;

  void Build();
  void BuildWindow();
  void BuildHowellPage();
  void BuildMitchellPage();
  void BuildFilePage();
  // The bottom strip: the previews, the printer setup, the status line and the revision line.
  void PlaceStrip();
  void SetFocusOrder();
  void ConnectHandlers();
  void Place(QWidget* widget, int left, int top, int width, int height) const;
  void PlaceLabel(QLabel* label, int left, int top, int width, int height) const;
  void FitLabel(QLabel* label) const;
  void FitCaptions();
  QFont DesignFont(const QString& face, int pixels, bool bold) const;

  // The jobs of the pages, made from their settings now. Throws, with the words the error box
  // shows, where there is nothing to print.
  Job HowellJobOfThePage(JobPages pages) const;
  Job MitchellJobOfThePage(JobPages pages, bool lastTableOnly) const;
  Job FileJob(JobPages pages) const;
  Job JobOfThePageInFront(JobPages pages) const;
  // The code of the card language chosen, and `job` printed in it.
  QString CardLanguageCode() const;
  Job InCardLanguage(Job job) const;
  // Has the printers draw the preview of `job` on the current printer's page, then show it.
  void Preview(Job job);
  // Takes the printers from their source, unless the window has them; where they cannot be had,
  // `problem` says why, in the user's words.
  bool TakePrinters(QString& problem);
  // What the window is told of its printers' presses.
  PrintersHost Host();
  // The strip's progress while a press draws: `words` say what is drawn.
  void ShowProgress(const QString& words);
  void HideProgress();
  // The File page's print buttons, and the previews while the File page is in front, can be
  // pressed only with a movement to print.
  void UpdateFileButtons();
  // Makes the evening's changes to the page's movement and shows its findings, or why they cannot
  // be made; then the buttons.
  void ShowEvening();
  // Reads the names again against the page's movement, and shows them.
  void ShowNames();
  // Prints the Movement page's `job`, which prints `movement` whole when `whole`: kept, once it
  // has printed, for Print Changes.
  void PrintFromFilePage(Job job, bool whole);
  // The status line, cut in the middle where the line is too short for it; `whole` (the file's
  // whole path) in its tool tip.
  void SetStatus(const QString& text, const QString& whole = {});
  // The local file a drag carries, if it carries one.
  static std::optional<QString> LocalFileOf(const QMimeData* data);
  // Tells the user of the faces that stood in, without stopping them.
  void NoticeFonts(const QStringList& lines);

  std::unique_ptr<Printers> printers_;
  bool painted_ = false;  // the window has been painted once
  double scale_ = 1.0;
  std::optional<Movement> fileMovement_;
  std::string fileTitle_;
  std::string fileReadAs_;   // how the file opened last was read, as the check says it; or empty
  QString filePath_;         // the file opened last, as an absolute path
  QString libraryRefusal_;   // why the library's choice makes no movement, when the page shows it
  EveningMovement evening_;  // the page's movement changed for the evening, or why not
  PageNames names_;          // the names file opened last, read against the page's movement
  std::optional<PrintedMovement> printed_;   // what the page printed last, whole
  std::optional<PrintedMovement> printing_;  // what the press under way prints whole
  QString status_;                           // the status line's text whole
  QString drawing_;       // what the press under way draws, in the status line's words
  QString statusBefore_;  // the status line's text before the press under way began to draw
};

}  // namespace ostrana
