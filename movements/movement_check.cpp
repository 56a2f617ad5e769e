#include "movements/movement_check.h"

#include <algorithm>
#include <utility>

#include "board_set.h"
#include "movements/words.h"
#include "section_index.h"

namespace ostrana {

SectionFindings CheckSection(const Section& section) {
  SectionFindings f;
  f.section = section.name;
  f.twoWinner = IsTwoWinner(section);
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
      playedNorthSouth[ns].Add(play.boards);
      playedEastWest[ew].Add(play.boards);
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

  // Who can meet whom: anyone in a one-winner section, the other line in a two-winner one.
  auto canMeet = [&](std::size_t a, std::size_t b) {
    return !f.twoWinner || pairs[a].line != pairs[b].line;
  };
  std::sort(meetings.begin(), meetings.end());
  std::vector<bool> met(pairs.size() * pairs.size(), false);
  for (std::size_t i = 0; i < meetings.size();) {
    std::size_t end = i;
    std::vector<int> rounds;
    while (end < meetings.size() && meetings[end].first == meetings[i].first &&
           meetings[end].second == meetings[i].second) {
      rounds.push_back(meetings[end].round);
      ++end;
    }
    met[meetings[i].first * pairs.size() + meetings[i].second] = true;
    if (rounds.size() > 1) {
      f.repeated.push_back({pairs[meetings[i].first], pairs[meetings[i].second], rounds});
    }
    i = end;
  }
  std::vector<OpponentsMet> opponents(pairs.size());
  for (std::size_t a = 0; a < pairs.size(); ++a) {
    opponents[a].pair = pairs[a];
    for (std::size_t b = a + 1; b < pairs.size(); ++b) {
      if (!canMeet(a, b)) {
        continue;
      }
      ++opponents[a].of;
      ++opponents[b].of;
      if (met[a * pairs.size() + b]) {
        ++opponents[a].met;
        ++opponents[b].met;
      } else {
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
  for (const BoardPlays& plays : f.plays) {
    if (plays.plays < most) {
      Append(f.playedFewer, plays.board);
    }
  }
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    if (!playedAgain[p].Empty()) {
      f.playedAgain.push_back({pairs[p], playedAgain[p].Ranges()});
    }
  }

  // Two pairs are compared on a board when both played it in the same direction.
  for (std::size_t a = 0; a < pairs.size(); ++a) {
    for (std::size_t b = a + 1; b < pairs.size(); ++b) {
      if (f.twoWinner && pairs[a].line != pairs[b].line) {
        continue;
      }
      const int boards = playedNorthSouth[a].CommonCount(playedNorthSouth[b]) +
                         playedEastWest[a].CommonCount(playedEastWest[b]);
      f.comparisons.push_back({pairs[a], pairs[b], boards});
    }
  }
  if (!f.comparisons.empty()) {
    const auto [fewest, mostCompared] = std::minmax_element(
        f.comparisons.begin(), f.comparisons.end(),
        [](const Comparison& a, const Comparison& b) { return a.boards < b.boards; });
    f.fewestCompared = fewest->boards;
    f.mostCompared = mostCompared->boards;
  }
  return f;
}

namespace {

// "3 v 5" (or "3 N/S v 5 E/W"): one item of a list of meetings.
std::string MeetingText(const Meeting& m, bool twoWinner) {
  return PairName(m.first, twoWinner) + " v " + PairName(m.second, twoWinner);
}

// "board 7" or "boards 5-6, 9".
std::string BoardsNamed(const Boards& boards) {
  const bool one = boards.size() == 1 && boards[0].first == boards[0].last;
  return (one ? "board " : "boards ") + BoardsText(boards);
}

// "round 2" or "rounds 1 and 3".
std::string RoundsNamed(const std::vector<int>& rounds) {
  return (rounds.size() == 1 ? "round " : "rounds ") + NumbersListed(rounds);
}

Sentence CountsSentence(const SectionFindings& f) {
  std::string pairs;
  if (f.twoWinner) {
    pairs = std::to_string(f.northSouthPairs) + " N/S and " +
            std::to_string(f.pairs - f.northSouthPairs) + " E/W pairs, two winners; ";
  } else {
    pairs = Counted(f.pairs, "pair") + ", one winner; ";
  }
  return {pairs + Counted(f.tables, "table") + ", " + Counted(f.rounds, "round") + ", " +
          Counted(f.boards, "board") + "."};
}

Sentence OpponentsSentence(const SectionFindings& f) {
  if (f.opponents.empty()) {
    return {"No pair plays."};
  }
  const OpponentsMet& first = f.opponents.front();
  const bool alike =
      std::all_of(f.opponents.begin(), f.opponents.end(),
                  [&](const OpponentsMet& o) { return o.met == first.met && o.of == first.of; });
  if (alike) {
    const std::string whom = f.twoWinner ? " pairs of the other line." : " others.";
    return {first.met == first.of ? "Every pair meets all " + std::to_string(first.of) + whom
                                  : "Every pair meets " + std::to_string(first.met) + " of the " +
                                        std::to_string(first.of) + whom};
  }
  Sentence s{"Opponents met by each pair:"};
  for (const OpponentsMet& o : f.opponents) {
    s.items.push_back(PairName(o.pair, f.twoWinner) + " (" + std::to_string(o.met) + ")");
  }
  return s;
}

Sentence RepeatedSentence(const SectionFindings& f) {
  if (f.repeated.empty()) {
    return {"No two pairs meet more than once."};
  }
  Sentence s{"Pairs that meet more than once:"};
  for (const Meeting& m : f.repeated) {
    s.items.push_back(MeetingText(m, f.twoWinner) + " (" + RoundsNamed(m.rounds) + ")");
  }
  return s;
}

Sentence NeverSentence(const SectionFindings& f) {
  if (f.never.empty()) {
    return {f.twoWinner ? "Every N/S pair meets every E/W pair." : "Every two pairs meet."};
  }
  Sentence s{"Meetings that never happen (" + std::to_string(f.never.size()) + "):"};
  for (const Meeting& m : f.never) {
    s.items.push_back(MeetingText(m, f.twoWinner));
  }
  return s;
}

std::vector<Sentence> PlaysSentences(const SectionFindings& f) {
  if (f.plays.empty()) {
    return {{"No board is played."}};
  }
  if (f.playedFewer.empty()) {
    return {{"Every board is played " + Times(f.plays.front().plays) + "."}};
  }
  return {{"Times each board is played:", BoardPlaysRuns(f.plays)},
          {"Boards played fewer times than the rest: " + BoardsText(f.playedFewer) + "."}};
}

Sentence PlayedAgainSentence(const SectionFindings& f) {
  if (f.playedAgain.empty()) {
    return {"No pair plays a board more than once."};
  }
  Sentence s{"Pairs that play a board more than once:"};
  for (const BoardsPlayedAgain& again : f.playedAgain) {
    s.items.push_back(PairName(again.pair, f.twoWinner) + " (" + BoardsNamed(again.boards) + ")");
  }
  return s;
}

// Every fact of the round; the check keeps only the rounds with something to say.
Sentence RoundSentence(const RoundFacts& facts, bool twoWinner) {
  Sentence s{"Round " + std::to_string(facts.round) + ":", {}, ';'};
  if (facts.noPlay) {
    s.items.push_back("nobody plays");
  }
  for (const SharedBoards& shared : facts.shared) {
    s.items.push_back(BoardsNamed(shared.boards) + " shared by tables " +
                      NumbersListed(shared.tables));
  }
  if (!facts.stand.empty()) {
    s.items.push_back(BoardsNamed(facts.stand) + " on the stand");
  }
  if (!facts.sitOuts.empty()) {
    std::vector<std::string> names;
    for (const PairId& pair : facts.sitOuts) {
      names.push_back(PairName(pair, twoWinner));
    }
    const bool one = names.size() == 1;
    s.items.push_back((one ? "pair " : "pairs ") + Listed(names) +
                      (one ? " sits out" : " sit out"));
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
  const std::string everyRound = noPlay.empty() ? " in every round." : " in every round played.";
  std::vector<Sentence> sentences;
  if (!noPlay.empty()) {
    sentences.push_back({"Nobody plays in " + RoundsNamed(noPlay) + "."});
  }

  const bool sameSharers =
      playedRounds > 0 && played.size() == playedRounds &&
      std::all_of(played.begin(), played.end(), [&](const RoundFacts* facts) {
        return facts->shared.size() == 1 &&
               facts->shared.front().tables == played.front()->shared.front().tables;
      });
  if (sameSharers) {
    sentences.push_back({"Tables " + NumbersListed(played.front()->shared.front().tables) +
                         " share their boards" + everyRound});
  } else {
    Sentence shared{"Boards shared:"};
    for (const RoundFacts* facts : played) {
      for (const SharedBoards& group : facts->shared) {
        shared.items.push_back(BoardsText(group.boards) + " by tables " +
                               NumbersListed(group.tables) + " in round " +
                               std::to_string(facts->round));
      }
    }
    if (!shared.items.empty()) {
      sentences.push_back(std::move(shared));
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
    sentences.push_back({"Boards rest on the stand" + everyRound});
  } else if (!standRounds.empty()) {
    sentences.push_back({"Boards rest on the stand in " + RoundsNamed(standRounds) + "."});
  }

  // Pair by pair, each with the rounds it sits out.
  std::sort(sitOuts.begin(), sitOuts.end());
  Sentence sitting{"Pairs that sit out:"};
  for (std::size_t i = 0; i < sitOuts.size();) {
    std::vector<int> rounds;
    std::size_t end = i;
    for (; end < sitOuts.size() && sitOuts[end].first == sitOuts[i].first; ++end) {
      rounds.push_back(sitOuts[end].second);
    }
    sitting.items.push_back(PairName(sitOuts[i].first, f.twoWinner) + " (" + RoundsNamed(rounds) +
                            ")");
    i = end;
  }
  if (!sitting.items.empty()) {
    sentences.push_back(std::move(sitting));
  }
  return sentences;
}

Sentence ComparedSentence(const SectionFindings& f) {
  const std::string pairsOf = f.twoWinner ? "two pairs of a line" : "two pairs";
  if (f.comparisons.empty()) {
    return {"No " + pairsOf + " to compare."};
  }
  if (f.fewestCompared == f.mostCompared) {
    return {"Every " + pairsOf + " are compared on " + Counted(f.mostCompared, "board") + "."};
  }
  return {"T" + pairsOf.substr(1) + " are compared on " + std::to_string(f.fewestCompared) +
          " to " + std::to_string(f.mostCompared) + " boards."};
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
    runs.push_back(RangeText({plays[i].board, plays[end - 1].board}) + " (" +
                   std::to_string(plays[i].plays) + ")");
    i = end;
  }
  return runs;
}

std::string Sentence::Text() const {
  std::string text = lead;
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += (i > 0 ? std::string{mark} : std::string()) + " " + items[i];
  }
  return items.empty() ? text : text + ".";
}

FindingsWords WordFindings(const SectionFindings& f) {
  FindingsWords words;
  words.counts = CountsSentence(f);
  if (!f.emptyTables.empty()) {
    const bool one = f.emptyTables.size() == 1;
    words.emptyTables = {"Nobody sits at " + std::string(one ? "table " : "tables ") +
                         NumbersListed(f.emptyTables) +
                         " in any round: " + (one ? "it has no card." : "they have no cards.")};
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
    text += "Section " + f.section + ": ";
    line(words.counts);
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
  }
  return text;
}

}  // namespace ostrana
