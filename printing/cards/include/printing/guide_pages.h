// The director's guides for a Howell game, printed in one job: the master sheet of the whole
// movement with its proof, then a guide card for every pair with its route.
#pragma once

#include "printing/canvas.h"
#include "printing/card_job.h"

namespace ostrana {

// No text of the guides is smaller than this, in points, on A4 or US Letter paper: the cards
// are read at arm's length.
inline constexpr int kGuideSmallestPoints = 11;

// Prints the guides for the Howell settings of `values` (its Howell index, rounds to play and
// boards per round, read once, so that the sheet and the cards show one movement): the master
// sheet on the first page, then the guide cards, several to a page, upright. Throws
// std::out_of_range for settings outside their ranges before the job begins, and PrinterError
// when the printer fails; a job that fails after it has begun is aborted, so no part of it is
// sent.
void PrintGuideJob(Printer& printer, const RequestSource& values);

}  // namespace ostrana
