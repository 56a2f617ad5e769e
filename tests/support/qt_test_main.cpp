// The main of every test program that needs Qt: the tests run inside one application for the
// whole program (the program's own, with its error handling, for the window's tests). Listing
// the tests needs no application and no display.
#include <gtest/gtest.h>

#ifdef OSTRANA_TEST_PROGRAM_APPLICATION
#include "window/application.h"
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
  return RUN_ALL_TESTS();
}
