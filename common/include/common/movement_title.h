// The title that heads the table cards and guides of a movement read from a file, in the window
// and on the command line alike: the file's name without its folder or extension, unless the user
// gives one. UTF-8, as the cards print it.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace ostrana {

// A title is at most this many characters: the cards set a longer one on several lines.
inline constexpr int kMaxTitleLength = 60;

// The title of the movement file at `path` unless the user gives another: its name without its
// folder and its last extension ("club night" for "/home/me/club night.csv"), each character that
// no text may hold (a control, a byte that is not UTF-8) as "?", cut to kMaxTitleLength
// characters as a reader counts them.
std::string MovementFileTitle(const QString& path);

// A title the user gave, as the cards print it; none when it is empty, too long or holds a
// character the cards cannot print, and then `problem` says which, such as "has 61 characters:
// at most 60", with the character as `shown` gives it.
std::optional<std::string> TitleAsGiven(const QString& given, QString& problem,
                                        const std::function<QString(const QString&)>& shown);

}  // namespace ostrana
