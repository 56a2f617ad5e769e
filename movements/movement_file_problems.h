// What the movement file's reading steps share to refuse a file: the problems found, and a cell as
// a problem quotes it.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "movement_file_text.h"
#include "movements/movement_file.h"
#include "movements/texts.h"

namespace ostrana::movement_file {

class Problems {
 public:
  void Add(int line, std::string text) { list_.push_back({line, std::move(text)}); }
  bool Any() const { return !list_.empty(); }

  // In the order of their lines (those of one line as they were found), at most kMaxFileProblems.
  std::vector<FileProblem> Take() {
    std::stable_sort(list_.begin(), list_.end(),
                     [](const FileProblem& a, const FileProblem& b) { return a.line < b.line; });
    if (list_.size() > static_cast<std::size_t>(kMaxFileProblems)) {
      list_.resize(static_cast<std::size_t>(kMaxFileProblems));
    }
    return std::move(list_);
  }

 private:
  std::vector<FileProblem> list_;
};

// A cell as a problem quotes it: on one line, cut after 40 characters.
inline std::string Quoted(const std::string& text) {
  constexpr std::size_t kMost = 40;
  std::string shown;
  std::size_t characters = 0;
  for (const char32_t c : CodePoints(text)) {
    if (++characters > kMost) {
      shown += "...";
      break;
    }
    AppendUtf8(shown, c < 0x20 ? U' ' : c);
  }
  return Say(Text::FileQuoted, {shown});
}

}  // namespace ostrana::movement_file
