// Whether the installed fonts can draw a text, told before any page of a job is drawn: a
// character that no font has would print as an empty box.
#pragma once

#include <QString>
#include <optional>

#include "printing/job.h"

namespace ostrana {

// The first character of `text` that no installed font (the families fontconfig gives) has,
// or none. Needs a QGuiApplication; may be called from any thread.
std::optional<char32_t> CharacterNoFontHas(const QString& text);

// Why `text` cannot be printed, naming the character: "no installed font can print U+0E01";
// none when every character can.
std::optional<QString> NoFontPrints(const QString& text);

// The same for the texts a job brings to its pages from its user: its title, the names of its
// sections and the players' names.
std::optional<QString> NoFontPrintsJob(const Job& job);

}  // namespace ostrana
