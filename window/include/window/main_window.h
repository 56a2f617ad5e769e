// The main window: every setting of the cards to print, the two labels derived from them, the
// three print buttons and the printer setup. The window is also where the card code reads the
// request's values from, at the moment it draws.
#pragma once

#include <QWidget>
#include <string>

#include "printing/canvas.h"
#include "printing/card_job.h"

class QLabel;
class QPrinter;
class QPushButton;
class QTabWidget;

namespace ostrana {

class RadioGroup;
class SectionEdit;
class SpinEdit;

class MainWindow : public QWidget, public RequestSource {
  Q_OBJECT
 public:
  // `printer` prints the jobs; `setupDevice` is the device whose settings the printer setup
  // dialog edits (the printer's own QPrinter in the program; may be null).
  MainWindow(Printer& printer, QPrinter* setupDevice, QWidget* parent = nullptr);
  ~MainWindow() override;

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
  void BuildWindow();
  void BuildHowellPage();
  void BuildMitchellPage();
  void SetFocusOrder();
  void ConnectHandlers();
  void Place(QWidget* widget, int left, int top, int width, int height) const;
  void PlaceLabel(QLabel* label, int left, int top, int width, int height) const;
  void FitLabel(QLabel* label) const;
  QFont DesignFont(const QString& face, int pixels, bool bold) const;

  Printer& printer_;
  QPrinter* setupDevice_;
  double scale_ = 1.0;
};

}  // namespace ostrana
