// The main window: every setting of the cards to print, the two labels derived from them, the
// three print buttons of the cards and the one of a Howell game's guides, and the printer setup.
// The window is also where the card code reads the request's values from, at the moment it draws.
//
// The window owns the event loop while it prints, and nothing waits on the print server on its
// thread: the current printer is looked up when first needed, the questions of each press of a
// button share one bound and are asked on a thread of the server client's own while this thread
// handles the window's events, and the window's events are handled between the pages of a job,
// so that it stays live; a press meanwhile is refused with "Printing in progress". Qt's own
// dialogs ask Qt's printer support without a bound: the setup dialog opens on the printers only
// once the server has answered within the bound.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "printing/canvas.h"
#include "printing/card_job.h"
#include "printing/qt_canvas.h"

class QLabel;
class QPrinter;
class QPushButton;
class QTabWidget;

namespace ostrana {

class PrintServer;
class QtPrinter;
class RadioGroup;
class SectionEdit;
class SpinEdit;

class MainWindow : public QWidget, public RequestSource {
  Q_OBJECT
 public:
  // The program's window: its jobs go to the current printer (the one last chosen in the setup
  // dialog, else the system's default), printed through Qt.
  explicit MainWindow(QWidget* parent = nullptr);
  // Every job goes to `printer`. `setupDevice`, when given, holds the current printer's settings,
  // which the setup dialog edits and the preview copies; else they are looked up when first
  // needed, as in the program's window.
  MainWindow(Printer& printer, QPrinter* setupDevice, QWidget* parent = nullptr);
  ~MainWindow() override;

  // What a print button runs: a job on the printer it is handed.
  using Job = std::function<void(Printer&)>;
  // The print path of every button that prints: one press, one job. Refused with "Printing in
  // progress" while another press is under way. Readies the current printer within one bound of
  // the print server, then runs `job` on it with the window's events handled between pages; the
  // faces that stood in for the cards' are noticed once it has ended. Errors are thrown.
  void Print(const Job& job);
  // Whether a press that prints, previews or sets up the printer is under way.
  bool Busy() const { return busy_; }

  // The request's values, read from the controls each time the card code asks. A spin edit
  // being typed into reads as its value clamped to its bounds, which is what it will show once
  // it loses the focus.
  int HowellIndex() const override;
  int MitchellIndex() const override;
  int BoardsPerRound() const override;
  int RoundsToPlay() const override;
  std::string SectionText() const override;

  // The handlers.
  void FormCreate();
  void STabClick();
  void FixNB();
  void RGNTabClick();
  void BPSetClick();
  void BPreviewClick();             // the preview of the set that the page in front prints
  void DoneClick(QObject* sender);  // the sender's "Tag" property is the print mode
  void BGuidesClick();  // the master sheet, then the guide cards, of the Howell page's settings

  // Design pixels (120 per inch) to this screen's pixels.
  int Scaled(int designPixels) const;

  // The controls. Each carries its design name as its object name (the window's is "Form1"),
  // by which tests and scripts find it; the names that differ are given beside.
  QTabWidget* MovementPages = nullptr;  // PageControl1
  QWidget* HowellPage = nullptr;        // Howell
  QWidget* MitchellPage = nullptr;      // TabSheet2
  QPushButton* BPSet = nullptr;
  QPushButton* BPreview = nullptr;
  QLabel* LRev = nullptr;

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

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  void BuildWindow();
  void BuildHowellPage();
  void BuildMitchellPage();
  void SetFocusOrder();
  void ConnectHandlers();
  void Place(QWidget* widget, int left, int top, int width, int height) const;
  void PlaceLabel(QLabel* label, int left, int top, int width, int height) const;
  void FitLabel(QLabel* label) const;
  QFont DesignFont(const QString& face, int pixels, bool bold) const;

  // One press that talks to the printer: refused while another is under way; `action` runs with
  // the press's client of the print server, which keeps the window live while it waits. The
  // faces that stood in meanwhile are noticed once it has ended.
  using Action = std::function<void(const std::shared_ptr<PrintServer>& server)>;
  void RunPrintAction(const Action& action);
  // The current printer's device, looked up through `server` when there is none yet. Without any
  // printer, a device that prints to no file, kept in `none` for this press alone.
  QPrinter& CurrentDevice(PrintServer& server, std::unique_ptr<QPrinter>& none);
  // Shows the preview of `values` in `mode` on a copy of `settings`.
  void ShowPreview(const QPrinter& settings, PrintServer& server, Mode mode,
                   const FixedRequest& values);
  // Notes the faces that stand in on `printer`'s jobs, to be noticed after the press.
  void WatchFonts(QtPrinter& printer);
  // Tells the user of the faces noted since the last notice, without stopping them.
  void NoticeFonts();

  Printer* fixedPrinter_ = nullptr;  // every job's printer, if given
  QPrinter* device_ = nullptr;       // the current printer's settings; null until looked up
  std::unique_ptr<QPrinter> ownDevice_;
  bool busy_ = false;
  std::set<QString> facesNoted_;            // each face is noticed once
  std::vector<FontSubstitution> toNotice_;  // found in the press under way
  double scale_ = 1.0;
};

}  // namespace ostrana
