// The core's words given in the card language: the texts a language has come out in it,
// placeholders and counted forms filled in, and every other text stays English.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "movements/library.h"
#include "movements/movement_changes.h"
#include "movements/movement_check.h"
#include "movements/movement_file.h"
#include "movements/texts.h"
#include "sample_section.h"

namespace ostrana {
namespace {

using testing::MovementOf;
using testing::SampleSection;

// A few of the findings in German, each counted one with a form for one and one for more.
class SomeGerman : public Language {
 public:
  SomeGerman() {
    Add(Text::And, "und");
    Add(Text::FindingsSectionLine, "Sektion %1: %2");
    Add(Text::FindingsCountsOneWinner, "%1, ein Sieger; %2, %3, %4.");
    Add(Text::FindingsPairsCount, "%n Paar", "%n Paare");
    Add(Text::FindingsTablesCount, "%n Tisch", "%n Tische");
    Add(Text::FindingsRoundsCount, "%n Runde", "%n Runden");
    Add(Text::FindingsBoardsCount, "%n Board", "%n Boards");
    Add(Text::FindingsNeverLead, "Begegnungen, die nie stattfinden (%1):");
    Add(Text::FindingsMeeting, "%2 gegen %1");
    Add(Text::FindingsRoundLead, "Runde %1:");
    Add(Text::FindingsBoardsNamed, "Board %1", "Boards %1");
    Add(Text::FindingsRoundOnTheStand, "%1 auf dem Ständer");
    Add(Text::FindingsRoundShared, "die Tische %2 teilen %1");
    Add(Text::FindingsRoundSitOut, "Paar %1 setzt aus", "Paare %1 setzen aus");
    Add(Text::FindingsEveryPairMeetsAllOthers, "Jedes Paar trifft alle %n anderen.",
        "Jedes Paar trifft alle %n anderen.");
    Add(Text::FileAtTwoTables, "%1 sitzt in Runde %2 an zwei Tischen: %3 und %4 (auch Zeile %5)");
    Add(Text::FilePairNamed, "Paar %1");
    Add(Text::LibraryMitchellRelayName, "%1-Tische-Mitchell (Relais)");
    Add(Text::ChangesWritten, "%1: %2");
    Add(Text::ChangesRoundNotIn, "Runde %1 gibt es nicht in %2, dessen Runden %3 sind");
    Add(Text::ChangesTheMovement, "der Bewegung");
    Add(Text::FindingsPairsComparedOn, "Je zwei Paare werden auf %n Board verglichen.",
        "Je zwei Paare werden auf %n Boards verglichen.");
  }

  std::string Translated(Text text, int count) const override {
    const auto found = texts_.find(text);
    if (found == texts_.end()) {
      return "";
    }
    return count == 1 || found->second.second.empty() ? found->second.first : found->second.second;
  }

 private:
  void Add(Text text, std::string one, std::string more = "") {
    texts_[text] = {std::move(one), std::move(more)};
  }
  std::map<Text, std::pair<std::string, std::string>> texts_;
};

// Five pairs at two tables, each round another pair sitting out: pairs r + 1 v r + 4 and r + 2 v
// r + 3 (mod 5) in round r meet every other pair once; each table plays a board of its own, the
// other eight resting on the stand.
Section RoundRobinOfFive() {
  Section s = Section::Empty("A", 2, 5);
  auto pair = [](int n) { return (n - 1) % 5 + 1; };
  for (int r = 1; r <= 5; ++r) {
    s.At(r, 1) = {pair(r + 1), pair(r + 4), {{2 * r - 1, 2 * r - 1}}};
    s.At(r, 2) = {pair(r + 2), pair(r + 3), {{2 * r, 2 * r}}};
  }
  return s;
}

TEST(FindingsInALanguage, TheSampleSectionInGermanWhereItHasTextsElseInEnglish) {
  const SomeGerman german;
  InLanguage scope(&german);
  EXPECT_EQ(FindingsText(CheckMovement(MovementOf(SampleSection()))),
            "Sektion A: 5 Paare, ein Sieger; 3 Tische, 3 Runden, 10 Boards.\n"
            "One winner, inferred: no pair number sits N/S at one table and E/W at another in the "
            "same round.\n"
            "No two pairs meet more than once.\n"
            "Begegnungen, die nie stattfinden (4): 4 gegen 1, 4 gegen 2, 5 gegen 2, 5 gegen 3.\n"
            "Times each board is played: 1 (2), 2-4 (1), 5-6 (2), 7-10 (1).\n"
            "Boards played more times than the rest: 1, 5-6.\n"
            "Runde 1: Boards 7-10 auf dem Ständer; Paar 5 setzt aus.\n"
            "Runde 2: die Tische 1 und 2 teilen Boards 5-6; Boards 1-4, 7-10 auf dem Ständer; "
            "Paar 4 setzt aus.\n"
            "Runde 3: Boards 2, 5-6 auf dem Ständer; Paar 2 setzt aus.\n"
            "Two pairs are compared on 0 to 3 boards.\n"
            "Pairs that are never compared and cannot be ranked against each other (7): 1 und 2, "
            "1 und 5, 2 und 3, 2 und 4, 3 und 4, 3 und 5, 4 und 5.\n");
}

TEST(FindingsInALanguage, EachSentenceOfARoundRobinInGermanOrInEnglish) {
  const SomeGerman german;
  InLanguage scope(&german);
  const FindingsWords words = WordFindings(CheckSection(RoundRobinOfFive()));
  const struct {
    const char* what;
    Sentence sentence;
    const char* expected;
  } cases[] = {
      {"counts", words.counts, "5 Paare, ein Sieger; 2 Tische, 5 Runden, 10 Boards."},
      {"opponents", words.opponents, "Jedes Paar trifft alle 4 anderen."},
      {"never", words.never, "Every two pairs meet."},
      {"round 1", words.rounds.at(0), "Runde 1: Boards 3-10 auf dem Ständer; Paar 1 setzt aus."},
      {"round 5", words.rounds.at(4), "Runde 5: Boards 1-8 auf dem Ständer; Paar 5 setzt aus."},
      {"the stand", words.roundsInSum.at(0), "Boards rest on the stand in every round."},
      {"sit-outs", words.roundsInSum.at(1),
       "Pairs that sit out: 1 (round 1), 2 (round 2), 3 (round 3), 4 (round 4), 5 (round 5)."},
      // No board is played twice: no two pairs are compared on any.
      {"compared", words.compared, "Je zwei Paare werden auf 0 Boards verglichen."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.sentence.Text(), c.expected) << c.what;
  }
}

TEST(FindingsInALanguage, EnglishAgainOnceTheLanguageIsGone) {
  {
    const SomeGerman german;
    InLanguage scope(&german);
    EXPECT_EQ(WordFindings(CheckSection(RoundRobinOfFive())).opponents.Text(),
              "Jedes Paar trifft alle 4 anderen.");
  }
  EXPECT_EQ(WordFindings(CheckSection(RoundRobinOfFive())).opponents.Text(),
            "Every pair meets all 4 others.");
}

// The library's names, the file's problems and the changes' refusals come from the same table:
// those the language has in it, the rest in English.
TEST(TextsInALanguage, TheLibraryTheFileAndTheChangesSayWhatTheLanguageHas) {
  const SomeGerman german;
  InLanguage scope(&german);
  MitchellForm relay;
  relay.tables = 8;
  relay.even = EvenTables::Relay;
  // The library's two Mitchells of 8 tables, one a relay, one a skip.
  std::vector<std::string> names;
  for (const LibraryEntry& entry : LibraryListing()) {
    if (entry.family == LibraryFamily::Mitchell && entry.tables == 8 &&
        entry.form.missing == MissingPair::None &&
        entry.form.arrowSwitch.kind == ArrowSwitch::Kind::None) {
      names.push_back(entry.name);
    }
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{"8 Table Mitchell (skip)", "8-Tische-Mitchell (Relais)"}));

  const MovementRead read = ReadMovementFile(
      "round,table,ns_pair,ew_pair,first_board,last_board\n"
      "1,1,1,2,1,2\n"
      "1,2,1,3,3,4\n"
      "2,1,3,4,,\n");
  ASSERT_EQ(read.problems.size(), 2u);
  EXPECT_EQ(read.problems[0].text,
            "Paar 1 sitzt in Runde 1 an zwei Tischen: 1 und 2 (auch Zeile 2)");
  EXPECT_EQ(read.problems[1].text, "pairs 3 and 4 meet with no boards");

  try {
    ChangedMovement(MakeLibraryMitchell(relay),
                    {ReadPairChange("3NS@9", PairChange::Kind::Absent)});
    ADD_FAILURE() << "round 9 of 8 was taken";
  } catch (const ChangeRefused& refused) {
    EXPECT_STREQ(refused.what(),
                 "3NS@9: Runde 9 gibt es nicht in der Bewegung, dessen Runden 1 to 8 sind");
  }
}

}  // namespace
}  // namespace ostrana
