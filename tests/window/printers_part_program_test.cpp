// The real program on a real display (Xvfb, a private session bus) with its printers part missing
// or of another version: the window opens all the same, its status line says what is wrong, a
// press that needs the printers says it in the error box, and the program goes on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>
#include <ostream>
#include <string>

#include "ostrana/program.h"
#include "real_program.h"

namespace ostrana::testing {
namespace {

struct PartCase {
  const char* name;
  const char* module;  // the variable naming what stands as the printers part; none: nothing
  QString problem;     // after the part's path
};

void PrintTo(const PartCase& c, std::ostream* os) {
  *os << c.name;
}

class PrintersPartProgramTest : public RealProgramTest,
                                public ::testing::WithParamInterface<PartCase> {};

TEST_P(PrintersPartProgramTest, TheWindowOpensAndSaysThePrintersCannotBeReached) {
  const PartCase& c = GetParam();
  // The program and its desktop part in a folder of their own, and what the case puts where the
  // printers part belongs.
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  ASSERT_TRUE(QDir(root.path()).mkpath("bin"));
  const QString program = root.filePath("bin/ostrana");
  ASSERT_TRUE(QFile::copy(qEnvironmentVariable("OSTRANA_BIN"), program));
  const QString built = QFileInfo(qEnvironmentVariable("OSTRANA_BIN")).absolutePath();
  const QString desktop = QDir::cleanPath(root.filePath("bin") + '/' + kDesktopPartPath);
  const QString printers = QDir::cleanPath(root.filePath("bin") + '/' + kPrintersPartPath);
  ASSERT_TRUE(QDir().mkpath(QFileInfo(desktop).path()));
  ASSERT_TRUE(QFile::copy(QDir::cleanPath(built + '/' + kDesktopPartPath), desktop));
  if (c.module != nullptr) {
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable(c.module), printers));
  }

  RealProgram running(screen_, bus_, ClientsAt::Refusing(), kAccessible, program);
  const QString window = running.Window();
  ASSERT_FALSE(window.isEmpty()) << "the window did not appear; " << running.Account();
  const QString said =
      "The printers cannot be reached: " + printers + c.problem + "; reinstall ostrana";
  const std::optional<QString> status =
      ThroughAtSpi(screen_, bus_, "match", "Status", "^" + QRegularExpression::escape(said));
  ASSERT_TRUE(status) << "python3-pyatspi is not installed: the status line cannot be read";
  EXPECT_EQ(*status, said) << running.Account();

  // Print Set, pressed as a screen reader presses it: the error box says the same.
  const std::optional<QString> pressed = ThroughAtSpi(screen_, bus_, "press", "Print Set");
  ASSERT_TRUE(pressed);
  ASSERT_EQ(*pressed, "") << running.Account();
  EXPECT_FALSE(screen_.WaitForWindow(kApplicationTitle, running.Process(), 30s).isEmpty())
      << "no error box; " << running.Account();
  EXPECT_EQ(running.Process().state(), QProcess::Running) << running.Account();
}

INSTANTIATE_TEST_SUITE_P(
    Parts, PrintersPartProgramTest,
    ::testing::Values(PartCase{"Missing", nullptr,
                               ": cannot open shared object file: No such file or directory"},
                      PartCase{"AnotherVersion", "OSTRANA_PART_OF_ANOTHER_VERSION",
                               QStringLiteral(" belongs to Ostrana 0.9, not to this Ostrana %1")
                                   .arg(kProgramVersion)}),
    [](const ::testing::TestParamInfo<PartCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ostrana::testing
