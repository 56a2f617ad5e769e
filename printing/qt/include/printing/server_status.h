// How one call to the print server ended, as plain values: what the client met, and what the
// server said of it. FailureText's home words it for the user (ServerFailureText).
#pragma once

#include <QString>

namespace ostrana {

enum class ServerOutcome {
  Ok,
  NotFound,         // the server has no such queue
  Refused,          // the server said no: in its own words, or by an IPP or HTTP status alone
  NotRunning,       // nothing takes the connection: refused, no socket, no such host
  NoAnswer,         // the budget passed without an answer
  Closed,           // the server closed the connection before it had answered
  NotAPrintServer,  // what answered is not a print server's reply
  BadPort,          // the server's address names a port that is no port number
  Unconfirmed,      // a job was sent whole, and the server then did not say it took it
};

struct ServerStatus {
  ServerOutcome outcome = ServerOutcome::Ok;
  // For Refused, the server's own words (its status message), as it sent them; for BadPort, the
  // port as the address gives it; for Unconfirmed, the printer the job went to.
  QString said;
  int ippStatus = 0;   // for Refused: the IPP status, 0 where the refusal was not IPP's
  int httpStatus = 0;  // for Refused: the HTTP status of a refusal of the whole request, else 0

  bool Ok() const { return outcome == ServerOutcome::Ok; }
};

}  // namespace ostrana
