// A movement file read as both front ends read it: no more than a movement file may hold, and,
// when it is not a movement, one line for each problem, "FILE:LINE: what is wrong", the file
// named as the front end shows it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "movements/movement.h"
#include "movements/pair_names.h"
#include "movements/movement_file.h"

namespace ostrana {

// What becomes of a path that names a pipe, a device or a socket rather than a file: the command
// line reads it (`<(command)` is a pipe) and may wait for its writer; the window, which must
// never wait on anything outside the program, refuses it.
enum class NonFiles { Read, Refused };

struct MovementInput {
  std::optional<Movement> movement;  // the movement, when the file holds one
  QStringList refusal;               // else why not: a line for each problem, at most 20
  FileEncoding encoding;             // how its text was read
};

// Reads the movement file at `path`, at most one byte more than kMaxMovementFileBytes so that a
// larger file is told as such, and checks it. Its refusal names it `shown`, as in
// "club.csv:7: pair 5 is at two tables in round 3: tables 2 and 4 (also on line 5)", and a file
// that cannot be read is told in the system's words: "club.csv: cannot read it: Permission
// denied".
// The file is read in `encoding`, or in the encoding guessed without it
// (movements/movement_file.h).
MovementInput ReadMovementInput(const QString& path, const QString& shown, NonFiles nonFiles,
                                std::optional<TextEncoding> encoding = std::nullopt);

struct NamesInput {
  std::optional<PairNames> names;  // the names, when the file holds them for `movement`'s pairs
  QStringList refusal;             // else why not, as for a movement file
};

// Reads the names file at `path` within the same bound, against the movement its pairs play:
// "names.csv:4: pair 9 is not in the movement".
NamesInput ReadNamesInput(const QString& path, const QString& shown, NonFiles nonFiles,
                          const Movement& movement);

// A names file's bytes read once, within the same bound, to be read against one movement after
// another (the window's, as the page's movement changes); or why they cannot be read, in one line.
struct NamesBytes {
  std::optional<std::string> bytes;
  QStringList refusal;
};
NamesBytes ReadNamesBytes(const QString& path, const QString& shown, NonFiles nonFiles);

// The names of `bytes` against `movement`, refused as ReadNamesInput refuses them.
NamesInput NamesAgainst(const std::string& bytes, const QString& shown, const Movement& movement);

}  // namespace ostrana
