// Names in the order of the card language's readers: Qt's collation of the language's locale for
// a language Ostrana has, and the starting places sheet drawn in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "movements/texts.h"
#include "page_boxes.h"
#include "printing/job.h"
#include "printing/languages.h"
#include "printing/recording_canvas.h"

namespace ostrana {
namespace {

using namespace ostrana::testing;

std::vector<std::string> InOrder(const Language& language, const std::vector<std::string>& texts) {
  std::vector<std::string> sorted;
  for (const std::size_t i : language.Sorted(texts)) {
    sorted.push_back(texts.at(i));
  }
  return sorted;
}

// The Polish alphabet, a ą b c ć d e ę f g h i j k l ł m n ń o ó p r s ś t u w y z ź ż, and the
// German rule of dictionaries (DIN 5007-1), an umlaut sorted as its base letter.
TEST(ReadersOrder, EachLanguageSortsNamesByItsOwnAlphabet) {
  const struct {
    const char* code;
    std::vector<std::string> texts;
    std::vector<std::string> sorted;
  } cases[] = {
      {"pl",
       {"Żak", "Zając", "Źrebiec", "Łuczak", "Lis", "Ćwik", "Cybulski", "Śliwa", "Sowa",
        "Dąbrowski", "Tomczak", "Mazur"},
       {"Cybulski", "Ćwik", "Dąbrowski", "Lis", "Łuczak", "Mazur", "Sowa", "Śliwa", "Tomczak",
        "Zając", "Źrebiec", "Żak"}},
      {"de",
       {"Zimmermann", "Schwarz", "Ärger", "Schütz", "Apfel", "Schulz", "Azur", "Öztürk", "Ozon",
        "Pohl"},
       {"Apfel", "Ärger", "Azur", "Ozon", "Öztürk", "Pohl", "Schulz", "Schütz", "Schwarz",
        "Zimmermann"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const std::shared_ptr<const Language> language = CardLanguage(QString::fromLatin1(c.code));
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(InOrder(*language, c.texts), c.sorted);
  }
}

// The starting places sheet of a 6-table Howell, its pairs named in Polish, lists them in the
// Polish order when printed in Polish, and by the rule that knows no language in English ("Ćwik"
// before "Cybulski", "Łuczak" among the L's).
TEST(ReadersOrder, TheStartingPlacesSheetListsNamesInTheCardLanguagesOrder) {
  const std::vector<std::string> names{"Żak",  "Zając",     "Źrebiec",  "Łuczak",
                                       "Lis",  "Ćwik",      "Cybulski", "Śliwa",
                                       "Sowa", "Dąbrowski", "Tomczak",  "Mazur"};
  Job job = LibraryHowellJob({12}, 0, 0, {}, JobPages::Guides);
  job.names.sections.resize(1);
  for (std::size_t i = 0; i < names.size(); ++i) {
    job.names.sections[0][{static_cast<int>(i) + 1, Seat::NorthSouth}] = names[i];
  }
  const struct {
    const char* code;
    std::vector<std::string> sorted;
  } cases[] = {
      {"pl",
       {"Cybulski", "Ćwik", "Dąbrowski", "Lis", "Łuczak", "Mazur", "Sowa", "Śliwa", "Tomczak",
        "Zając", "Źrebiec", "Żak"}},
      {"en",
       {"Ćwik", "Cybulski", "Dąbrowski", "Lis", "Łuczak", "Mazur", "Śliwa", "Sowa", "Tomczak",
        "Zając", "Żak", "Źrebiec"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const std::shared_ptr<const Language> language = CardLanguage(QString::fromLatin1(c.code));
    const InLanguage in(language.get());
    RecordingPrinter printer;
    const PrintedJob printed = PrintJob(printer, job);
    std::vector<RecordedOp> lines;
    for (const RecordedOp& op : TextsOnPage(printer.Recorder(), printed.pages)) {
      lines.push_back(op);
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const RecordedOp& a, const RecordedOp& b) { return a.at.y < b.at.y; });
    std::vector<std::string> order;
    for (const RecordedOp& op : lines) {
      for (const std::string& name : names) {
        if (op.text.rfind(name + ",", 0) == 0) {
          order.push_back(name);
        }
      }
    }
    EXPECT_EQ(order, c.sorted);
  }
}

}  // namespace
}  // namespace ostrana
