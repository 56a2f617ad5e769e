// The director's guides for a game, printed in one job: for each section the master sheet of its
// movement (where the pairs and the boards go, and its proof), then a guide card for every pair
// with its route.
#pragma once

#include <string>

#include "movements/movement.h"
#include "movements/pair_names.h"
#include "printing/canvas.h"
#include "printing/job.h"

namespace ostrana {

// No text of the guide cards is smaller than this, in points, on A4 or US Letter paper: the
// cards are read at arm's length.
inline constexpr int kGuideSmallestPoints = 11;

// No text of a master sheet is smaller than this, in points, on any paper: a sheet too big for
// one upright page at it is turned a quarter on the page, or runs over more pages.
inline constexpr int kSheetSmallestPoints = 8;

// Prints the guides of a movement headed `title` (UTF-8): for each section in turn, its master
// sheet (one upright page; else one page turned a quarter; else as many pages as it needs, each
// naming its rounds and tables), then its guide cards, several to a page, upright. Gives the pages
// printed and the guide cards on them. A section is named after the title when the movement has
// more than one or it is not A ("Club Pairs, Section B").
// Throws std::invalid_argument for a movement without sections before the job begins, and
// PrinterError when the printer fails; a job that fails after it has begun is aborted, so no part
// of it is sent.
// How the guides are printed: the players' names on the cards (and then the starting places sheet
// after them), and large type.
struct GuideStyle {
  PairNames names;
  bool largePrint = false;
  // The starting places sheet of the whole game after the guides, where there are names.
  bool startingPlaces = true;
};

// Large print is at least this many per cent of the type of the normal print, whatever the
// card's route.
inline constexpr int kLargePrintPercent = 130;

PrintedJob PrintGuideJob(Printer& printer, const Movement& movement, const std::string& title,
                         const GuideStyle& style = {});

// The same for some cards alone: of each section with a chosen card, its master sheet when
// `masterSheet`, then the guide cards of its chosen pairs; `chosen` has an entry for each section.
PrintedJob PrintGuideJob(Printer& printer, const Movement& movement, const std::string& title,
                         const std::vector<ChosenCards>& chosen, bool masterSheet,
                         const GuideStyle& style = {});

}  // namespace ostrana
