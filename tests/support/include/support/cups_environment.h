// One private CUPS scheduler for a whole test program. Including this header registers it: its
// socket is chosen and CUPS_SERVER set while static objects are made, before any print code asks
// libcups, and it stops when the tests end.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/cups_server.h"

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

}  // namespace ostrana::testing
