// A value the user gave (a path, a cell of a file) as a message shows it: on one line, nothing in
// it that would break the line, move the cursor or turn the text around on a terminal, in the
// command line's lines and the window's alike.
#pragma once

#include <QString>

namespace ostrana {

// A character that a message must not carry as it is: it would break the line, move the cursor
// or turn the text around on a terminal.
bool MustEscape(char32_t c);

// A value as a message shows it: on one line, cut after 200 characters (an ellipsis after it),
// and quoted the way a shell takes it as one word: as it is when it holds only letters, digits
// and `%+,-./:=@_^`; else in single quotes, a quote as '\'' ('Bridgeclub '\''s-Hertogenbosch');
// and where it holds a character that MustEscape names, or a byte of a file name that is not
// UTF-8 (U+DC80 + byte, as common/file_name.h keeps it), as $'...' with that character as
// \xNN or \uNNNN and a quote or backslash after a backslash ($'\xE9t\xE9.csv').
QString Shown(const QString& value);

// A text from outside the program (a printer's name, a print server's words) as a message
// carries it: every character that MustEscape names, and the backslash, escaped as Shown escapes
// them, cut after 200 characters, and never quoted, for a text that is a sentence of its own.
QString Escaped(const QString& text);

// The text with every character that MustEscape names replaced by a blank.
QString OneLine(const QString& text);

// A counted text of the Qt side in the user's language: Qt's form of `plural` for `n` under
// `context` (%n filled in), or, where no translation has it, the English: `one` for 1. The plural
// is written QT_TRANSLATE_N_NOOP(context, "%n cards") at the call, where lupdate reads it.
QString CountedText(const char* context, const char* plural, const char* one, int n);

}  // namespace ostrana
