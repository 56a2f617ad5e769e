// Some cards of a movement printed alone: the table cards or the guides chosen, and the cards
// that differ from the movement as it printed first, with the master sheets; for both front ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "movements/mitchell_movement.h"
#include "movements/movement_changes.h"
#include "printing/job.h"
#include "printing/recording_canvas.h"

namespace ostrana {
namespace {

// The 7 table Mitchell, 3 boards a round: in round 1 N/S pair t meets E/W pair t at table t.
Job Mitchell7(JobPages pages) {
  return MitchellJob(7, std::nullopt, 3, EvenTables::Skip, "A", pages);
}

PrintedJob Printed(const Job& job) {
  RecordingPrinter printer;
  return PrintJob(printer, job);
}

// Table cards chosen print those tables, a card a page; guides chosen print the section's master
// sheet, then the chosen pairs' guide cards (two fit one page).
TEST(ChosenCardsJobTest, PrintsTheChosenTableCardsOrTheMasterSheetAndTheChosenGuides) {
  const struct {
    const char* name;
    JobPages pages;
    ChosenCards chosen;
    bool masterSheet;
    int printedPages;
  } cases[] = {
      {"table cards", JobPages::TableCards, {{2, 4, 5}, {}}, false, 3},
      {"guides",
       JobPages::Guides,
       {{}, {PairId{3, Seat::NorthSouth}, PairId{6, Seat::EastWest}}},
       true,
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Job job = ChosenCardsJob(Mitchell7(c.pages), {c.chosen});
    EXPECT_EQ(job.pages, JobPages::Chosen);
    EXPECT_EQ(job.masterSheet, c.masterSheet);
    ASSERT_EQ(job.chosen.size(), 1U);
    EXPECT_EQ(job.chosen[0], c.chosen);
    EXPECT_EQ(Printed(job).pages, c.printedPages);
  }
}

// The cards that differ from the movement as first printed: none for the same movement (also a
// Howell that plays fewer rounds than its schedule, compared as it plays), and for E/W 5 absent in
// round 1 the card of table 5, where it played N/S 5, and the guide cards of both pairs, with the
// master sheet.
TEST(ChangedCardsJobTest, ChoosesTheCardsThatDifferFromTheFirstPrintingOrNone) {
  const Job first = Mitchell7(JobPages::TableCards);
  EXPECT_FALSE(ChangedCardsJob(first, first.movement));
  const Job shortHowell = HowellJob(10, 5, 3, JobPages::TableCards);
  EXPECT_FALSE(ChangedCardsJob(shortHowell, shortHowell.Played()));

  Job now = first;
  now.movement =
      ChangedMovement(first.movement, {ReadPairChange("5EW@1", PairChange::Kind::Absent)});
  const std::optional<Job> changes = ChangedCardsJob(now, first.movement);
  ASSERT_TRUE(changes);
  EXPECT_EQ(changes->pages, JobPages::Chosen);
  EXPECT_TRUE(changes->masterSheet);
  ASSERT_EQ(changes->chosen.size(), 1U);
  EXPECT_EQ(changes->chosen[0].tables, std::vector<int>{5});
  std::vector<PairId> pairs{{5, Seat::NorthSouth}, {5, Seat::EastWest}};
  std::sort(pairs.begin(), pairs.end());
  EXPECT_EQ(changes->chosen[0].pairs, pairs);
  // The card, the master sheet, and the two guide cards on one page.
  EXPECT_EQ(Printed(*changes).pages, 3);
}

}  // namespace
}  // namespace ostrana
