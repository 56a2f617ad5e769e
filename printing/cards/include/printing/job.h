// A job as a plain value: the movement, its title, what to print, the card style, the paper and
// which tables. Both front ends build one from their settings and hand it to the one dispatcher,
// which prints it on a printer, a PDF file or a preview, or writes its movement file; the card
// and guide loops below draw it on any printer. A job holds copies of all it prints, so nothing
// done after it is made reaches it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "movements/library.h"
#include "movements/mitchell_movement.h"
#include "movements/movement.h"
#include "movements/movement_changes.h"
#include "movements/pair_names.h"
#include "movements/texts.h"
#include "printing/canvas.h"

namespace ostrana {

// What a job makes.
enum class JobPages {
  TableCards,    // a card for each table
  Guides,        // for each section its master sheet, then a guide card for every pair
  MovementFile,  // the movement for a scoring program; nothing is printed
  Chosen,        // the chosen table cards, then for each section with a card chosen its master
                 // sheet (when asked) and the chosen guide cards
};

// How a table card shows its table's movement.
enum class CardStyle {
  HowellSchedule,  // the Howell card: the table's schedule, each pair's move on its seat sides
  SectionLetters,  // the Mitchell card: the section's letters, the fewer the larger
  Moves,           // every round, with where its pairs and its boards go next
};

// What heads a job's cards and guides: words as given (a file's name, the title the user typed),
// kept as they are, or one of the program's own titles ("7 Table Howell Movement"), worded each
// time it is said, in the thread's language, so that it prints in the language of the pages.
class JobTitle {
 public:
  JobTitle() = default;
  JobTitle(std::string given) : given_(std::move(given)) {}  // NOLINT: words as given
  JobTitle(const char* given) : given_(given) {}             // NOLINT: words as given
  // A title worded by `words` whenever it is said.
  static JobTitle Worded(std::function<std::string()> words);

  // The title, in the thread's language where it is the program's own.
  std::string Said() const { return words_ ? words_() : given_; }

 private:
  std::string given_;
  std::function<std::string()> words_;
};

struct Job {
  Movement movement;  // the whole movement
  // The rounds played, from round 1: the movement is cut to them, or made up to them with rounds
  // in which no one is seated; none: all of them. A Howell card tells its moves from the whole.
  std::optional<int> rounds;
  JobTitle title;  // heads the cards and guides, said when they are drawn
  JobPages pages = JobPages::TableCards;
  CardStyle style = CardStyle::Moves;
  std::string paper;        // a paper the program offers, by name; empty: the printer's own
  std::vector<int> tables;  // the tables whose cards print, ascending; empty: every table
  // For JobPages::Chosen, section by section in the movement's order: the cards that print.
  std::vector<ChosenCards> chosen;
  bool masterSheet = false;  // for JobPages::Chosen: each such section's master sheet too
  // The language its pages are printed in, which whoever runs it sets for the job (InLanguage);
  // null: English. Shared, as it is never changed.
  std::shared_ptr<const Language> language;
  // The players' names of the pairs, read against `movement`: the guide cards carry them under
  // the pair's number, and the guides end with the starting places sheet. None: numbers alone.
  PairNames names;
  // The guide cards and the starting places sheet in large type, a card to half a page.
  bool largePrint = false;
  // For JobPages::Chosen with names: the starting places sheet of the whole game after the chosen
  // guide cards (a job of every card ends with it anyway).
  bool startingPlaces = false;

  // The movement as played: cut to `rounds`, or whole.
  Movement Played() const;
};

// The jobs of the movements the program makes, from their own numbers. Each throws
// std::out_of_range, naming the value, for a number outside its bounds.

// A Howell of `pairs` pairs (4 to 14: an odd number has a half table), `rounds` rounds of
// `boardsPerRound` boards, headed with its name ("2½ Table Howell Movement"); its cards are
// Howell cards.
Job HowellJob(int pairs, int rounds, int boardsPerRound, JobPages pages);

// The Mitchell cards of `tables` tables (kMinMitchellTables to kMaxMitchellTables) with the
// section letters `letters` (at most kMaxSectionLength; none prints none), every table's or
// the last table's alone. Two tables have no Mitchell movement: their job's movement seats no one.
Job MitchellCardsJob(int tables, const std::string& letters, bool lastTableOnly);

// The whole two-winner Mitchell of `tables` tables (kMinMitchellMovementTables to
// kMaxMitchellMovementTables) in its even-table form, `boardsPerRound` boards a round, in one
// section named `letters` (A without), for its guides or its movement file; `rounds`, when
// given, cuts it short. Its cards give every move. Two tables are refused with
// MitchellTablesRefusal.
Job MitchellJob(int tables, std::optional<int> rounds, int boardsPerRound, EvenTables even,
                const std::string& letters, JobPages pages);

// The refusal of a Mitchell movement for a number of tables that has none, as both front ends
// word it: "there is no Mitchell movement for 2 tables: use 3 to 18 tables" (the window begins it
// with a capital).
std::string MitchellTablesRefusal(int tables);

// The jobs of the library's movements (movements/library.h), a game of one section or several,
// headed with its name; their cards give every move. Each throws std::out_of_range or
// std::invalid_argument, in words, as the library's makers do.

// A section of the library's Howell for each count of `pairs` (kMinLibraryHowellPairs to
// kMaxLibraryHowellPairs, an odd count a half table), named `names` (A, B, ... when none are
// given), each cut to `rounds` (0: its own) with `boardsPerRound` boards a round (0: its own).
Job LibraryHowellJob(const std::vector<int>& pairs, int rounds, int boardsPerRound,
                     const std::vector<std::string>& names, JobPages pages);

// A section of the library's Mitchell for each form, named by the form's section. A hesitation
// Mitchell is switched as its form says: PublishedHesitationSwitch gives its published switch.
Job LibraryMitchellJob(const std::vector<MitchellForm>& forms, JobPages pages);

// What heads such a game: "12 Table Howell Movement", "4 and 5½ Table Howell Movement",
// "7½ Table Mitchell Movement", "8 Table One-Winner Mitchell Movement", "7 Table Hesitation
// Mitchell Movement"; beyond three sections "Howell Movement in 4 Sections".
std::string LibraryHowellTitle(const std::vector<int>& pairs);
std::string LibraryMitchellTitle(const std::vector<MitchellForm>& forms);

// A movement of any kind (a file's), headed `title`; its cards give every move.
Job MovementJob(Movement movement, std::string title, JobPages pages);

// The table cards the job prints: one per table of each section in the job's tables.
int TableCardCount(const Job& job);
// The guide cards the job prints: one per pair of each section.
int GuideCardCount(const Job& job);

// A page of a job that does not fit the paper even in the smallest type it may use, in one
// clause that says which page and why ("the guide card of pair 2 does not fit the page, even in
// 6-point type: its rounds are taller than the page"). Nothing of the job is sent: it is thrown
// before the page is drawn, and the job is aborted.
class PageDoesNotFit : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The cards of `after` whose content differs from that of the same cards of `before` (the
// movement as first printed), section by section as `after` has them, a section matched by its
// name: a table card when its rounds differ (pairs, boards, where pairs and boards go next, what
// it says of sit-outs, shared boards and the stand), a guide card when its pair's route does.
// Both are told as cards headed `title` would tell them.
std::vector<ChosenCards> CardsThatDiffer(const Movement& before, const Movement& after,
                                         const std::string& title);

// `job` printing only the cards `chosen`, section by section: of table cards (JobPages::TableCards)
// the tables chosen; of guides (JobPages::Guides) each section's master sheet and the guide cards
// of the pairs chosen.
Job ChosenCardsJob(Job job, std::vector<ChosenCards> chosen);

// The cards of `job` (its movement as it plays now) that differ from `before`, the movement as it
// printed first, with the master sheet of each section that has one; none when no card differs.
std::optional<Job> ChangedCardsJob(Job job, const Movement& before);

// The chosen cards as the director names them: "4" or, in a movement of several sections, "B:4";
// "7", or "7NS" in a two-winner section.
struct ChosenNames {
  std::vector<std::string> tables;
  std::vector<std::string> pairs;
};
ChosenNames NamesOfChosen(const Job& job);

// What a job printed: its pages, and the cards on them (a table card fills a page; guide cards
// are several to a page), for the front ends to say.
struct PrintedJob {
  int pages = 0;
  int cards = 0;
  friend bool operator==(const PrintedJob&, const PrintedJob&) = default;
};

// Prints the job's pages on `printer`: its table cards, one page a card in ascending table order
// section by section, or its guides (guide_pages.h). Throws std::invalid_argument for a job that
// cannot be printed (no sections, a section of no tables, a movement file's job, a Howell card's
// moves that cannot be told once) before the job begins, and PrinterError when the printer fails;
// a job that fails after it has begun is aborted, so no part of it is sent.
PrintedJob PrintJob(Printer& printer, const Job& job);

}  // namespace ostrana
