// How long a whole set (and the director's guides of the largest Howell) takes to render to PDF
// through the Qt printer and to spool to a CUPS queue (a private scheduler this program starts),
// how large the file is per card, and whether memory stays flat over many jobs in one process.
//   build/release/bench/print_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>

#include "printing/job.h"
#include "printing/pdf_printer.h"
#include "printing/qt_device.h"
#include "printing/qt_printer.h"
#include "support/cups_server.h"

namespace {

long CurrentRssKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakRssKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A set: a Howell of `pairs` pairs (13 rounds of 2 boards), else Mitchell cards of `tables`
// tables with the letters "ABC".
struct Job {
  int pairs;
  int tables;
  int cards;            // the pages of the job: one card a page, or the guides' pages
  bool guides = false;  // the director's guides of the Howell set rather than its table cards
};

ostrana::Job JobOf(const Job& job) {
  const ostrana::JobPages pages =
      job.guides ? ostrana::JobPages::Guides : ostrana::JobPages::TableCards;
  return job.pairs > 0 ? ostrana::HowellJob(job.pairs, 13, 2, pages)
                       : ostrana::MitchellCardsJob(job.tables, "ABC", false);
}

constexpr const char* kQueue = "bench";

// The printer of one job: the PDF file, or the queue as the server describes it.
std::unique_ptr<ostrana::Printer> PrinterFor(const QString& pdfPath) {
  if (!pdfPath.isEmpty()) {
    return std::make_unique<ostrana::PdfPrinter>(ostrana::PdfOutput{pdfPath});
  }
  const QString queue = QString::fromLatin1(kQueue);
  auto server = std::make_shared<ostrana::PrintServer>();
  const ostrana::QueueReply described = server->Queue(queue);
  return std::make_unique<ostrana::QtPrinter>(ostrana::QtPrinter::QueueOutputOf(
      ostrana::DefaultChoiceFor(queue, described), described, server));
}

void Print(const Job& job, const QString& pdfPath) {
  const std::unique_ptr<ostrana::Printer> device = PrinterFor(pdfPath);
  ostrana::Printer& printer = *device;
  ostrana::PrintJob(printer, JobOf(job));
}

void BM_SetToPdf(benchmark::State& state, Job job) {
  QTemporaryDir dir;
  const QString path = dir.filePath("cards.pdf");
  for (auto _ : state) {
    Print(job, path);
  }
  // A page of guides holds several cards: its counters count pages.
  const std::string unit = job.guides ? "page" : "card";
  state.counters[unit + "s_per_s"] = benchmark::Counter(
      static_cast<double>(job.cards), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["pdf_bytes_per_" + unit] = static_cast<double>(QFileInfo(path).size()) / job.cards;
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakRssKiB()) / 1024.0;
}
BENCHMARK_CAPTURE(BM_SetToPdf, mitchell_18_tables, Job{0, 18, 18})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SetToPdf, howell_7_tables, Job{14, 0, 7})->Unit(benchmark::kMillisecond);
// The master sheet and the 14 guide cards of 7 tables with 13 rounds: 1 + 3 pages on A4.
BENCHMARK_CAPTURE(BM_SetToPdf, howell_7_tables_guides, Job{14, 0, 4, true})
    ->Unit(benchmark::kMillisecond);

// The same sets spooled to a CUPS queue: the time until the spooler has taken the job.
ostrana::testing::CupsServer* cups = nullptr;

void BM_SetToCups(benchmark::State& state, Job job) {
  if (cups == nullptr) {
    state.SkipWithError("no CUPS scheduler: cupsd is not installed");
    return;
  }
  for (auto _ : state) {
    Print(job, QString());
    state.PauseTiming();
    cups->WaitUntilJobsSettle();
    state.ResumeTiming();
  }
  state.counters["cards_per_s"] = benchmark::Counter(static_cast<double>(job.cards),
                                                     benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakRssKiB()) / 1024.0;
}
BENCHMARK_CAPTURE(BM_SetToCups, mitchell_18_tables, Job{0, 18, 18})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SetToCups, howell_7_tables, Job{14, 0, 7})->Unit(benchmark::kMillisecond);

// 1,000 consecutive jobs in one process: the resident size after the first hundred jobs and
// after the thousandth should be the same, give or take the allocator's slack.
void BM_ThousandJobsMemory(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("cards.pdf");
  const Job job{0, 2, 2};
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      Print(job, path);
    }
    const long warm = CurrentRssKiB();
    for (int i = 100; i < 1000; ++i) {
      Print(job, path);
    }
    const long after = CurrentRssKiB();
    state.counters["rss_after_100_KiB"] = static_cast<double>(warm);
    state.counters["rss_after_1000_KiB"] = static_cast<double>(after);
    state.counters["growth_KiB"] = static_cast<double>(after - warm);
  }
}
BENCHMARK(BM_ThousandJobsMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // The scheduler first: libcups reads the server's name once.
  std::unique_ptr<ostrana::testing::CupsServer> server;
  if (ostrana::testing::CupsServer::Installed()) {
    server = std::make_unique<ostrana::testing::CupsServer>();
    server->PointClientsHere();
    server->Start();
    server->AddQueue(QString::fromLatin1(kQueue));
    cups = server.get();
  }
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
