// The movements clubs play, built in: the Howell for 2 to 15 tables, the two-winner and the
// arrow-switched one-winner Mitchell for 3 to 30 tables, the hesitation Mitchell, each also with
// a half table, and games of several sections; with a listing that names and describes each.
#pragma once

#include <string>
#include <vector>

#include "movements/mitchell_movement.h"
#include "movements/movement.h"

namespace ostrana {

// ---------------------------------------------------------------------------------------------
// Howell: 4 to 30 pairs (2 to 15 tables; an odd number of pairs is a half table, the highest
// pair of the next even number absent). 4 to 14 pairs are the schedules' Howells; 16 to 30 pairs
// the complete cyclic Howells: 2T pairs, 2T - 1 rounds and board sets, every two pairs meet once,
// every pair plays every set once, the sets not in play rest on the stand.

inline constexpr int kMinLibraryHowellPairs = 4;
inline constexpr int kMaxLibraryHowellPairs = 30;
// Boards a round offered by the complete Howells.
inline constexpr int kCompleteHowellBoardsPerRound = 2;

// The rounds offered: the schedule's for 4 to 14 pairs, 2T - 1 for the complete Howells.
// std::out_of_range for pairs outside the library.
int LibraryHowellRounds(int pairs);
// The most rounds that may be played: the schedule's most, or 2T - 1.
int LibraryHowellMaxRounds(int pairs);
// The boards a round offered.
int LibraryHowellBoardsPerRound(int pairs);

// The Howell of `pairs` pairs in section "A", cut to `rounds` (1 to LibraryHowellMaxRounds; a
// three-quarter Howell when short) with `boardsPerRound` boards a round; set s is boards
// (s - 1) * boardsPerRound + 1 on. For 4 to 14 pairs exactly MakeHowellMovement. std::out_of_range
// for a value outside its bounds.
Movement MakeLibraryHowell(int pairs, int rounds, int boardsPerRound);

// ---------------------------------------------------------------------------------------------
// Mitchell: 3 to 30 tables.

inline constexpr int kMaxLibraryMitchellTables = 30;

// The pair a half table lacks: none (a full Mitchell); the N/S pair of the highest table, so that
// the E/W pairs sit out there in turn; or the highest E/W pair, so that the N/S pair at the table
// where it would be sits out. A hesitation Mitchell lacks N/S pair 1 instead of the highest
// table's, whose N/S seat is the moving pairs'.
enum class MissingPair { None, NorthSouth, EastWest };

// The rounds in which the N/S pairs play the E/W hands, turning a two-winner Mitchell into a
// one-winner game: none; the rounds listed; or those chosen by AutoSwitchRounds.
struct ArrowSwitch {
  enum class Kind { None, Rounds, Auto };
  Kind kind = Kind::None;
  std::vector<int> rounds;  // Rounds: each from 1 to the movement's rounds
};

enum class MitchellKind {
  Plain,       // N/S pairs stay, E/W pairs move up a table and boards down one each round
  Hesitation,  // one more round than tables: see MakeLibraryMitchell
};

struct MitchellForm {
  MitchellKind kind = MitchellKind::Plain;
  int tables = 0;  // at which pairs sit, the half table included: 3 to 30 (a half table from 4)
  MissingPair missing = MissingPair::None;
  EvenTables even = EvenTables::Skip;  // a plain Mitchell of an even number of tables
  int rounds = 0;                      // 0: the whole movement
  int boardsPerRound = kDefaultMitchellBoardsPerRound;
  std::string section = "A";
  ArrowSwitch arrowSwitch;
};

// The rounds of the whole movement: the tables (one fewer with a skip) for a plain Mitchell, one
// more than the tables for a hesitation Mitchell. std::out_of_range as MakeLibraryMitchell.
int LibraryMitchellRounds(const MitchellForm& form);

// The Mitchell of the form in one section. A plain Mitchell with no half table and no switch is
// the Mitchell of MakeMitchellMovement (which stops at 18 tables). A half table seats no pair in
// the missing pair's place; the boards of a table with nobody to play them rest there and move
// on. With an arrow-switch the E/W pairs are numbered on from the N/S pairs (E/W pair e of a
// Mitchell of n N/S pairs is pair n + e), every number one pair, and in the switched rounds every
// table where two pairs play is switched.
//
// The hesitation Mitchell (E. E. Blandon, Bridge Magazine 1973; as the English Bridge Union's
// newsletter gives it for 7 tables): an odd number of tables, one more round and board set than
// tables; N/S pairs 1 to T - 1 stay; pair T, N/S at table T, and E/W pairs T + 1 to 2T move
// EW1, EW2, ... EWT, NST, EW1...; a relay stand between tables (T - 1) / 2 and (T + 1) / 2 holds
// set (T + 1) / 2 in round 1, and the boards move down one place a round, the relay included.
// One winner already; its arrow-switch leaves out the hesitation table T, and by default
// (PublishedHesitationSwitch) is the last round.
//
// std::out_of_range for a value outside its bounds: tables, a half table below 4 tables, an even
// hesitation Mitchell, rounds, boards per round, a switched round.
Movement MakeLibraryMitchell(const MitchellForm& form);

// The published arrow-switch of a hesitation Mitchell: its last round.
ArrowSwitch PublishedHesitationSwitch(const MitchellForm& form);

// The rounds `auto` chooses for the form (its own arrow-switch is not read): those that make the
// comparison counts of all pairs most even (the check's spread, fewest to most), then the fewer
// rounds, then the later rounds (the highest round first). Every subset is tried up to
// kExhaustiveSwitchRounds rounds; beyond, a deterministic descent from the best of switching the
// last k rounds, for every k, tries every one round more or less while the spread narrows.
inline constexpr int kExhaustiveSwitchRounds = 13;
std::vector<int> AutoSwitchRounds(const MitchellForm& form);

// The rounds in which some table of the section is switched, ascending.
std::vector<int> SwitchedRounds(const Section& section);

// The spread of the comparison counts over every two pairs of a one-winner section (most less
// fewest boards two pairs are compared on), as the check counts them.
int ComparisonSpread(const Section& section);

// ---------------------------------------------------------------------------------------------
// Sections.

// One game of the movements' sections, in order, named `names` (A, B, ... where none is given):
// each part's sections keep their pairs, tables and boards. std::invalid_argument for names that
// are not one for each section, or more sections than kMaxSections.
Movement InSections(const std::vector<Movement>& parts, const std::vector<std::string>& names = {});

// The letters of section `index` (0 = "A") of a game of many: "A" to "Z".
std::string SectionLetter(int index);

// ---------------------------------------------------------------------------------------------
// The listing.

enum class LibraryFamily { Howell, Mitchell, HesitationMitchell };

struct LibraryEntry {
  LibraryFamily family = LibraryFamily::Howell;
  std::string name;  // "7½ Table Howell", "8 Table Mitchell (relay)", in this thread's language
  int tables = 0;    // tables set out, the half table included
  int pairs = 0;
  int rounds = 0;
  int boardsPerRound = 0;
  int winners = 0;          // 1 or 2
  std::string description;  // one line, in this thread's language
  // How it is made: for a Howell `pairs`; for a Mitchell this form.
  MitchellForm form;
};

// Every entry: the Howells by pairs, then the Mitchells by tables (a full one before its half
// table, skip before relay), then the hesitation Mitchells.
std::vector<LibraryEntry> LibraryListing();

// The entry's movement as listed, or cut to `rounds` and with `boardsPerRound` where those are
// not 0. std::out_of_range as its maker.
Movement MakeLibraryEntry(const LibraryEntry& entry, int rounds = 0, int boardsPerRound = 0);

// "7", or a half table "6½": the tables as a director counts them.
std::string TablesLabel(int tables, bool halfTable);

}  // namespace ostrana
