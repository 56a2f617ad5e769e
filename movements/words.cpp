#include "movements/words.h"

#include "movements/texts.h"

namespace ostrana {

std::string Counted(Text text, int n) {
  return SayCounted(text, n);
}

std::string Thousands(long long n) {
  const std::string digits = std::to_string(n < 0 ? -n : n);
  std::string text = n < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) {
      text += ',';
    }
    text += digits[i];
  }
  return text;
}

std::string Times(int n) {
  if (n == 1) {
    return Say(Text::Once);
  }
  if (n == 2) {
    return Say(Text::Twice);
  }
  return SayCounted(Text::TimesCount, n);
}

std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) {
      text += i + 1 == items.size() ? " " + Say(Text::And) + " " : ", ";
    }
    text += items[i];
  }
  return text;
}

std::string NumbersListed(const std::vector<int>& numbers) {
  std::vector<std::string> items;
  items.reserve(numbers.size());
  for (int n : numbers) {
    items.push_back(std::to_string(n));
  }
  return Listed(items);
}

}  // namespace ostrana
