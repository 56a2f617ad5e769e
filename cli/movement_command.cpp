#include "movement_command.h"

#include <algorithm>
#include <exception>
#include <string>

#include <QStringList>

#include "choices.h"
#include "common/movement_input.h"
#include "messages.h"
#include "movements/library.h"
#include "movements/movement_check.h"
#include "movements/movement_tables.h"
#include "movements/words.h"

namespace ostrana::cli {

namespace {

// The movement of the request's file, or nothing when the file was refused (and told).
std::optional<Movement> ReadRequestFile(const CliRequest& request, int& status) {
  MovementInput input =
      ReadMovementInput(request.MovementInput, Shown(request.MovementInput), NonFiles::Read);
  if (!input.movement) {
    for (const QString& line : input.refusal) {
      WriteLine(stderr, line);
    }
    status = kExitBadInput;
    return std::nullopt;
  }
  return std::move(*input.movement);
}

// The rounds in which some pair is seated, up to the last of them.
int RoundsPlayed(const Movement& movement) {
  int played = 0;
  for (const Section& section : movement.sections) {
    for (int r = 1; r <= section.rounds; ++r) {
      for (int t = 1; t <= section.tables; ++t) {
        if (section.At(r, t).northSouth != 0 || section.At(r, t).eastWest != 0) {
          played = std::max(played, r);
        }
      }
    }
  }
  return played;
}

// The job of the library's movement that the request names, its cards every move's.
RequestMovement LibraryMovement(const CliRequest& request, JobPages pages) {
  RequestMovement made;
  QStringList labels;
  if (request.Source == CliMovement::Howell) {
    made.job = LibraryHowellJob(request.HowellSections, request.Rounds.value_or(0),
                                request.BoardsPerRound, request.HowellNames, pages);
    for (int pairs : request.HowellSections) {
      labels.append(QString::fromLatin1(TablesLabel(pairs / 2, pairs % 2 != 0)));
    }
  } else {
    made.job = LibraryMitchellJob(request.MitchellSections, pages);
    for (const MitchellForm& form : request.MitchellSections) {
      const bool half = form.missing != MissingPair::None;
      labels.append(QString::fromLatin1(TablesLabel(half ? form.tables - 1 : form.tables, half)));
    }
  }
  if (request.LastTableOnly) {
    made.job.tables = {made.job.movement.sections.front().tables};
  }
  made.of = labels.join(QStringLiteral(" and ")) + QStringLiteral(" tables");
  made.what =
      QString::fromStdString(Counted(RoundsPlayed(made.job.Played()), "round")) +
      (request.Source == CliMovement::Howell ? QStringLiteral(" of the movement for ")
                                             : QStringLiteral(" of the Mitchell movement for ")) +
      made.of;
  return made;
}

}  // namespace

std::optional<RequestMovement> MovementOfRequest(const CliRequest& request, int& status) {
  static constexpr JobPages kPagesOf[] = {JobPages::TableCards, JobPages::Guides,
                                          JobPages::MovementFile, JobPages::MovementFile};
  const JobPages pages = kPagesOf[static_cast<int>(request.Job)];
  RequestMovement made;
  try {
    if (request.Library) {
      made = LibraryMovement(request, pages);
      return made;
    }
    switch (request.Source) {
      case CliMovement::Howell:
        made.job =
            HowellJob(request.Pairs, request.Rounds.value_or(0), request.BoardsPerRound, pages);
        made.of = HowellLabel(request.Pairs) + QStringLiteral(" tables");
        made.what = QString::fromStdString(Counted(RoundsPlayed(made.job.Played()), "round")) +
                    QStringLiteral(" of the movement for ") + made.of;
        break;
      case CliMovement::Mitchell:
        made.job = request.Job == CliJob::Cards
                       ? MitchellCardsJob(request.Tables, request.Section, request.LastTableOnly)
                       : MitchellJob(request.Tables, request.Rounds, request.BoardsPerRound,
                                     request.Even, request.Section, pages);
        made.of = QStringLiteral("%1 tables").arg(request.Tables);
        made.what = QString::fromStdString(Counted(RoundsPlayed(made.job.Played()), "round")) +
                    QStringLiteral(" of the Mitchell movement for ") + made.of;
        break;
      case CliMovement::File: {
        std::optional<Movement> read = ReadRequestFile(request, status);
        if (!read) {
          return std::nullopt;
        }
        made.job = MovementJob(std::move(*read), request.Title, pages);
        made.what = QStringLiteral("The movement of ") + Shown(request.MovementInput);
        made.of = Shown(QString::fromLatin1(request.Title));
        break;
      }
    }
  } catch (const std::exception& error) {
    status = Failed(ErrorLine(error));
    return std::nullopt;
  }
  return made;
}

int CheckMovementFile(const CliRequest& request) {
  int status = kExitPrinted;
  const std::optional<RequestMovement> made = MovementOfRequest(request, status);
  if (!made) {
    return status;
  }
  // The findings are Latin-1, as every text of the movements.
  Write(stdout, QString::fromLatin1(FindingsText(CheckMovement(made->job.Played()))));
  return kExitPrinted;
}

}  // namespace ostrana::cli
