// What the command line says: values from the command line shown safely on one line, and the
// lines it writes. Every refusal is one line on standard error that starts with "ostrana: ".
#pragma once

#include <QString>
#include <cstdio>
#include <exception>

namespace ostrana {
struct FontSubstitution;
}

#include "common/shown_text.h"
#include "common/whole_file.h"

namespace ostrana::cli {

// "ostrana: " and the text.
QString Prefixed(const QString& text);

// Values from the command line shown safely on one line, as the window shows them too.
using ostrana::OneLine;
using ostrana::Shown;

// The text as UTF-8, flushed at once.
void Write(std::FILE* stream, const QString& text);
void WriteLine(std::FILE* stream, const QString& line);

// Writes the refusal on standard error and returns the exit status for bad input, or for a
// printer or PDF that failed.
int BadInput(const QString& text);
int Failed(const QString& text);

// Writes that standard output is closed, for a command whose output goes there, and returns the
// exit status of a failure.
int OutputClosed();

// What a file written holds, as the refusals to write it name it: "PDF" or "movement file" in
// "give the PDF a file name", "the PDF" or "the movement" in "cannot write the PDF to standard
// output", in the user's language.
QString PdfKind();
QString PdfContent();
QString MovementFileKind();
QString MovementContent();

// Writes why a file was not written and returns the exit status: bad input for a target refused
// before anything was written, a failure for a write that failed. "cannot write cards.pdf: the
// folder /a does not exist", "cannot write the movement to standard output: No space left on
// device": `given` is the target as the user gave it, `kind` names the file ("PDF") and
// `content` what standard output would have carried ("the movement").
int NotWritten(const WholeFile& file, const QString& given, const WholeFile::Failure& failure,
               const QString& kind, const QString& content);

// The window's message for an error, on one line.
QString ErrorLine(const std::exception& error);

// The print server's printers on standard output, the default marked "(default)"; "there are no
// printers" on standard error when it has none.
int ListPrinters();

// The movement library on standard output, an entry a line: its name, tables, pairs, rounds,
// boards a round and winners, then its description.
int ListMovements();

// A face that stands in for one the cards ask for: one warning line on standard error.
void WarnOfSubstitution(const FontSubstitution& substitution);

}  // namespace ostrana::cli
