// The check of a movement: the facts a director judges it by, for each section. These are facts,
// not faults: a 2-table movement whose pairs meet twice is sound.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "movements/movement.h"

namespace ostrana {

// Two pairs and the rounds in which they meet; `first` before `second`.
struct Meeting {
  PairId first;
  PairId second;
  std::vector<int> rounds;  // ascending; empty for a meeting that never happens

  friend bool operator==(const Meeting&, const Meeting&) = default;
};

// How many times a board is played: at how many table rounds two pairs play it.
struct BoardPlays {
  int board = 0;
  int plays = 0;

  friend bool operator==(const BoardPlays&, const BoardPlays&) = default;
};

// What is out of the ordinary in one round.
struct RoundFacts {
  int round = 0;
  bool noPlay = false;               // no pair is seated at any table: nothing else is said
  std::vector<SharedBoards> shared;  // boards two or more tables share
  Boards stand;                      // boards resting on the stand
  std::vector<PairId> sitOuts;       // pairs that sit out, ascending

  friend bool operator==(const RoundFacts&, const RoundFacts&) = default;
};

// The boards a pair plays more than once. A movement read from a file never has any (the reader
// refuses it); one made by hand may.
struct BoardsPlayedAgain {
  PairId pair;
  Boards boards;  // ascending

  friend bool operator==(const BoardsPlayedAgain&, const BoardsPlayedAgain&) = default;
};

// How many of the pairs a pair can meet it meets: the others, or in a two-winner section the pairs
// of the other line.
struct OpponentsMet {
  PairId pair;
  int met = 0;
  int of = 0;

  friend bool operator==(const OpponentsMet&, const OpponentsMet&) = default;
};

// On how many boards two pairs sat the same direction, and so are compared.
struct Comparison {
  PairId first;
  PairId second;
  int boards = 0;

  friend bool operator==(const Comparison&, const Comparison&) = default;
};

// A finding lists at most this many items; the rest are counted ("and 494,890 more"), so that
// the check and the master sheet grow with what they print, not with the movement.
inline constexpr int kListedMost = 20;

struct SectionFindings {
  std::string section;  // its name
  bool twoWinner = false;
  // The movement does not say how many winners it has: the check infers it, and where it finds
  // two, what shows them (InferredNumberingApart).
  bool winnersInferred = false;
  std::optional<NumberedApart> numberedApart;
  int pairs = 0;
  int northSouthPairs = 0;  // of the pairs, those of the N/S line in a two-winner section
  int tables = 0;
  int rounds = 0;
  int boards = 0;  // boards in play

  std::vector<OpponentsMet> opponents;  // every pair, ascending
  std::vector<Meeting> repeated;        // pairs that meet more than once, with the rounds
  // Pairs that never meet (in a two-winner section only an N/S pair and an E/W pair can meet):
  // how many, and the first kListedMost of them in the order of the pairs. In a one-winner
  // section in a Mitchell's shape (some pairs stay at their tables, the others move, and every
  // meeting is of one of each), the pairs of one line never meet: those meetings are counted in
  // neverCount, and by line, but not listed.
  int neverCount = 0;
  std::vector<Meeting> never;
  bool mitchellShape = false;     // a one-winner section in a Mitchell's shape
  int stayingPairs = 0;           // mitchellShape: the pairs that stay at one table
  int movingPairs = 0;            // and those that move
  std::vector<BoardPlays> plays;  // every board in play, ascending
  Boards playedFewer;             // the boards played fewer times than the most played
  // Where the boards played fewer times are not fewer than half of those in play, the boards
  // played the most times, which the check names instead.
  Boards playedMore;
  std::vector<BoardsPlayedAgain> playedAgain;  // pairs that play a board twice, ascending
  std::vector<RoundFacts> roundFacts;          // only the rounds with something to say
  std::vector<int> emptyTables;                // the tables nobody sits at in any round
  // Of every two pairs that could be compared (in a two-winner section, two of the same line),
  // how many there are, and the fewest and the most boards on which two are (ComparisonsOf gives
  // each).
  int comparedPairs = 0;
  int fewestCompared = 0;
  int mostCompared = 0;
  // In a one-winner section, the two pairs compared on no board, who cannot be ranked against
  // each other: how many, and the first kListedMost in the order of the pairs.
  int neverComparedCount = 0;
  std::vector<Comparison> neverCompared;

  friend bool operator==(const SectionFindings&, const SectionFindings&) = default;
};

// The plays of the boards as runs of boards one after another played as often, each "first-last
// (plays)" or "board (plays)": "1-24 (9)", "25 (8)".
std::vector<std::string> BoardPlaysRuns(const std::vector<BoardPlays>& plays);

// A finding in words: one sentence, a lead and what it lists, each item kept whole on a line of
// a page.
struct Sentence {
  Sentence() = default;
  Sentence(std::string whole) : lead(std::move(whole)) {}  // NOLINT: a sentence that lists nothing
  Sentence(std::string leading, std::vector<std::string> listed, char between = ',')
      : lead(std::move(leading)), items(std::move(listed)), mark(between) {}

  std::string lead;                // the whole sentence, full stop and all, when it lists nothing
  std::vector<std::string> items;  // what the lead lists: `mark` and a blank between two
  char mark = ',';
  int more = 0;  // what the list leaves out past kListedMost items, told as "and 494,890 more"

  // "and 494,890 more" after the last item when the list leaves some out; "" when it does not.
  std::string MoreWords() const;

  // "lead item, item." or "lead item, item and 12 more." (or "lead" alone).
  std::string Text() const;

  friend bool operator==(const Sentence&, const Sentence&) = default;
};

// The findings of a section in words, each worded once for the check and the master sheet's
// proof: the check tells the rounds one by one, the proof sums them up.
struct FindingsWords {
  Sentence counts;  // "5 pairs, one winner; 3 tables, 3 rounds, 10 boards."
  // Where the movement does not say its winners, how the check infers them: "Two winners,
  // inferred: N/S and E/W are numbered apart (pair 1 is N/S at table 1 and E/W at table 2 in
  // round 1)."; empty where the movement says.
  Sentence winners;
  // "Nobody sits at table 9 in any round: it has no card."; empty when every table is used.
  Sentence emptyTables;
  Sentence opponents;  // "Every pair meets all 4 others.", or each pair's count
  Sentence repeated;   // "No two pairs meet more than once.", or the meetings
  // "Every two pairs meet.", or the meetings that never happen; "No pair plays." or "No two pairs
  // to meet." where there are fewer than two pairs. Where the pairs keep to their lines, the
  // meetings of one line are summed up ("Pairs of one line never meet, as in a Mitchell: ...").
  Sentence never;
  // "Every board is played twice.", or the runs, then the boards played fewer times (or, where
  // those are half or more of the boards, more times) than the rest.
  std::vector<Sentence> plays;
  Sentence playedAgain;  // "No pair plays a board more than once.", or the pairs
  // Each round with something to say: "Round 2: board 7 on the stand; pair 4 sits out.".
  std::vector<Sentence> rounds;
  // The same in sum, a sentence for each kind of fact: the rounds nobody plays, the boards
  // shared, the stand, the sit-outs ("Boards rest on the stand in every round.", "Pairs that sit
  // out: 4 (round 2), 5 (round 1).").
  std::vector<Sentence> roundsInSum;
  // "Every two pairs are compared on 3 boards.", the spread ("Two pairs are compared on 3 to 24
  // boards."), or "No two pairs to compare."; "two pairs of a line" in a two-winner section.
  Sentence compared;
  // In a one-winner section, the two pairs compared on no board ("Pairs that are never compared
  // and cannot be ranked against each other (49): 1 and 8, ..."); empty where there are none.
  Sentence neverCompared;
};

FindingsWords WordFindings(const SectionFindings& f);

// The findings of one section.
SectionFindings CheckSection(const Section& section);

// Every two pairs that could be compared, in the order of the pairs, with the boards on which
// they are.
std::vector<Comparison> ComparisonsOf(const Section& section);

// The findings of every section, in the movement's order.
std::vector<SectionFindings> CheckMovement(const Movement& movement);

// The findings as `ostrana movement FILE --check` prints them: for each section "Section A: " and
// its counts, then its findings a line each, the rounds one by one; plain lines ending in '\n', in
// UTF-8 as every text of the movements.
std::string FindingsText(const std::vector<SectionFindings>& findings);

}  // namespace ostrana
