// The command line's printing as a user meets it, run as the real program: with a print server
// that takes connections and never answers, one that answers late, one that refuses them, and
// with the cards' faces missing from the system. The tests that wait the bound out set a shorter
// one than the program's ten seconds, but for one that shows the ten seconds themselves.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/cups_server.h"
#include "support/fake_print_server.h"
#include "support/pdf_reader.h"
#include "support/print_server_bound.h"
#include "support/program_run.h"

namespace ostrana::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Transport = FakePrintServer::Transport;

// The program's own bound on one action's talk with the print server.
constexpr auto kRealBound = 10s;

struct TimedRun {
  int status = -1;
  QString out;
  QString err;
  std::chrono::milliseconds took{};
};

// The real program, started at once with its clients pointed at `printServer` and no default
// printer of the user's own; Finish() waits for it.
class Program {
 public:
  Program(const QStringList& args, const QString& printServer,
          const QList<QPair<QString, QString>>& variables = {},
          const std::function<void(QProcess&)>& prepare = {}) {
    EXPECT_TRUE(home_.isValid());
    QProcessEnvironment env = testing::ProgramEnvironment(printServer);
    // No lpoptions file names a default, and Qt's runtime folder is a private one.
    env.insert("HOME", home_.path());
    env.insert("CUPS_SERVERROOT", home_.path());
    env.insert("XDG_RUNTIME_DIR", home_.path());
    for (const auto& [name, value] : variables) {
      env.insert(name, value);
    }
    process_.setProcessEnvironment(env);
    if (prepare) {
      prepare(process_);
    }
    start_ = Clock::now();
    process_.start(qEnvironmentVariable("OSTRANA_BIN"), args);
  }

  QProcess& Process() { return process_; }

  TimedRun Finish() {
    EXPECT_TRUE(process_.waitForFinished(60000)) << process_.errorString().toStdString();
    TimedRun run;
    run.took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_);
    EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
    run.status = process_.exitCode();
    run.out = QString::fromUtf8(process_.readAllStandardOutput());
    run.err = QString::fromUtf8(process_.readAllStandardError());
    return run;
  }

 private:
  QTemporaryDir home_;
  QProcess process_;
  Clock::time_point start_;
};

TimedRun RunOstrana(const QStringList& args, const QString& printServer,
                    const QList<QPair<QString, QString>>& variables = {}) {
  return Program(args, printServer, variables).Finish();
}

class CommandLinePrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariable("OSTRANA_BIN").isEmpty());
    ASSERT_TRUE(folder_.isValid());
  }
  QString PathOf(const QString& name) const { return folder_.filePath(name); }
  QStringList FilesIn() const {
    return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }

  QTemporaryDir folder_;
};

// --- A PDF while the server hangs -----------------------------------------------------------

// A PDF needs no printer: the largest sets are written as fast as without a server, and the
// server never hears from the program.
TEST_F(CommandLinePrinting, APdfIsWrittenWithoutAskingAServerThatHangs) {
  const auto hung = FakePrintServer::Silent(Transport::Tcp);
  const struct {
    QStringList args;
    int pages;
  } cases[] = {{{"mitchell", "18"}, 18}, {{"howell", "7"}, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const QString path = PathOf("cards.pdf");
    const TimedRun run = RunOstrana(c.args + QStringList{"--pdf", path}, hung->Address());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    EXPECT_LT(run.took, kRealBound / 2);
    EXPECT_EQ(PdfPageCount(path), c.pages);
    EXPECT_EQ(FilesIn(), QStringList{"cards.pdf"});
  }
  ASSERT_TRUE(hung->WaitUntilIdle());
  EXPECT_EQ(hung->Connections(), 0);
}

// --- The program's own bound ---------------------------------------------------------------

// Without the variable that sets another, a server that never answers is given up on when the
// program's ten seconds have passed, not before and not much later.
TEST_F(CommandLinePrinting, AServerThatNeverAnswersIsGivenUpOnAfterTenSeconds) {
  const ScopedEnvironmentVariable realBound("OSTRANA_PRINT_SERVER_BOUND_MS", QByteArray());
  const auto hung = FakePrintServer::Silent(Transport::Tcp);
  const TimedRun run = RunOstrana({"mitchell", "3"}, hung->Address());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "ostrana: The print server at " + hung->Address() + " does not answer.\n");
  EXPECT_EQ(run.out, "");
  EXPECT_GE(run.took, kRealBound - 50ms);
  EXPECT_LT(run.took, kRealBound + 5s);
  ASSERT_TRUE(hung->WaitUntilIdle());
  EXPECT_EQ(hung->Connections(), 1);
}

// --- A server that refuses connections --------------------------------------------------------

// Nothing takes the connection: every action that needs the server says so at once, and fails.
TEST_F(CommandLinePrinting, WithoutAServerEveryActionSaysSoAtOnce) {
  const QString refused = QStringLiteral("127.0.0.1:%1").arg(ClosedPort());
  const QString said = "ostrana: No print server is running at " + refused + ".\n";
  for (const QStringList& args :
       {QStringList{"mitchell", "3"}, QStringList{"mitchell", "3", "--printer", "cards"},
        QStringList{"--list-printers"}}) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const TimedRun run = RunOstrana(args, refused);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, said);
    EXPECT_EQ(run.out, "");
    EXPECT_LT(run.took, kRealBound / 2);
  }
}

// --- Servers that misbehave -----------------------------------------------------------------

struct MisbehaviourCase {
  const char* name;
  std::function<std::unique_ptr<FakePrintServer>(Transport)> start;
  const char* words;  // after "The print server at HOST "
  bool waitsOutTheBound;
  friend void PrintTo(const MisbehaviourCase& c, std::ostream* os) { *os << c.name; }
};

class MisbehavingServerPrinting : public CommandLinePrinting,
                                  public ::testing::WithParamInterface<MisbehaviourCase> {};

// Printing on the default printer or a named one, and listing the printers, over TCP and over a
// Unix socket, all at once: each fails with one line that says what the server did, at once, or
// when the bound has passed for a server that never answers or whose answer never ends; each asks
// once, and nothing is printed.
TEST_P(MisbehavingServerPrinting, EveryActionFailsWithALineThatSaysWhatTheServerDid) {
  const MisbehaviourCase& c = GetParam();
  // Those that end at once keep the real bound, which they would otherwise wait out.
  constexpr auto kBound = 1500ms;
  std::optional<PrintServerBoundForTest> bound;
  if (c.waitsOutTheBound) {
    bound.emplace(kBound);
  }
  const auto tcp = c.start(Transport::Tcp);
  const auto local = c.start(Transport::UnixSocket);
  struct Started {
    QString what;
    QString host;
    std::unique_ptr<Program> program;
  };
  std::vector<Started> started;
  for (FakePrintServer* server : {tcp.get(), local.get()}) {
    for (const QStringList& args :
         {QStringList{"mitchell", "3"}, QStringList{"howell", "2.5", "--printer", "cards"},
          QStringList{"--list-printers"}}) {
      started.push_back({args.join(' ') + " at " + server->Address(), server->Address(),
                         std::make_unique<Program>(args, server->Address())});
    }
  }
  for (Started& s : started) {
    SCOPED_TRACE(s.what.toStdString());
    const TimedRun run = s.program->Finish();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "ostrana: The print server at " + s.host + " " + c.words + ".\n");
    EXPECT_EQ(run.out, "");
    if (c.waitsOutTheBound) {
      EXPECT_GE(run.took, kBound - 50ms);
      EXPECT_LT(run.took, kBound + 5s);
    } else {
      EXPECT_LT(run.took, kRealBound / 2);
    }
  }
  ASSERT_TRUE(tcp->WaitUntilIdle());
  ASSERT_TRUE(local->WaitUntilIdle());
  EXPECT_EQ(tcp->Connections(), 3);
  EXPECT_EQ(local->Connections(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, MisbehavingServerPrinting,
    ::testing::Values(
        MisbehaviourCase{"NeverAnswers", &FakePrintServer::Silent, "does not answer", true},
        MisbehaviourCase{"ClosesAtOnce", &FakePrintServer::Closing, "closed the connection", false},
        MisbehaviourCase{"AnswersAsAnotherServer", &FakePrintServer::Garbage,
                         "answered with something that is not a print server's reply", false},
        MisbehaviourCase{
            "TricklesAByteAtATime",
            [](Transport transport) { return FakePrintServer::Trickle(transport, 20ms); },
            "does not answer", true}),
    [](const auto& p) { return std::string(p.param.name); });

// --- A server that answers late ---------------------------------------------------------------

// The private scheduler, with two queues, the first the default.
class SchedulerPrinting : public CommandLinePrinting {
 protected:
  static void SetUpTestSuite() {
    if (CupsServer::Installed()) {
      scheduler_ = new CupsServer;
    }
  }
  static void TearDownTestSuite() {
    delete scheduler_;
    scheduler_ = nullptr;
  }
  void SetUp() override {
    CommandLinePrinting::SetUp();
    ASSERT_NE(scheduler_, nullptr) << "cupsd is not installed";
    scheduler_->Reset();
    scheduler_->Start();
    scheduler_->AddQueue(QStringLiteral("cards"));
    scheduler_->AddQueue(QStringLiteral("office"));
    scheduler_->SetDefault(QStringLiteral("cards"));
  }

  static CupsServer* scheduler_;
};

CupsServer* SchedulerPrinting::scheduler_ = nullptr;

// A scheduler without a single queue: there are no printers to list, which is no failure, no
// default, and no printer of the name asked for.
TEST_F(SchedulerPrinting, ARunningServerWithoutQueuesHasNoPrinterOfAnyKind) {
  scheduler_->DeleteQueue(QStringLiteral("cards"));
  scheduler_->DeleteQueue(QStringLiteral("office"));
  const struct {
    QStringList args;
    int status;
    QString err;
  } cases[] = {
      {{"--list-printers"}, 0, "ostrana: there are no printers\n"},
      {{"mitchell", "3"}, 1, "ostrana: There is no default printer currently selected.\n"},
      {{"mitchell", "3", "--printer", "cards"},
       2,
       "ostrana: no printer is named cards: there are no printers\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const TimedRun run = RunOstrana(c.args, scheduler_->SocketPath());
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
  EXPECT_TRUE(scheduler_->Jobs().empty());
}

// The private scheduler behind a relay that holds the answers on each connection back for a
// second. Printing on a queue takes three connections (the default printer, the queue's paper,
// the submission), so a job still ends well within the bound and is printed as with a quick
// server.
class LateServerPrinting : public SchedulerPrinting {
 protected:
  void SetUp() override {
    SchedulerPrinting::SetUp();
    if (!IsSkipped()) {
      relay_ = FakePrintServer::Relay(scheduler_->SocketPath(), kDelay);
    }
  }

  static constexpr auto kDelay = 1000ms;
  std::unique_ptr<FakePrintServer> relay_;
};

TEST_F(LateServerPrinting, ListsAndPrintsWithinTheBound) {
  const TimedRun list = RunOstrana({"--list-printers"}, relay_->Address());
  EXPECT_EQ(list.status, 0) << list.err.toStdString();
  const QStringList listed = list.out.split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()),
            QSet<QString>({"cards (default)", "office"}));
  EXPECT_EQ(list.err, "");
  EXPECT_GE(list.took, kDelay);

  const struct {
    QStringList args;
    QString said;
    QString queue;
  } cases[] = {
      {{"mitchell", "3"}, "3 cards printed on cards\n", "cards"},
      {{"howell", "2.5", "--printer", "office"}, "3 cards printed on office\n", "office"},
  };
  int jobs = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const TimedRun run = RunOstrana(c.args, relay_->Address());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, c.said);
    EXPECT_EQ(run.err, "");
    EXPECT_GE(run.took, kDelay);
    EXPECT_LT(run.took, kRealBound);
    ASSERT_TRUE(scheduler_->WaitUntilJobsSettle());
    const std::vector<CupsJob> sent = scheduler_->Jobs();
    ASSERT_EQ(static_cast<int>(sent.size()), ++jobs);
    EXPECT_EQ(sent.back().queue, c.queue);
    ASSERT_EQ(sent.back().documents.size(), 1);
    EXPECT_EQ(PdfPageCount(sent.back().documents[0]), 3);
  }
}

// --- What the server says, as the terminal shows it -------------------------------------------

struct ServerWordsCase {
  const char* name;
  IppAnswer answer;  // what the server answers every request with, unless `http` is set
  QByteArray http;   // a whole HTTP answer instead
  QStringList args;
  QString said;  // the line on standard output, or empty
  QString err;   // the line on standard error, "HOST" standing for the server
  int status;
  friend void PrintTo(const ServerWordsCase& c, std::ostream* os) { *os << c.name; }
};

class ServerWordsPrinting : public CommandLinePrinting,
                            public ::testing::WithParamInterface<ServerWordsCase> {};

// Every answer reaches the terminal in plain words, on one line, with nothing in it that moves
// the cursor or breaks the line: the server's names and texts are escaped as the report escapes a
// printer's name, a status without words of the server's own is told in words, and nothing is
// printed where the server refused or its paper cannot take a card.
TEST_P(ServerWordsPrinting, EachAnswerIsOneEscapedLineInPlainWords) {
  const ServerWordsCase& c = GetParam();
  const auto server = FakePrintServer::Answering(Transport::UnixSocket,
                                                 c.http.isEmpty() ? c.answer.Reply() : c.http);
  const TimedRun run = RunOstrana(c.args, server->Address());
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.out, c.said);
  EXPECT_EQ(run.err, QString(c.err).replace(QStringLiteral("HOST"), server->Address()));
  EXPECT_LT(run.took, kRealBound / 2);
  // No job was handed over: every request was a question.
  ASSERT_TRUE(server->WaitUntilIdle());
  EXPECT_LE(server->Requests(), 2);
}

IppAnswer Refusal(int status, QByteArray message = {}) {
  IppAnswer answer;
  answer.status = status;
  answer.statusMessage = std::move(message);
  return answer;
}

IppAnswer Queues(QList<QByteArray> names, QByteArray media = {}) {
  IppAnswer answer;
  answer.printerNames = std::move(names);
  answer.mediaDefault = std::move(media);
  return answer;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ServerWordsPrinting,
    ::testing::Values(
        ServerWordsCase{"NamesWithEscapesAndNewlines",
                        Queues({"office\x1b[2J", "cards\nrm -rf", "plain"}),
                        {},
                        {"--list-printers"},
                        "$'office\\x1B[2J' (default)\n$'cards\\x0Arm -rf'\nplain\n",
                        "",
                        0},
        ServerWordsCase{"ARefusalWithEscapes",
                        Refusal(0x0507, "Busy\x1b]0;owned\x07 now\nreally"),
                        {},
                        {"mitchell", "3"},
                        "",
                        "ostrana: Busy\\x1B]0;owned\\x07 now\\x0Areally.\n",
                        1},
        ServerWordsCase{"AnInternalErrorWithoutWords",
                        Refusal(0x0500),
                        {},
                        {"mitchell", "3"},
                        "",
                        "ostrana: The print server at HOST failed inside (internal error).\n",
                        1},
        ServerWordsCase{"BusyWithoutWords",
                        Refusal(0x0507),
                        {},
                        {"--list-printers"},
                        "",
                        "ostrana: The print server at HOST is busy: try again later (busy).\n",
                        1},
        ServerWordsCase{"AStatusOfNoKnownName",
                        Refusal(0x0444),
                        {},
                        {"mitchell", "3", "--printer", "cards"},
                        "",
                        "ostrana: The print server at HOST refused the request (IPP status "
                        "0x0444).\n",
                        1},
        ServerWordsCase{"ARedirect",
                        {},
                        "HTTP/1.1 302 Found\r\nLocation: http://elsewhere/\r\n"
                        "Content-Length: 0\r\n\r\n",
                        {"mitchell", "3"},
                        "",
                        "ostrana: The print server at HOST sent this program to another address "
                        "(a redirect, HTTP 302), which it does not follow.\n",
                        1},
        ServerWordsCase{"ServiceUnavailable",
                        {},
                        "HTTP/1.1 503 Service \x1b[2JUnavailable\r\nContent-Length: 0\r\n\r\n",
                        {"--list-printers"},
                        "",
                        "ostrana: The print server at HOST is busy or not available now (HTTP "
                        "503).\n",
                        1},
        ServerWordsCase{"APaperSmallerThanA6OnTheNamedQueue",
                        Queues({"office"}, "custom_tiny_1x1mm"),
                        {},
                        {"mitchell", "3", "--printer", "office"},
                        "",
                        "ostrana: the printer office's paper (1 x 1 mm) is smaller than A6\n",
                        2},
        ServerWordsCase{"APaperSmallerThanA6OnTheDefault",
                        Queues({"office"}, "custom_card_100x140mm"),
                        {},
                        {"howell", "3"},
                        "",
                        "ostrana: the printer office's paper (100 x 140 mm) is smaller than A6\n",
                        2}),
    [](const auto& p) { return std::string(p.param.name); });

// A print server's address whose port is no port number is said to be so, at once, for every
// action, rather than named as a host that does not exist.
TEST_F(CommandLinePrinting, AnAddressWithABadPortIsSaidToBeSo) {
  const struct {
    QString address;
    QString err;
  } cases[] = {
      {"127.0.0.1:abc",
       "ostrana: The print server is set to 127.0.0.1:abc, whose port abc is not a port number (1 "
       "to 65535).\n"},
      {"127.0.0.1:99999",
       "ostrana: The print server is set to 127.0.0.1:99999, whose port 99999 is not a port number "
       "(1 to 65535).\n"},
      {"printhost:",
       "ostrana: The print server is set to printhost:, whose port '' is not a port number (1 to "
       "65535).\n"},
  };
  for (const auto& c : cases) {
    for (const QStringList& args : {QStringList{"--list-printers"}, QStringList{"mitchell", "3"}}) {
      SCOPED_TRACE((c.address + ' ' + args.join(' ')).toStdString());
      const TimedRun run = RunOstrana(args, c.address);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, c.err);
      EXPECT_EQ(run.out, "");
      EXPECT_LT(run.took, kRealBound / 2);
    }
  }
}

// A paused queue takes the job, as lp does, and holds it; the report says so, and why, in the
// server's words escaped.
TEST_F(SchedulerPrinting, APausedQueueTakesTheJobAndTheReportSaysItIsPaused) {
  const struct {
    QStringList args;
    QString queue;
    QString reason;
    QString said;
  } cases[] = {
      {{"howell", "2.5", "--printer", "office"},
       "office",
       "Out of toner",
       "3 cards sent to office (the queue is paused: Out of toner)\n"},
      {{"mitchell", "3"},
       "cards",
       "Back at 9\x1b[2J\nsoon",
       "3 cards sent to cards (the queue is paused: Back at 9\\x1B[2J\\x0Asoon)\n"},
  };
  int jobs = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    scheduler_->DisableQueue(c.queue, c.reason);
    const TimedRun run = RunOstrana(c.args, scheduler_->SocketPath());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, c.said);
    EXPECT_EQ(run.err, "");
    const std::vector<CupsJob> held = scheduler_->Jobs();
    ASSERT_EQ(static_cast<int>(held.size()), ++jobs);
    EXPECT_EQ(held.back().queue, c.queue);
    EXPECT_EQ(held.back().state, "pending");
    ASSERT_EQ(held.back().documents.size(), 1);
    EXPECT_EQ(PdfPageCount(held.back().documents[0]), 3);
  }
}

// A job that the server took whole and then never confirmed is said to be so, not as a server
// that does not answer, so that nobody prints it twice unawares. The relay falls silent from the
// job's own request on (the fourth: the list, the queue, the queue again, the job).
TEST_F(SchedulerPrinting, AJobSentWholeButNotConfirmedIsSaidToBeSo) {
  constexpr auto kBound = 2000ms;
  const PrintServerBoundForTest bound(kBound);
  const auto relay = FakePrintServer::Relay(scheduler_->SocketPath(), 0ms, 0, 4);
  const TimedRun run = RunOstrana({"howell", "2.5", "--printer", "office"}, relay->Address());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "ostrana: 3 cards sent to office, but the print server did not confirm it: look at "
            "the queue before printing again.\n");
  EXPECT_LT(run.took, kBound + 5s);
  ASSERT_TRUE(relay->WaitUntilIdle());
  EXPECT_EQ(relay->Requests(), 4);  // the job's request came whole
  EXPECT_TRUE(scheduler_->Jobs().empty());
}

// --- Faces missing from the system ----------------------------------------------------------

// A font configuration with the DejaVu faces alone: the cards' faces are missing under it.
class DejaVuOnly {
 public:
  DejaVuOnly() {
    const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu");
    if (!QDir(dejavu).exists() || !dir_.isValid()) {
      return;
    }
    QFile config(dir_.filePath("fonts.conf"));
    if (!config.open(QIODevice::WriteOnly)) {
      return;
    }
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir>"
                                "<cachedir>%2</cachedir></fontconfig>\n")
                     .arg(dejavu, dir_.filePath("cache"))
                     .toUtf8());
    path_ = config.fileName();
  }
  bool Installed() const { return !path_.isEmpty(); }
  QPair<QString, QString> Variable() const { return {"FONTCONFIG_FILE", path_}; }

 private:
  QTemporaryDir dir_;
  QString path_;
};

// With only the DejaVu faces installed, each face the cards ask for is named once on standard
// error, with the face that stood in and the package that has the right ones; the cards are
// printed all the same.
TEST_F(CommandLinePrinting, EachMissingFaceIsOneWarningLineAndTheCardsArePrinted) {
  const DejaVuOnly fonts;
  if (!fonts.Installed()) {
    GTEST_SKIP() << "the DejaVu faces are not installed";
  }
  const QString path = PathOf("cards.pdf");
  const TimedRun run =
      RunOstrana({"howell", "4", "--pdf", path}, "/nonexistent/cups.sock", {fonts.Variable()});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, "4 cards written to cards.pdf\n");
  EXPECT_EQ(PdfPageCount(path), 4);

  const QRegularExpression line(
      "^ostrana: warning: font \"([^\"]+)\" is not installed and \"([^\"]+)\" stands in for it, "
      "so texts may not fit the cards as designed; install the package fonts-liberation2$");
  QStringList asked;
  for (const QString& text : run.err.split('\n', Qt::SkipEmptyParts)) {
    const QRegularExpressionMatch match = line.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    asked << match.captured(1);
    EXPECT_TRUE(match.captured(2).startsWith("DejaVu")) << text.toStdString();
  }
  EXPECT_TRUE(run.err.endsWith('\n'));
  asked.sort();
  EXPECT_EQ(asked, QStringList({"Arial", "Times New Roman"}));
}

// --- Interrupted ------------------------------------------------------------------------------

// A pipe that is full: a program whose standard error it is stops at its first line there, until
// the pipe is drained.
class FullPipe {
 public:
  FullPipe() {
    EXPECT_TRUE(dir_.isValid());
    path_ = dir_.filePath("stderr");
    EXPECT_EQ(::mkfifo(QFile::encodeName(path_).constData(), 0600), 0);
    // Read and write ends in one, so that the program's open does not wait for a reader.
    fd_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_NONBLOCK);
    EXPECT_GE(fd_, 0);
    ::fcntl(fd_, F_SETPIPE_SZ, 4096);
    const QByteArray filler(4096, 'x');
    while (::write(fd_, filler.constData(), static_cast<size_t>(filler.size())) > 0) {
    }
  }
  ~FullPipe() { ::close(fd_); }
  FullPipe(const FullPipe&) = delete;
  FullPipe& operator=(const FullPipe&) = delete;

  const QString& Path() const { return path_; }
  void Drain() {
    char buffer[4096];
    while (::read(fd_, buffer, sizeof buffer) > 0) {
    }
  }

 private:
  QTemporaryDir dir_;
  QString path_;
  int fd_ = -1;
};

// Interrupted while it draws a job for a queue, the program discards the job: nothing reaches the
// queue, its spool file is removed, and the program ends as the signal ends it. The job is held on
// its first page, past the making of its spool file, by a warning line written to a full pipe
// (the cards' faces are missing), so the signal comes while the job is under way.
TEST_F(SchedulerPrinting, AnInterruptedJobIsDiscardedWithItsSpoolFile) {
  const DejaVuOnly fonts;
  if (!fonts.Installed()) {
    GTEST_SKIP() << "the DejaVu faces are not installed";
  }
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(::strsignal(signal));
    QTemporaryDir spool;
    ASSERT_TRUE(spool.isValid());
    FullPipe stderrPipe;
    Program program({"mitchell", "18", "--printer", "cards"}, scheduler_->SocketPath(),
                    {fonts.Variable(), {"TMPDIR", spool.path()}}, [&](QProcess& process) {
                      process.setStandardErrorFile(stderrPipe.Path(), QIODevice::Append);
                    });
    ASSERT_TRUE(program.Process().waitForStarted(10000));
    // The job's spool folder (libcups keeps the queue's model in a file of its own there too).
    const auto spooled = [&] {
      return QDir(spool.path()).entryList({"ostrana-job-*"}, QDir::Dirs | QDir::Hidden);
    };
    // It appears when the job opens.
    const Clock::time_point start = Clock::now();
    while (spooled().isEmpty() && Clock::now() - start < 30s) {
      QThread::msleep(5);
    }
    ASSERT_EQ(spooled().size(), 1);
    ASSERT_EQ(::kill(static_cast<pid_t>(program.Process().processId()), signal), 0);
    while (!program.Process().waitForFinished(10) && Clock::now() - start < 60s) {
      stderrPipe.Drain();
    }
    ASSERT_EQ(program.Process().state(), QProcess::NotRunning);
    EXPECT_EQ(program.Process().exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(spooled(), QStringList());
    EXPECT_EQ(program.Process().exitCode(), signal);
    EXPECT_TRUE(scheduler_->Jobs().empty());
  }
}

}  // namespace
}  // namespace ostrana::testing
