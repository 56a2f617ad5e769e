// The core's texts: filled in, counted, and given in a language where it has them.
#include "movements/texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <utility>

#include "movements/words.h"

namespace ostrana {
namespace {

// A language with a few texts, counted ones with a form for one and one for more.
class SmallLanguage : public Language {
 public:
  std::string Translated(Text text, int count) const override {
    const auto found = texts_.find({text, count == 1 ? 1 : 0});
    return found == texts_.end() ? "" : found->second;
  }
  std::map<std::pair<Text, int>, std::string> texts_;
};

TEST(FilledTest, ReplacesNumberedArgumentsCountAndPercent) {
  const struct {
    const char* pattern;
    int n;
    const char* expected;
  } cases[] = {
      {"Pair %1 plays %2", -1, "Pair 7 plays 3NS"},
      {"%2 before %1", -1, "3NS before 7"},
      {"%n boards", 12, "12 boards"},
      {"100%% of %n", 4, "100% of 4"},
      {"%3 has nothing to fill", -1, "%3 has nothing to fill"},
      {"%n without a count", -1, "%n without a count"},
      {"ends in %", -1, "ends in %"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Filled(c.pattern, {"7", "3NS"}, c.n), c.expected) << c.pattern;
  }
}

TEST(SayTest, EnglishWithoutALanguageWithItsSingular) {
  EXPECT_EQ(Say(Text::And), "and");
  EXPECT_EQ(SayCounted(Text::TimesCount, 1), "1 time");
  EXPECT_EQ(SayCounted(Text::TimesCount, 3), "3 times");
  EXPECT_EQ(Times(1), "once");
  EXPECT_EQ(Times(2), "twice");
  EXPECT_EQ(Times(5), "5 times");
  EXPECT_EQ(Listed({"a", "b", "c"}), "a, b and c");
}

TEST(SayTest, TheThreadsLanguageWhileItLivesEnglishWhereItHasNone) {
  SmallLanguage german;
  german.texts_[{Text::And, 0}] = "und";
  german.texts_[{Text::TimesCount, 0}] = "%n-mal";
  {
    InLanguage scope(&german);
    EXPECT_EQ(Listed({"1", "2", "8"}), "1, 2 und 8");
    EXPECT_EQ(Times(4), "4-mal");
    EXPECT_EQ(Say(Text::Twice), "twice");  // no translation: English
    {
      InLanguage english(nullptr);
      EXPECT_EQ(Listed({"1", "2"}), "1 and 2");
    }
    EXPECT_EQ(Listed({"1", "2"}), "1 und 2");
  }
  EXPECT_EQ(Listed({"1", "2"}), "1 and 2");
}

TEST(SayTest, TheMessagesLanguageWhereAThreadSetsNoneAndEnglishWhereItSetsNull) {
  SmallLanguage german;
  german.texts_[{Text::And, 0}] = "und";
  SetLanguageOfMessages(&german);
  EXPECT_EQ(Listed({"1", "2"}), "1 und 2");
  {
    InLanguage english(nullptr);  // a job printed in English on a German desktop
    EXPECT_EQ(Listed({"1", "2"}), "1 and 2");
  }
  std::string onAnotherThread;
  std::thread([&] { onAnotherThread = Listed({"3", "4"}); }).join();
  EXPECT_EQ(onAnotherThread, "3 und 4");
  SetLanguageOfMessages(nullptr);
  EXPECT_EQ(Listed({"1", "2"}), "1 and 2");
}

TEST(TextSourceTest, EveryTextHasAContextAndEnglish) {
  for (int i = 0; i < static_cast<int>(Text::kCount); ++i) {
    const TextSource& source = SourceOf(static_cast<Text>(i));
    EXPECT_EQ(static_cast<int>(source.id), i);
    ASSERT_NE(source.context, nullptr);
    ASSERT_NE(source.english, nullptr);
    EXPECT_FALSE(std::string(source.english).empty()) << i;
  }
}

}  // namespace
}  // namespace ostrana
