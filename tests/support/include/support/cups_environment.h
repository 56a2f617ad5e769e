// One private CUPS scheduler for a whole test program. Including this header registers it: its
// socket is chosen and CUPS_SERVER set while static objects are made, before any print code asks
// libcups, and it stops when the tests end. The tests on it share one fixture.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "support/cups_server.h"
#include "support/fake_print_server.h"

namespace ostrana::testing {

class CupsEnvironment : public ::testing::Environment {
 public:
  CupsEnvironment() {
    if (CupsServer::Installed()) {
      server_ = std::make_unique<CupsServer>();
      server_->PointClientsHere();
    }
  }
  void TearDown() override { server_.reset(); }  // stops cupsd and removes its folder

  // The scheduler, or null where CUPS is not installed.
  static CupsServer* Server();

 private:
  std::unique_ptr<CupsServer> server_;
};

inline CupsEnvironment* const kCupsEnvironment =
    static_cast<CupsEnvironment*>(::testing::AddGlobalTestEnvironment(new CupsEnvironment));

inline CupsServer* CupsEnvironment::Server() {
  return kCupsEnvironment->server_.get();
}

// A test on the test program's scheduler, started afresh for it, without the queues and jobs of
// an earlier test; it fails where cupsd is not installed. The printer's temporary files (TMPDIR)
// go to a folder of the test's own, which must be empty again when the test ends, and the end of
// the scheduler's log is shown when the test fails.
class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CupsServer::Installed()) << "cupsd is not installed";
    scheduler_ = CupsEnvironment::Server();
    ASSERT_NE(scheduler_, nullptr);
    scheduler_->Reset();
    scheduler_->Start();
    ASSERT_TRUE(tempDir_.isValid());
    tmpdir_.emplace("TMPDIR", QFile::encodeName(tempDir_.path()));
    ASSERT_EQ(QDir(QDir::tempPath()), QDir(tempDir_.path()));
  }

  void TearDown() override {
    tmpdir_.reset();
    EXPECT_EQ(TempEntries(), QStringList()) << "left in the temporary folder";
    if (HasFailure() && scheduler_ != nullptr) {
      std::string log = scheduler_->Log().toStdString();
      constexpr std::size_t kTail = 6000;
      if (log.size() > kTail) {
        log = "..." + log.substr(log.size() - kTail);
      }
      std::printf("scheduler log:\n%s\n", log.c_str());
    }
  }

  // What is in the temporary folder now.
  QStringList TempEntries() const {
    return QDir(tempDir_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  CupsServer* scheduler_ = nullptr;
  QTemporaryDir tempDir_;

 private:
  std::optional<ScopedEnvironmentVariable> tmpdir_;
};

}  // namespace ostrana::testing
