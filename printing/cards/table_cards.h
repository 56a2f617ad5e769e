// The table cards' loop and the guides' loop, each over a job's movement as played.
#pragma once

#include <vector>

#include "printing/job.h"

namespace ostrana {

// The tables of the section whose cards the job prints, ascending.
// The section is the job's played section `index`.
std::vector<int> TablesPrinted(const Job& job, std::size_t index, const Section& section);

// The job's table cards, one page each, section by section (card_job.cpp).
PrintedJob PrintTableCards(Printer& printer, const Job& job);

// The job's chosen cards in one document (chosen_job.cpp).
PrintedJob PrintChosenJob(Printer& printer, const Job& job);

}  // namespace ostrana
