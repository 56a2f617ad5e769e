// The order of names by the rule that knows no language: Latin letters without their diacritics
// and case, then the code points as written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "movements/texts.h"

namespace ostrana {
namespace {

std::vector<std::string> InOrder(const std::vector<std::string>& texts) {
  std::vector<std::string> sorted;
  for (const std::size_t i : FoldedOrder(texts)) {
    sorted.push_back(texts.at(i));
  }
  return sorted;
}

TEST(FoldedOrder, LatinLettersSortWithTheirBaseLetterThenAsWritten) {
  const struct {
    const char* what;
    std::vector<std::string> texts;
    std::vector<std::string> sorted;
  } cases[] = {
      // A code-point order puts every accented capital after "Z".
      {"umlauts among their letters",
       {"Zimmermann", "Ärger", "Apfel", "Azur", "Öztürk", "Ozon", "Pohl"},
       {"Apfel", "Ärger", "Azur", "Ozon", "Öztürk", "Pohl", "Zimmermann"}},
      {"case",
       {"baker", "Abel", "Čapek", "cyrus", "ABELS"},
       {"Abel", "ABELS", "baker", "Čapek", "cyrus"}},
      {"the same but for diacritics and case: by code points",
       {"Müller", "Muller", "MULLER"},
       {"MULLER", "Muller", "Müller"}},
      {"sharp s is ss",
       {"Strauß", "Strauss", "Straub", "Strausz"},
       {"Straub", "Strauss", "Strauß", "Strausz"}},
      {"Polish letters by their base letter",
       {"Żak", "Zając", "Łuczak", "Lis", "Ćwik", "Cybulski"},
       {"Ćwik", "Cybulski", "Lis", "Łuczak", "Zając", "Żak"}},
      {"ligatures and strokes",
       {"Øster", "Oster", "Ærø", "Adams", "Œuvre", "Oeste"},
       {"Adams", "Ærø", "Oeste", "Œuvre", "Oster", "Øster"}},
      {"other scripts by code point",
       {"Ωμέγα", "Alpha", "Βήτα", "Яков", "Иван"},
       {"Alpha", "Βήτα", "Ωμέγα", "Иван", "Яков"}},
      {"nothing to sort", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(InOrder(c.texts), c.sorted);
  }
}

// Equal texts keep their order, and the order is of indexes into the texts given.
TEST(FoldedOrder, EqualTextsKeepTheirOrder) {
  EXPECT_EQ(FoldedOrder({"Nowak", "Abel", "Nowak", "Abel"}),
            (std::vector<std::size_t>{1, 3, 0, 2}));
}

// Without a language, the thread's order is this rule; a language may order otherwise.
TEST(FoldedOrder, IsTheOrderWithoutALanguage) {
  const std::vector<std::string> names{"Żak", "Abel", "Zając"};
  EXPECT_EQ(ReaderOrder(names), (std::vector<std::size_t>{1, 2, 0}));
  class Backwards : public Language {
   public:
    std::string Translated(Text, int) const override { return {}; }
    std::vector<std::size_t> Sorted(const std::vector<std::string>& texts) const override {
      std::vector<std::size_t> order;
      for (std::size_t i = texts.size(); i > 0; --i) {
        order.push_back(i - 1);
      }
      return order;
    }
  };
  const Backwards backwards;
  const InLanguage in(&backwards);
  EXPECT_EQ(ReaderOrder(names), (std::vector<std::size_t>{2, 1, 0}));
  const InLanguage none(nullptr);
  EXPECT_EQ(ReaderOrder({"b", "a", "c"}), (std::vector<std::size_t>{1, 0, 2}));
}

}  // namespace
}  // namespace ostrana
