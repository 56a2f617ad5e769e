#include "movements/movement_check.h"

#include <algorithm>
#include <utility>

#include "board_set.h"
#include "movements/texts.h"
#include "movements/words.h"
#include "section_index.h"

namespace ostrana {

namespace {

// Two pairs are compared on a board when both played it in the same direction: `visit` is given
// every two pairs that could be (in a two-winner section, two of the same line), by their
// indices in `pairs`, and the boards on which they are.
template <typename Visit>
void ForEachComparison(const std::vector<PairId>& pairs, bool twoWinner,
                       const std::vector<BoardSet>& playedNorthSouth,
                       const std::vector<BoardSet>& playedEastWest, Visit&& visit) {
  for (std::size_t a = 0; a < pairs.size(); ++a) {
    for (std::size_t b = a + 1; b < pairs.size(); ++b) {
      if (twoWinner && pairs[a].line != pairs[b].line) {
        break;  // the pairs of a line come together
      }
      visit(a, b,
            playedNorthSouth[a].CommonCount(playedNorthSouth[b]) +
                playedEastWest[a].CommonCount(playedEastWest[b]));
    }
  }
}

}  // namespace

SectionFindings CheckSection(const Section& section) {
  SectionFindings f;
  f.section = section.name;
  f.twoWinner = IsTwoWinner(section);
  f.winnersInferred = !section.winners.has_value();
  if (f.winnersInferred) {
    f.numberedApart = InferredNumberingApart(section);
  }
  f.tables = section.tables;
  f.rounds = section.rounds;
  f.emptyTables = EmptyTablesOf(section);

  const PairKeys keys{f.twoWinner, HighestPair(section)};
  const std::vector<PairId> pairs = PairsOf(section);
  f.pairs = static_cast<int>(pairs.size());
  if (f.twoWinner) {
    f.northSouthPairs = static_cast<int>(std::count_if(
        pairs.begin(), pairs.end(), [](const PairId& p) { return p.line == Seat::NorthSouth; }));
  }
  std::vector<int> indexOf(static_cast<std::size_t>(keys.Size()), -1);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    indexOf[static_cast<std::size_t>(keys.Key(pairs[i]))] = static_cast<int>(i);
  }
  auto index = [&](int number, Seat seat) {
    return static_cast<std::size_t>(indexOf[static_cast<std::size_t>(keys.Key(number, seat))]);
  };

  BoardSet inPlay;
  for (const TablePlay& play : section.plays) {
    inPlay.Add(play.boards);
  }
  const Boards inPlayRanges = inPlay.Ranges();
  f.boards = inPlay.Count();

  // One pass over the table rounds: meetings, plays of each board, and what each pair played in
  // each direction.
  struct Met {
    std::size_t first;
    std::size_t second;
    int round;
    auto operator<=>(const Met&) const = default;
  };
  std::vector<Met> meetings;
  std::vector<int> playsOf(static_cast<std::size_t>(HighestBoard(section)) + 1, 0);
  std::vector<BoardSet> playedNorthSouth(pairs.size());
  std::vector<BoardSet> playedEastWest(pairs.size());
  std::vector<BoardSet> playedAgain(pairs.size());
  // The table each pair sits at: 0 before it sits, -1 once it has sat at two.
  std::vector<int> tableOf(pairs.size(), 0);
  for (int r = 1; r <= section.rounds; ++r) {
    for (int t = 1; t <= section.tables; ++t) {
      const TablePlay& play = section.At(r, t);
      for (const auto& [number, seat] : {std::pair{play.northSouth, Seat::NorthSouth},
                                         std::pair{play.eastWest, Seat::EastWest}}) {
        if (number <= 0) {
          continue;
        }
        const std::size_t p = index(number, seat);
        tableOf[p] = tableOf[p] == 0 || tableOf[p] == t ? t : -1;
      }
    }
  }
  for (int r = 1; r <= section.rounds; ++r) {
    RoundFacts facts;
    facts.round = r;
    if (!AnyoneSeated(section, r)) {
      facts.noPlay = true;
      f.roundFacts.push_back(std::move(facts));
      continue;
    }
    std::vector<bool> plays(pairs.size(), false);
    BoardSet atTables;
    for (int t = 1; t <= section.tables; ++t) {
      const TablePlay& play = section.At(r, t);
      atTables.Add(play.boards);
      if (play.northSouth <= 0 || play.eastWest <= 0) {
        continue;
      }
      const std::size_t ns = index(play.northSouth, Seat::NorthSouth);
      const std::size_t ew = index(play.eastWest, Seat::EastWest);
      plays[ns] = true;
      plays[ew] = true;
      meetings.push_back({std::min(ns, ew), std::max(ns, ew), r});
      for (const BoardRange& range : play.boards) {
        for (int board = range.first; board <= range.last; ++board) {
          ++playsOf[static_cast<std::size_t>(board)];
        }
      }
      for (const std::size_t p : {ns, ew}) {
        for (const BoardSet* before : {&playedNorthSouth[p], &playedEastWest[p]}) {
          if (before->Overlaps(play.boards)) {  // rare: a movement made by hand
            BoardSet boards;
            boards.Add(play.boards);
            playedAgain[p].Add(before->Common(boards).Ranges());
          }
        }
      }
      // An arrow-switch puts the N/S pair's result among the E/W hands', and the other way.
      (play.switched ? playedEastWest : playedNorthSouth)[ns].Add(play.boards);
      (play.switched ? playedNorthSouth : playedEastWest)[ew].Add(play.boards);
    }
    facts.shared = SharedBoardsOf(section, r);
    // The boards on the stand as StandBoardsOf gives them, from the boards in play worked out once
    // for the whole check rather than once a round.
    BoardSet resting = inPlay;
    resting.Remove(atTables.Ranges());
    facts.stand = resting.Ranges();
    for (std::size_t p = 0; p < pairs.size(); ++p) {
      if (!plays[p]) {
        facts.sitOuts.push_back(pairs[p]);
      }
    }
    if (!facts.shared.empty() || !facts.stand.empty() || !facts.sitOuts.empty()) {
      f.roundFacts.push_back(std::move(facts));
    }
  }

  // The distinct meetings, in the order of the pairs, and the repeated ones with their rounds.
  std::sort(meetings.begin(), meetings.end());
  std::vector<std::pair<std::size_t, std::size_t>> met;
  for (std::size_t i = 0; i < meetings.size();) {
    std::size_t end = i;
    std::vector<int> rounds;
    while (end < meetings.size() && meetings[end].first == meetings[i].first &&
           meetings[end].second == meetings[i].second) {
      rounds.push_back(meetings[end].round);
      ++end;
    }
    if (meetings[i].first != meetings[i].second) {
      met.emplace_back(meetings[i].first, meetings[i].second);
    }
    if (rounds.size() > 1) {
      f.repeated.push_back({pairs[meetings[i].first], pairs[meetings[i].second], rounds});
    }
    i = end;
  }

  // Who can meet whom: any other pair in a one-winner section, the other line in a two-winner one
  // (its N/S pairs come first). Only the first never-meetings are listed: the walk passes the
  // meetings that happen and stops at the last one listed.
  const auto count = static_cast<std::size_t>(f.pairs);
  const auto northSouth = static_cast<std::size_t>(f.northSouthPairs);
  std::vector<OpponentsMet> opponents(count);
  long long canMeet = 0;
  for (std::size_t a = 0; a < count; ++a) {
    opponents[a].pair = pairs[a];
    opponents[a].of = static_cast<int>(
        !f.twoWinner ? count - 1
                     : (pairs[a].line == Seat::NorthSouth ? count - northSouth : northSouth));
    canMeet += opponents[a].of;
  }
  for (const auto& [a, b] : met) {
    ++opponents[a].met;
    ++opponents[b].met;
  }
  f.neverCount = static_cast<int>(canMeet / 2 - static_cast<long long>(met.size()));
  // A one-winner section in a Mitchell's shape: some pairs stay at one table, others move, and
  // every meeting is of a pair that stays and one that moves, whichever seats they take (an
  // arrow-switch may turn them round). The pairs of one line never meet, which the check sums
  // up rather than lists.
  auto stays = [&](std::size_t p) { return tableOf[p] > 0; };
  if (!f.twoWinner && count > 0) {
    for (std::size_t p = 0; p < count; ++p) {
      (stays(p) ? f.stayingPairs : f.movingPairs) += 1;
    }
    f.mitchellShape = f.stayingPairs > 0 && f.movingPairs > 0 &&
                      std::all_of(met.begin(), met.end(),
                                  [&](const auto& m) { return stays(m.first) != stays(m.second); });
    if (!f.mitchellShape) {
      f.stayingPairs = 0;
      f.movingPairs = 0;
    }
  }
  auto oneLine = [&](std::size_t a, std::size_t b) {
    return f.mitchellShape && stays(a) == stays(b);
  };
  auto listing = [&] { return f.never.size() < static_cast<std::size_t>(kListedMost); };
  std::size_t m = 0;
  for (std::size_t a = 0; a < count && listing(); ++a) {
    std::size_t b = !f.twoWinner ? a + 1 : (pairs[a].line == Seat::NorthSouth ? northSouth : count);
    for (; b < count && listing(); ++b) {
      while (m < met.size() && met[m] < std::pair{a, b}) {
        ++m;
      }
      if (oneLine(a, b)) {
        continue;
      }
      if (m == met.size() || met[m] != std::pair{a, b}) {
        f.never.push_back({pairs[a], pairs[b], {}});
      }
    }
  }
  f.opponents = std::move(opponents);

  int most = 0;
  for (const BoardRange& range : inPlayRanges) {
    for (int board = range.first; board <= range.last; ++board) {
      f.plays.push_back({board, playsOf[static_cast<std::size_t>(board)]});
      most = std::max(most, f.plays.back().plays);
    }
  }
  int fewer = 0;
  for (const BoardPlays& plays : f.plays) {
    if (plays.plays < most) {
      Append(f.playedFewer, plays.board);
      ++fewer;
    }
  }
  if (fewer > 0 && 2 * fewer >= static_cast<int>(f.plays.size())) {
    for (const BoardPlays& plays : f.plays) {
      if (plays.plays == most) {
        Append(f.playedMore, plays.board);
      }
    }
  }
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    if (!playedAgain[p].Empty()) {
      f.playedAgain.push_back({pairs[p], playedAgain[p].Ranges()});
    }
  }

  ForEachComparison(pairs, f.twoWinner, playedNorthSouth, playedEastWest,
                    [&](std::size_t a, std::size_t b, int boards) {
                      f.fewestCompared =
                          f.comparedPairs == 0 ? boards : std::min(f.fewestCompared, boards);
                      f.mostCompared = std::max(f.mostCompared, boards);
                      ++f.comparedPairs;
                      if (!f.twoWinner && boards == 0) {
                        if (f.neverCompared.size() < static_cast<std::size_t>(kListedMost)) {
                          f.neverCompared.push_back({pairs[a], pairs[b], 0});
                        }
                        ++f.neverComparedCount;
                      }
                    });
  return f;
}

std::vector<Comparison> ComparisonsOf(const Section& section) {
  const PairKeys keys = KeysOf(section);
  const std::vector<PairId> pairs = PairsOf(section);
  std::vector<int> indexOf(static_cast<std::size_t>(keys.Size()), -1);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    indexOf[static_cast<std::size_t>(keys.Key(pairs[i]))] = static_cast<int>(i);
  }
  std::vector<BoardSet> playedNorthSouth(pairs.size());
  std::vector<BoardSet> playedEastWest(pairs.size());
  for (const TablePlay& play : section.plays) {
    if (play.northSouth > 0 && play.eastWest > 0) {
      auto index = [&](int number, Seat seat) {
        return static_cast<std::size_t>(indexOf[static_cast<std::size_t>(keys.Key(number, seat))]);
      };
      playedNorthSouth[index(play.northSouth, Seat::NorthSouth)].Add(play.boards);
      playedEastWest[index(play.eastWest, Seat::EastWest)].Add(play.boards);
    }
  }
  std::vector<Comparison> comparisons;
  ForEachComparison(pairs, keys.twoWinner, playedNorthSouth, playedEastWest,
                    [&](std::size_t a, std::size_t b, int boards) {
                      comparisons.push_back({pairs[a], pairs[b], boards});
                    });
  return comparisons;
}

namespace {

// A sentence that lists `total` things: the first kListedMost of them, item(i) for the i-th, and
// the rest counted.
template <typename Item>
Sentence Listing(std::string lead, std::size_t total, Item&& item, char mark = ',') {
  Sentence s{std::move(lead), {}, mark};
  const std::size_t listed = std::min(total, static_cast<std::size_t>(kListedMost));
  s.items.reserve(listed);
  for (std::size_t i = 0; i < listed; ++i) {
    s.items.push_back(item(i));
  }
  s.more = static_cast<int>(total - listed);
  return s;
}

// "a, b and c", or past kListedMost items "a, b, ... t and 12 more".
std::string ListedAtMost(const std::vector<std::string>& items) {
  if (items.size() <= static_cast<std::size_t>(kListedMost)) {
    return Listed(items);
  }
  const Sentence s = Listing("", items.size(), [&](std::size_t i) { return items[i]; });
  std::string text;
  for (const std::string& item : s.items) {
    text += (text.empty() ? "" : ", ") + item;
  }
  return text + " " + s.MoreWords();
}

// "3 (4)": one item of a list, what is told of it in brackets.
std::string Bracketed(const std::string& item, const std::string& told) {
  return Say(Text::FindingsItemBracketed, {item, told});
}

// "3 v 5" (or "3 N/S v 5 E/W"): one item of a list of meetings.
std::string MeetingText(const Meeting& m, bool twoWinner) {
  return Say(Text::FindingsMeeting, {PairName(m.first, twoWinner), PairName(m.second, twoWinner)});
}

// "board 7" or "boards 5-6, 9", past kListedMost ranges "boards 1, 3, ... 39 and 12 more".
std::string BoardsNamed(const Boards& boards) {
  const int count = BoardCount(boards);
  if (boards.size() <= static_cast<std::size_t>(kListedMost)) {
    return SayCounted(Text::FindingsBoardsNamed, count, {BoardsText(boards)});
  }
  std::vector<std::string> ranges;
  for (const BoardRange& range : boards) {
    ranges.push_back(RangeText(range));
  }
  return SayCounted(Text::FindingsBoardsNamed, count, {ListedAtMost(ranges)});
}

// "round 2" or "rounds 1 and 3".
std::string RoundsNamed(const std::vector<int>& rounds) {
  return SayCounted(Text::FindingsRoundsNamed, static_cast<int>(rounds.size()),
                    {NumbersListed(rounds)});
}

// "4 meetings", the count with its thousands set apart.
std::string MeetingsCounted(long long n) {
  return SayCounted(Text::FindingsMeetingsCount, static_cast<int>(n), {Thousands(n)});
}

Sentence CountsSentence(const SectionFindings& f) {
  const std::string tables = Counted(Text::FindingsTablesCount, f.tables);
  const std::string rounds = Counted(Text::FindingsRoundsCount, f.rounds);
  const std::string boards = Counted(Text::FindingsBoardsCount, f.boards);
  if (!f.twoWinner) {
    return {Say(Text::FindingsCountsOneWinner,
                {Counted(Text::FindingsPairsCount, f.pairs), tables, rounds, boards})};
  }
  const int northSouth = f.northSouthPairs;
  const int eastWest = f.pairs - f.northSouthPairs;
  // "9 N/S and 9 E/W pairs", but "1 N/S pair and 2 E/W pairs".
  const std::string pairs = northSouth == 1 || eastWest == 1
                                ? Listed({Counted(Text::FindingsNorthSouthPairsCount, northSouth),
                                          Counted(Text::FindingsEastWestPairsCount, eastWest)})
                                : Say(Text::FindingsPairsOfBothLines,
                                      {std::to_string(northSouth), std::to_string(eastWest)});
  return {Say(Text::FindingsCountsTwoWinners, {pairs, tables, rounds, boards})};
}

Sentence WinnersSentence(const SectionFindings& f) {
  if (!f.winnersInferred) {
    return {};
  }
  if (!f.twoWinner || !f.numberedApart) {
    return {Say(Text::FindingsOneWinnerInferred)};
  }
  const NumberedApart& apart = *f.numberedApart;
  const std::string pair = std::to_string(apart.pair);
  const std::string round = std::to_string(apart.round);
  return {
      apart.northSouthTable == apart.eastWestTable
          ? Say(Text::FindingsTwoWinnersAgainstItself,
                {pair, std::to_string(apart.northSouthTable), round})
          : Say(Text::FindingsTwoWinnersAtTwoTables, {pair, std::to_string(apart.northSouthTable),
                                                      std::to_string(apart.eastWestTable), round})};
}

Sentence OpponentsSentence(const SectionFindings& f) {
  if (f.opponents.empty()) {
    return {Say(Text::FindingsNoPairPlays)};
  }
  const OpponentsMet& first = f.opponents.front();
  const bool alike =
      std::all_of(f.opponents.begin(), f.opponents.end(),
                  [&](const OpponentsMet& o) { return o.met == first.met && o.of == first.of; });
  if (alike) {
    if (first.of == 1) {
      return {Say(first.met == 1 ? (f.twoWinner ? Text::FindingsEveryPairMeetsTheOtherLines
                                                : Text::FindingsEveryPairMeetsTheOther)
                                 : (f.twoWinner ? Text::FindingsNoPairMeetsTheOtherLines
                                                : Text::FindingsNoPairMeetsTheOther))};
    }
    if (first.met == first.of) {
      return {SayCounted(f.twoWinner ? Text::FindingsEveryPairMeetsAllOfTheOtherLine
                                     : Text::FindingsEveryPairMeetsAllOthers,
                         first.of)};
    }
    return {SayCounted(f.twoWinner ? Text::FindingsEveryPairMeetsSomeOfTheOtherLine
                                   : Text::FindingsEveryPairMeetsSomeOthers,
                       first.of, {std::to_string(first.met)})};
  }
  return Listing(Say(Text::FindingsOpponentsLead), f.opponents.size(), [&f](std::size_t i) {
    const OpponentsMet& o = f.opponents[i];
    return Bracketed(PairName(o.pair, f.twoWinner), std::to_string(o.met));
  });
}

Sentence RepeatedSentence(const SectionFindings& f) {
  if (f.repeated.empty()) {
    return {Say(Text::FindingsNoPairsMeetAgain)};
  }
  return Listing(Say(Text::FindingsPairsMeetAgainLead), f.repeated.size(), [&f](std::size_t i) {
    const Meeting& m = f.repeated[i];
    return Bracketed(MeetingText(m, f.twoWinner), RoundsNamed(m.rounds));
  });
}

Sentence NeverSentence(const SectionFindings& f) {
  if (f.pairs == 0) {
    return {Say(Text::FindingsNoPairPlays)};
  }
  if (f.pairs == 1) {
    return {Say(Text::FindingsNoTwoPairsToMeet)};
  }
  if (f.neverCount == 0) {
    return {
        Say(f.twoWinner ? Text::FindingsEveryLineMeetsTheOther : Text::FindingsEveryTwoPairsMeet)};
  }
  auto among = [](int pairs) { return static_cast<long long>(pairs) * (pairs - 1) / 2; };
  const long long oneLine = f.mitchellShape ? among(f.stayingPairs) + among(f.movingPairs) : 0;
  const long long others = f.neverCount - oneLine;
  std::string lead = Say(Text::FindingsNeverLead, {Thousands(others)});
  if (oneLine > 0) {
    const std::string staying = MeetingsCounted(among(f.stayingPairs));
    const std::string stayingPairs = Counted(Text::FindingsPairsCount, f.stayingPairs);
    const std::string moving = Thousands(among(f.movingPairs));
    const std::string movingPairs = std::to_string(f.movingPairs);
    if (others == 0) {
      return {Say(Text::FindingsOneLineNeverMeets, {staying, stayingPairs, moving, movingPairs})};
    }
    lead = Say(Text::FindingsOneLineNeverMeetsOthersLead,
               {staying, stayingPairs, moving, movingPairs, Thousands(others)});
  }
  Sentence s = Listing(lead, f.never.size(),
                       [&f](std::size_t i) { return MeetingText(f.never[i], f.twoWinner); });
  s.more = static_cast<int>(others) - static_cast<int>(s.items.size());
  return s;
}

std::vector<Sentence> PlaysSentences(const SectionFindings& f) {
  if (f.plays.empty() || (f.playedFewer.empty() && f.plays.front().plays == 0)) {
    return {{Say(Text::FindingsNoBoardPlayed)}};
  }
  if (f.playedFewer.empty()) {
    return {{Say(Text::FindingsEveryBoardPlayed, {Times(f.plays.front().plays)})}};
  }
  const std::vector<std::string> runs = BoardPlaysRuns(f.plays);
  // The fewer of the two: the boards played fewer times, or where those are half or more of the
  // boards, those played more.
  const bool more = !f.playedMore.empty();
  const Boards& named = more ? f.playedMore : f.playedFewer;
  const bool one = named.size() == 1 && named[0].first == named[0].last;
  return {Listing(Say(Text::FindingsTimesEachBoardLead), runs.size(),
                  [&runs](std::size_t i) { return runs[i]; }),
          one ? Sentence(Say(more ? Text::FindingsBoardPlayedMore : Text::FindingsBoardPlayedFewer,
                             {BoardsText(named)}))
              : Listing(Say(more ? Text::FindingsBoardsPlayedMoreLead
                                 : Text::FindingsBoardsPlayedFewerLead),
                        named.size(), [&named](std::size_t i) { return RangeText(named[i]); })};
}

Sentence PlayedAgainSentence(const SectionFindings& f) {
  if (f.playedAgain.empty()) {
    return {Say(Text::FindingsNoBoardPlayedAgain)};
  }
  return Listing(Say(Text::FindingsBoardPlayedAgainLead), f.playedAgain.size(),
                 [&f](std::size_t i) {
                   const BoardsPlayedAgain& again = f.playedAgain[i];
                   return Bracketed(PairName(again.pair, f.twoWinner), BoardsNamed(again.boards));
                 });
}

// Every fact of the round; the check keeps only the rounds with something to say.
Sentence RoundSentence(const RoundFacts& facts, bool twoWinner) {
  Sentence s{Say(Text::FindingsRoundLead, {std::to_string(facts.round)}), {}, ';'};
  if (facts.noPlay) {
    s.items.push_back(Say(Text::FindingsRoundNobodyPlays));
  }
  for (const SharedBoards& shared : facts.shared) {
    s.items.push_back(
        Say(Text::FindingsRoundShared, {BoardsNamed(shared.boards), NumbersListed(shared.tables)}));
  }
  if (!facts.stand.empty()) {
    s.items.push_back(Say(Text::FindingsRoundOnTheStand, {BoardsNamed(facts.stand)}));
  }
  if (!facts.sitOuts.empty()) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < facts.sitOuts.size() && i < static_cast<std::size_t>(kListedMost);
         ++i) {
      names.push_back(PairName(facts.sitOuts[i], twoWinner));
    }
    names.resize(facts.sitOuts.size());  // the rest are counted, not named
    s.items.push_back(SayCounted(Text::FindingsRoundSitOut, static_cast<int>(names.size()),
                                 {ListedAtMost(names)}));
  }
  return s;
}

std::vector<Sentence> RoundsInSum(const SectionFindings& f) {
  std::vector<int> noPlay;
  std::vector<const RoundFacts*> played;  // the rounds in which pairs play, with facts
  for (const RoundFacts& facts : f.roundFacts) {
    if (facts.noPlay) {
      noPlay.push_back(facts.round);
    } else {
      played.push_back(&facts);
    }
  }
  const auto playedRounds = static_cast<std::size_t>(f.rounds) - noPlay.size();
  // What holds in every round in which pairs play: "every round" when they play in all.
  const bool everyRound = noPlay.empty();
  std::vector<Sentence> sentences;
  if (!noPlay.empty()) {
    sentences.push_back({Say(Text::FindingsNobodyPlaysIn, {RoundsNamed(noPlay)})});
  }

  const bool sameSharers =
      playedRounds > 0 && played.size() == playedRounds &&
      std::all_of(played.begin(), played.end(), [&](const RoundFacts* facts) {
        return facts->shared.size() == 1 &&
               facts->shared.front().tables == played.front()->shared.front().tables;
      });
  if (sameSharers) {
    sentences.push_back({Say(everyRound ? Text::FindingsTablesShareEveryRound
                                        : Text::FindingsTablesShareEveryRoundPlayed,
                             {NumbersListed(played.front()->shared.front().tables)})});
  } else {
    std::vector<std::pair<const SharedBoards*, int>> groups;  // and the round
    for (const RoundFacts* facts : played) {
      for (const SharedBoards& group : facts->shared) {
        groups.emplace_back(&group, facts->round);
      }
    }
    if (!groups.empty()) {
      sentences.push_back(
          Listing(Say(Text::FindingsBoardsSharedLead), groups.size(), [&groups](std::size_t i) {
            const SharedBoards& group = *groups[i].first;
            return Say(Text::FindingsBoardsSharedItem,
                       {BoardsText(group.boards), NumbersListed(group.tables),
                        std::to_string(groups[i].second)});
          }));
    }
  }

  std::vector<int> standRounds;
  std::vector<std::pair<PairId, int>> sitOuts;
  for (const RoundFacts* facts : played) {
    if (!facts->stand.empty()) {
      standRounds.push_back(facts->round);
    }
    for (const PairId& pair : facts->sitOuts) {
      sitOuts.emplace_back(pair, facts->round);
    }
  }
  if (playedRounds > 0 && standRounds.size() == playedRounds) {
    sentences.push_back(
        {Say(everyRound ? Text::FindingsStandEveryRound : Text::FindingsStandEveryRoundPlayed)});
  } else if (!standRounds.empty()) {
    sentences.push_back({Say(Text::FindingsStandInRounds, {RoundsNamed(standRounds)})});
  }

  // Pair by pair, each with the rounds it sits out.
  std::sort(sitOuts.begin(), sitOuts.end());
  std::vector<std::pair<std::size_t, std::size_t>> runs;  // each pair's, in sitOuts
  for (std::size_t i = 0; i < sitOuts.size();) {
    std::size_t end = i;
    while (end < sitOuts.size() && sitOuts[end].first == sitOuts[i].first) {
      ++end;
    }
    runs.emplace_back(i, end);
    i = end;
  }
  if (!runs.empty()) {
    sentences.push_back(Listing(Say(Text::FindingsSitOutsLead), runs.size(), [&](std::size_t i) {
      std::vector<int> rounds;
      for (std::size_t k = runs[i].first; k < runs[i].second; ++k) {
        rounds.push_back(sitOuts[k].second);
      }
      return Bracketed(PairName(sitOuts[runs[i].first].first, f.twoWinner), RoundsNamed(rounds));
    }));
  }
  return sentences;
}

Sentence NeverComparedSentence(const SectionFindings& f) {
  if (f.neverComparedCount == 0) {
    return {};
  }
  Sentence s = Listing(Say(Text::FindingsNeverComparedLead, {Thousands(f.neverComparedCount)}),
                       f.neverCompared.size(), [&f](std::size_t i) {
                         const Comparison& c = f.neverCompared[i];
                         return Listed({PairName(c.first, false), PairName(c.second, false)});
                       });
  s.more = f.neverComparedCount - static_cast<int>(s.items.size());
  return s;
}

Sentence ComparedSentence(const SectionFindings& f) {
  if (f.comparedPairs == 0) {
    return {
        Say(f.twoWinner ? Text::FindingsNoPairsOfALineToCompare : Text::FindingsNoPairsToCompare)};
  }
  if (f.fewestCompared == f.mostCompared) {
    return {SayCounted(
        f.twoWinner ? Text::FindingsPairsOfALineComparedOn : Text::FindingsPairsComparedOn,
        f.mostCompared)};
  }
  return {Say(
      f.twoWinner ? Text::FindingsPairsOfALineComparedFromTo : Text::FindingsPairsComparedFromTo,
      {std::to_string(f.fewestCompared), std::to_string(f.mostCompared)})};
}

}  // namespace

std::vector<std::string> BoardPlaysRuns(const std::vector<BoardPlays>& plays) {
  std::vector<std::string> runs;
  for (std::size_t i = 0; i < plays.size();) {
    std::size_t end = i + 1;
    while (end < plays.size() && plays[end].board == plays[end - 1].board + 1 &&
           plays[end].plays == plays[i].plays) {
      ++end;
    }
    runs.push_back(Bracketed(RangeText({plays[i].board, plays[end - 1].board}),
                             std::to_string(plays[i].plays)));
    i = end;
  }
  return runs;
}

std::string Sentence::MoreWords() const {
  return more > 0 ? SayCounted(Text::FindingsMoreCount, more, {Thousands(more)}) : std::string();
}

std::string Sentence::Text() const {
  std::string text = lead;
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += (i > 0 ? std::string{mark} : std::string()) + " " + items[i];
  }
  if (more > 0) {
    text += " " + MoreWords();
  }
  return items.empty() ? text : text + ".";
}

FindingsWords WordFindings(const SectionFindings& f) {
  FindingsWords words;
  words.counts = CountsSentence(f);
  words.winners = WinnersSentence(f);
  if (!f.emptyTables.empty()) {
    const bool one = f.emptyTables.size() == 1;
    words.emptyTables = {Say(one ? Text::FindingsEmptyTable : Text::FindingsEmptyTables,
                             {NumbersListed(f.emptyTables)})};
  }
  words.opponents = OpponentsSentence(f);
  words.repeated = RepeatedSentence(f);
  words.never = NeverSentence(f);
  words.plays = PlaysSentences(f);
  words.playedAgain = PlayedAgainSentence(f);
  for (const RoundFacts& facts : f.roundFacts) {
    words.rounds.push_back(RoundSentence(facts, f.twoWinner));
  }
  words.roundsInSum = RoundsInSum(f);
  words.compared = ComparedSentence(f);
  words.neverCompared = NeverComparedSentence(f);
  return words;
}

std::vector<SectionFindings> CheckMovement(const Movement& movement) {
  std::vector<SectionFindings> findings;
  for (const Section& section : movement.sections) {
    findings.push_back(CheckSection(section));
  }
  return findings;
}

std::string FindingsText(const std::vector<SectionFindings>& findings) {
  std::string text;
  for (const SectionFindings& f : findings) {
    if (!text.empty()) {
      text += '\n';
    }
    const FindingsWords words = WordFindings(f);
    auto line = [&text](const Sentence& s) { text += s.Text() + '\n'; };
    text += Say(Text::FindingsSectionLine, {f.section, words.counts.Text()}) + '\n';
    if (f.winnersInferred) {
      line(words.winners);
    }
    if (!f.emptyTables.empty()) {
      line(words.emptyTables);
    }
    line(words.repeated);
    line(words.never);
    for (const Sentence& s : words.plays) {
      line(s);
    }
    // Only in a movement made by hand does a pair play a board again: the check says so only then.
    if (!f.playedAgain.empty()) {
      line(words.playedAgain);
    }
    for (const Sentence& s : words.rounds) {
      line(s);
    }
    line(words.compared);
    if (f.neverComparedCount > 0) {
      line(words.neverCompared);
    }
  }
  return text;
}

}  // namespace ostrana
