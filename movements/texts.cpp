// The English of every text of the core, in the order of `Text`, with the context a translator
// sees it under. A comment starting "//:" above an entry is the translator's note.
#include "movements/texts.h"

#include <array>
#include <cstddef>

// Qt's lupdate finds the texts by these two macros; without Qt they give the context and the text.
#define QT_TRANSLATE_NOOP(context, text) context, text
#define QT_TRANSLATE_N_NOOP(context, text) context, text

namespace ostrana {

namespace {

constexpr TextSource kTexts[] = {
    // The words of every page and message (listing, counting)
    //: Before the last item of a list: "1, 2 and 8"
    {Text::And, QT_TRANSLATE_NOOP("Words", "and")},
    //: A pair meets another, or plays a board, once
    {Text::Once, QT_TRANSLATE_NOOP("Words", "once")},
    {Text::Twice, QT_TRANSLATE_NOOP("Words", "twice")},
    {Text::TimesCount, QT_TRANSLATE_N_NOOP("Words", "%n times"), "%n time"},

    // The table cards

    // The guide cards, the master sheet and the starting places

    // The check's findings
    //: The first line of a section's findings: %1 the section's name (A, B...), %2 its counts ("5
    //: pairs, one winner; 3 tables, 3 rounds, 10 boards.")
    {Text::FindingsSectionLine, QT_TRANSLATE_NOOP("Findings", "Section %1: %2")},
    {Text::FindingsPairsCount, QT_TRANSLATE_N_NOOP("Findings", "%n pairs"), "%n pair"},
    {Text::FindingsNorthSouthPairsCount, QT_TRANSLATE_N_NOOP("Findings", "%n N/S pairs"),
     "%n N/S pair"},
    {Text::FindingsEastWestPairsCount, QT_TRANSLATE_N_NOOP("Findings", "%n E/W pairs"),
     "%n E/W pair"},
    //: The pairs of a two-winner section, neither count 1: %1 the N/S pairs, %2 the E/W pairs
    {Text::FindingsPairsOfBothLines, QT_TRANSLATE_NOOP("Findings", "%1 N/S and %2 E/W pairs")},
    {Text::FindingsTablesCount, QT_TRANSLATE_N_NOOP("Findings", "%n tables"), "%n table"},
    {Text::FindingsRoundsCount, QT_TRANSLATE_N_NOOP("Findings", "%n rounds"), "%n round"},
    {Text::FindingsBoardsCount, QT_TRANSLATE_N_NOOP("Findings", "%n boards"), "%n board"},
    //: %1 the pairs counted ("5 pairs"), %2 the tables, %3 the rounds, %4 the boards, each counted
    {Text::FindingsCountsOneWinner, QT_TRANSLATE_NOOP("Findings", "%1, one winner; %2, %3, %4.")},
    //: %1 the pairs of both lines ("9 N/S and 9 E/W pairs"), %2 the tables, %3 the rounds, %4 the
    //: boards, each counted
    {Text::FindingsCountsTwoWinners, QT_TRANSLATE_NOOP("Findings", "%1, two winners; %2, %3, %4.")},
    {Text::FindingsOneWinnerInferred,
     QT_TRANSLATE_NOOP("Findings",
                       "One winner, inferred: no pair number sits N/S at one table and E/W at "
                       "another in the same round.")},
    //: %1 a pair number that both lines have, %2 a table, %3 a round
    {Text::FindingsTwoWinnersAgainstItself,
     QT_TRANSLATE_NOOP("Findings",
                       "Two winners, inferred: N/S and E/W are numbered apart (pair %1 plays pair "
                       "%1 at table %2 in round %3).")},
    //: %1 a pair number that both lines have, %2 and %3 tables, %4 a round
    {Text::FindingsTwoWinnersAtTwoTables,
     QT_TRANSLATE_NOOP("Findings",
                       "Two winners, inferred: N/S and E/W are numbered apart (pair %1 is N/S at "
                       "table %2 and E/W at table %3 in round %4).")},
    //: %1 a table number
    {Text::FindingsEmptyTable,
     QT_TRANSLATE_NOOP("Findings", "Nobody sits at table %1 in any round: it has no card.")},
    //: %1 the table numbers listed ("2 and 5")
    {Text::FindingsEmptyTables,
     QT_TRANSLATE_NOOP("Findings", "Nobody sits at tables %1 in any round: they have no cards.")},
    {Text::FindingsNoPairPlays, QT_TRANSLATE_NOOP("Findings", "No pair plays.")},
    {Text::FindingsEveryPairMeetsTheOther,
     QT_TRANSLATE_NOOP("Findings", "Every pair meets the other.")},
    {Text::FindingsNoPairMeetsTheOther, QT_TRANSLATE_NOOP("Findings", "No pair meets the other.")},
    {Text::FindingsEveryPairMeetsTheOtherLines,
     QT_TRANSLATE_NOOP("Findings", "Every pair meets the pair of the other line.")},
    {Text::FindingsNoPairMeetsTheOtherLines,
     QT_TRANSLATE_NOOP("Findings", "No pair meets the pair of the other line.")},
    //: Every pair of a one-winner section meets all %n other pairs (at least 2)
    {Text::FindingsEveryPairMeetsAllOthers,
     QT_TRANSLATE_N_NOOP("Findings", "Every pair meets all %n others."),
     "Every pair meets all %n others."},
    //: In a two-winner section (at least 2)
    {Text::FindingsEveryPairMeetsAllOfTheOtherLine,
     QT_TRANSLATE_N_NOOP("Findings", "Every pair meets all %n pairs of the other line."),
     "Every pair meets all %n pairs of the other line."},
    //: %1 the pairs each pair meets, of %n it could meet (at least 2)
    {Text::FindingsEveryPairMeetsSomeOthers,
     QT_TRANSLATE_N_NOOP("Findings", "Every pair meets %1 of the %n others."),
     "Every pair meets %1 of the %n others."},
    //: %1 the pairs each pair meets, of %n it could meet (at least 2)
    {Text::FindingsEveryPairMeetsSomeOfTheOtherLine,
     QT_TRANSLATE_N_NOOP("Findings", "Every pair meets %1 of the %n pairs of the other line."),
     "Every pair meets %1 of the %n pairs of the other line."},
    //: Followed by each pair with its count of opponents in brackets: "1 (4), 2 (3)."
    {Text::FindingsOpponentsLead, QT_TRANSLATE_NOOP("Findings", "Opponents met by each pair:")},
    //: One item of a list: %1 a pair, a meeting or boards, %2 what is told of it (a count, its
    //: rounds, its boards)
    {Text::FindingsItemBracketed, QT_TRANSLATE_NOOP("Findings", "%1 (%2)")},
    //: Two pairs that meet: "3 v 5", "3 N/S v 5 E/W"
    {Text::FindingsMeeting, QT_TRANSLATE_NOOP("Findings", "%1 v %2")},
    {Text::FindingsNoPairsMeetAgain,
     QT_TRANSLATE_NOOP("Findings", "No two pairs meet more than once.")},
    //: Followed by the meetings: "1 v 2 (rounds 1 and 3)."
    {Text::FindingsPairsMeetAgainLead,
     QT_TRANSLATE_NOOP("Findings", "Pairs that meet more than once:")},
    //: In the middle of a sentence: %1 the round numbers listed ("1 and 3"), %n how many
    {Text::FindingsRoundsNamed, QT_TRANSLATE_N_NOOP("Findings", "rounds %1"), "round %1"},
    //: In the middle of a sentence: %1 the boards ("5-6, 9"), %n how many boards
    {Text::FindingsBoardsNamed, QT_TRANSLATE_N_NOOP("Findings", "boards %1"), "board %1"},
    //: %1 the count written with its thousands set apart ("1,225"); the form is chosen by the count
    {Text::FindingsMeetingsCount, QT_TRANSLATE_N_NOOP("Findings", "%1 meetings"), "%1 meeting"},
    {Text::FindingsNoTwoPairsToMeet, QT_TRANSLATE_NOOP("Findings", "No two pairs to meet.")},
    {Text::FindingsEveryLineMeetsTheOther,
     QT_TRANSLATE_NOOP("Findings", "Every N/S pair meets every E/W pair.")},
    {Text::FindingsEveryTwoPairsMeet, QT_TRANSLATE_NOOP("Findings", "Every two pairs meet.")},
    //: %1 how many; followed by the meetings listed ("1 v 2, 3 v 4.")
    {Text::FindingsNeverLead, QT_TRANSLATE_NOOP("Findings", "Meetings that never happen (%1):")},
    //: %1 the meetings counted ("21 meetings"), %2 the pairs counted ("7 pairs"), %3 a number of
    //: meetings, %4 a number of pairs
    {Text::FindingsOneLineNeverMeets,
     QT_TRANSLATE_NOOP("Findings",
                       "Pairs of one line never meet, as in a Mitchell: %1 among the %2 that stay "
                       "at their tables and %3 among the %4 that move.")},
    //: As the sentence before, then %5 how many other meetings never happen; followed by them
    //: listed
    {Text::FindingsOneLineNeverMeetsOthersLead,
     QT_TRANSLATE_NOOP(
         "Findings",
         "Pairs of one line never meet, as in a Mitchell: %1 among the %2 that stay at their "
         "tables and %3 among the %4 that move; other meetings that never happen (%5):")},
    {Text::FindingsNoBoardPlayed, QT_TRANSLATE_NOOP("Findings", "No board is played.")},
    //: %1 "once", "twice" or "3 times"
    {Text::FindingsEveryBoardPlayed, QT_TRANSLATE_NOOP("Findings", "Every board is played %1.")},
    //: Followed by boards with their plays in brackets: "1-4 (3), 5 (2)."
    {Text::FindingsTimesEachBoardLead,
     QT_TRANSLATE_NOOP("Findings", "Times each board is played:")},
    {Text::FindingsBoardPlayedMore,
     QT_TRANSLATE_NOOP("Findings", "Board %1 is played more times than the rest.")},
    {Text::FindingsBoardPlayedFewer,
     QT_TRANSLATE_NOOP("Findings", "Board %1 is played fewer times than the rest.")},
    //: Followed by the boards: "1-4, 9."
    {Text::FindingsBoardsPlayedMoreLead,
     QT_TRANSLATE_NOOP("Findings", "Boards played more times than the rest:")},
    //: Followed by the boards: "1-4, 9."
    {Text::FindingsBoardsPlayedFewerLead,
     QT_TRANSLATE_NOOP("Findings", "Boards played fewer times than the rest:")},
    {Text::FindingsNoBoardPlayedAgain,
     QT_TRANSLATE_NOOP("Findings", "No pair plays a board more than once.")},
    //: Followed by the pairs with the boards in brackets: "3 (board 7)."
    {Text::FindingsBoardPlayedAgainLead,
     QT_TRANSLATE_NOOP("Findings", "Pairs that play a board more than once:")},
    //: Followed by the round's facts, apart by semicolons: "Round 2: board 7 on the stand; pair 4
    //: sits out."
    {Text::FindingsRoundLead, QT_TRANSLATE_NOOP("Findings", "Round %1:")},
    //: A fact of a round, after "Round 2:"
    {Text::FindingsRoundNobodyPlays, QT_TRANSLATE_NOOP("Findings", "nobody plays")},
    //: A fact of a round, after "Round 2:": %1 the boards ("boards 5-6"), %2 the tables listed ("1
    //: and 3")
    {Text::FindingsRoundShared, QT_TRANSLATE_NOOP("Findings", "%1 shared by tables %2")},
    //: A fact of a round, after "Round 2:": %1 the boards ("board 7")
    {Text::FindingsRoundOnTheStand, QT_TRANSLATE_NOOP("Findings", "%1 on the stand")},
    //: A fact of a round, after "Round 2:": %1 the pairs listed ("4 and 5"), %n how many
    {Text::FindingsRoundSitOut, QT_TRANSLATE_N_NOOP("Findings", "pairs %1 sit out"),
     "pair %1 sits out"},
    //: %1 the rounds ("round 4", "rounds 4 and 5")
    {Text::FindingsNobodyPlaysIn, QT_TRANSLATE_NOOP("Findings", "Nobody plays in %1.")},
    //: %1 the tables listed ("1 and 3")
    {Text::FindingsTablesShareEveryRound,
     QT_TRANSLATE_NOOP("Findings", "Tables %1 share their boards in every round.")},
    //: %1 the tables listed ("1 and 3"); some rounds nobody plays
    {Text::FindingsTablesShareEveryRoundPlayed,
     QT_TRANSLATE_NOOP("Findings", "Tables %1 share their boards in every round played.")},
    //: Followed by the boards shared: "5-6 by tables 1 and 3 in round 2."
    {Text::FindingsBoardsSharedLead, QT_TRANSLATE_NOOP("Findings", "Boards shared:")},
    //: An item after "Boards shared:": %1 the boards ("5-6"), %2 the tables listed, %3 a round
    {Text::FindingsBoardsSharedItem, QT_TRANSLATE_NOOP("Findings", "%1 by tables %2 in round %3")},
    {Text::FindingsStandEveryRound,
     QT_TRANSLATE_NOOP("Findings", "Boards rest on the stand in every round.")},
    {Text::FindingsStandEveryRoundPlayed,
     QT_TRANSLATE_NOOP("Findings", "Boards rest on the stand in every round played.")},
    //: %1 the rounds ("round 2", "rounds 1 and 3")
    {Text::FindingsStandInRounds, QT_TRANSLATE_NOOP("Findings", "Boards rest on the stand in %1.")},
    //: Followed by the pairs with their rounds in brackets: "4 (round 2), 5 (rounds 1 and 3)."
    {Text::FindingsSitOutsLead, QT_TRANSLATE_NOOP("Findings", "Pairs that sit out:")},
    //: %1 how many; followed by the two pairs of each ("1 and 2, 3 and 4.")
    {Text::FindingsNeverComparedLead,
     QT_TRANSLATE_NOOP(
         "Findings",
         "Pairs that are never compared and cannot be ranked against each other (%1):")},
    {Text::FindingsNoPairsToCompare, QT_TRANSLATE_NOOP("Findings", "No two pairs to compare.")},
    {Text::FindingsNoPairsOfALineToCompare,
     QT_TRANSLATE_NOOP("Findings", "No two pairs of a line to compare.")},
    {Text::FindingsPairsComparedOn,
     QT_TRANSLATE_N_NOOP("Findings", "Every two pairs are compared on %n boards."),
     "Every two pairs are compared on %n board."},
    {Text::FindingsPairsOfALineComparedOn,
     QT_TRANSLATE_N_NOOP("Findings", "Every two pairs of a line are compared on %n boards."),
     "Every two pairs of a line are compared on %n board."},
    //: %1 the fewest boards two pairs are compared on, %2 the most
    {Text::FindingsPairsComparedFromTo,
     QT_TRANSLATE_NOOP("Findings", "Two pairs are compared on %1 to %2 boards.")},
    //: %1 the fewest boards two pairs of a line are compared on, %2 the most
    {Text::FindingsPairsOfALineComparedFromTo,
     QT_TRANSLATE_NOOP("Findings", "Two pairs of a line are compared on %1 to %2 boards.")},
    //: At the end of a list cut short: %1 how many more (with thousands set apart: "497,482")
    {Text::FindingsMoreCount, QT_TRANSLATE_N_NOOP("Findings", "and %1 more"), "and %1 more"},

    // The library and the evening's changes

    // The movement file: its refusals, its text and the fonts that print it
};

static_assert(std::size(kTexts) == static_cast<std::size_t>(Text::kCount),
              "every text has an entry");

constexpr bool InOrder() {
  for (std::size_t i = 0; i < std::size(kTexts); ++i) {
    if (static_cast<std::size_t>(kTexts[i].id) != i) {
      return false;
    }
  }
  return true;
}
static_assert(InOrder(), "the table is in the order of Text");

thread_local const Language* current = nullptr;

}  // namespace

const TextSource& SourceOf(Text text) {
  return kTexts[static_cast<std::size_t>(text)];
}

InLanguage::InLanguage(const Language* language) : before_(current) {
  current = language;
}

InLanguage::~InLanguage() {
  current = before_;
}

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> args, int n) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '%' || i + 1 == pattern.size()) {
      text += c;
      continue;
    }
    const char next = pattern[i + 1];
    if (next == '%') {
      text += '%';
      ++i;
    } else if (next == 'n' && n >= 0) {
      text += std::to_string(n);
      ++i;
    } else if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args.size()) {
      text += *(args.begin() + (next - '1'));
      ++i;
    } else {
      text += c;
    }
  }
  return text;
}

namespace {

std::string Pattern(Text text, int count) {
  const TextSource& source = SourceOf(text);
  if (current != nullptr) {
    std::string translated = current->Translated(text, count);
    if (!translated.empty()) {
      return translated;
    }
  }
  return count == 1 && source.one != nullptr ? source.one : source.english;
}

}  // namespace

std::string Say(Text text, std::initializer_list<std::string_view> args) {
  return Filled(Pattern(text, -1), args);
}

std::string SayCounted(Text text, int n, std::initializer_list<std::string_view> args) {
  return Filled(Pattern(text, n), args, n);
}

}  // namespace ostrana
