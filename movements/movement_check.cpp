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

// Appends "3 v 5" (or "3 N/S v 5 E/W"): a list of meetings can be long.
void AppendMeeting(std::string& text, const Meeting& m, bool twoWinner) {
  for (const PairId* pair : {&m.first, &m.second}) {
    if (pair == &m.second) {
      text += " v ";
    }
    text += std::to_string(pair->number);
    if (twoWinner) {
      text += pair->line == Seat::NorthSouth ? " N/S" : " E/W";
    }
  }
}

std::string HeadLine(const SectionFindings& f) {
  std::string line = "Section " + f.section + ": ";
  if (f.twoWinner) {
    line += std::to_string(f.northSouthPairs) + " N/S and " +
            std::to_string(f.pairs - f.northSouthPairs) + " E/W pairs, two winners; ";
  } else {
    line += Counted(f.pairs, "pair") + ", one winner; ";
  }
  return line + Counted(f.tables, "table") + ", " + Counted(f.rounds, "round") + ", " +
         Counted(f.boards, "board") + ".";
}

std::string RoundLine(const RoundFacts& facts, bool twoWinner) {
  std::vector<std::string> parts;
  if (facts.noPlay) {
    parts.push_back("nobody plays");
  }
  for (const SharedBoards& shared : facts.shared) {
    parts.push_back(
        (shared.boards.size() == 1 && shared.boards[0].first == shared.boards[0].last ? "board "
                                                                                      : "boards ") +
        BoardsText(shared.boards) + " shared by tables " + NumbersListed(shared.tables));
  }
  if (!facts.stand.empty()) {
    const bool one = facts.stand.size() == 1 && facts.stand[0].first == facts.stand[0].last;
    parts.push_back((one ? "board " : "boards ") + BoardsText(facts.stand) + " on the stand");
  }
  if (!facts.sitOuts.empty()) {
    std::vector<std::string> names;
    for (const PairId& pair : facts.sitOuts) {
      names.push_back(PairName(pair, twoWinner));
    }
    parts.push_back((names.size() == 1 ? "pair " : "pairs ") + Listed(names) +
                    (names.size() == 1 ? " sits out" : " sit out"));
  }
  std::string line = "Round " + std::to_string(facts.round) + ": ";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    line += (i > 0 ? "; " : "") + parts[i];
  }
  return line + ".";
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
    auto line = [&text](const std::string& l) { text += l + '\n'; };
    line(HeadLine(f));

    if (f.repeated.empty()) {
      line("No two pairs meet more than once.");
    } else {
      std::string joined = "Pairs that meet more than once: ";
      for (std::size_t i = 0; i < f.repeated.size(); ++i) {
        joined += i > 0 ? ", " : "";
        AppendMeeting(joined, f.repeated[i], f.twoWinner);
        joined += " (rounds " + NumbersListed(f.repeated[i].rounds) + ")";
      }
      line(joined + ".");
    }

    if (f.never.empty()) {
      line(f.twoWinner ? "Every N/S pair meets every E/W pair." : "Every two pairs meet.");
    } else {
      std::string joined = "Meetings that never happen (" + std::to_string(f.never.size()) + "): ";
      for (std::size_t i = 0; i < f.never.size(); ++i) {
        joined += i > 0 ? ", " : "";
        AppendMeeting(joined, f.never[i], f.twoWinner);
      }
      line(joined + ".");
    }

    if (f.plays.empty()) {
      line("No board is played.");
    } else if (f.playedFewer.empty()) {
      line("Every board is played " + Times(f.plays.front().plays) + ".");
    } else {
      std::string runs;
      for (const std::string& run : BoardPlaysRuns(f.plays)) {
        runs += (runs.empty() ? "" : ", ") + run;
      }
      line("Times each board is played: " + runs + ".");
      line("Boards played fewer times than the rest: " + BoardsText(f.playedFewer) + ".");
    }
    if (!f.playedAgain.empty()) {
      std::string joined;
      for (const BoardsPlayedAgain& again : f.playedAgain) {
        joined += (joined.empty() ? "" : ", ") + std::string("pair ") +
                  PairName(again.pair, f.twoWinner) + " (" + BoardsText(again.boards) + ")";
      }
      line("Boards a pair plays more than once: " + joined + ".");
    }

    for (const RoundFacts& facts : f.roundFacts) {
      line(RoundLine(facts, f.twoWinner));
    }

    line(ComparedSentence(f));
  }
  return text;
}

std::string ComparedSentence(const SectionFindings& f) {
  const std::string pairsOf = f.twoWinner ? "two pairs of a line" : "two pairs";
  if (f.comparisons.empty()) {
    return "No " + pairsOf + " to compare.";
  }
  if (f.fewestCompared == f.mostCompared) {
    return "Every " + pairsOf + " are compared on " + Counted(f.mostCompared, "board") + ".";
  }
  return "T" + pairsOf.substr(1) + " are compared on " + std::to_string(f.fewestCompared) + " to " +
         std::to_string(f.mostCompared) + " boards.";
}

}  // namespace ostrana
