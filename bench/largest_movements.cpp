// The whole program on the movements whose work and pages grow largest, timed from outside: for
// each shape, `movement FILE --check`, its table cards and its kit (`--guides`) to PDF, the
// median wall time and the largest peak resident size of a few runs, against the bounds the
// program keeps (the check under 1 s; the cards and the kit of one section under 5 s, of 26
// sections under 30 s; every run under 500 MiB).
//   build/release/bench/largest_movements build/release/program/ostrana [RUNS]
// The files are made here and written to $TMPDIR (/tmp without it), the PDFs too; /dev/shm keeps
// the disk out of the figures. Exits 1 when a figure is past its bound.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/extreme_movements.h"

namespace {

struct Shape {
  const char* name;
  std::string text;
  bool sections;  // 26 sections, with their own bound for the cards and the kit
};

struct Run {
  double seconds = 0;
  long peakKiB = 0;
  int status = -1;
};

// Runs the program with `args`, its output thrown away, and measures it from outside.
Run RunProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) {
    argv.push_back(const_cast<char*>(arg.c_str()));
  }
  argv.push_back(nullptr);
  std::fflush(stdout);  // not to be written again by the child
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
      _exit(127);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  Run run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peakKiB = usage.ru_maxrss;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OSTRANA [RUNS]\n", argv[0]);
    return 2;
  }
  const std::string program = argv[1];
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const char* tmp = std::getenv("TMPDIR");
  const std::string folder = tmp != nullptr ? tmp : "/tmp";
  constexpr double kCheckBound = 1.0;
  constexpr double kSectionBound = 5.0;
  constexpr double kSectionsBound = 30.0;
  constexpr long kMemoryBoundKiB = 500 * 1024;

  const std::vector<Shape> shapes{
      {"60x60, 999 pairs", ostrana::fixtures::WideMovementFile(1, false), false},
      {"60x60, 999 pairs, 16 single boards", ostrana::fixtures::WideMovementFile(1, false, 16),
       false},
      {"26 sections of 60x60, 999 pairs", ostrana::fixtures::WideMovementFile(26, true), true},
      {"one table, 160 single boards a round", ostrana::fixtures::SingleBoardsMovementFile(160),
       false},
      {"one table, 54 single boards a round", ostrana::fixtures::SingleBoardsMovementFile(54),
       false},
  };
  bool within = true;
  std::printf("%-38s %-8s %10s %12s %s\n", "shape", "what", "median s", "peak MiB", "bound");
  for (std::size_t s = 0; s < shapes.size(); ++s) {
    const Shape& shape = shapes[s];
    const std::string file = folder + "/ostrana-largest-" + std::to_string(s) + ".csv";
    std::ofstream(file, std::ios::binary) << shape.text;
    const std::string pdf = folder + "/ostrana-largest-" + std::to_string(s) + ".pdf";
    const struct {
      const char* what;
      std::vector<std::string> args;
      double bound;
    } commands[] = {
        {"--check", {program, "movement", file, "--check"}, kCheckBound},
        {"cards",
         {program, "movement", file, "--pdf", pdf},
         shape.sections ? kSectionsBound : kSectionBound},
        {"--guides",
         {program, "movement", file, "--guides", "--pdf", pdf},
         shape.sections ? kSectionsBound : kSectionBound},
    };
    for (const auto& command : commands) {
      std::vector<double> times;
      long peak = 0;
      int status = 0;
      for (int r = 0; r < runs; ++r) {
        const Run run = RunProgram(command.args);
        times.push_back(run.seconds);
        peak = std::max(peak, run.peakKiB);
        status = std::max(status, run.status);
      }
      std::sort(times.begin(), times.end());
      const double median = times[times.size() / 2];
      const bool ok = status == 0 && median < command.bound && peak < kMemoryBoundKiB;
      within = within && ok;
      std::printf("%-38s %-8s %10.2f %12.1f %s%s\n", shape.name, command.what, median,
                  static_cast<double>(peak) / 1024.0,
                  (std::to_string(static_cast<int>(command.bound)) + " s, 500 MiB").c_str(),
                  ok            ? ""
                  : status != 0 ? "  FAILED (exit status)"
                                : "  PAST THE BOUND");
    }
    std::remove(file.c_str());
    std::remove(pdf.c_str());
  }
  return within ? 0 : 1;
}
