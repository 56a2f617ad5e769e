// The table cards, the guide cards, the master sheet and the starting places sheet in a language
// other than English, on the recording printer: a pseudo language that makes every text longer
// and puts accented letters in it, printed for every card style and every kind of guides on A4,
// A5 and Letter, keeps every text inside its page, clear of every other text, the arrows and the
// rules, and never cut; and a small German gives the card's words in German.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "movements/texts.h"
#include "page_boxes.h"
#include "printing/card_job.h"
#include "printing/job.h"
#include "printing/recording_canvas.h"

namespace ostrana {
namespace {

using namespace ostrana::testing;

// Every text made `percent` per cent as long (in bytes, which the recording metrics measure),
// its vowels accented and a tail of accented letters added; %1, %n and the rest kept as they
// are, so that what is filled in still is.
class PseudoLanguage : public Language {
 public:
  explicit PseudoLanguage(int percent) : percent_(percent) {}

  std::string Translated(Text text, int count) const override {
    const TextSource& source = SourceOf(text);
    const std::string english = count == 1 && source.one != nullptr ? source.one : source.english;
    static const std::map<char, std::string> accented{
        {'a', "å"}, {'e', "é"}, {'i', "î"}, {'o', "ö"}, {'u', "ü"},
        {'T', "Ť"}, {'A', "Å"}, {'E', "É"}, {'O', "Ö"}, {'S', "Š"}};
    std::string out;
    for (std::size_t i = 0; i < english.size(); ++i) {
      const char c = english[i];
      const bool placeholder = i > 0 && english[i - 1] == '%';
      const auto it = accented.find(c);
      out += !placeholder && it != accented.end() ? it->second : std::string(1, c);
    }
    const std::size_t wanted = english.size() * static_cast<std::size_t>(percent_) / 100;
    while (out.size() < wanted) {
      out += "ŷ";
    }
    return out;
  }

 private:
  int percent_;
};

struct StyleCase {
  const char* name;
  std::function<Job()> make;
};

Job RelayMitchell() {
  return MitchellJob(10, std::nullopt, 2, EvenTables::Relay, "A", JobPages::TableCards);
}

Job TwoSections() {
  MitchellForm seven;
  seven.tables = 7;
  MitchellForm eleven;
  eleven.tables = 11;
  eleven.section = "B";
  return LibraryMitchellJob({seven, eleven}, JobPages::TableCards);
}

Job HalfTableMitchell() {
  MitchellForm form;
  form.tables = 8;
  form.missing = MissingPair::EastWest;
  form.arrowSwitch.kind = ArrowSwitch::Kind::Auto;
  return LibraryMitchellJob({form}, JobPages::TableCards);
}

// Every card style, with the texts that are longest in English: the Howell card's stationary
// pair switching seats, sit-outs, shared boards, the stand, a skip, a relay, arrow-switched
// rounds and corners such as "B11".
const std::vector<StyleCase>& Styles() {
  static const std::vector<StyleCase> cases{
      {"HowellSeven", [] { return HowellJob(14, 13, 2, JobPages::TableCards); }},
      {"HowellFiveAndAHalf", [] { return HowellJob(11, 11, 3, JobPages::TableCards); }},
      {"HowellTwoAndAHalf", [] { return HowellJob(5, 5, 6, JobPages::TableCards); }},
      {"MitchellCards", [] { return MitchellCardsJob(14, "A", false); }},
      {"MitchellCardsThreeLetters", [] { return MitchellCardsJob(3, "ABC", false); }},
      {"MovesSkipMitchell",
       [] { return MitchellJob(8, std::nullopt, 2, EvenTables::Skip, "A", JobPages::TableCards); }},
      {"MovesRelayMitchell", RelayMitchell},
      {"MovesTwoSections", TwoSections},
      {"MovesHalfTableArrowSwitch", HalfTableMitchell},
      {"MovesHalfTableHowell",
       [] { return LibraryHowellJob({19}, 0, 0, {}, JobPages::TableCards); }},
  };
  return cases;
}

struct LanguageCase {
  const StyleCase* style;
  Paper paper;
  int percent;
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
  *out << c.style->name << " on " << c.paper.name << ", texts " << c.percent << "%";
}

std::string Name(const ::testing::TestParamInfo<LanguageCase>& info) {
  return std::string(info.param.style->name) + "_" + info.param.paper.name + "_" +
         std::to_string(info.param.percent);
}

std::vector<LanguageCase> LanguageCases() {
  std::vector<LanguageCase> cases;
  for (const StyleCase& style : Styles()) {
    for (const Paper& paper : {kA4Pdf, kA4Queue, kA5Pdf, kLetterPdf}) {
      for (int percent : {140, 200}) {
        cases.push_back({&style, paper, percent});
      }
    }
  }
  return cases;
}

class LongerLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LongerLanguage, EveryTextFitsInsideThePageClearOfEveryOtherAndNoneIsCut) {
  const LanguageCase& c = GetParam();
  const PseudoLanguage language(c.percent);
  const InLanguage in(&language);
  RecordingPrinter printer(c.paper.width, c.paper.height, c.paper.dotsPerInch);
  const PrintedJob printed = PrintJob(printer, c.style->make());
  ASSERT_GT(printed.pages, 0);
  const RecordingCanvas& rec = printer.Recorder();
  const std::string table = language.Translated(Text::CardTable, -1);
  for (int page = 1; page <= printed.pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const std::vector<RecordedOp> texts = TextsOnPage(rec, page);
    std::vector<Box> boxes;
    int tableWords = 0;
    for (const RecordedOp& op : texts) {
      boxes.push_back(BoxOf(op));
      EXPECT_TRUE(Inside(boxes.back(), c.paper.width, c.paper.height)) << op;
      EXPECT_EQ(op.text.find("..."), std::string::npos) << "cut: " << op;
      tableWords += op.text == table ? 1 : 0;
    }
    // The pseudo language is what is printed: its word in every corner.
    EXPECT_EQ(tableWords, 4);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << texts[i] << "\n" << texts[j];
      }
    }
    const std::vector<Box> arrows = PolygonsOnPage(rec, page);
    EXPECT_EQ(arrows.size(), 2u);
    std::vector<Box> rules = arrows;
    for (const Rule& rule : RulesOnPage(rec, page)) {
      for (const Box& side : BoxesOf(rule)) {
        EXPECT_TRUE(Inside(side, c.paper.width, c.paper.height)) << rule.op;
        rules.push_back(side);
      }
    }
    for (const Box& rule : rules) {
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_FALSE(Overlap(rule, boxes[i])) << "a rule or an arrow crosses " << texts[i];
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(StylesPapersAndLengths, LongerLanguage,
                         ::testing::ValuesIn(LanguageCases()), Name);

// The guides with the texts that are longest in English: the master sheet's relays, the stand,
// sit-outs and its proof, over several pages for the 15-table Howell; guide cards with sit-outs,
// shared boards, arrow-switched rounds, names and large print; the starting places sheet.
Job WithNames(Job job, bool largePrint) {
  job.names.sections.resize(job.movement.sections.size());
  for (std::size_t s = 0; s < job.movement.sections.size(); ++s) {
    for (const PairId& pair : PairsOf(job.movement.sections[s])) {
      job.names.sections[s][pair] =
          "Wojciechowska-Brzęczyszczykiewicz / Kowalczyk " + std::to_string(pair.number);
    }
  }
  job.largePrint = largePrint;
  return job;
}

const std::vector<StyleCase>& GuideKinds() {
  static const std::vector<StyleCase> cases{
      {"HowellSeven", [] { return HowellJob(14, 13, 2, JobPages::Guides); }},
      {"HowellFifteen", [] { return LibraryHowellJob({30}, 0, 0, {}, JobPages::Guides); }},
      {"HowellHalfTable", [] { return LibraryHowellJob({19}, 0, 0, {}, JobPages::Guides); }},
      {"RelayMitchell",
       [] { return MitchellJob(10, std::nullopt, 2, EvenTables::Relay, "A", JobPages::Guides); }},
      {"SkipMitchell",
       [] { return MitchellJob(8, std::nullopt, 3, EvenTables::Skip, "A", JobPages::Guides); }},
      {"HalfTableArrowSwitch",
       [] {
         MitchellForm form;
         form.tables = 8;
         form.missing = MissingPair::EastWest;
         form.arrowSwitch.kind = ArrowSwitch::Kind::Auto;
         return LibraryMitchellJob({form}, JobPages::Guides);
       }},
      {"TwoSectionsNamed",
       [] {
         MitchellForm seven;
         seven.tables = 7;
         MitchellForm eight;
         eight.tables = 8;
         eight.section = "B";
         eight.even = EvenTables::Relay;
         return WithNames(LibraryMitchellJob({seven, eight}, JobPages::Guides), false);
       }},
      {"HowellNamedLargePrint",
       [] { return WithNames(HowellJob(14, 13, 2, JobPages::Guides), true); }},
  };
  return cases;
}

std::vector<LanguageCase> GuideCases() {
  std::vector<LanguageCase> cases;
  for (const StyleCase& kind : GuideKinds()) {
    for (const Paper& paper : {kA4Pdf, kA5Pdf, kLetterPdf}) {
      for (int percent : {140, 200}) {
        cases.push_back({&kind, paper, percent});
      }
    }
  }
  return cases;
}

class LongerLanguageGuides : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LongerLanguageGuides, EveryTextFitsInsideThePageClearOfEveryOtherAndNoneIsCut) {
  const LanguageCase& c = GetParam();
  const PseudoLanguage language(c.percent);
  const InLanguage in(&language);
  RecordingPrinter printer(c.paper.width, c.paper.height, c.paper.dotsPerInch);
  const PrintedJob printed = PrintJob(printer, c.style->make());
  ASSERT_GT(printed.pages, 0);
  const RecordingCanvas& rec = printer.Recorder();
  // The pseudo language is what is printed: the cards' column head and the sheet's proof.
  const std::string round = language.Translated(Text::GuideRound, -1);
  const std::string proof = language.Translated(Text::SheetProof, -1);
  int rounds = 0;
  int proofs = 0;
  for (int page = 1; page <= printed.pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const std::vector<RecordedOp> texts = TextsOnPage(rec, page);
    std::vector<Box> boxes;
    for (const RecordedOp& op : texts) {
      boxes.push_back(BoxOf(op));
      EXPECT_TRUE(Inside(boxes.back(), c.paper.width, c.paper.height)) << op;
      EXPECT_EQ(op.text.find("..."), std::string::npos) << "cut: " << op;
      rounds += op.text == round ? 1 : 0;
      proofs += op.text == proof ? 1 : 0;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << texts[i] << "\n" << texts[j];
      }
    }
    for (const Rule& rule : RulesOnPage(rec, page)) {
      for (const Box& side : BoxesOf(rule)) {
        EXPECT_TRUE(Inside(side, c.paper.width, c.paper.height)) << rule.op;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
          EXPECT_FALSE(Overlap(side, boxes[i])) << "a rule crosses " << texts[i];
        }
      }
    }
  }
  EXPECT_GT(rounds, 0);
  EXPECT_GT(proofs, 0);
}

INSTANTIATE_TEST_SUITE_P(GuidesPapersAndLengths, LongerLanguageGuides,
                         ::testing::ValuesIn(GuideCases()), Name);

// A language that has some of the card's words and not the rest.
class SmallGerman : public Language {
 public:
  std::string Translated(Text text, int /*count*/) const override {
    switch (text) {
      case Text::CardTable:
        return "Tisch";
      case Text::CardNorth:
        return "Nord";
      case Text::CardSouth:
        return "Süd";
      case Text::CardEast:
        return "Ost";
      case Text::CardWest:
        return "West";
      case Text::CardRound:
        return "Runde";
      case Text::CardGoNextSeat:
        return "Weiter an Tisch %1 %2";
      case Text::CardEastWest:
        return "O/W";
      default:
        return {};
    }
  }
};

// The texts of page 1 with their turn, in the order drawn.
std::vector<std::pair<std::string, int>> FirstPage(const Job& job) {
  const SmallGerman german;
  const InLanguage in(&german);
  RecordingPrinter printer;
  PrintJob(printer, job);
  std::vector<std::pair<std::string, int>> texts;
  for (const RecordedOp& op : TextsOnPage(printer.Recorder(), 1)) {
    texts.emplace_back(op.text, op.font.escapement);
  }
  return texts;
}

bool Has(const std::vector<std::pair<std::string, int>>& texts, const std::string& text, int turn) {
  return std::find(texts.begin(), texts.end(), std::pair{text, turn}) != texts.end();
}

TEST(CardLanguage, TheCardsWordsComeOutInTheLanguageAndTheRestInEnglish) {
  struct Case {
    const char* name;
    Job job;
    std::vector<std::pair<std::string, int>> expected;  // each with its turn
    std::vector<std::string> english;                   // not translated: printed as they are
  };
  const std::vector<Case> cases{
      {"Mitchell",
       MitchellCardsJob(3, "A", false),
       {{"Süd", 0}, {"Ost", 900}, {"Nord", 1800}, {"West", 2700}, {"Tisch", 0}, {"Tisch", 1800}},
       {"Section"}},
      // Table 1 of the 4-table Howell: its E/W pair goes to table 3 and sits N/S there.
      {"Howell",
       HowellJob(8, 7, 2, JobPages::TableCards),
       {{"Süd", 0}, {"Nord", 1800}, {"Runde", 1800}, {"O/W", 1800}, {"Tisch", 900 * 0}},
       {"Howell Movement", "Boards", "N/S", "Remain Stationary"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto texts = FirstPage(c.job);
    for (const auto& [text, turn] : c.expected) {
      EXPECT_TRUE(Has(texts, text, turn)) << text << " turned " << turn;
    }
    for (const std::string& text : c.english) {
      EXPECT_TRUE(Has(texts, text, 1800) || Has(texts, text, 0) || Has(texts, text, 900) ||
                  Has(texts, text, 2700))
          << text;
    }
    for (const char* english : {"Table", "NORTH", "SOUTH", "EAST", "WEST", "Round", "E/W"}) {
      for (int turn : {0, 900, 1800, 2700}) {
        EXPECT_FALSE(Has(texts, english, turn)) << english << " is left in English";
      }
    }
  }
}

// A translated move keeps its placeholders: the table and the seat, as the card's heads name
// it, filled in where the language puts them.
TEST(CardLanguage, AMoveIsFilledInTheLanguagesOwnPattern) {
  const auto texts = FirstPage(HowellJob(8, 7, 2, JobPages::TableCards));
  int moves = 0;
  for (const auto& [text, turn] : texts) {
    if (text.rfind("Weiter an Tisch ", 0) == 0) {
      ++moves;
      EXPECT_TRUE(text.ends_with(" N/S") || text.ends_with(" O/W")) << text;
      EXPECT_EQ(text.find('%'), std::string::npos) << text;
    }
  }
  // The moving pair's side is told on both of its seat sides.
  EXPECT_EQ(moves, 2);
}

}  // namespace
}  // namespace ostrana
