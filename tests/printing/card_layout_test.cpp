// The print job on the recording printer: pages, table order, the card frame's exact lengths,
// and what a failure leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "movements/movement_tables.h"
#include "printing/card_job.h"
#include "printing/job.h"
#include "printing/recording_canvas.h"

namespace ostrana {
namespace {

using enum Side;

using Kind = RecordedOp::Kind;

std::vector<RecordedOp> OpsOfKind(const RecordingCanvas& canvas, Kind kind) {
  std::vector<RecordedOp> out;
  for (const RecordedOp& op : canvas.Ops()) {
    if (op.kind == kind) {
      out.push_back(op);
    }
  }
  return out;
}

// The table numbers drawn in the corners of each page, one entry per corner.
std::vector<std::vector<std::string>> CornerNumbersByPage(const RecordingCanvas& canvas,
                                                          int numberHeight) {
  std::vector<std::vector<std::string>> pages;
  for (const RecordedOp& op : canvas.TextsDrawn()) {
    if (op.font.height != numberHeight) {
      continue;
    }
    pages.resize(std::max<size_t>(pages.size(), op.page));
    pages[op.page - 1].push_back(op.text);
  }
  return pages;
}

struct JobCase {
  const char* name;
  std::function<Job()> make;
  std::vector<int> tables;  // the tables whose cards print, in order
};

void PrintTo(const JobCase& c, std::ostream* out) {
  *out << c.name;
}

class CardJobTables : public ::testing::TestWithParam<JobCase> {};

TEST_P(CardJobTables, PrintsOnePagePerTableInOrderWithBreaksBetween) {
  const JobCase& c = GetParam();
  RecordingPrinter printer;
  const Job job = c.make();
  const int cards = static_cast<int>(c.tables.size());
  EXPECT_EQ(TableCardCount(job), cards);
  EXPECT_EQ(PrintJob(printer, job), (PrintedJob{cards, cards}));
  const RecordingCanvas& rec = printer.Recorder();

  ASSERT_EQ(printer.JobsEnded(), 1) << rec.Dump();
  EXPECT_EQ(printer.PagesEnded(), cards);
  EXPECT_EQ(OpsOfKind(rec, Kind::BeginDoc).size(), 1u);
  EXPECT_EQ(OpsOfKind(rec, Kind::NewPage).size(), c.tables.size() - 1);
  EXPECT_EQ(OpsOfKind(rec, Kind::EndDoc).size(), 1u);
  EXPECT_EQ(rec.Ops().front().kind, Kind::BeginDoc);
  EXPECT_EQ(rec.Ops().back().kind, Kind::EndDoc);

  const int numberHeight = 768;  // the table number's font on a 6400-high page: round(0.12 x H)
  const auto pages = CornerNumbersByPage(rec, numberHeight);
  ASSERT_EQ(pages.size(), c.tables.size());
  for (size_t p = 0; p < pages.size(); ++p) {
    const std::string table = std::to_string(c.tables[p]);
    EXPECT_EQ(pages[p], std::vector<std::string>(4, table)) << "page " << p + 1;
  }
}

// The Howell of 14 pairs with only some of its tables chosen.
Job SomeTablesOfSeven() {
  Job job = HowellJob(14, 13, 2, JobPages::TableCards);
  job.tables = {2, 5, 7};
  return job;
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, CardJobTables,
    ::testing::Values(
        JobCase{"HowellTwoAndAHalf",
                [] { return HowellJob(5, 5, 6, JobPages::TableCards); },
                {1, 2, 3}},
        JobCase{"HowellSeven",
                [] { return HowellJob(14, 13, 2, JobPages::TableCards); },
                {1, 2, 3, 4, 5, 6, 7}},
        JobCase{"HowellSevenSomeTables", SomeTablesOfSeven, {2, 5, 7}},
        JobCase{"MitchellFourteen",
                [] { return MitchellCardsJob(14, "A", false); },
                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        JobCase{"MitchellTwo", [] { return MitchellCardsJob(2, "A", false); }, {1, 2}},
        JobCase{"OneCardOfTwo", [] { return MitchellCardsJob(2, "A", true); }, {2}},
        JobCase{"OneCardOfThree", [] { return MitchellCardsJob(3, "A", true); }, {3}},
        JobCase{"OneCardOfEighteen", [] { return MitchellCardsJob(18, "A", true); }, {18}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(CardJob, DrawsCentreThenSidesThenCornersWithTheArrowsInTheUpperCorners) {
  RecordingPrinter printer;
  PrintJob(printer, MitchellCardsJob(2, "B", true));

  std::vector<std::string> drawn;
  for (const RecordedOp& op : printer.Recorder().Ops()) {
    if (op.kind == Kind::TextOut) {
      drawn.push_back(op.text);
    } else if (op.kind == Kind::Polygon) {
      drawn.push_back("<arrow>");
    }
  }
  const std::vector<std::string> expected{
      "B",     "Section", "SOUTH", "",  "EAST",  "",        "NORTH", "",      "WEST",    "",
      "Table", "2",       "Table", "2", "Table", "<arrow>", "2",     "Table", "<arrow>", "2"};
  EXPECT_EQ(drawn, expected) << printer.Recorder().Dump();
}

// W 4800 x H 6400, with the recording metrics: "Table" in a 256-high font is 5 x 128 wide, a
// one-digit number in a 768-high font is 384 wide.
TEST(CardFrame, CornersAndArrowsOfTheWorkedPage) {
  RecordingPrinter printer(4800, 6400);
  PrintJob(printer, MitchellCardsJob(2, "A", true));
  const RecordingCanvas& rec = printer.Recorder();

  struct Placed {
    std::string text;
    Point at;
    int height;
    int turn;
  };
  std::vector<Placed> corners;
  for (const RecordedOp& op : rec.TextsDrawn()) {
    if (op.text == "Table" || op.text == "2") {
      corners.push_back({op.text, op.at, op.font.height, op.font.escapement});
    }
  }
  const std::vector<Placed> expected{
      {"Table", {480 - 320, 5120}, 256, 0},     {"2", {480 - 192, 5120 + 256}, 768, 0},
      {"Table", {4320 - 320, 5120}, 256, 0},    {"2", {4320 - 192, 5376}, 768, 0},
      {"Table", {480 + 320, 1280}, 256, 1800},  {"2", {480 + 192, 1280 - 256}, 768, 1800},
      {"Table", {4320 + 320, 1280}, 256, 1800}, {"2", {4320 + 192, 1024}, 768, 1800},
  };
  ASSERT_EQ(corners.size(), expected.size()) << rec.Dump();
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(corners[i].text, expected[i].text) << i;
    EXPECT_EQ(corners[i].at, expected[i].at) << i << "\n" << rec.Dump();
    EXPECT_EQ(corners[i].height, expected[i].height) << i;
    EXPECT_EQ(corners[i].turn, expected[i].turn) << i;
  }

  const auto arrows = OpsOfKind(rec, Kind::Polygon);
  ASSERT_EQ(arrows.size(), 2u);
  const std::vector<Point> left{{431, 2240}, {529, 2240}, {529, 1574}, {624, 1600},
                                {480, 1389}, {336, 1600}, {431, 1574}};
  EXPECT_EQ(arrows[0].points, left) << arrows[0];
  std::vector<Point> right = left;
  for (Point& p : right) {
    p.x += 4176 - 336;
  }
  EXPECT_EQ(arrows[1].points, right) << arrows[1];
}

TEST(CardFrame, ArrowIsFilledBlackWithAPenOfSixAndLeavesTheBrushClear) {
  RecordingPrinter printer;
  PrintJob(printer, MitchellCardsJob(3, "A", true));
  const auto& ops = printer.Recorder().Ops();
  for (size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].kind != Kind::Polygon) {
      continue;
    }
    ASSERT_GE(i, 3u);
    EXPECT_EQ(ops[i - 3].kind, Kind::BrushStyle);
    EXPECT_EQ(ops[i - 3].value, 1);
    EXPECT_EQ(ops[i - 2].kind, Kind::BrushColor);
    EXPECT_EQ(ops[i - 2].value, static_cast<int>(Color::Black));
    EXPECT_EQ(ops[i - 1].kind, Kind::PenWidth);
    EXPECT_EQ(ops[i - 1].value, 6);
    ASSERT_LT(i + 1, ops.size());
    EXPECT_EQ(ops[i + 1].kind, Kind::BrushStyle);
    EXPECT_EQ(ops[i + 1].value, 0);
  }
}

// Lengths formed in extended precision, ties to even. The double-precision products would
// give other answers in the W 4965, H 6500 and H 6430 cases.
TEST(CardFrame, RoundingOfTheCornersAndTheArrow) {
  struct Case {
    int w;
    int h;
    int leftXc;
    int rightXc;
    std::vector<int> arrowOffsets;  // the seven points' x less the arrow's left edge
  };
  const std::vector<Case> cases{
      {4965, 6400, 497, 4469, {98, 200, 200, 298, 149, 0, 98}},
      {4750, 6400, 475, 4275, {94, 191, 191, 285, 142, 0, 94}},
      {4800, 6400, 480, 4320, {95, 193, 193, 288, 144, 0, 95}},
  };
  for (const Case& c : cases) {
    RecordingPrinter printer(c.w, c.h);
    PrintJob(printer, MitchellCardsJob(3, "A", true));
    const RecordingCanvas& rec = printer.Recorder();
    std::vector<int> wordCentres;
    for (const RecordedOp& op : rec.TextsDrawn()) {
      if (op.text == "Table") {
        // South corners are drawn at xc - tw div 2, North ones at xc + tw div 2.
        const int half = 5 * (op.font.height / 2) / 2;
        wordCentres.push_back(op.font.escapement == 0 ? op.at.x + half : op.at.x - half);
      }
    }
    EXPECT_EQ(wordCentres, (std::vector<int>{c.leftXc, c.rightXc, c.leftXc, c.rightXc}))
        << "W " << c.w;
    const auto arrows = OpsOfKind(rec, Kind::Polygon);
    ASSERT_EQ(arrows.size(), 2u);
    const int left = arrows[0].points[5].x;
    std::vector<int> offsets;
    for (const Point& p : arrows[0].points) {
      offsets.push_back(p.x - left);
    }
    EXPECT_EQ(offsets, c.arrowOffsets) << "W " << c.w << " " << arrows[0];
  }
}

TEST(FontSlots, HeightsFollowThePageHeightInExtendedPrecision) {
  struct Case {
    int h;
    int seat, instruction, tableWord, tableNumber, title, grid, sectionWord;
  };
  const std::vector<Case> cases{
      {6400, 384, 128, 256, 768, 211, 109, 384},
      {6500, 390, 130, 260, 780, 214, 110, 390},
      {6600, 396, 132, 264, 792, 218, 112, 396},
  };
  for (const Case& c : cases) {
    CardJob job;
    job.PageHeight = c.h;
    FillFontSlots(job);
    EXPECT_EQ(job.SeatFont.height, c.seat) << c.h;
    EXPECT_EQ(job.InstructionFont.height, c.instruction) << c.h;
    EXPECT_EQ(job.TableWordFont.height, c.tableWord) << c.h;
    EXPECT_EQ(job.TableNumberFont.height, c.tableNumber) << c.h;
    EXPECT_EQ(job.TitleFont.height, c.title) << c.h;
    EXPECT_EQ(job.GridFont.height, c.grid) << c.h;
    EXPECT_EQ(job.SectionWordFont.height, c.sectionWord) << c.h;
  }
  CardJob job;
  job.PageHeight = 6400;
  FillFontSlots(job);
  EXPECT_EQ(job.SeatFont.face, "Arial");
  EXPECT_EQ(job.TableWordFont.face, "Times New Roman");
  EXPECT_EQ(job.TableNumberFont.face, "Times New Roman");
  EXPECT_EQ(job.SectionLetterFont.face, "Times New Roman");
  EXPECT_EQ(
      (std::vector<int>{job.SeatFont.weight, job.InstructionFont.weight, job.TableWordFont.weight,
                        job.TableNumberFont.weight, job.TitleFont.weight, job.GridFont.weight,
                        job.SectionLetterFont.weight, job.SectionWordFont.weight}),
      (std::vector<int>{700, 300, 400, 800, 300, 200, 800, 700}));
}

TEST(FontSlots, SelectCardFontClearsTheBrushAndTurnsTheFontForTheSide) {
  // Tenths of a degree anticlockwise: a quarter turn for each side from South.
  const struct {
    Side side;
    int turn;
  } sides[] = {{South, 0}, {East, 900}, {North, 1800}, {West, 2700}};
  for (const auto& [side, turn] : sides) {
    RecordingCanvas canvas;
    SelectCardFont(canvas, "Times New Roman", 123, side, 800);
    ASSERT_EQ(canvas.Ops().size(), 2u);
    EXPECT_EQ(canvas.Ops()[0].kind, Kind::BrushStyle);
    EXPECT_EQ(canvas.Ops()[0].value, 0);
    FontRecord expected;
    expected.height = 123;
    expected.escapement = turn;
    expected.orientation = turn;
    expected.weight = 800;
    expected.charSet = 1;
    expected.face = "Times New Roman";
    EXPECT_EQ(canvas.Ops()[1].font, expected) << canvas.Dump();
  }
}

TEST(CardJob, SeatNamesStandTheirDistanceFromTheEdgeInExtendedPrecision) {
  // m = round(0.15 x H): 964.5 and a hair above for H 6430 goes to 965; 961.5 to 962.
  for (auto [h, m] : {std::pair{6430, 965}, std::pair{6410, 962}}) {
    RecordingPrinter printer(4800, h);
    PrintJob(printer, MitchellCardsJob(3, "A", true));
    for (const RecordedOp& op : printer.Recorder().TextsDrawn()) {
      if (op.text == "SOUTH") {
        EXPECT_EQ(op.at.y, h - m) << h;
      } else if (op.text == "NORTH") {
        EXPECT_EQ(op.at.y, m) << h;
      }
    }
  }
}

// Settings outside their ranges make no job: each refusal names the value and its range.
struct BadSettings {
  const char* name;
  std::function<Job()> make;
  const char* message;
};

void PrintTo(const BadSettings& c, std::ostream* out) {
  *out << c.name;
}

class CardJobRefuses : public ::testing::TestWithParam<BadSettings> {};

TEST_P(CardJobRefuses, SettingsOutsideTheirRangesWithAClearMessage) {
  const BadSettings& c = GetParam();
  try {
    c.make();
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_EQ(std::string(e.what()), c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, CardJobRefuses,
    ::testing::Values(
        BadSettings{"HowellFifteenPairs", [] { return HowellJob(15, 3, 8, JobPages::TableCards); },
                    "Howell pairs 15 is outside 4 to 14"},
        BadSettings{"HowellThreePairs", [] { return HowellJob(3, 3, 8, JobPages::TableCards); },
                    "Howell pairs 3 is outside 4 to 14"},
        BadSettings{"RoundsSeventeen", [] { return HowellJob(4, 17, 8, JobPages::TableCards); },
                    "Rounds to play 17 is outside 0 to 16"},
        BadSettings{"RoundsNegative", [] { return HowellJob(4, -1, 8, JobPages::TableCards); },
                    "Rounds to play -1 is outside 0 to 16"},
        BadSettings{"BoardsNone", [] { return HowellJob(4, 3, 0, JobPages::TableCards); },
                    "Boards per round 0 is outside 1 to 10"},
        BadSettings{"MitchellNineteen", [] { return MitchellCardsJob(19, "A", false); },
                    "Mitchell tables 19 is outside 2 to 18"},
        BadSettings{"MitchellOne", [] { return MitchellCardsJob(1, "A", true); },
                    "Mitchell tables 1 is outside 2 to 18"},
        BadSettings{"SectionOfFour", [] { return MitchellCardsJob(3, "ABCD", false); },
                    "Section text \"ABCD\" is longer than 3 characters"}),
    [](const auto& p) { return std::string(p.param.name); });

// A job that cannot be printed is refused before it begins: the printer is not touched.
TEST(CardJob, AJobThatCannotBePrintedIsRefusedBeforeItBegins) {
  Job longLetters = MitchellCardsJob(3, "A", false);
  longLetters.movement.sections.front().name = "ABCD";
  Job noSections = MitchellCardsJob(3, "A", false);
  noSections.movement.sections.clear();
  Job noTables = MitchellCardsJob(3, "A", false);
  noTables.movement.sections.front() = Section::Empty("A", 0, 3);
  Job movementFile = MitchellCardsJob(3, "A", false);
  movementFile.pages = JobPages::MovementFile;
  struct Case {
    const char* name;
    const Job* job;
    bool outOfRange;  // else std::invalid_argument
  };
  for (const Case& c : {Case{"letters", &longLetters, true}, Case{"sections", &noSections, false},
                        Case{"tables", &noTables, false}, Case{"file", &movementFile, false}}) {
    RecordingPrinter printer;
    if (c.outOfRange) {
      EXPECT_THROW(PrintJob(printer, *c.job), std::out_of_range) << c.name;
    } else {
      EXPECT_THROW(PrintJob(printer, *c.job), std::invalid_argument) << c.name;
    }
    EXPECT_FALSE(printer.Printing()) << c.name;
    EXPECT_TRUE(printer.Recorder().Ops().empty()) << c.name;
  }
}

TEST(CardJob, AFailedStartLeavesNoJobAndDrawsNothing) {
  RecordingPrinter printer;
  printer.FailNext(Kind::BeginDoc, kNoDefaultPrinter);
  EXPECT_THROW(PrintJob(printer, MitchellCardsJob(3, "A", false)), PrinterError);
  EXPECT_FALSE(printer.Printing());
  EXPECT_TRUE(printer.Recorder().Ops().empty()) << printer.Recorder().Dump();
}

TEST(CardJob, ASecondJobWhileOneIsOpenIsRefusedAndTheFirstGoesOn) {
  RecordingPrinter printer;
  int refused = 0;
  printer.onPageDone = [&] {
    if (!printer.Printing()) {
      return;
    }
    try {
      PrintJob(printer, MitchellCardsJob(3, "A", true));
    } catch (const PrinterError& e) {
      EXPECT_STREQ(e.what(), kPrintingInProgress);
      ++refused;
    }
  };
  PrintJob(printer, MitchellCardsJob(3, "A", false));
  EXPECT_EQ(refused, 2);  // after pages 1 and 2 of 3
  EXPECT_EQ(printer.JobsEnded(), 1);
  EXPECT_EQ(printer.PagesEnded(), 3);
  EXPECT_EQ(printer.JobsAborted(), 0);
}

}  // namespace
}  // namespace ostrana
