// The main of every test program that needs Qt: the tests run inside one application for the
// whole program (the program's own, with its error handling, for the window's tests, whose
// windows take their printers from this process rather than the program's printers part). Listing
// the tests needs no application and no display.
#include <gtest/gtest.h>

#include <utility>

#ifdef OSTRANA_TEST_PROGRAM_APPLICATION
#include "printing/window_printers.h"
#include "window/application.h"
#include "window/main_window.h"
using TestApplication = ostrana::Application;
#else
#include <QApplication>
using TestApplication = QApplication;
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) {
    return RUN_ALL_TESTS();
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  TestApplication app(argc, argv);
#ifdef OSTRANA_TEST_PROGRAM_APPLICATION
  ostrana::SetPrintersSource([](ostrana::PrintersHost host, QString&) {
    return ostrana::MakeWindowPrinters(std::move(host));
  });
#endif
  return RUN_ALL_TESTS();
}
