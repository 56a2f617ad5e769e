// Every kind of page in every language Ostrana has, through its real translations, on the
// recording printer: the Howell's and the Mitchell's classic table cards, the cards that give
// every move of a Mitchell, of the library's Howell and of a movement file, and the guides with
// their master sheet of a Howell, a Mitchell and a movement file, on A4 and A5. Every text lies
// inside its page, clear of every other text, the arrows and the rules, and none is cut; so a
// translation written later that does not fit fails here. The program's own titles come out in
// the languages that translate them.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "movements/texts.h"
#include "page_boxes.h"
#include "printing/job.h"
#include "printing/languages.h"
#include "printing/recording_canvas.h"
#include "sample_movements.h"

namespace ostrana {
namespace {

using namespace ostrana::testing;

// The languages the program offers, as its help and the README list them.
constexpr const char* kCodes[] = {"en", "nl", "de", "fr", "pl", "da", "sv", "it", "es"};

struct PageKind {
  const char* name;
  std::function<Job()> make;
  bool tableCards;  // a card a page, with its arrows; else the master sheet and guide cards
};

Job FileJob(JobPages pages) {
  return MovementJob(FixtureMovement("two_sections.csv"), "Club Pairs", pages);
}

const std::vector<PageKind>& Kinds() {
  static const std::vector<PageKind> kinds{
      {"HowellClassicCards", [] { return HowellJob(14, 13, 2, JobPages::TableCards); }, true},
      {"HowellHalfTableClassicCards", [] { return HowellJob(11, 11, 3, JobPages::TableCards); },
       true},
      {"MitchellClassicCards", [] { return MitchellCardsJob(14, "ABC", false); }, true},
      {"MitchellRelayMoveCards",
       [] {
         return MitchellJob(10, std::nullopt, 2, EvenTables::Relay, "A", JobPages::TableCards);
       },
       true},
      {"LibraryHowellMoveCards",
       [] { return LibraryHowellJob({19}, 0, 0, {}, JobPages::TableCards); }, true},
      {"FileMoveCards", [] { return FileJob(JobPages::TableCards); }, true},
      {"HowellGuides", [] { return HowellJob(14, 13, 2, JobPages::Guides); }, false},
      {"MitchellSkipGuides",
       [] { return MitchellJob(8, std::nullopt, 2, EvenTables::Skip, "A", JobPages::Guides); },
       false},
      {"FileGuides", [] { return FileJob(JobPages::Guides); }, false},
  };
  return kinds;
}

struct LanguageCase {
  const char* code;
  const PageKind* kind;
  Paper paper;
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
  *out << c.kind->name << " in " << c.code << " on " << c.paper.name;
}

std::string Name(const ::testing::TestParamInfo<LanguageCase>& info) {
  return std::string(info.param.kind->name) + "_" + info.param.code + "_" + info.param.paper.name;
}

std::vector<LanguageCase> Cases() {
  std::vector<LanguageCase> cases;
  for (const char* code : kCodes) {
    for (const PageKind& kind : Kinds()) {
      for (const Paper& paper : {kA4Pdf, kA5Pdf}) {
        cases.push_back({code, &kind, paper});
      }
    }
  }
  return cases;
}

class EveryPageInEveryLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(EveryPageInEveryLanguage, EveryTextFitsInsideThePageClearOfEveryOtherAndNoneIsCut) {
  const LanguageCase& c = GetParam();
  const std::shared_ptr<const Language> language = CardLanguage(QString::fromLatin1(c.code));
  // English is the texts as written; every other language is a translation of its own.
  ASSERT_EQ(language == nullptr, std::string(c.code) == "en");
  const InLanguage in(language.get());
  RecordingPrinter printer(c.paper.width, c.paper.height, c.paper.dotsPerInch);
  const PrintedJob printed = PrintJob(printer, c.kind->make());
  ASSERT_GT(printed.pages, 0);
  const RecordingCanvas& rec = printer.Recorder();
  const std::vector<std::vector<RecordedOp>> byPage = TextsByPage(rec, printed.pages);
  for (int page = 1; page <= printed.pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const std::vector<RecordedOp>& texts = byPage[static_cast<std::size_t>(page - 1)];
    ASSERT_FALSE(texts.empty());
    std::vector<Box> boxes;
    for (const RecordedOp& op : texts) {
      boxes.push_back(BoxOf(op));
      EXPECT_TRUE(Inside(boxes.back(), c.paper.width, c.paper.height)) << op;
      EXPECT_EQ(op.text.find("..."), std::string::npos) << "cut: " << op;
      EXPECT_EQ(op.text.find("\u2026"), std::string::npos) << "cut: " << op;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << texts[i] << "\n" << texts[j];
      }
    }
    std::vector<Box> lines = PolygonsOnPage(rec, page);
    if (c.kind->tableCards) {
      EXPECT_EQ(lines.size(), 2u) << "a table card's two arrows";
    }
    for (const Rule& rule : RulesOnPage(rec, page)) {
      for (const Box& side : BoxesOf(rule)) {
        EXPECT_TRUE(Inside(side, c.paper.width, c.paper.height)) << rule.op;
        lines.push_back(side);
      }
    }
    for (const Box& line : lines) {
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_FALSE(Overlap(line, boxes[i])) << "a rule or an arrow crosses " << texts[i];
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(KindsLanguagesAndPapers, EveryPageInEveryLanguage,
                         ::testing::ValuesIn(Cases()), Name);

// The program's own title, said when the pages are drawn, in the languages that translate it;
// a title given is printed as it is in every language.
TEST(PageLanguages, TheTitleIsSaidInTheLanguageOfThePagesAndATitleGivenIsKept) {
  struct Case {
    const char* code;
    std::function<Job()> make;
    const char* title;
  };
  const std::vector<Case> cases{
      {"de", [] { return HowellJob(14, 13, 2, JobPages::Guides); },
       "Howell-Movement mit 7 Tischen"},
      {"pl", [] { return HowellJob(14, 13, 2, JobPages::Guides); }, "Ruch Howella, stołów: 7"},
      {"de",
       [] {
         return LibraryHowellJob({14, 16}, 0, 0, {}, JobPages::Guides);
       },
       "Howell-Movement mit 7 und 8 Tischen"},
      {"de",
       [] { return MitchellJob(8, std::nullopt, 2, EvenTables::Skip, "A", JobPages::Guides); },
       "Mitchell-Movement mit 8 Tischen"},
      {"pl",
       [] { return MitchellJob(8, std::nullopt, 2, EvenTables::Skip, "A", JobPages::TableCards); },
       "Ruch Mitchella, stołów: 8"},
      {"en", [] { return HowellJob(14, 13, 2, JobPages::Guides); }, "7 Table Howell Movement"},
      {"de", [] { return FileJob(JobPages::Guides); }, "Club Pairs"},
      {"pl",
       [] {
         return MovementJob(FixtureMovement("howell_8_tables.csv"), "8 Table Howell Movement",
                            JobPages::TableCards);
       },
       "8 Table Howell Movement"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + ": " + c.title);
    const std::shared_ptr<const Language> language = CardLanguage(QString::fromLatin1(c.code));
    // The job is made outside the language, as the front ends make it.
    const Job job = c.make();
    const InLanguage in(language.get());
    RecordingPrinter printer;
    const PrintedJob printed = PrintJob(printer, job);
    const std::vector<std::vector<RecordedOp>> byPage =
        TextsByPage(printer.Recorder(), printed.pages);
    for (std::size_t page = 0; page < byPage.size(); ++page) {
      const bool headed = std::any_of(byPage[page].begin(), byPage[page].end(),
                                      [&](const RecordedOp& op) { return op.text == c.title; });
      // The master sheet heads its title with more words: "..., Master Sheet".
      const bool sheet =
          std::any_of(byPage[page].begin(), byPage[page].end(),
                      [&](const RecordedOp& op) { return op.text.rfind(c.title, 0) == 0; });
      EXPECT_TRUE(headed || sheet) << "page " << page + 1;
    }
  }
}

}  // namespace
}  // namespace ostrana
