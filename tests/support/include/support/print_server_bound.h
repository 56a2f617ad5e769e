// Another bound on the print server for a test, so that a test of a server that hangs does not
// wait out the real ten seconds: the program's variable for it, set while the object lives. It
// holds for every print-server client this process makes meanwhile (each user action reads it
// as it starts) and for every program started meanwhile with this process's environment.
#pragma once

#include <QByteArray>
#include <chrono>

#include "support/fake_print_server.h"

namespace ostrana::testing {

class PrintServerBoundForTest {
 public:
  explicit PrintServerBoundForTest(std::chrono::milliseconds bound)
      : variable_("OSTRANA_PRINT_SERVER_BOUND_MS",
                  QByteArray::number(static_cast<qlonglong>(bound.count()))) {}

 private:
  ScopedEnvironmentVariable variable_;
};

}  // namespace ostrana::testing
