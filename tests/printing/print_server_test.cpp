// The print-server client against servers that hang, answer late, misbehave or are not there:
// every look-up ends within the bound with "does not answer", however slowly the server answers;
// a server that closes the connection, answers as something else or is not running is told
// apart, at once; a late answer within the bound is still taken, the calls of one user action
// share the bound, and nothing is sent once it has passed. A stop pulled from another thread ends
// a call at once. The bound is the program's ten seconds unless its variable sets another; the
// tests that wait it out set a shorter one.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "printing/bounded_call.h"
#include "printing/canvas.h"
#include "printing/print_server.h"
#include "printing/qt_device.h"
#include "support/cups_environment.h"
#include "support/cups_server.h"
#include "support/fake_print_server.h"
#include "support/print_server_bound.h"

namespace ostrana::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Transport = FakePrintServer::Transport;

using ostrana::testing::CupsEnvironment;

std::chrono::milliseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// The text PrintServer::ThrowIfFailed gives the user for a status.
std::string UserTextOf(const PrintServer& server, const ServerStatus& status) {
  try {
    server.ThrowIfFailed(status);
  } catch (const PrinterError& error) {
    return error.what();
  }
  return "(no failure)";
}

// One look-up of the client, by name, reduced to its outcome.
struct LookUp {
  const char* name;
  std::function<ServerStatus(PrintServer&)> ask;
};

const std::vector<LookUp>& LookUps() {
  static const std::vector<LookUp> lookUps{
      {"Printers", [](PrintServer& s) { return s.Printers().status; }},
      {"DefaultPrinter", [](PrintServer& s) { return s.DefaultPrinter().status; }},
      {"Queue", [](PrintServer& s) { return s.Queue(QStringLiteral("cards")).status; }},
  };
  return lookUps;
}

// One call of a client of its own, run at once with others.
struct ConcurrentCall {
  std::string what;  // "Queue at 127.0.0.1:PORT"
  QString host;
  const LookUp* call;
  std::unique_ptr<PrintServer> client;
  ServerStatus status;
  std::chrono::milliseconds took{};
};

// Each of `calls` at each of `servers`, every one with a client of its own for that server, all
// at once on threads of their own: how each ended, and when.
std::vector<ConcurrentCall> CallAllAtOnce(const std::vector<FakePrintServer*>& servers,
                                          const std::vector<LookUp>& calls) {
  std::vector<ConcurrentCall> runs;
  for (FakePrintServer* server : servers) {
    const ScopedClientServer here(server->Address());
    for (const LookUp& call : calls) {
      runs.push_back({std::string(call.name) + " at " + server->Address().toStdString(),
                      server->Address(),
                      &call,
                      std::make_unique<PrintServer>(),
                      {},
                      {}});
    }
  }
  std::vector<std::thread> threads;
  for (ConcurrentCall& run : runs) {
    threads.emplace_back([&run] {
      const Clock::time_point start = Clock::now();
      run.status = run.call->ask(*run.client);
      run.took = Since(start);
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  return runs;
}

// --- The bound ------------------------------------------------------------------------------

// A user action is bound by ten seconds, or by the whole number of milliseconds above 0 that the
// program's variable gives; anything else there leaves the ten seconds.
TEST(PrintServerBoundTest, TheVariableSetsTheBoundOfEachActionThatStartsAfterIt) {
  const ScopedClientServer here(QStringLiteral("127.0.0.1:%1").arg(ClosedPort()));
  const struct {
    const char* value;  // null: not set
    std::chrono::milliseconds bound;
  } cases[] = {
      {nullptr, 10s}, {"1500", 1500ms}, {"60000", 60s}, {"1", 1ms},   {"0", 10s},
      {"-200", 10s},  {"", 10s},        {"2s", 10s},    {"1.5", 10s}, {"ten", 10s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value == nullptr ? "(not set)" : c.value);
    const ScopedEnvironmentVariable variable("OSTRANA_PRINT_SERVER_BOUND_MS",
                                             c.value ? QByteArray(c.value) : QByteArray());
    EXPECT_EQ(PrintServerBound(), c.bound);
    EXPECT_EQ(PrintServer().Remaining(), c.bound);
  }
}

// --- A server that takes the connection and never answers ---------------------------------------

// Every look-up, over TCP and over a Unix socket, all at once: each ends with "does not answer"
// when the bound has passed, not before and not much later, and the spent client sends nothing
// more.
TEST(HungServerTest, EveryLookUpEndsWithNoAnswerWhenTheBoundHasPassed) {
  const NoLocalDefaultPrinter noDefaults;
  constexpr auto kBound = 1500ms;
  const PrintServerBoundForTest bound(kBound);
  const auto tcp = FakePrintServer::Silent(Transport::Tcp);
  const auto local = FakePrintServer::Silent(Transport::UnixSocket);
  const std::vector<ConcurrentCall> runs = CallAllAtOnce({tcp.get(), local.get()}, LookUps());
  for (const ConcurrentCall& run : runs) {
    SCOPED_TRACE(run.what);
    EXPECT_EQ(run.status.outcome, ServerOutcome::NoAnswer);
    EXPECT_EQ(UserTextOf(*run.client, run.status),
              "The print server at " + run.host.toStdString() + " does not answer");
    EXPECT_GE(run.took, kBound - 50ms);
    EXPECT_LT(run.took, kBound + 5s);
    EXPECT_EQ(run.client->Remaining(), 0ms);
  }
  // Every client has hung up: all it sent has been read.
  ASSERT_TRUE(tcp->WaitUntilIdle());
  ASSERT_TRUE(local->WaitUntilIdle());
  EXPECT_EQ(tcp->Connections(), 3);
  EXPECT_EQ(local->Connections(), 3);

  // Once spent, the client asks nothing more.
  const long long tcpBytes = tcp->BytesReceived();
  const long long localBytes = local->BytesReceived();
  EXPECT_GT(tcpBytes, 0);
  for (const ConcurrentCall& run : runs) {
    SCOPED_TRACE(run.what + ", asked again");
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(run.call->ask(*run.client).outcome, ServerOutcome::NoAnswer);
    EXPECT_LT(Since(start), 1s);
  }
  ASSERT_TRUE(tcp->WaitUntilIdle());
  ASSERT_TRUE(local->WaitUntilIdle());
  EXPECT_EQ(tcp->Connections(), 3);
  EXPECT_EQ(local->Connections(), 3);
  EXPECT_EQ(tcp->BytesReceived(), tcpBytes);
  EXPECT_EQ(local->BytesReceived(), localBytes);
}

// A stop pulled from another thread ends a call that waits on a server that never answers at once,
// and every later call of the client before it sends anything.
TEST(HungServerTest, AStopPulledFromAnotherThreadEndsTheWaitAtOnce) {
  const NoLocalDefaultPrinter noDefaults;
  const auto hung = FakePrintServer::Silent(Transport::Tcp);
  const ScopedClientServer here(hung->Address());
  const auto stop = std::make_shared<CallStop>();
  PrintServer client(10s, stop);
  // Pulled once the server has the connection, the call waiting on its answer.
  Clock::time_point pulled;
  std::thread puller([&] {
    EXPECT_TRUE(hung->WaitForConnections(1));
    pulled = Clock::now();
    stop->Pull();
  });
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(client.Printers().status.outcome, ServerOutcome::NoAnswer);
  const Clock::time_point ended = Clock::now();
  puller.join();
  EXPECT_LT(Since(start), 1500ms);
  EXPECT_LT(ended - pulled, 500ms);
  for (const LookUp& lookUp : LookUps()) {
    EXPECT_EQ(lookUp.ask(client).outcome, ServerOutcome::NoAnswer) << lookUp.name;
  }
  ASSERT_TRUE(hung->WaitUntilIdle());
  EXPECT_EQ(hung->Connections(), 1);
}

// --- Servers that misbehave ------------------------------------------------------------------

struct MisbehaviourCase {
  const char* name;
  std::function<std::unique_ptr<FakePrintServer>(Transport)> start;
  ServerOutcome outcome;
  const char* words;  // after "The print server at HOST "
  bool waitsOutTheBound;
  friend void PrintTo(const MisbehaviourCase& c, std::ostream* os) { *os << c.name; }
};

class MisbehavingServerTest : public ::testing::TestWithParam<MisbehaviourCase> {};

// Every look-up and a submission, over TCP and over a Unix socket, all at once: each ends as the
// server behaved, in its own words: at once for a server that closes the connection or answers as
// another kind of server, and when the bound has passed, not a moment later, for one whose answer
// never ends.
TEST_P(MisbehavingServerTest, EveryCallEndsInWordsThatSayWhatTheServerDid) {
  const NoLocalDefaultPrinter noDefaults;
  const MisbehaviourCase& c = GetParam();
  // Those that end at once keep the real bound, which they would otherwise wait out.
  constexpr auto kBound = 1500ms;
  std::optional<PrintServerBoundForTest> bound;
  if (c.waitsOutTheBound) {
    bound.emplace(kBound);
  }
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString document = dir.filePath(QStringLiteral("cards.pdf"));
  {
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n%%EOF\n");
  }
  std::vector<LookUp> calls = LookUps();
  calls.push_back({"Submit", [&](PrintServer& s) {
                     return s.Submit(QStringLiteral("cards"), document, JobOptions()).status;
                   }});
  const auto tcp = c.start(Transport::Tcp);
  const auto local = c.start(Transport::UnixSocket);
  for (const ConcurrentCall& run : CallAllAtOnce({tcp.get(), local.get()}, calls)) {
    SCOPED_TRACE(run.what);
    EXPECT_EQ(run.status.outcome, c.outcome);
    EXPECT_EQ(UserTextOf(*run.client, run.status),
              "The print server at " + run.host.toStdString() + " " + c.words);
    if (c.waitsOutTheBound) {
      EXPECT_GE(run.took, kBound - 50ms);
      EXPECT_LT(run.took, kBound + 500ms);
    } else {
      EXPECT_LT(run.took, 2s);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Servers, MisbehavingServerTest,
    ::testing::Values(MisbehaviourCase{"ClosesAtOnce", &FakePrintServer::Closing,
                                       ServerOutcome::Closed, "closed the connection", false},
                      MisbehaviourCase{"AnswersAsAnotherServer", &FakePrintServer::Garbage,
                                       ServerOutcome::NotAPrintServer,
                                       "answered with something that is not a print server's reply",
                                       false},
                      MisbehaviourCase{"TricklesAByteAtATime",
                                       [](Transport transport) {
                                         return FakePrintServer::Trickle(transport, 20ms);
                                       },
                                       ServerOutcome::NoAnswer, "does not answer", true}),
    [](const auto& p) { return std::string(p.param.name); });

// --- Answers that are no print server's reply, or a refusal of the whole request -------------

struct AnswerCase {
  const char* name;
  QByteArray answer;
  ServerOutcome outcome;
  const char* words;  // after "The print server at HOST "
  friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class AnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// Each answer, to a look-up of the queues, is worded from what the server said, at once.
TEST_P(AnswerTest, EachAnswerReadsAsWhatTheServerSaid) {
  const AnswerCase& c = GetParam();
  const auto server = FakePrintServer::Answering(Transport::UnixSocket, c.answer);
  const ScopedClientServer here(server->Address());
  PrintServer client;
  const Clock::time_point start = Clock::now();
  const ServerStatus status = client.Printers().status;
  EXPECT_LT(Since(start), 2s);
  EXPECT_EQ(status.outcome, c.outcome);
  EXPECT_EQ(UserTextOf(client, status),
            "The print server at " + server->Address().toStdString() + " " + c.words);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTest,
    ::testing::Values(
        AnswerCase{"AsksForAPassword", "HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\n\r\n",
                   ServerOutcome::Refused, "asks for a password, which this program cannot give"},
        AnswerCase{"Forbids", "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n",
                   ServerOutcome::Refused, "does not let this computer print"},
        AnswerCase{"AsksForEncryption",
                   "HTTP/1.1 426 Upgrade Required\r\nUpgrade: TLS/1.2\r\nContent-Length: 0\r\n\r\n",
                   ServerOutcome::Refused,
                   "takes only encrypted connections, which this program cannot make"},
        AnswerCase{"IsBusy", "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n",
                   ServerOutcome::Refused, "is busy or not available now (HTTP 503)"},
        AnswerCase{"Redirects",
                   "HTTP/1.1 301 Moved Permanently\r\nLocation: http://elsewhere/\r\n"
                   "Content-Length: 0\r\n\r\n",
                   ServerOutcome::Refused,
                   "sent this program to another address (a redirect, HTTP 301), which it does "
                   "not follow"},
        AnswerCase{"IsAWebServer",
                   "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 6\r\n\r\n<html>",
                   ServerOutcome::NotAPrintServer,
                   "answered with something that is not a print server's reply"},
        AnswerCase{
            "SendsNoIppMessage",
            "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: 4\r\n\r\nnope",
            ServerOutcome::NotAPrintServer,
            "answered with something that is not a print server's reply"},
        AnswerCase{"StopsHalfWay",
                   QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                                     "Content-Length: 900\r\n\r\n\x02\x00\x00\x00\x00\x00"),
                   ServerOutcome::Closed, "closed the connection"}),
    [](const auto& p) { return std::string(p.param.name); });

// --- No server at all -------------------------------------------------------------------------

TEST(NoServerTest, EveryLookUpSaysTheServerIsNotRunningAtOnce) {
  const NoLocalDefaultPrinter noDefaults;
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  for (const QString& address : {QStringLiteral("127.0.0.1:%1").arg(ClosedPort()),
                                 empty.filePath(QStringLiteral("cups.sock"))}) {
    const ScopedClientServer here(address);
    for (const LookUp& lookUp : LookUps()) {
      SCOPED_TRACE(std::string(lookUp.name) + " at " + address.toStdString());
      PrintServer client;
      const Clock::time_point start = Clock::now();
      const ServerStatus status = lookUp.ask(client);
      EXPECT_LT(Since(start), 3s);
      EXPECT_EQ(status.outcome, ServerOutcome::NotRunning);
      EXPECT_EQ(UserTextOf(client, status),
                "No print server is running at " + address.toStdString());
      EXPECT_GT(client.Remaining(), 0ms);
    }
  }
}

// The server as the user reads it in the message: a host with its port, or a socket's path.
TEST(NoServerTest, HostIsNamedAsLibcupsNamesIt) {
  const struct {
    QString address;
    QString host;
  } cases[] = {
      {QStringLiteral("127.0.0.1:8631"), QStringLiteral("127.0.0.1:8631")},
      {QStringLiteral("printhost.example:9100"), QStringLiteral("printhost.example:9100")},
      {QStringLiteral("localhost"), QStringLiteral("localhost:631")},
      {QStringLiteral("/run/ostrana-test/cups.sock"),
       QStringLiteral("/run/ostrana-test/cups.sock")},
  };
  for (const auto& c : cases) {
    const ScopedEnvironmentVariable port("IPP_PORT", QByteArray());
    const ScopedClientServer here(c.address);
    const PrintServer client;
    EXPECT_EQ(client.Host(), c.host) << c.address.toStdString();
    EXPECT_EQ(ServerFailureText({ServerOutcome::NoAnswer, {}}, client.Host()),
              QStringLiteral("The print server at ") + c.host + QStringLiteral(" does not answer"));
  }
}

// --- A server that answers late ---------------------------------------------------------------

class LateServerTest : public SchedulerTest {
 protected:
  void SetUp() override {
    SchedulerTest::SetUp();
    if (HasFatalFailure()) {
      return;
    }
    for (const char* queue : {"cards-b", "cards-a", "cards-stopped"}) {
      scheduler_->AddQueue(QString::fromLatin1(queue));
    }
    scheduler_->DisableQueue(QStringLiteral("cards-stopped"));
    scheduler_->SetDefault(QStringLiteral("cards-b"));
  }
};

// Answers that come 1.5 seconds late, well within the bound, are taken as they are.
TEST_F(LateServerTest, AnswersWithinTheBoundAreTaken) {
  const NoLocalDefaultPrinter noDefaults;
  constexpr auto kDelay = 1500ms;
  const auto relay = FakePrintServer::Relay(scheduler_->SocketPath(), kDelay);
  const ScopedClientServer here(relay->Address());
  auto timed = [&](const char* what, const std::function<void(PrintServer&)>& ask) {
    SCOPED_TRACE(what);
    PrintServer client;
    const Clock::time_point start = Clock::now();
    ask(client);
    EXPECT_GE(Since(start), kDelay);
    EXPECT_GT(client.Remaining(), 0ms);
  };
  timed("Printers", [](PrintServer& client) {
    PrinterListReply reply = client.Printers();
    EXPECT_TRUE(reply.status.Ok()) << reply.status.said.toStdString();
    std::sort(reply.names.begin(), reply.names.end());
    EXPECT_EQ(reply.names, QStringList({QStringLiteral("cards-a"), QStringLiteral("cards-b"),
                                        QStringLiteral("cards-stopped")}));
  });
  timed("DefaultPrinter", [](PrintServer& client) {
    const DefaultPrinterReply reply = client.DefaultPrinter();
    EXPECT_TRUE(reply.status.Ok());
    EXPECT_EQ(reply.name, QStringLiteral("cards-b"));
  });
  // A paused queue is there, and says so.
  const struct {
    const char* queue;
    ServerOutcome outcome;
    bool paused;
  } queues[] = {{"cards-a", ServerOutcome::Ok, false},
                {"cards-a/duplex", ServerOutcome::Ok, false},  // an instance is its queue's
                {"cards-stopped", ServerOutcome::Ok, true},
                {"no-such-queue", ServerOutcome::NotFound, false}};
  for (const auto& q : queues) {
    timed(q.queue, [&](PrintServer& client) {
      const QueueReply reply = client.Queue(QString::fromLatin1(q.queue));
      EXPECT_EQ(reply.status.outcome, q.outcome);
      EXPECT_EQ(reply.paused, q.paused);
    });
  }
  EXPECT_EQ(relay->Connections(), 2 + 4);
}

// A queue is described with its paper and resolution as the server gives them: nothing for a raw
// queue, and for one with a model its paper sizes, its margins and its resolution; the page of a
// job for it follows, or Qt's PDF printer's where the server says nothing.
TEST_F(LateServerTest, AQueueIsDescribedWithThePaperAndResolutionOfItsModel) {
  scheduler_->AddDuplexQueue(QStringLiteral("cards-duplex"));
  const ScopedClientServer here(scheduler_->SocketPath());
  PrintServer client;

  const QueueReply raw = client.Queue(QStringLiteral("cards-a"));
  ASSERT_TRUE(raw.status.Ok()) << raw.status.said.toStdString();
  EXPECT_EQ(raw.media, QString());
  EXPECT_EQ(raw.mediaSupported, QStringList());
  EXPECT_EQ(raw.resolution, 0);
  const PrinterChoice rawJob = DefaultChoiceFor(QStringLiteral("cards-a"), raw);
  EXPECT_EQ(rawJob.layout.pageSize().id(), QPageSize::A4);
  EXPECT_EQ(rawJob.layout.margins(QPageLayout::Point), QMarginsF(10, 10, 10, 10));
  EXPECT_EQ(rawJob.resolution, 1200);

  // The model's A4 and Letter, its imageable area 18 points in from every edge (6.35 mm), and
  // the scheduler's own resolution for a model that names none.
  const QueueReply modelled = client.Queue(QStringLiteral("cards-duplex"));
  ASSERT_TRUE(modelled.status.Ok()) << modelled.status.said.toStdString();
  EXPECT_EQ(modelled.media, QStringLiteral("iso_a4_210x297mm"));
  EXPECT_EQ(modelled.mediaSupported, QStringList({QStringLiteral("iso_a4_210x297mm"),
                                                  QStringLiteral("na_letter_8.5x11in")}));
  for (int margin :
       {modelled.marginLeft, modelled.marginTop, modelled.marginRight, modelled.marginBottom}) {
    EXPECT_EQ(margin, 635);
  }
  EXPECT_EQ(modelled.resolution, 300);
  const PrinterChoice modelledJob = DefaultChoiceFor(QStringLiteral("cards-duplex"), modelled);
  EXPECT_EQ(modelledJob.printer, QStringLiteral("cards-duplex"));
  EXPECT_EQ(modelledJob.layout.pageSize().id(), QPageSize::A4);
  EXPECT_EQ(modelledJob.layout.margins(QPageLayout::Millimeter), QMarginsF(6.35, 6.35, 6.35, 6.35));
  EXPECT_EQ(modelledJob.resolution, 300);
  // A4 is 595 points wide; less two margins of 18 points, 559 points: 2329 units at 300.
  EXPECT_EQ(modelledJob.layout.paintRectPixels(modelledJob.resolution).width(), 2329);

  const struct {
    QPageSize::PageSizeId paper;
    bool rawTakes;
    bool modelTakes;
  } papers[] = {{QPageSize::A4, true, true},
                {QPageSize::Letter, true, true},
                {QPageSize::A5, true, false},
                {QPageSize::Legal, true, false}};
  for (const auto& p : papers) {
    SCOPED_TRACE(QPageSize(p.paper).name().toStdString());
    EXPECT_EQ(TakesPaper(raw, QPageSize(p.paper)), p.rawTakes);
    EXPECT_EQ(TakesPaper(modelled, QPageSize(p.paper)), p.modelTakes);
  }
}

// Time the caller spends on its own between two calls (drawing the job, a message box the user
// leaves open) is not spent from the bound: only the server's time is.
TEST_F(LateServerTest, TheCallersOwnTimeIsNotSpentFromTheBound) {
  const NoLocalDefaultPrinter noDefaults;
  constexpr auto kDelay = 500ms;
  constexpr auto kOwnWork = 3000ms;
  const auto relay = FakePrintServer::Relay(scheduler_->SocketPath(), kDelay);
  const ScopedClientServer here(relay->Address());
  PrintServer client;
  EXPECT_EQ(client.DefaultPrinter().name, QStringLiteral("cards-b"));
  std::this_thread::sleep_for(kOwnWork);
  EXPECT_EQ(client.Queue(QStringLiteral("cards-a")).status.outcome, ServerOutcome::Ok);
  EXPECT_GT(client.Remaining(), 10s - kOwnWork);
  EXPECT_LE(client.Remaining(), 10s - 2 * kDelay);
}

// The user's own default is taken without asking the server, in libcups's order: LPDEST, then
// PRINTER unless it is "lp", then the system's lpoptions file.
TEST_F(LateServerTest, LocalDefaultComesBeforeTheServers) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  QFile options(root.filePath(QStringLiteral("lpoptions")));
  ASSERT_TRUE(options.open(QIODevice::WriteOnly));
  options.write("Dest cards-a sides=two-sided-long-edge\nDefault cards-a/duplex number-up=2\n");
  options.close();
  const QTemporaryDir home;
  const ScopedEnvironmentVariable homeVariable("HOME", QFile::encodeName(home.path()));
  const ScopedEnvironmentVariable serverRoot("CUPS_SERVERROOT", QFile::encodeName(root.path()));
  const struct {
    const char* lpdest;
    const char* printer;
    const char* expected;
  } cases[] = {
      {"cards-x", "cards-y", "cards-x"},
      {nullptr, "cards-y", "cards-y"},
      {nullptr, "lp", "cards-a/duplex"},
      {nullptr, nullptr, "cards-a/duplex"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    const ScopedEnvironmentVariable lpdest("LPDEST",
                                           c.lpdest ? QByteArray(c.lpdest) : QByteArray());
    const ScopedEnvironmentVariable printer("PRINTER",
                                            c.printer ? QByteArray(c.printer) : QByteArray());
    PrintServer client;
    const DefaultPrinterReply reply = client.DefaultPrinter();
    EXPECT_TRUE(reply.status.Ok());
    EXPECT_EQ(reply.name, QString::fromLatin1(c.expected));
  }
  // Without any, the server's own.
  QFile::remove(options.fileName());
  const ScopedEnvironmentVariable lpdest("LPDEST", QByteArray());
  const ScopedEnvironmentVariable printer("PRINTER", QByteArray());
  PrintServer client;
  EXPECT_EQ(client.DefaultPrinter().name, QStringLiteral("cards-b"));
}

// One user action's calls share the bound: a first answer that comes when 60% of it has passed
// leaves 40% for the next, which then ends with "does not answer" when the bound is up; later
// calls send nothing.
TEST_F(LateServerTest, OneActionSharesTheBoundAcrossItsCalls) {
  constexpr auto kBound = 3000ms;
  constexpr auto kDelay = 1800ms;
  const PrintServerBoundForTest bound(kBound);
  const auto relay = FakePrintServer::Relay(scheduler_->SocketPath(), kDelay);
  const ScopedClientServer here(relay->Address());
  PrintServer client;
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(client.Queue(QStringLiteral("cards-a")).status.outcome, ServerOutcome::Ok);
  EXPECT_GE(Since(start), kDelay);
  EXPECT_LE(client.Remaining(), kBound - kDelay);
  EXPECT_GT(client.Remaining(), 0ms);

  const ServerStatus second = client.Queue(QStringLiteral("cards-b")).status;
  EXPECT_EQ(second.outcome, ServerOutcome::NoAnswer);
  EXPECT_GE(Since(start), kBound - 50ms);
  EXPECT_LT(Since(start), kBound + 5s);
  EXPECT_EQ(client.Remaining(), 0ms);

  EXPECT_EQ(client.Printers().status.outcome, ServerOutcome::NoAnswer);
  ASSERT_TRUE(relay->WaitUntilIdle());
  EXPECT_EQ(relay->Connections(), 2);
}

// --- The waits of the test servers, on which the tests above rest ---------------------------

// A client of the test's own on the server's TCP port: it connects, sends each piece, and hangs
// up; the bytes sent.
long long SendAndHangUp(const FakePrintServer& server, const std::vector<QByteArray>& pieces) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  EXPECT_GE(fd, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(server.Address().section(':', 1).toInt()));
  EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  long long sent = 0;
  for (const QByteArray& piece : pieces) {
    EXPECT_EQ(::send(fd, piece.constData(), static_cast<size_t>(piece.size()), MSG_NOSIGNAL),
              piece.size());
    sent += piece.size();
  }
  ::close(fd);
  return sent;
}

// Clients that have hung up the moment before the wait began are all counted once it ends, every
// byte they sent with them, however quick they were.
TEST(FakePrintServerTest, AfterTheWaitForIdleEveryClientThatHungUpIsCounted) {
  const auto server = FakePrintServer::Silent(Transport::Tcp);
  long long sent = 0;
  for (int round = 1; round <= 20; ++round) {
    SCOPED_TRACE(round);
    sent += SendAndHangUp(*server, {QByteArray(100 * round, 'x')});
    ASSERT_TRUE(server->WaitUntilIdle());
    EXPECT_EQ(server->Connections(), round);
    EXPECT_EQ(server->BytesReceived(), sent);
  }
}

// Whole requests are counted by their Content-Length, however they are cut into pieces; one that
// stops short is not.
TEST(FakePrintServerTest, WholeRequestsAreCountedByTheirLength) {
  const auto server = FakePrintServer::Silent(Transport::Tcp);
  const QByteArray head = "POST / HTTP/1.1\r\nHost: localhost\r\nContent-Length: 12\r\n\r\n";
  const QByteArray body = "twelve bytes";
  SendAndHangUp(*server, {head.left(20), head.mid(20) + body.left(5), body.mid(5) + head, body,
                          "POST / HTTP/1.1\r\ncontent-length: 0\r\n\r\n", head + "short"});
  ASSERT_TRUE(server->WaitForRequests(3));
  ASSERT_TRUE(server->WaitUntilIdle());
  EXPECT_EQ(server->Requests(), 3);
}

}  // namespace
}  // namespace ostrana::testing
