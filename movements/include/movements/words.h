// The words a movement is told in, by its findings and by every page drawn from it.
#pragma once

#include <string>
#include <vector>

#include "movements/texts.h"

namespace ostrana {

// "1 board", "3 boards": a counted text of the table, in this thread's language.
std::string Counted(Text text, int n);

// "494,890": a whole number with its thousands set apart.
std::string Thousands(long long n);

// "once", "twice", "3 times".
std::string Times(int n);

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items);

// "1, 2 and 8": numbers listed in words.
std::string NumbersListed(const std::vector<int>& numbers);

}  // namespace ostrana
