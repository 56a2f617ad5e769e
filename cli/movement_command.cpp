#include "movement_command.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <string>
#include <tuple>

#include <QStringList>

#include "choices.h"
#include "common/movement_input.h"
#include "messages.h"
#include "movements/library.h"
#include "movements/movement_changes.h"
#include "movements/movement_check.h"
#include "movements/movement_tables.h"
#include "movements/words.h"

namespace ostrana::cli {

namespace {

// The movement of the request's file, or nothing when the file was refused (and told).
std::optional<Movement> ReadRequestFile(const CliRequest& request, int& status,
                                        FileEncoding& encoding) {
  MovementInput input = ReadMovementInput(request.MovementInput, Shown(request.MovementInput),
                                          NonFiles::Read, request.Encoding);
  encoding = input.encoding;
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

// "7 rounds of the movement for 4½ tables": what the movement file written holds, the tables as
// labels ("4½", "7 and 8").
QString RoundsOf(const RequestMovement& made, bool howell, const QString& tables) {
  const int rounds = RoundsPlayed(made.job.Played());
  //: What a movement file written holds: %n its rounds, %1 the tables ("4½", "7 and 8")
  return howell
             ? CountedText(
                   "CommandLine",
                   QT_TRANSLATE_N_NOOP("CommandLine", "%n rounds of the movement for %1 tables"),
                   "%n round of the movement for %1 tables", rounds)
                   .arg(tables)
             : CountedText("CommandLine",
                           QT_TRANSLATE_N_NOOP("CommandLine",
                                               "%n rounds of the Mitchell movement for %1 tables"),
                           "%n round of the Mitchell movement for %1 tables", rounds)
                   .arg(tables);
}

// The job of the library's movement that the request names, its cards every move's.
RequestMovement LibraryMovement(const CliRequest& request, JobPages pages) {
  RequestMovement made;
  QStringList labels;
  if (request.Source == CliMovement::Howell) {
    made.job = LibraryHowellJob(request.HowellSections, request.Rounds.value_or(0),
                                request.BoardsPerRound, request.HowellNames, pages);
    for (int pairs : request.HowellSections) {
      labels.append(QString::fromUtf8(TablesLabel(pairs / 2, pairs % 2 != 0)));
    }
  } else {
    made.job = LibraryMitchellJob(request.MitchellSections, pages);
    for (const MitchellForm& form : request.MitchellSections) {
      const bool half = form.missing != MissingPair::None;
      labels.append(QString::fromUtf8(TablesLabel(half ? form.tables - 1 : form.tables, half)));
    }
  }
  if (request.LastTableOnly) {
    made.job.tables = {made.job.movement.sections.front().tables};
  }
  made.of = labels.join(QStringLiteral(" and ")) + QStringLiteral(" tables");
  made.what =
      RoundsOf(made, request.Source == CliMovement::Howell, labels.join(QStringLiteral(" and ")));
  return made;
}

// The request's changes made to its job's movement, its cards chosen, or those that differ from
// the movement first printed found; false when one is refused (and told), `status` then the exit
// status.
bool MakeEvening(const CliRequest& request, RequestMovement& made, int& status) {
  const auto refuse = [&status](const QString& text) {
    status = BadInput(text);
    return false;
  };
  std::vector<PairChange> changes;
  QStringList options;  // the option of each change
  for (const auto& [given, kind, option] :
       {std::tuple{&request.Absent, PairChange::Kind::Absent, "--absent"},
        std::tuple{&request.Present, PairChange::Kind::Present, "--present"}}) {
    for (const QString& value : *given) {
      changes.push_back(ReadPairChange(value.toStdString(), kind));
      options.append(QLatin1String(option));
    }
  }
  Job& job = made.job;
  if (!changes.empty()) {
    const Movement played = job.Played();
    try {
      job.movement = ChangedMovement(played, changes);
    } catch (const ChangeRefused& refused) {
      // The first change that cannot be made, made in their order, names its option.
      qsizetype refusedAt = static_cast<qsizetype>(changes.size()) - 1;
      for (std::size_t n = 1; n < changes.size(); ++n) {
        try {
          ChangedMovement(played, {changes.begin(), changes.begin() + static_cast<long>(n)});
        } catch (const ChangeRefused&) {
          refusedAt = static_cast<qsizetype>(n) - 1;
          break;
        }
      }
      return refuse(options[refusedAt] + QLatin1Char(' ') + QString::fromUtf8(refused.what()));
    }
    job.rounds = std::nullopt;
    // A Howell card tells the whole schedule's moves; the changed movement's cards give each.
    if (job.style == CardStyle::HowellSchedule) {
      job.style = CardStyle::Moves;
    }
  }
  if (request.TablesChosen || request.PairsChosen) {
    const Movement played = job.Played();
    std::vector<ChosenCards> chosen(played.sections.size());
    for (const auto& [given, option, ofTables] :
         {std::tuple{&request.TablesChosen, "--tables", true},
          std::tuple{&request.PairsChosen, "--pairs", false}}) {
      if (!*given) {
        continue;
      }
      const std::string list = (*given)->toStdString();
      try {
        const std::vector<ChosenCards> some =
            ofTables ? ChooseCards(played, list, "") : ChooseCards(played, "", list);
        for (std::size_t s = 0; s < some.size(); ++s) {
          if (ofTables) {
            chosen[s].tables = some[s].tables;
          } else {
            chosen[s].pairs = some[s].pairs;
          }
        }
      } catch (const ChangeRefused& refused) {
        return refuse(QLatin1String(option) + QLatin1Char(' ') + Shown(**given) +
                      QStringLiteral(": ") + QString::fromUtf8(refused.what()));
      }
    }
    job = ChosenCardsJob(std::move(job), std::move(chosen));
  }
  if (!request.ChangedFrom.isEmpty()) {
    MovementInput input = ReadMovementInput(request.ChangedFrom, Shown(request.ChangedFrom),
                                            NonFiles::Read, request.Encoding);
    if (!input.movement) {
      for (const QString& line : input.refusal) {
        WriteLine(stderr, line);
      }
      status = kExitBadInput;
      return false;
    }
    std::optional<Job> changed = ChangedCardsJob(job, *input.movement);
    made.nothingDiffers = !changed;
    if (changed) {
      job = std::move(*changed);
    }
  }
  return true;
}

}  // namespace

QString NothingDiffersText(const CliRequest& request) {
  //: %1 is the movement file as first printed
  return QCoreApplication::translate("CommandLine", "No card differs from %1: nothing printed")
      .arg(Shown(QFileInfo(request.ChangedFrom).fileName()));
}

std::optional<RequestMovement> MovementOfRequest(const CliRequest& request, int& status) {
  static constexpr JobPages kPagesOf[] = {JobPages::TableCards, JobPages::Guides,
                                          JobPages::MovementFile, JobPages::MovementFile};
  const JobPages pages = kPagesOf[static_cast<int>(request.Job)];
  RequestMovement made;
  try {
    if (request.Library) {
      made = LibraryMovement(request, pages);
    } else {
      switch (request.Source) {
        case CliMovement::Howell:
          made.job =
              HowellJob(request.Pairs, request.Rounds.value_or(0), request.BoardsPerRound, pages);
          made.of = HowellLabel(request.Pairs) + QStringLiteral(" tables");
          made.what = RoundsOf(made, true, HowellLabel(request.Pairs));
          break;
        case CliMovement::Mitchell:
          made.job = request.Job == CliJob::Cards
                         ? MitchellCardsJob(request.Tables, request.Section, request.LastTableOnly)
                         : MitchellJob(request.Tables, request.Rounds, request.BoardsPerRound,
                                       request.Even, request.Section, pages);
          made.of = QStringLiteral("%1 tables").arg(request.Tables);
          made.what = RoundsOf(made, false, QString::number(request.Tables));
          break;
        case CliMovement::File: {
          FileEncoding encoding;
          std::optional<Movement> read = ReadRequestFile(request, status, encoding);
          made.encoding = encoding;
          if (!read) {
            return std::nullopt;
          }
          made.job = MovementJob(std::move(*read), request.Title, pages);
          //: What a movement file written holds: %1 the file it was read from
          made.what = QCoreApplication::translate("CommandLine", "The movement of %1")
                          .arg(Shown(request.MovementInput));
          made.of = Shown(QString::fromUtf8(request.Title));
          break;
        }
      }
    }
  } catch (const std::exception& error) {
    status = Failed(ErrorLine(error));
    return std::nullopt;
  }
  if (!MakeEvening(request, made, status)) {
    return std::nullopt;
  }
  made.job.largePrint = request.LargePrint;
  if (!request.NamesInput.isEmpty()) {
    NamesInput input = ReadNamesInput(request.NamesInput, Shown(request.NamesInput), NonFiles::Read,
                                      made.job.Played());
    if (!input.names) {
      for (const QString& line : input.refusal) {
        WriteLine(stderr, line);
      }
      status = kExitBadInput;
      return std::nullopt;
    }
    made.job.names = std::move(*input.names);
  }
  return made;
}

int CheckMovementFile(const CliRequest& request) {
  int status = kExitPrinted;
  const std::optional<RequestMovement> made = MovementOfRequest(request, status);
  if (!made) {
    return status;
  }
  // How the file was read, then its findings, UTF-8 as every text of the movements.
  if (const std::optional<std::string> line =
          made->encoding ? EncodingLine(*made->encoding) : std::nullopt) {
    WriteLine(stdout, QString::fromStdString(*line));
  }
  Write(stdout, QString::fromUtf8(FindingsText(CheckMovement(made->job.Played()))));
  return kExitPrinted;
}

}  // namespace ostrana::cli
