// How long the library takes to generate a movement and check it (as `movement FILE --check`
// prints it): the largest of each family, the auto arrow-switch at its largest searches, and every
// entry of the listing in turn. The goal is under 10 ms for any one.
//   taskset -c 2 build/release/bench/library_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "movements/library.h"
#include "movements/movement_check.h"

namespace {

void GenerateAndCheck(benchmark::State& state, const ostrana::MitchellForm* form, int pairs) {
  for (auto _ : state) {
    const ostrana::Movement movement =
        form != nullptr ? ostrana::MakeLibraryMitchell(*form)
                        : ostrana::MakeLibraryHowell(pairs, ostrana::LibraryHowellRounds(pairs),
                                                     ostrana::LibraryHowellBoardsPerRound(pairs));
    const std::string findings = ostrana::FindingsText(ostrana::CheckMovement(movement));
    benchmark::DoNotOptimize(findings.data());
  }
}

void BM_Howell15Tables(benchmark::State& state) {
  GenerateAndCheck(state, nullptr, 30);
}
BENCHMARK(BM_Howell15Tables)->Unit(benchmark::kMillisecond);

ostrana::MitchellForm Mitchell(int tables, ostrana::EvenTables even, bool autoSwitch) {
  ostrana::MitchellForm form;
  form.tables = tables;
  form.even = even;
  if (autoSwitch) {
    form.arrowSwitch.kind = ostrana::ArrowSwitch::Kind::Auto;
  }
  return form;
}

// 30 tables with a relay: 30 rounds, 90 boards, the largest Mitchell.
void BM_Mitchell30TablesRelay(benchmark::State& state) {
  const ostrana::MitchellForm form = Mitchell(30, ostrana::EvenTables::Relay, false);
  GenerateAndCheck(state, &form, 0);
}
BENCHMARK(BM_Mitchell30TablesRelay)->Unit(benchmark::kMillisecond);

// Auto arrow-switch: the largest exhaustive search (13 rounds), the descent for 15 and 30 tables.
void BM_AutoSwitch(benchmark::State& state) {
  const int tables = static_cast<int>(state.range(0));
  const ostrana::MitchellForm form = Mitchell(tables, ostrana::EvenTables::Relay, true);
  GenerateAndCheck(state, &form, 0);
}
BENCHMARK(BM_AutoSwitch)->Arg(13)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond);

// Every entry of the listing, one after another; the time is the whole listing's.
void BM_EveryEntry(benchmark::State& state) {
  const std::vector<ostrana::LibraryEntry> entries = ostrana::LibraryListing();
  for (auto _ : state) {
    for (const ostrana::LibraryEntry& entry : entries) {
      const std::string findings =
          ostrana::FindingsText(ostrana::CheckMovement(ostrana::MakeLibraryEntry(entry)));
      benchmark::DoNotOptimize(findings.data());
    }
  }
  state.counters["entries"] = static_cast<double>(entries.size());
}
BENCHMARK(BM_EveryEntry)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
