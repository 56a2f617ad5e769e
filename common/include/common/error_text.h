// An error as the user reads it, in the window's error box or on the command line.
#pragma once

#include <QString>
#include <exception>

namespace ostrana {

// An exception's text as the user reads it: UTF-8 when it is that, else Latin-1.
QString ExceptionMessage(const std::exception& error);

// The system's words for an errno value: "No space left on device".
QString SystemWords(int error);

// The text shown for an error's message: a full stop added when it lacks one.
QString ErrorBoxText(const QString& message);

}  // namespace ostrana
