// Descriptors 0 to 2 held from the program's start. One that the program was started with closed
// gets /dev/null, so that no file the program opens later takes its number: a PDF being written
// must not receive what is meant for standard error, nor standard output's bytes reach a
// descriptor of Qt's. The program remembers which were closed, so that a command whose output is
// standard output can say that it is closed rather than write into nothing.
#pragma once

namespace ostrana {

// Opens /dev/null on each of 0, 1 and 2 that is closed. For main(), before anything else.
void HoldStandardDescriptors();

// Whether standard output was closed when the program started (HoldStandardDescriptors found it
// so).
bool StandardOutputClosed();

}  // namespace ostrana
