// The File page of the real program on a real display (Xvfb, a private session bus), driven as a
// user drives it: the File page chosen and a movement file opened through the file dialog from
// the keyboard (xdotool), its Print Set pressed and the status line read back through AT-SPI as a
// screen reader does, the cards printed on the default queue of the private scheduler; and where
// the program keeps its settings in the environments a user may start it in.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
#include <QTime>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>

#include "real_program.h"
#include "support/cups_server.h"
#include "support/pdf_reader.h"

namespace ostrana::testing {
namespace {

TEST_F(RealProgramTest, AFileOpenedOnTheFilePagePrintsAndTheStatusLineSaysWhere) {
  ASSERT_TRUE(CupsServer::Installed()) << "cupsd is not installed";
  CupsServer scheduler;
  scheduler.Start();
  scheduler.AddQueue("office");
  scheduler.SetDefault("office");
  RealProgram program(screen_, bus_, scheduler.SocketPath(), kAccessible);
  const QString window = program.Window();
  ASSERT_FALSE(window.isEmpty()) << "the window did not appear; " << program.Account();

  // A published movement of 4 tables, in a folder of the user's.
  const QString folder = program.Home() + "/movements";
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + "/club.csv";
  ASSERT_TRUE(QFile::copy(QDir(qEnvironmentVariable("OSTRANA_MOVEMENT_FIXTURES"))
                              .filePath("three_quarter_howell_4_tables.csv"),
                          path));

  const QString opening = program.OpenOnTheFilePage(window, path);
  ASSERT_TRUE(opening.isEmpty()) << opening.toStdString() << "; " << program.Account();

  // Print Set, pressed as a screen reader presses it: the one showing, on the File page.
  const QTime before = QTime::currentTime();
  const std::optional<QString> pressed = ThroughAtSpi(screen_, bus_, "press", "Print Set");
  ASSERT_TRUE(pressed) << "python3-pyatspi is not installed: the page's buttons cannot be pressed";
  ASSERT_EQ(*pressed, "") << program.Account();
  QElapsedTimer printing;
  printing.start();
  while (scheduler.Jobs().empty() && Elapsed(printing) < 30s) {
    QThread::msleep(50);
  }
  ASSERT_TRUE(scheduler.WaitUntilJobsSettle());
  // The program took the time in the press, before the scheduler had the job.
  const QTime after = QTime::currentTime();
  const std::vector<CupsJob> jobs = scheduler.Jobs();
  ASSERT_EQ(jobs.size(), 1u) << program.Account();
  EXPECT_EQ(jobs[0].queue, "office");
  ASSERT_EQ(jobs[0].documents.size(), 1);
  const QStringList pages = PdfPageTexts(jobs[0].documents[0]);
  ASSERT_EQ(pages.size(), 4);  // a card for each table
  EXPECT_TRUE(pages[0].contains("club")) << pages[0].toStdString();

  // The folder is remembered where the user's settings are.
  EXPECT_TRUE(ScratchFolder::Contents(program.Home() + "/.config/ostrana/ostrana.conf")
                  .contains(QFile::encodeName(folder)));

  // The status line ends with the time the set printed, which the program took in the press.
  const QString first = "4 cards printed on office at " + before.toString("HH:mm");
  const QString last = "4 cards printed on office at " + after.toString("HH:mm");
  std::optional<QString> status = ThroughAtSpi(screen_, bus_, "read", "Status", first);
  if (status && *status != first && last != first) {
    status = ThroughAtSpi(screen_, bus_, "read", "Status", last);
  }
  ASSERT_TRUE(status);
  EXPECT_TRUE(*status == first || *status == last) << status->toStdString() << program.Account();
  EXPECT_EQ(program.Process().state(), QProcess::Running);
}

// Where the settings go, by the environment the program starts in: the variables set or taken
// out, and whether the settings are kept (then in $HOME/.config/ostrana/ostrana.conf).
struct SettingsCase {
  const char* name;
  QStringList environment;
  bool kept;
};

void PrintTo(const SettingsCase& c, std::ostream* os) {
  *os << c.name;
}

class SettingsProgramTest : public RealProgramTest,
                            public ::testing::WithParamInterface<SettingsCase> {};

// The real program opens a movement file through the file dialog, which keeps its folder in the
// settings, as Qt's dialog keeps its own. By the XDG rules a relative XDG_CONFIG_HOME is ignored
// for $HOME/.config; without a home (no HOME, or a relative one) nothing is written anywhere: not
// at the root, where Qt's own home would put the files, not in the user's home of the system's
// accounts, not in the working folder; and the status line says from the start that the settings
// are not kept.
TEST_P(SettingsProgramTest, TheFolderOpenedIsKeptWhereTheXdgRulesPutIt) {
  const SettingsCase& c = GetParam();
  RealProgram program(screen_, bus_, ClientsAt::Refusing(),
                      QStringList(kAccessible) << c.environment);
  const QString window = program.Window();
  ASSERT_FALSE(window.isEmpty()) << "the window did not appear; " << program.Account();
  const QString folder = program.Home() + "/movements";
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + "/club.csv";
  ASSERT_TRUE(QFile::copy(QDir(qEnvironmentVariable("OSTRANA_MOVEMENT_FIXTURES"))
                              .filePath("three_quarter_howell_4_tables.csv"),
                          path));
  const QString note =
      "Settings are not kept: neither HOME nor XDG_CONFIG_HOME names a folder for them";
  if (!c.kept) {
    const std::optional<QString> status =
        ThroughAtSpi(screen_, bus_, "match", "Status", "^" + note);
    ASSERT_TRUE(status) << "python3-pyatspi is not installed: the status line cannot be read";
    EXPECT_TRUE(status->startsWith(note)) << status->toStdString() << "; " << program.Account();
  }

  const QString opening = program.OpenOnTheFilePage(window, path);
  ASSERT_TRUE(opening.isEmpty()) << opening.toStdString() << "; " << program.Account();
  const std::optional<QString> opened =
      ThroughAtSpi(screen_, bus_, "match", "Movement file: club.csv", "club\\.csv$");
  ASSERT_TRUE(opened);
  ASSERT_TRUE(opened->endsWith("/club.csv")) << opened->toStdString() << "; " << program.Account();

  const QString kept = program.Home() + "/.config/ostrana/ostrana.conf";
  const QByteArray named = QFile::encodeName(folder);
  if (c.kept) {
    EXPECT_TRUE(ScratchFolder::Contents(kept).contains(named))
        << ScratchFolder::Contents(kept).toStdString();
  } else {
    EXPECT_FALSE(QFileInfo::exists(program.Home() + "/.config")) << "written in the test's home";
    // Where a home of the root or of the system's accounts would have them: the window's, and
    // those of Qt's file dialog.
    QStringList homes{""};
    if (const passwd* account = getpwuid(getuid()); account != nullptr) {
      homes << QFile::decodeName(account->pw_dir);
    }
    QStringList elsewhere;
    for (const QString& home : homes) {
      elsewhere << home + "/.config/ostrana/ostrana.conf" << home + "/.config/QtProject.conf";
    }
    for (const QString& other : elsewhere) {
      EXPECT_FALSE(ScratchFolder::Contents(other).contains(named))
          << "written in " << other.toStdString();
    }
  }
  // Nothing lands in the working folder, where a relative name would.
  EXPECT_EQ(QDir(program.Work()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
  EXPECT_EQ(program.Process().state(), QProcess::Running);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, SettingsProgramTest,
    ::testing::Values(SettingsCase{"RelativeConfigHome", {"XDG_CONFIG_HOME=config"}, true},
                      SettingsCase{"NoHome", {"HOME", "XDG_CONFIG_HOME"}, false},
                      SettingsCase{"RelativeHome", {"HOME=home", "XDG_CONFIG_HOME"}, false}),
    [](const ::testing::TestParamInfo<SettingsCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ostrana::testing
