// The director's kit on the command line: --guides prints the master sheet and the pair guide
// cards instead of the table cards, --movement writes the movement file and prints nothing.
#pragma once

#include <QString>
#include <optional>

#include "cli/command_line.h"
#include "printing/job.h"

namespace ostrana::cli {

// The kit's options as given, with those they cannot go with.
struct KitOptions {
  bool guides = false;
  bool movement = false;
  QString movementPath;  // the value of --movement
  bool pdf = false;
  bool printer = false;
  bool paper = false;
  bool single = false;
};

// Sets the request's job from the kit's options; what is wrong with them, if anything.
std::optional<QString> ReadKitOptions(const KitOptions& given, CliRequest& request);

// Writes the movement file of a MovementFile request, whole or not at all, or the movement to
// standard output; says what it wrote, or why it did not, and returns the exit status.
int WriteMovementFile(const CliRequest& request);

}  // namespace ostrana::cli
