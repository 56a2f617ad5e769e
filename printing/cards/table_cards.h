// The table cards' loop and the guides' loop, each over a job's movement as played.
#pragma once

#include <vector>

#include "printing/job.h"

namespace ostrana {

// The tables of the section whose cards the job prints, ascending.
std::vector<int> TablesPrinted(const Job& job, const Section& section);

// The job's table cards, one page each, section by section (card_job.cpp).
PrintedJob PrintTableCards(Printer& printer, const Job& job);

}  // namespace ostrana
