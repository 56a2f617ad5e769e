// What a print call throws, for the tests of the printer's refusals.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>

#include "printing/canvas.h"

namespace ostrana::testing {

// Runs `print` and returns the PrinterError's text; fails the test when something else or
// nothing is thrown.
inline std::string PrinterErrorOf(const std::function<void()>& print) {
  try {
    print();
  } catch (const PrinterError& error) {
    return error.what();
  } catch (const std::exception& error) {
    ADD_FAILURE() << "expected a PrinterError, got: " << error.what();
    return {};
  }
  ADD_FAILURE() << "expected a PrinterError, but the job was sent";
  return {};
}

}  // namespace ostrana::testing
