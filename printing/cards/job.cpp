#include "printing/job.h"

#include <stdexcept>
#include <utility>

#include "movements/howell_movement.h"
#include "movements/howell_schedules.h"
#include "movements/movement_tables.h"
#include "printing/guide_pages.h"
#include "table_cards.h"

namespace ostrana {

Movement Job::Played() const {
  return rounds ? FirstRounds(movement, *rounds) : movement;
}

Job HowellJob(int pairs, int rounds, int boardsPerRound, JobPages pages) {
  HowellConfigOf(pairs);
  CheckRange("Rounds to play", rounds, 0, kMaxHowellRounds);
  Job job;
  // The whole schedule, from which the cards tell each pair's move, whatever is played of it.
  job.movement = MakeHowellMovement(pairs, ScheduleLength(pairs), boardsPerRound);
  job.rounds = rounds;
  job.title = HowellSetTitle(pairs);
  job.pages = pages;
  job.style = CardStyle::HowellSchedule;
  return job;
}

Job MitchellCardsJob(int tables, const std::string& letters, bool lastTableOnly) {
  CheckRange("Mitchell tables", tables, kMinMitchellTables, kMaxMitchellTables);
  if (letters.size() > static_cast<std::size_t>(kMaxSectionLength)) {
    throw std::out_of_range("Section text \"" + letters + "\" is longer than " +
                            std::to_string(kMaxSectionLength) + " characters");
  }
  Job job;
  if (tables >= kMinMitchellMovementTables) {
    job.movement = MakeMitchellMovement(tables, MitchellRounds(tables, EvenTables::Skip),
                                        kDefaultMitchellBoardsPerRound, EvenTables::Skip);
  } else {
    job.movement.sections.push_back(Section::Empty("A", tables, 0));
  }
  // The cards print the letters as given, none included.
  job.movement.sections.front().name = letters;
  job.title = MitchellSetTitle(tables);
  job.style = CardStyle::SectionLetters;
  if (lastTableOnly) {
    job.tables = {tables};
  }
  return job;
}

std::string MitchellTablesRefusal(int tables) {
  return "there is no Mitchell movement for " + std::to_string(tables) + " tables: use " +
         std::to_string(kMinMitchellMovementTables) + " to " +
         std::to_string(kMaxMitchellMovementTables) + " tables";
}

Job MitchellJob(int tables, std::optional<int> rounds, int boardsPerRound, EvenTables even,
                const std::string& letters, JobPages pages) {
  if (tables >= kMinMitchellTables && tables < kMinMitchellMovementTables) {
    throw std::out_of_range(MitchellTablesRefusal(tables));
  }
  const int most = MitchellRounds(tables, even);
  if (rounds) {
    CheckRange("Rounds", *rounds, 1, most);
  }
  Job job;
  job.movement = MakeMitchellMovement(tables, most, boardsPerRound, even, letters);
  job.rounds = rounds;
  job.title = MitchellSetTitle(tables);
  job.pages = pages;
  return job;
}

Job MovementJob(Movement movement, std::string title, JobPages pages) {
  Job job;
  job.movement = std::move(movement);
  job.title = std::move(title);
  job.pages = pages;
  return job;
}

int TableCardCount(const Job& job) {
  int cards = 0;
  const Movement played = job.Played();
  for (std::size_t s = 0; s < played.sections.size(); ++s) {
    cards += static_cast<int>(TablesPrinted(job, s, played.sections[s]).size());
  }
  return cards;
}

int GuideCardCount(const Job& job) {
  int cards = 0;
  if (job.pages == JobPages::Chosen) {
    for (const ChosenCards& chosen : job.chosen) {
      cards += static_cast<int>(chosen.pairs.size());
    }
    return cards;
  }
  for (const Section& section : job.Played().sections) {
    cards += static_cast<int>(PairsOf(section).size());
  }
  return cards;
}

PrintedJob PrintJob(Printer& printer, const Job& job) {
  switch (job.pages) {
    case JobPages::TableCards:
      return PrintTableCards(printer, job);
    case JobPages::Guides:
      return PrintGuideJob(printer, job.Played(), job.title);
    case JobPages::Chosen:
      return PrintChosenJob(printer, job);
    case JobPages::MovementFile:
      break;
  }
  throw std::invalid_argument("A movement file's job prints nothing");
}

}  // namespace ostrana
