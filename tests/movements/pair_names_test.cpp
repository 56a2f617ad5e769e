// The names file read against a movement: its columns under any of their names, two-winner
// lines and sections, and each bad line refused with the exact words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "movements/pair_names.h"

namespace ostrana {
namespace {

// One-winner A: pairs 1 to 4 at two tables; two-winner B: pairs 1 and 2 of each line.
Movement TwoSections() {
  Section a = Section::Empty("A", 2, 1);
  a.winners = 1;
  a.At(1, 1) = {1, 2, {{1, 2}}};
  a.At(1, 2) = {3, 4, {{3, 4}}};
  Section b = Section::Empty("B", 2, 1);
  b.winners = 2;
  b.At(1, 1) = {1, 1, {{1, 2}}};
  b.At(1, 2) = {2, 2, {{3, 4}}};
  return Movement{{a, b}};
}

Movement SectionA() {
  Movement m = TwoSections();
  m.sections.pop_back();
  return m;
}

struct GoodCase {
  const char* name;
  const char* file;
  bool twoSections;
  // Expected: section index, pair, names.
  std::vector<std::tuple<std::size_t, PairId, std::string>> names;
};

class GoodNames : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodNames, EveryPairNamedIsFoundWithItsPlayers) {
  const GoodCase& c = GetParam();
  const NamesRead read = ReadPairNames(c.file, c.twoSections ? TwoSections() : SectionA());
  ASSERT_TRUE(read.problems.empty()) << read.problems.front().text;
  std::size_t count = 0;
  for (const auto& section : read.names.sections) {
    count += section.size();
  }
  EXPECT_EQ(count, c.names.size());
  for (const auto& [section, pair, names] : c.names) {
    EXPECT_EQ(read.names.Of(section, pair), names) << pair.number;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, GoodNames,
    ::testing::Values(
        GoodCase{"PairAndNames",
                 "pair,names\n1,Kowalski / Nowak\n3,Abel / Zeta\n",
                 false,
                 {{0, {1, Seat::NorthSouth}, "Kowalski / Nowak"},
                  {0, {3, Seat::NorthSouth}, "Abel / Zeta"}}},
        GoodCase{"ScoringProgramsAliasesAnyCaseAndOrder",
                 "Name,x,PAIRNUMBER\r\n\"Żółć, Łucja / Ἀθηνᾶ\",,2\r\n",
                 false,
                 {{0, {2, Seat::NorthSouth}, "Żółć, Łucja / Ἀθηνᾶ"}}},
        GoodCase{
            "PlayersInTwoColumns",
            "player1,player2,pair\nKowalski,Nowak,4\nSolo,,1\n",
            false,
            {{0, {4, Seat::NorthSouth}, "Kowalski / Nowak"}, {0, {1, Seat::NorthSouth}, "Solo"}}},
        GoodCase{"SectionsAndLines",
                 "section,line,pair,names\nA,,1,Ann\nb,NS,1,Bea\nB,EW,1,Cid\nB,E/W,2,Dot\n",
                 true,
                 {{0, {1, Seat::NorthSouth}, "Ann"},
                  {1, {1, Seat::NorthSouth}, "Bea"},
                  {1, {1, Seat::EastWest}, "Cid"},
                  {1, {2, Seat::EastWest}, "Dot"}}},
        GoodCase{"Latin1Bytes",
                 "pair,names\n1,M\xFCller\n",
                 false,
                 {{0, {1, Seat::NorthSouth}, "M\xC3\xBCller"}}}),
    [](const auto& entry) { return std::string(entry.param.name); });

struct BadCase {
  const char* name;
  const char* file;
  bool twoSections;
  std::vector<FileProblem> problems;
};

class BadNames : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadNames, AreRefusedLineByLineWithNoNames) {
  const BadCase& c = GetParam();
  const NamesRead read = ReadPairNames(c.file, c.twoSections ? TwoSections() : SectionA());
  EXPECT_EQ(read.problems, c.problems);
  EXPECT_TRUE(read.names.Empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadNames,
    ::testing::Values(
        BadCase{"Empty", "\n\n", false, {{0, "the file is empty"}}},
        BadCase{"NoPairColumn",
                "number,names\n1,A\n",
                false,
                {{1, "the header has no pair column (pair or PairNumber)"}}},
        BadCase{"NoNamesColumn",
                "pair,club\n1,A\n",
                false,
                {{1, "the header has no names column (names, Name, or player1 and player2)"}}},
        BadCase{"HeaderAlone", "pair,names\n", false, {{1, "the file has a header but no rows"}}},
        BadCase{"OpenQuote",
                "pair,names\n1,\"A\n",
                false,
                {{2, "a quoted cell starts on this line and is never closed"}}},
        BadCase{"EachBadLineOnce",
                "pair,names\n1,Ann\n9,Bob\nx,Cid\n1,Dot\n2,\n0,Eve\n",
                false,
                {{3, "pair 9 is not in the movement"},
                 {4, "the pair \"x\" is not a pair number"},
                 {5, "pair 1 is named twice (also on line 2)"},
                 {6, "pair 2 has no names"},
                 {7, "the pair \"0\" is not a pair number"}}},
        BadCase{"SectionsAndLines",
                "section,line,pair,names\n,,1,Ann\nC,,1,Bob\nB,,1,Cid\nB,SN,1,Dot\nB,NS,3,Eve\n",
                true,
                {{2, "pair 1 needs its section: the movement has sections A and B"},
                 {3, "section \"C\" is not in the movement"},
                 {4, "pair 1 needs its line (NS or EW): Section B has two winners"},
                 {5, "the line \"SN\" is not NS or EW"},
                 {6, "pair 3 N/S is not in the movement"}}}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST(PairNames, AFileLargerThanTheBoundIsRefusedUnread) {
  const std::string big = "pair,names\n" + std::string(kMaxMovementFileBytes, 'x');
  const NamesRead read = ReadPairNames(big, SectionA());
  EXPECT_EQ(read.problems,
            (std::vector<FileProblem>{
                {0, "the file is larger than 1 MiB, the most a names file can be"}}));
}

}  // namespace
}  // namespace ostrana
