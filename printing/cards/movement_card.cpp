#include "movement_card.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "move_texts.h"
#include "movements/texts.h"

namespace ostrana {

namespace {

bool BothPairs(const TablePlay& play) {
  return play.northSouth > 0 && play.eastWest > 0;
}

// Where a table's boards go, without which boards: the same after every round when this is.
using Ways = std::vector<std::pair<BoardsMove::Kind, std::vector<int>>>;

Ways WaysOf(const std::vector<BoardsMove>& moves) {
  Ways ways;
  for (const BoardsMove& move : moves) {
    ways.emplace_back(move.kind, move.tables);
  }
  return ways;
}

template <typename T>
void AddOnce(std::vector<T>& values, const T& value) {
  if (std::find(values.begin(), values.end(), value) == values.end()) {
    values.push_back(value);
  }
}

// A note of a round at one table: its words, whether it is said of all the table's boards, and
// for shared boards the tables they are shared with.
struct RoundNote {
  std::string text;
  bool whole = false;
  std::vector<int> partners;
};

// Whether a note is said in every round that two pairs play at the table, of all its boards, and
// of the same partners: then it is told once.
bool SaidEveryRound(const std::vector<RoundNote>& notes, const std::vector<int>& rounds) {
  return !rounds.empty() && std::all_of(rounds.begin(), rounds.end(), [&](int r) {
    const RoundNote& note = notes[static_cast<std::size_t>(r - 1)];
    return note.whole &&
           note.partners == notes[static_cast<std::size_t>(rounds.front() - 1)].partners;
  });
}

// The rounds after which every pair of a line that moves on goes the same number of tables up,
// one more than after most rounds: the skip of a Mitchell of an even number of tables. By round,
// then line (N/S, E/W).
std::vector<std::array<bool, 2>> SkipsOf(const Section& section,
                                         const std::vector<std::vector<TableMoves>>& moves) {
  constexpr int kFewestMovers = 3;
  const int tables = section.tables;
  std::vector<std::array<bool, 2>> skips(moves.size(), {false, false});
  for (std::size_t d = 0; d < 2; ++d) {
    std::vector<int> steps(moves.size(), 0);  // 0: the round's movers go different ways
    std::vector<int> rounds(static_cast<std::size_t>(tables), 0);
    for (std::size_t r = 0; r < moves.size(); ++r) {
      int step = 0;
      int movers = 0;
      for (int t = 1; t <= tables; ++t) {
        const TableMoves& at = moves[r][static_cast<std::size_t>(t - 1)];
        const PairMove& move = d == 0 ? at.northSouth : at.eastWest;
        if (move.kind == PairMove::Kind::None || move.table == 0 || move.table == t) {
          continue;
        }
        const int up = (move.table - t + tables) % tables;
        step = movers == 0 || up == step ? up : -1;
        ++movers;
        if (step < 0) {
          break;
        }
      }
      if (movers >= kFewestMovers && step > 0) {
        steps[r] = step;
        ++rounds[static_cast<std::size_t>(step)];
      }
    }
    const auto usual = std::max_element(rounds.begin(), rounds.end());
    const int usualStep = static_cast<int>(usual - rounds.begin());
    if (*usual < 2) {
      continue;
    }
    for (std::size_t r = 0; r < moves.size(); ++r) {
      skips[r][d] = steps[r] == usualStep + 1;
    }
  }
  return skips;
}

}  // namespace

std::string ColumnHeading(CardColumn column) {
  switch (column) {
    case CardColumn::Round:
      return Say(Text::CardRound);
    case CardColumn::NorthSouth:
    case CardColumn::NorthSouthNext:
      return Say(Text::CardNorthSouth);
    case CardColumn::EastWest:
    case CardColumn::EastWestNext:
      return Say(Text::CardEastWest);
    case CardColumn::BoardsPlayed:
    case CardColumn::BoardsNext:
      return Say(Text::CardBoards);
  }
  return {};
}

std::string NextRoundHeading() {
  return Say(Text::CardNext);
}

bool IsMoveColumn(CardColumn column) {
  return column == CardColumn::NorthSouthNext || column == CardColumn::EastWestNext ||
         column == CardColumn::BoardsNext;
}

std::string SectionWords(const Movement& movement, const Section& section) {
  const bool named = movement.sections.size() > 1 ||
                     (!movement.sections.empty() && movement.sections.front().name != "A");
  return named ? Say(Text::CardSection, {section.name}) : std::string();
}

std::string CornerText(const Movement& movement, const Section& section, int table) {
  return (movement.sections.size() > 1 ? section.name : std::string()) + std::to_string(table);
}

SectionCards::SectionCards(const Movement& movement, const Section& section, std::string title)
    : movement_(&movement),
      section_(&section),
      title_(std::move(title)),
      sectionWords_(SectionWords(movement, section)) {
  for (int r = 1; r <= section.rounds; ++r) {
    moves_.push_back(MovesAfter(section, r));
    shared_.push_back(SharedBoardsOf(section, r));
    stand_.push_back(StandBoardsOf(section, r));
  }
  skips_ = SkipsOf(section, moves_);
}

const TableMoves& SectionCards::MovesOf(int round, int table) const {
  return moves_[static_cast<std::size_t>(round - 1)][static_cast<std::size_t>(table - 1)];
}

std::vector<bool> SectionCards::TellPairMoves(int table, MovementCard& card) const {
  constexpr std::array<Seat, 2> kSeats{Seat::NorthSouth, Seat::EastWest};
  std::vector<bool> varies;
  for (std::size_t d = 0; d < kSeats.size(); ++d) {
    std::vector<PairMove> moves;
    for (int r = 1; r <= section_->rounds; ++r) {
      const TablePlay& play = section_->At(r, table);
      const TableMoves& next = MovesOf(r, table);
      const PairMove& move = d == 0 ? next.northSouth : next.eastWest;
      if ((d == 0 ? play.northSouth : play.eastWest) > 0 && move.kind != PairMove::Kind::None) {
        AddOnce(moves, move);
      }
    }
    varies.push_back(moves.size() > 1);
    card.sides[d] = moves.size() == 1 ? PairMoveOnSide(moves[0], table, kSeats[d])
                    : varies.back()   ? Say(Text::CardMoveByRound)
                                      : std::string();
  }
  return varies;
}

bool SectionCards::TellBoardsMove(int table, MovementCard& card) const {
  std::vector<Ways> ways;
  for (int r = 1; r <= section_->rounds; ++r) {
    const std::vector<BoardsMove>& next = MovesOf(r, table).boards;
    if (!section_->At(r, table).boards.empty() && !next.empty()) {
      AddOnce(ways, WaysOf(next));
    }
  }
  if (ways.size() != 1 || ways[0].size() != 1) {
    return ways.size() > 1 || (ways.size() == 1 && ways[0].size() > 1);
  }
  BoardsMove once;
  once.kind = ways[0][0].first;
  once.tables = ways[0][0].second;
  card.notes.push_back(BoardsMoveOnce(once, table));
  return false;
}

MovementCard SectionCards::CardOf(int table) const {
  const Section& s = *section_;
  MovementCard card;
  card.table = table;
  card.title = title_;
  card.section = sectionWords_;
  card.corner = CornerText(*movement_, s, table);

  // A direction whose move is the same after every round is told it once, on its seat sides;
  // so are the boards, in the centre. What changes is given on each round's row.
  const std::vector<bool> pairVaries = TellPairMoves(table, card);
  const bool boardsVary = TellBoardsMove(table, card);

  // The rounds' notes, for the rounds two pairs play here: the boards shared with other tables,
  // and those that come from the stand.
  std::vector<RoundNote> sharedNotes(static_cast<std::size_t>(s.rounds));
  std::vector<RoundNote> standNotes(static_cast<std::size_t>(s.rounds));
  std::vector<int> playing;
  for (int r = 1; r <= s.rounds; ++r) {
    const TablePlay& play = s.At(r, table);
    if (!BothPairs(play)) {
      continue;
    }
    if (!play.boards.empty()) {
      playing.push_back(r);
    }
    RoundNote& shared = sharedNotes[static_cast<std::size_t>(r - 1)];
    Boards sharedBoards;
    for (const SharedBoards& group : shared_[static_cast<std::size_t>(r - 1)]) {
      if (std::find(group.tables.begin(), group.tables.end(), table) == group.tables.end()) {
        continue;
      }
      sharedBoards.insert(sharedBoards.end(), group.boards.begin(), group.boards.end());
      for (int other : group.tables) {
        if (other != table) {
          AddOnce(shared.partners, other);
        }
      }
    }
    std::sort(shared.partners.begin(), shared.partners.end());
    std::sort(sharedBoards.begin(), sharedBoards.end(),
              [](const BoardRange& a, const BoardRange& b) { return a.first < b.first; });
    if (!shared.partners.empty()) {
      shared.whole = BoardCount(sharedBoards) == BoardCount(play.boards);
      shared.text = SharedInRow(sharedBoards, shared.whole, shared.partners);
    }
    if (r > 1) {
      RoundNote& stand = standNotes[static_cast<std::size_t>(r - 1)];
      const Boards fromStand = CommonBoards(play.boards, stand_[static_cast<std::size_t>(r - 2)]);
      if (!fromStand.empty()) {
        stand.whole = BoardCount(fromStand) == BoardCount(play.boards);
        stand.text = FromStandInRow(fromStand, stand.whole);
      }
    }
  }
  const bool sharedOnce = SaidEveryRound(sharedNotes, playing);
  if (sharedOnce) {
    card.notes.push_back(
        SharedOnce(sharedNotes[static_cast<std::size_t>(playing[0] - 1)].partners));
  }
  // Round 1's boards come from nowhere: from round 2 on is every round for them.
  std::vector<int> afterFirst;
  std::copy_if(playing.begin(), playing.end(), std::back_inserter(afterFirst),
               [](int r) { return r > 1; });
  const bool standOnce = SaidEveryRound(standNotes, afterFirst);
  if (standOnce) {
    card.notes.push_back(FromStandOnce());
  }

  card.columns = {CardColumn::Round, CardColumn::NorthSouth, CardColumn::EastWest,
                  CardColumn::BoardsPlayed};
  if (pairVaries[0]) {
    card.columns.push_back(CardColumn::NorthSouthNext);
  }
  if (pairVaries[1]) {
    card.columns.push_back(CardColumn::EastWestNext);
  }
  if (boardsVary) {
    card.columns.push_back(CardColumn::BoardsNext);
  }
  for (int r = 1; r <= s.rounds; ++r) {
    const TablePlay& play = s.At(r, table);
    const TableMoves& moves = MovesOf(r, table);
    CardRow row;
    for (const auto& [once, notes] :
         {std::pair{sharedOnce, &sharedNotes}, {standOnce, &standNotes}}) {
      const std::string& text = (*notes)[static_cast<std::size_t>(r - 1)].text;
      if (!once && !text.empty()) {
        row.notes.push_back(text);
      }
    }
    // Boards that rest at a sit-out table are said, so that none is lost from the card; where
    // they go the card says as for every round's boards.
    // Those that another table plays this round (a relay's, shared with a table nobody plays at)
    // are not idle: the card names the tables that play them.
    for (std::string& note :
         IdleBoardsInRow(s, r, table, shared_[static_cast<std::size_t>(r - 1)], moves.boards)) {
      row.notes.push_back(std::move(note));
    }
    if (play.switched && BothPairs(play)) {
      row.notes.push_back(Say(Text::CardArrowSwitch));
    }
    for (const auto& [d, seat] : {std::pair{0, Seat::NorthSouth}, {1, Seat::EastWest}}) {
      const int pair = d == 0 ? play.northSouth : play.eastWest;
      const PairMove& move = d == 0 ? moves.northSouth : moves.eastWest;
      if (pair > 0 && move.kind != PairMove::Kind::None && move.table != 0 && move.table != table &&
          skips_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(d)]) {
        row.notes.push_back(SkipInRow(seat));
      }
    }
    for (CardColumn column : card.columns) {
      CardCell cell;
      auto add = [&cell](std::string text) {
        if (!text.empty()) {
          cell.push_back(std::move(text));
        }
      };
      switch (column) {
        case CardColumn::Round:
          add(std::to_string(r));
          break;
        case CardColumn::NorthSouth:
          add(play.northSouth > 0 ? std::to_string(play.northSouth) : "");
          break;
        case CardColumn::EastWest:
          add(play.eastWest > 0 ? std::to_string(play.eastWest) : "");
          break;
        case CardColumn::BoardsPlayed:
          if (BothPairs(play)) {
            for (const BoardRange& range : play.boards) {
              add(RangeText(range));
            }
          } else if (play.northSouth > 0 || play.eastWest > 0) {
            add(Say(Text::CardSitOut));
          }
          break;
        case CardColumn::NorthSouthNext:
          add(play.northSouth > 0 ? PairMoveInRow(moves.northSouth, table, Seat::NorthSouth) : "");
          break;
        case CardColumn::EastWestNext:
          add(play.eastWest > 0 ? PairMoveInRow(moves.eastWest, table, Seat::EastWest) : "");
          break;
        case CardColumn::BoardsNext:
          if (!play.boards.empty() && !moves.boards.empty()) {
            cell = BoardsMoveInRow(moves.boards, table);
          }
          break;
      }
      row.cells.push_back(std::move(cell));
    }
    card.rows.push_back(std::move(row));
  }
  return card;
}

}  // namespace ostrana
