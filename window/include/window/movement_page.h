// The library's side of the Movement page: a movement the program makes, chosen by its family,
// its tables and the family's options (the even-table form, the pair a half table lacks, the
// arrow-switch rounds, and sections of several sizes with their letters). The choice is read into
// a movement, or into the plain words that say why there is none, each time it changes; the page
// shows and prints what it reads. The choice is kept in the window's settings between runs.
#pragma once

#include <QString>
#include <QTime>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "common/movement_input.h"
#include "movements/library.h"
#include "movements/movement.h"
#include "movements/movement_changes.h"
#include "movements/pair_names.h"
#include "printing/job.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSettings;

namespace ostrana {

// A choice as the controls hold it, in the words a user types.
struct LibraryChoiceValues {
  LibraryFamily family = LibraryFamily::Mitchell;
  int pairs = 14;  // the tables as pairs: 2T, or 2T - 1 for a half table
  EvenTables even = EvenTables::Skip;
  MissingPair missing = MissingPair::NorthSouth;  // of a half table
  QString arrowSwitch;                            // "7,8", "auto", or none
  QString sections;                               // table counts "7,8"; none: one of `pairs`
  QString letters;                                // one for each section; none: A, B, ...
  friend bool operator==(const LibraryChoiceValues&, const LibraryChoiceValues&) = default;
};

// What a choice makes: its movement with the title that heads its cards and the name the page
// shows, or why there is none, in one line.
struct LibraryChoiceMovement {
  std::optional<Movement> movement;
  std::string title;  // UTF-8
  QString refusal;
};

// The movement of a choice. Never throws: a value the library does not offer is refused in words.
LibraryChoiceMovement MakeChoiceMovement(const LibraryChoiceValues& choice);

// "7", "7½": the tables of `pairs` pairs as a director counts them.
QString TablesOfPairs(int pairs);

class LibraryChoice : public QWidget {
  Q_OBJECT
 public:
  explicit LibraryChoice(QWidget* parent = nullptr);

  LibraryChoiceValues Values() const;
  // Shows `values`, and offers the options that apply to them; emits nothing.
  void SetValues(const LibraryChoiceValues& values);

  // The choice kept in `settings`, or the one the page opens with where none is kept or it is not
  // one of the library's.
  void Restore(QSettings& settings);
  void Save(QSettings& settings) const;

  // The controls in the order the keyboard reaches them.
  QList<QWidget*> FocusChain() const;

 signals:
  // The user changed the choice.
  void Changed();

 private:
  // The controls, each named as its object name.
  QComboBox* CBFamily = nullptr;
  QComboBox* CBTables = nullptr;
  QLineEdit* ESections = nullptr;
  QLineEdit* ELetters = nullptr;
  QComboBox* CBEven = nullptr;
  QComboBox* CBMissing = nullptr;
  QLineEdit* EArrowSwitch = nullptr;

  // Fills the table counts of the chosen family, keeping `pairs` chosen where it has it.
  void FillTables(int pairs);
  // Enables the options that shape the movement chosen, with a tool tip on those that do not.
  void OfferOptions();
  void UserChanged();

  bool updating_ = false;
};

// The evening's side of the Movement page: the pairs absent or present in some rounds, as on the
// command line ("7@1, 3NS@6-"), made to the page's movement, and the table cards and guide cards
// to print alone ("3,5-7"; "7NS,2EW"). The page prints the changed movement; "Print Changes"
// prints only the cards that differ from the movement the page printed last.
struct EveningValues {
  QString absent;   // PAIR@ROUNDS, commas or blanks between them
  QString present;  // the same
  QString tables;   // the table cards Print Set prints; none: every table
  QString pairs;    // the guide cards Print Guides prints; none: every pair
  friend bool operator==(const EveningValues&, const EveningValues&) = default;
};

// The page's movement with the evening's changes made, and the cards chosen; or why not, in one
// line ("Absent 7@9: round 9 is not in the movement, which has 7 rounds").
struct EveningMovement {
  std::optional<Movement> movement;
  std::optional<std::vector<ChosenCards>> tables;  // section by section; none: every table
  std::optional<std::vector<ChosenCards>> pairs;   // section by section; none: every pair
  QString refusal;
};

// The evening of `values` made to `movement`. Never throws.
EveningMovement MakeEveningMovement(const Movement& movement, const EveningValues& values);

// The Movement page's job of `pages` (table cards or guides) for the evening's movement headed
// `title`: only the chosen cards where some are chosen, the guides' with their master sheets.
Job EveningJob(const EveningMovement& evening, const std::string& title, JobPages pages);

// A movement as the page printed it, kept for Print Changes.
struct PrintedMovement {
  Movement movement;
  QTime at;  // when it was printed

  // "19:02", as the status line names it.
  QString When() const;
};

// "No card differs from the movement printed at 19:02: nothing printed".
QString NothingDiffersText(const PrintedMovement& printed);

// The page's fields for the evening, under the movement's findings.
class EveningChoice : public QWidget {
  Q_OBJECT
 public:
  explicit EveningChoice(QWidget* parent = nullptr);

  EveningValues Values() const;
  // Shows `values`; emits nothing.
  void SetValues(const EveningValues& values);

  // The fields in the order the keyboard reaches them.
  QList<QWidget*> FocusChain() const;

 signals:
  // The user changed a field.
  void Changed();

 private:
  // The fields, each named as its object name.
  QLineEdit* EAbsent = nullptr;
  QLineEdit* EPresent = nullptr;
  QLineEdit* ETablesChosen = nullptr;
  QLineEdit* EPairsChosen = nullptr;

  bool updating_ = false;
};

// The players' names of the Movement page: a names file read once, when it is opened, and read
// against the page's movement each time that changes (another choice, another file), so that its
// pairs are always the movement's.
class PageNames {
 public:
  // Reads the file at `path` (a pipe or a device is refused rather than waited on) and reads its
  // names against `movement`.
  void Open(const QString& path, const std::optional<Movement>& movement);
  // Reads the names of the file opened against `movement`.
  void Against(const std::optional<Movement>& movement);
  void Clear();

  // Whether a names file is open.
  bool IsOpen() const { return !path_.isEmpty(); }
  // The file's name without its folder, as the page shows it.
  const QString& Shown() const { return shown_; }
  const QString& Path() const { return path_; }
  // The names for the movement; none where no file is open, or it gives none for the movement.
  const std::optional<PairNames>& Names() const { return names_; }
  // Why the file gives none: a line for each problem ("names.csv:4: pair 9 is not in the
  // movement"), or one line where there is no movement to name.
  const QStringList& Refusal() const { return refusal_; }
  // Whether guides cannot print: a file is open and gives no names.
  bool Refused() const { return IsOpen() && !names_; }
  // The lines the page shows: how many pairs are named, then each pair with its names; or the
  // refusal's lines.
  QString Text(const std::optional<Movement>& movement) const;

 private:
  QString path_;
  QString shown_;
  NamesBytes bytes_;
  std::optional<PairNames> names_;
  QStringList refusal_;
};

// A guide job of the Movement page with the players' names on its guide cards and in large print
// where asked. A job of chosen cards (Print Changes) that is given `before`, the movement printed
// last, ends with the starting places sheet again where a named pair starts elsewhere now.
Job WithNames(Job job, const std::optional<PairNames>& names, bool largePrint,
              const Movement* before);

// Whether some pair named in `names` starts at another table, seat or round in `after` than in
// `before` (the sections matched by their order).
bool StartsDiffer(const Movement& before, const Movement& after, const PairNames& names);

// The page's names: "Open Names..." and "Clear Names" over the names or the refusal's lines.
class NamesChoice : public QWidget {
  Q_OBJECT
 public:
  explicit NamesChoice(QWidget* parent = nullptr);

  // Shows `names` as read for `movement`.
  void Show(const PageNames& names, const std::optional<Movement>& movement);

  // The controls in the order the keyboard reaches them.
  QList<QWidget*> FocusChain() const;

 private:
  friend class MainWindow;  // which presses its buttons' handlers and sets its box's type

  // The controls, each named as its object name.
  QPushButton* BOpenNames = nullptr;
  QPushButton* BClearNames = nullptr;
  QPlainTextEdit* NamesBox = nullptr;  // MNames
};

}  // namespace ostrana
