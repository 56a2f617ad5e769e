// Every card and guide job, of the Howell and Mitchell settings and of movements, recorded on each
// of eight papers, as one line per job and paper: the
// job, the paper, the number of operations and a digest of their full record. With a line's
// number, that job's every operation instead. Built natively and for another processor, the two
// programs must print the same lines: every length on a page is formed in exact arithmetic.
//
//   recorded_jobs            one line per job and paper
//   recorded_jobs --dump N   every operation of line N (from 1)
//   recorded_jobs --lines N  the first N lines alone
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <iterator>

#include "movements/mitchell_movement.h"
#include "movements/movement_tables.h"
#include "printing/job.h"
#include "printing/recording_canvas.h"

namespace ostrana {
namespace {

// The printable area of a page in device units, as a printer or a PDF writer gives it.
struct Paper {
  const char* name;
  int width;
  int height;
  int dotsPerInch;
};

constexpr Paper kPapers[] = {
    {"A4 at 600 dpi", 4961, 7016, 600},
    {"A4 landscape at 600 dpi", 7016, 4961, 600},
    {"US Letter at 600 dpi", 5100, 6600, 600},
    {"US Legal at 600 dpi", 5100, 8400, 600},
    {"A5 at 600 dpi", 3496, 4961, 600},
    {"A3 at 300 dpi", 3508, 4961, 300},
    // A4 as the command line writes it to PDF: 1200 dpi inside margins of 10 points.
    {"A4 PDF at 1200 dpi", 9583, 13700, 1200},
    {"A4 at 72 dpi", 595, 842, 72},
};

// The Howells, one configuration a number of pairs from the fewest, as offered.
constexpr int kHowells = kMaxHowellPairs - kMinHowellPairs + 1;

Job Howell(int i, JobPages pages) {
  const int pairs = kMinHowellPairs + i;
  const HowellConfig& config = HowellConfigOf(pairs);
  return HowellJob(pairs, config.Rounds, config.BoardsPerRound, pages);
}

// The configuration's name: "3.5 tables" for 7 pairs.
std::string HowellTables(int i) {
  const int pairs = kMinHowellPairs + i;
  return std::to_string(pairs / 2) + (pairs % 2 == 1 ? ".5" : "") + " tables";
}

// The Mitchell card sets of 2 to 18 tables, in the order the record has always listed them.
constexpr int kMitchellCardTables[] = {2, 8, 14, 3, 9, 15, 4, 10, 16, 5, 11, 17, 6, 12, 18, 7, 13};
constexpr int kMitchellCardSets = static_cast<int>(std::size(kMitchellCardTables));

std::string MitchellTables(int i) {
  return std::to_string(kMitchellCardTables[i]) + " tables";
}

// The Mitchell movement of 3 tables onwards, one configuration a table count.
constexpr int kMitchellMovements = kMaxMitchellMovementTables - kMinMitchellMovementTables + 1;

std::string MitchellMovementTables(int i) {
  return std::to_string(kMinMitchellMovementTables + i) + " tables";
}

// A share-and-relay is for an even number of tables alone: 4 tables onwards, two at a time.
constexpr int kRelayMitchellMovements = kMaxMitchellMovementTables / 2 - 1;

std::string RelayMitchellTables(int i) {
  return std::to_string(4 + 2 * i) + " tables";
}

Job Mitchell(int tables, EvenTables even, JobPages pages) {
  Job job = MitchellJob(tables, std::nullopt, kDefaultMitchellBoardsPerRound, even, "B", pages);
  job.title = "Club Pairs";
  return job;
}

Job WithMoves(Job job) {
  job.style = CardStyle::Moves;
  return job;
}

// A kind of job, made for each configuration of its movement. A job of a new kind is one more
// row here.
struct JobKind {
  const char* name;
  int configurations;
  std::function<std::string(int)> tables;
  std::function<Job(int)> job;
};

const JobKind kJobKinds[] = {
    {"Howell set", kHowells, HowellTables, [](int i) { return Howell(i, JobPages::TableCards); }},
    {"Howell guides", kHowells, HowellTables, [](int i) { return Howell(i, JobPages::Guides); }},
    {"Mitchell set", kMitchellCardSets, MitchellTables,
     [](int i) { return MitchellCardsJob(kMitchellCardTables[i], "B", false); }},
    {"Mitchell single card", kMitchellCardSets, MitchellTables,
     [](int i) { return MitchellCardsJob(kMitchellCardTables[i], "B", true); }},
    {"Howell movement's cards", kHowells, HowellTables,
     [](int i) { return WithMoves(Howell(i, JobPages::TableCards)); }},
    {"Mitchell movement's cards with a skip", kMitchellMovements, MitchellMovementTables,
     [](int i) {
       return Mitchell(kMinMitchellMovementTables + i, EvenTables::Skip, JobPages::TableCards);
     }},
    {"Mitchell movement's cards with a relay", kRelayMitchellMovements, RelayMitchellTables,
     [](int i) { return Mitchell(4 + 2 * i, EvenTables::Relay, JobPages::TableCards); }},
    {"Mitchell guides with a skip", kMitchellMovements, MitchellMovementTables,
     [](int i) {
       return Mitchell(kMinMitchellMovementTables + i, EvenTables::Skip, JobPages::Guides);
     }},
    {"Mitchell guides with a relay", kRelayMitchellMovements, RelayMitchellTables,
     [](int i) { return Mitchell(4 + 2 * i, EvenTables::Relay, JobPages::Guides); }},
};

// 64-bit FNV-1a.
std::uint64_t Digest(const std::string& text) {
  std::uint64_t hash = 14695981039346656037u;
  for (const char c : text) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  }
  return hash;
}

}  // namespace
}  // namespace ostrana

int main(int argc, char** argv) {
  using namespace ostrana;
  long dump = 0;
  long lines = 0;  // all
  if (argc == 3 && std::string(argv[1]) == "--dump") {
    dump = std::strtol(argv[2], nullptr, 10);
  } else if (argc == 3 && std::string(argv[1]) == "--lines") {
    lines = std::strtol(argv[2], nullptr, 10);
  } else if (argc != 1) {
    std::fputs("usage: recorded_jobs [--dump LINE | --lines COUNT]\n", stderr);
    return 2;
  }
  long line = 0;
  for (const JobKind& kind : kJobKinds) {
    for (int i = 0; i < kind.configurations; ++i) {
      for (const Paper& paper : kPapers) {
        if (++line != dump && dump != 0) {
          continue;
        }
        if (lines != 0 && line > lines) {
          return 0;
        }
        RecordingPrinter printer(paper.width, paper.height, paper.dotsPerInch);
        PrintJob(printer, kind.job(i));
        const std::string record = printer.Recorder().Dump();
        if (dump != 0) {
          std::fputs(record.c_str(), stdout);
          return 0;
        }
        std::printf("%s, %s | %s | %zu operations | %016llx\n", kind.name, kind.tables(i).c_str(),
                    paper.name, printer.Recorder().Ops().size(),
                    static_cast<unsigned long long>(Digest(record)));
      }
    }
  }
  if (dump != 0) {
    std::fprintf(stderr, "recorded_jobs: there is no line %ld\n", dump);
    return 2;
  }
  return 0;
}
