// Pages that cannot fit their paper even in their smallest type, on the recording printer: the
// job is refused with PageDoesNotFit in words that name the page and why, it is aborted, and no
// page of it is kept. Papers far smaller than any the program offers stand in for the largest
// rounds a movement file can hold.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/extreme_movements.h"
#include "printing/job.h"
#include "printing/recording_canvas.h"
#include "sample_movements.h"

namespace ostrana {
namespace {

using testing::MovementOfText;

// One table at which pairs 1 and 2 play board r in round r, for 60 rounds.
Movement SixtyRoundsOfOneTable() {
  Section s = Section::Empty("A", 1, 60);
  for (int r = 1; r <= 60; ++r) {
    s.At(r, 1) = {1, 2, {{r, r}}};
  }
  Movement movement;
  movement.sections.push_back(std::move(s));
  return movement;
}

TEST(PageFit, APageTooSmallForItsContentIsRefusedNamingItAndWhy) {
  const Movement one = MovementOfText(fixtures::SingleBoardsMovementFile(1));
  const Movement single160 = MovementOfText(fixtures::SingleBoardsMovementFile(160));
  Movement sectionB = single160;
  sectionB.sections[0].name = "B";
  const struct {
    const char* what;
    Movement movement;
    JobPages pages;
    int width, height;  // at 600 units to the inch
    const char* words;
  } cases[] = {
      // 320 single boards in two rounds on a page four inches wide and one high: the card's
      // centre has a third of an inch of height between its seat names.
      {"a table card of 160 single boards a round", single160, JobPages::TableCards, 2400, 600,
       "the table card of table 1 does not fit the page, even in 4-point type: its rounds are "
       "taller than the page"},
      {"the same in section B", sectionB, JobPages::TableCards, 2400, 600,
       "the table card of table 1, Section B does not fit the page, even in 4-point type: its "
       "rounds are taller than the page"},
      // Its master sheet first: one round's boards take more than the page's height.
      {"the kit of 160 single boards a round", single160, JobPages::Guides, 1200, 1200,
       "the master sheet does not fit the page, even in 8-point type: round 1 is taller than the "
       "page"},
      {"the same in section B", sectionB, JobPages::Guides, 1200, 1200,
       "the master sheet of Section B does not fit the page, even in 8-point type: round 1 is "
       "taller than the page"},
      // The sheet runs over pages of a few rounds each; the card of 60 rounds in three blocks of
      // 20 rows of 6-point type needs more than two inches of height.
      {"a guide card of 60 rounds", SixtyRoundsOfOneTable(), JobPages::Guides, 2400, 1200,
       "the guide card of pair 1 does not fit the page, even in 6-point type: its rounds are "
       "taller than the page"},
      // A table card's four columns and a guide card's five need more than a tenth of an inch
      // across, whatever they hold.
      {"a table card a tenth of an inch wide", one, JobPages::TableCards, 60, 6000,
       "the table card of table 1 does not fit the page, even in 4-point type: its rounds are "
       "wider than the page"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingPrinter printer(c.width, c.height, 600);
    try {
      PrintJob(printer, MovementJob(c.movement, "Club", c.pages));
      ADD_FAILURE() << "printed";
    } catch (const PageDoesNotFit& refused) {
      EXPECT_STREQ(refused.what(), c.words);
    }
    EXPECT_EQ(printer.JobsAborted(), 1);
    EXPECT_EQ(printer.JobsEnded(), 0);
    EXPECT_EQ(printer.PagesEnded(), 0);
  }
}

}  // namespace
}  // namespace ostrana
