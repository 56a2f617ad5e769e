// A printer that fails once a job has begun, for every kind of job: the job is aborted, the
// printer's words are passed on, and the printer takes the next job as usual.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "movements/mitchell_movement.h"
#include "printing/card_job.h"
#include "printing/job.h"
#include "printing/recording_canvas.h"

namespace ostrana {
namespace {

using Kind = RecordedOp::Kind;

struct JobCase {
  const char* name;
  std::function<Job()> job;
  // Type set in points needs the printer's resolution; the classic cards are drawn in proportions
  // of the page alone.
  bool needsResolution;
};

const JobCase kJobs[] = {
    {"MitchellCards", [] { return MitchellCardsJob(3, "A", false); }, false},
    {"HowellCards", [] { return HowellJob(14, 13, 2, JobPages::TableCards); }, false},
    {"MovementCards",
     [] { return MitchellJob(4, std::nullopt, 3, EvenTables::Relay, "A", JobPages::TableCards); },
     true},
    {"Guides", [] { return HowellJob(14, 13, 2, JobPages::Guides); }, true},
};

// The words of a printer that cannot take the job.
constexpr const char* kNotValidText = "Printer selected is not valid";

class JobFailure : public testing::TestWithParam<JobCase> {};

TEST_P(JobFailure, APrinterFailureAfterTheJobBeganAbortsItAndPassesTheWordsOn) {
  const Job job = GetParam().job();
  for (Kind failing : {Kind::NewPage, Kind::EndDoc}) {
    RecordingPrinter printer;
    printer.FailNext(failing, kNotValidText);
    try {
      PrintJob(printer, job);
      ADD_FAILURE() << "no failure";
    } catch (const PrinterError& e) {
      EXPECT_STREQ(e.what(), kNotValidText);
    }
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.JobsAborted(), 1);
    EXPECT_EQ(printer.JobsEnded(), 0);
    // The printer takes the next job as usual.
    PrintJob(printer, job);
    EXPECT_EQ(printer.JobsEnded(), 1);
  }
}

// A printer that reports no resolution cannot set type in points: such a job is aborted with the
// words of a printer that is not valid. The classic cards print on it as on any other.
TEST_P(JobFailure, APrinterWithoutAResolutionAbortsAJobThatSetsTypeInPoints) {
  RecordingPrinter noResolution(4800, 6400, 0);
  const JobCase& c = GetParam();
  if (!c.needsResolution) {
    PrintJob(noResolution, c.job());
    EXPECT_EQ(noResolution.JobsEnded(), 1);
    return;
  }
  try {
    PrintJob(noResolution, c.job());
    ADD_FAILURE() << "no failure";
  } catch (const PrinterError& e) {
    EXPECT_STREQ(e.what(), kNotValidText);
  }
  EXPECT_FALSE(noResolution.Printing());
  EXPECT_EQ(noResolution.JobsAborted(), 1);
  EXPECT_EQ(noResolution.JobsEnded(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfJob, JobFailure, testing::ValuesIn(kJobs),
                         [](const testing::TestParamInfo<JobCase>& c) {
                           return std::string(c.param.name);
                         });

}  // namespace
}  // namespace ostrana
