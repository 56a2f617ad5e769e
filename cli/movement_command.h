// The movement of a command: made from the Howell or the Mitchell settings, or read from a
// movement file and checked; and `ostrana movement FILE --check`, which prints the findings.
#pragma once

#include <QString>
#include <optional>

#include "cli/command_line.h"
#include "movements/movement.h"
#include "movements/movement_file.h"
#include "printing/job.h"

namespace ostrana::cli {

// A request's job, with its movement and title; how the line that says where its movement was
// written names it ("5 rounds of the movement for 2½ tables", "The movement of club.csv"); and
// what the line that says where its pages went calls the set ("6½ tables", "club").
struct RequestMovement {
  Job job;
  QString what;
  QString of;
  // For --changed-from: the cards differ in none, and there is nothing to print.
  bool nothingDiffers = false;
  // For a movement file: how its text was read.
  std::optional<FileEncoding> encoding;
};

// The line that says so, for --changed-from: "No card differs from first.csv: nothing printed".
QString NothingDiffersText(const CliRequest& request);

// The job of a request: its movement made from the Howell or Mitchell settings, or read. A movement
// file that cannot be read, or that is not a movement, is told on standard error, one line for each
// problem ("FILE:LINE: what is wrong", at most 20), and nothing is returned; `status` is then the
// exit status.
std::optional<RequestMovement> MovementOfRequest(const CliRequest& request, int& status);

// Prints the findings of a Check request's movement file on standard output, or why it was
// refused on standard error; returns the exit status.
int CheckMovementFile(const CliRequest& request);

}  // namespace ostrana::cli
