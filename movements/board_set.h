// A set of board numbers as bits, for the derived facts and the checks that ask of many boards at
// once whether they are held, played or resting: adding or testing a range costs a word per 64
// boards.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "movements/movement.h"

namespace ostrana {

// Appends `board` to ascending ranges, extending the last range when it follows on.
inline void Append(Boards& boards, int board) {
  if (!boards.empty() && boards.back().last == board - 1) {
    boards.back().last = board;
  } else {
    boards.push_back({board, board});
  }
}

class BoardSet {
 public:
  BoardSet() = default;

  bool Empty() const {
    return std::all_of(words_.begin(), words_.end(), [](std::uint64_t w) { return w == 0; });
  }

  void Add(const BoardRange& range) { Apply(range, true); }
  void Add(const Boards& boards) {
    for (const BoardRange& range : boards) {
      Add(range);
    }
  }
  void Remove(const BoardRange& range) { Apply(range, false); }
  void Remove(const Boards& boards) {
    for (const BoardRange& range : boards) {
      Remove(range);
    }
  }

  bool Contains(int board) const {
    if (board < 0 || WordOf(board) >= words_.size()) {
      return false;
    }
    return ((words_[WordOf(board)] >> (board % 64)) & 1u) != 0;
  }

  // Whether any board of the range is in the set.
  bool Overlaps(const BoardRange& range) const {
    const int first = std::max(range.first, 0);
    const int last = std::min(range.last, static_cast<int>(words_.size() * 64) - 1);
    for (int board = first; board <= last;) {
      const std::size_t word = WordOf(board);
      const int end = std::min(last, static_cast<int>(word * 64 + 63));
      if ((words_[word] & Mask(board % 64, end % 64)) != 0) {
        return true;
      }
      board = end + 1;
    }
    return false;
  }
  bool Overlaps(const Boards& boards) const {
    return std::any_of(boards.begin(), boards.end(),
                       [this](const BoardRange& r) { return Overlaps(r); });
  }

  // The lowest board of the range that is in the set, or 0.
  int FirstIn(const BoardRange& range) const {
    for (int board = std::max(range.first, 0); board <= range.last; ++board) {
      if (Contains(board)) {
        return board;
      }
      if (WordOf(board) >= words_.size()) {
        break;
      }
    }
    return 0;
  }

  // How many boards both sets hold.
  int CommonCount(const BoardSet& other) const {
    int count = 0;
    const std::size_t words = std::min(words_.size(), other.words_.size());
    for (std::size_t w = 0; w < words; ++w) {
      count += std::popcount(words_[w] & other.words_[w]);
    }
    return count;
  }

  // The boards of both sets.
  BoardSet Common(const BoardSet& other) const {
    BoardSet common;
    common.words_.resize(std::min(words_.size(), other.words_.size()));
    for (std::size_t w = 0; w < common.words_.size(); ++w) {
      common.words_[w] = words_[w] & other.words_[w];
    }
    return common;
  }

  int Count() const {
    int count = 0;
    for (std::uint64_t word : words_) {
      count += std::popcount(word);
    }
    return count;
  }

  // The boards ascending, in ranges.
  Boards Ranges() const {
    Boards ranges;
    for (std::size_t w = 0; w < words_.size(); ++w) {
      std::uint64_t word = words_[w];
      while (word != 0) {
        const int board = static_cast<int>(w * 64) + std::countr_zero(word);
        word &= word - 1;
        Append(ranges, board);
      }
    }
    return ranges;
  }

 private:
  static std::size_t WordOf(int board) { return static_cast<std::size_t>(board) / 64; }

  // Bits `from` to `to` of a word, both included.
  static std::uint64_t Mask(int from, int to) {
    const std::uint64_t upTo = to == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (to + 1)) - 1;
    return upTo & ~((std::uint64_t{1} << from) - 1);
  }

  void Apply(const BoardRange& range, bool set) {
    const int first = std::max(range.first, 0);
    if (range.last < first) {
      return;
    }
    if (WordOf(range.last) >= words_.size()) {
      if (!set) {
        return Apply({first, static_cast<int>(words_.size() * 64) - 1}, false);
      }
      words_.resize(WordOf(range.last) + 1, 0);
    }
    const std::size_t firstWord = WordOf(first);
    const std::size_t lastWord = WordOf(range.last);
    for (std::size_t w = firstWord; w <= lastWord; ++w) {
      const int from = w == firstWord ? first % 64 : 0;
      const int to = w == lastWord ? range.last % 64 : 63;
      const std::uint64_t mask = Mask(from, to);
      words_[w] = set ? (words_[w] | mask) : (words_[w] & ~mask);
    }
  }

  std::vector<std::uint64_t> words_;
};

}  // namespace ostrana
