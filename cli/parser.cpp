// The parser: the arguments become a print request, an action, or one line that says what is
// wrong. It looks at no printer and no file.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <algorithm>
#include <tuple>

#include "choices.h"
#include "cli/command_line.h"
#include "common/movement_title.h"
#include "common/section_text.h"
#include "common/whole_number.h"
#include "director_kit.h"
#include "messages.h"
#include "movements/mitchell_movement.h"
#include "movements/movement_changes.h"
#include "movements/movement_tables.h"
#include "printing/job.h"
#include "printing/papers.h"

namespace ostrana {
namespace {

using cli::Shown;

CliParse Refuse(const QString& text) {
  CliParse parse;
  parse.action = CliAction::Error;
  parse.error = cli::Prefixed(text);
  parse.status = kExitBadInput;
  return parse;
}

CliParse Act(CliAction action) {
  CliParse parse;
  parse.action = action;
  parse.status = kExitPrinted;
  return parse;
}

// Every option the command line knows, in the order --help lists them.
struct Options {
  QCommandLineOption rounds{QStringLiteral("rounds"), {}, QStringLiteral("N")};
  QCommandLineOption boards{QStringLiteral("boards"), {}, QStringLiteral("N")};
  QCommandLineOption guides{QStringLiteral("guides")};
  QCommandLineOption movement{QStringLiteral("movement"), {}, QStringLiteral("FILE")};
  QCommandLineOption check{QStringLiteral("check")};
  QCommandLineOption even{QStringLiteral("even"), {}, QStringLiteral("FORM")};
  QCommandLineOption section{QStringLiteral("section"), {}, QStringLiteral("TEXT")};
  QCommandLineOption single{QStringLiteral("single")};
  QCommandLineOption pdf{QStringLiteral("pdf"), {}, QStringLiteral("FILE")};
  QCommandLineOption printer{QStringLiteral("printer"), {}, QStringLiteral("NAME")};
  QCommandLineOption paper{QStringLiteral("paper"), {}, QStringLiteral("SIZE")};
  QCommandLineOption title{QStringLiteral("title"), {}, QStringLiteral("TEXT")};
  QCommandLineOption absent{QStringLiteral("absent"), {}, QStringLiteral("PAIR@ROUNDS")};
  QCommandLineOption present{QStringLiteral("present"), {}, QStringLiteral("PAIR@ROUNDS")};
  QCommandLineOption tables{QStringLiteral("tables"), {}, QStringLiteral("LIST")};
  QCommandLineOption pairs{QStringLiteral("pairs"), {}, QStringLiteral("LIST")};
  QCommandLineOption changedFrom{QStringLiteral("changed-from"), {}, QStringLiteral("FILE")};
  QCommandLineOption listPrinters{QStringLiteral("list-printers")};
  QCommandLineOption help{QStringList{QStringLiteral("help"), QStringLiteral("h")}};
  QCommandLineOption version{QStringLiteral("version")};

  // What makes the Mitchell's cards give every move.
  QList<const QCommandLineOption*> Evening() const {
    return {&absent, &present, &pairs, &changedFrom};
  }

  QList<QCommandLineOption> All() const {
    return {rounds, boards, guides,      movement, check,        even,   section,
            single, pdf,    printer,     paper,    title,        absent, present,
            tables, pairs,  changedFrom, help,     listPrinters, version};
  }
};

// The option's name as the user wrote it, for a message about an unknown option.
QString WrittenOption(const QStringList& args, const QString& name) {
  for (const QString& arg : args) {
    for (const QString& dashes : {QStringLiteral("--"), QStringLiteral("-")}) {
      const QString written = dashes + name;
      if (arg == written || arg.startsWith(written + QLatin1Char('='))) {
        return written;
      }
    }
  }
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The refusal of arguments that Qt's parser could not read.
CliParse RefuseUnreadable(const QCommandLineParser& parser, const QStringList& args) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    return Refuse(QStringLiteral("unknown option ") + Shown(WrittenOption(args, unknown.first())) +
                  QStringLiteral(" (see ostrana --help)"));
  }
  // A missing or an unexpected value: Qt's own sentence names the option.
  QString text = parser.errorText();
  if (text.endsWith(QLatin1Char('.'))) {
    text.chop(1);
  }
  if (!text.isEmpty()) {
    text[0] = text[0].toLower();
  }
  return Refuse(cli::OneLine(text) + QStringLiteral(" (see ostrana --help)"));
}

// The name of the first option given more than once, if any.
std::optional<QString> RepeatedOption(const QCommandLineParser& parser, const Options& options) {
  const QStringList names = parser.optionNames();
  for (const QCommandLineOption& option : options.All()) {
    // A pair absent or present in some rounds is given once for each.
    if (option.names() == options.absent.names() || option.names() == options.present.names()) {
      continue;
    }
    qsizetype count = 0;
    for (const QString& name : option.names()) {
      count += names.count(name);
    }
    if (count > 1) {
      return option.names().first();
    }
  }
  return std::nullopt;
}

// The pairs of the Howell that TABLES names: its label, or the label with ".5" for "½".
std::optional<int> HowellPairsOf(const QString& tables) {
  for (int pairs = kMinHowellPairs; pairs <= kMaxHowellPairs; ++pairs) {
    const QString label = cli::HowellLabel(pairs);
    QString decimal = label;
    decimal.replace(QChar(0xBD), QStringLiteral(".5"));
    if (tables == label || tables == decimal) {
      return pairs;
    }
  }
  return std::nullopt;
}

// A number option within its bounds; `where` ends the message (" for 4½ tables").
std::optional<QString> CheckBounded(const QString& option, const QString& value, int low, int high,
                                    const QString& where, int& result) {
  const std::optional<int> number = ReadWholeNumber(value);
  const QString allowed = QStringLiteral("%1 to %2%3").arg(low).arg(high).arg(where);
  if (!number) {
    return option + QLatin1Char(' ') + Shown(value) +
           QStringLiteral(" is not a whole number: use ") + allowed;
  }
  if (*number < low || *number > high) {
    return option + QLatin1Char(' ') + Shown(value) + QStringLiteral(" is outside ") + allowed;
  }
  result = *number;
  return std::nullopt;
}

// The rounds (from `fewest` to `most`; `where` ends the message) and the boards per round, each
// when it is given; the request keeps its own numbers for the others.
std::optional<QString> ReadRoundsAndBoards(const QCommandLineParser& parser, const Options& options,
                                           int fewest, int most, const QString& where,
                                           CliRequest& request) {
  if (parser.isSet(options.rounds)) {
    int rounds = 0;
    if (auto error = CheckBounded(QStringLiteral("--rounds"), parser.value(options.rounds), fewest,
                                  most, where, rounds)) {
      return error;
    }
    request.Rounds = rounds;
  }
  if (parser.isSet(options.boards)) {
    if (auto error =
            CheckBounded(QStringLiteral("--boards"), parser.value(options.boards),
                         kMinBoardsPerRound, kMaxBoardsPerRound, {}, request.BoardsPerRound)) {
      return error;
    }
  }
  return std::nullopt;
}

// The Howell set: the configuration, then its rounds and boards unless they are given.
std::optional<QString> ReadHowell(const QCommandLineParser& parser, const Options& options,
                                  const QString& tables, CliRequest& request) {
  const std::optional<int> pairs = HowellPairsOf(tables);
  if (!pairs) {
    return Shown(tables) + QStringLiteral(" is not a number of tables for howell: use ") +
           cli::HowellChoices();
  }
  const HowellConfig& config = HowellConfigOf(*pairs);
  const QString where =
      QStringLiteral(" for ") + cli::HowellLabel(*pairs) + QStringLiteral(" tables");
  request.Source = CliMovement::Howell;
  request.Pairs = *pairs;
  request.Rounds = config.Rounds;
  request.BoardsPerRound = config.BoardsPerRound;
  return ReadRoundsAndBoards(parser, options, kMinRoundsToPlay, config.MaxRounds, where, request);
}

// " table" after a count of one, " tables" after any other.
QString TablesWord(long long count) {
  return count == 1 ? QStringLiteral(" table") : QStringLiteral(" tables");
}

// The section letters as the cards print them: capitals, in Latin-1.
std::optional<QString> ReadSection(const QString& text, std::string& section) {
  if (std::optional<QString> why = SectionLetters(text, Shown, section)) {
    return QStringLiteral("--section ") + Shown(text) + u' ' + *why;
  }
  return std::nullopt;
}

// The Mitchell movement file: 3 to 18 tables, the even tables' form, then its rounds and boards
// unless they are given.
std::optional<QString> ReadMitchellMovement(const QCommandLineParser& parser,
                                            const Options& options, int tables,
                                            const QString& given, CliRequest& request) {
  if (tables < kMinMitchellMovementTables || tables > kMaxMitchellMovementTables) {
    const QString allowed =
        QStringLiteral("%1 to %2").arg(kMinMitchellMovementTables).arg(kMaxMitchellMovementTables);
    if (tables >= kMinMitchellTables && tables < kMinMitchellMovementTables) {
      return QString::fromStdString(MitchellTablesRefusal(tables));
    }
    return Shown(given) + TablesWord(tables) + QStringLiteral(" is outside ") + allowed +
           QStringLiteral(" for a Mitchell movement");
  }
  request.Source = CliMovement::Mitchell;
  if (parser.isSet(options.even)) {
    const QString form = parser.value(options.even).toLower();
    if (form != QStringLiteral("skip") && form != QStringLiteral("relay")) {
      return QStringLiteral("--even ") + Shown(parser.value(options.even)) +
             QStringLiteral(" is not a form of the even-table Mitchell: use skip or relay");
    }
    if (tables % 2 != 0) {
      return QStringLiteral("--even is for an even number of tables: ") +
             QStringLiteral("%1 tables have no skip or relay").arg(tables);
    }
    request.Even = form == QStringLiteral("skip") ? EvenTables::Skip : EvenTables::Relay;
  }
  QString where = QStringLiteral(" for %1 tables").arg(tables);
  if (tables % 2 == 0) {
    where += request.Even == EvenTables::Skip ? QStringLiteral(" with a skip")
                                              : QStringLiteral(" with a relay");
  }
  request.BoardsPerRound = kDefaultMitchellBoardsPerRound;
  return ReadRoundsAndBoards(parser, options, 1, MitchellRounds(tables, request.Even), where,
                             request);
}

// The Mitchell set, or its last card alone: the table count, then the section letters; or its
// movement file.
std::optional<QString> ReadMitchell(const QCommandLineParser& parser, const Options& options,
                                    const QString& tables, CliRequest& request) {
  const std::optional<int> count = ReadWholeNumber(tables);
  if (!count) {
    return Shown(tables) + QStringLiteral(" is not a number of tables: use ") +
           cli::MitchellChoices() + QStringLiteral(" for mitchell");
  }
  // The movement file and the guides are of the Mitchell movement; the cards show its letters,
  // but for an evening that changes, whose cards give every move.
  const QList<const QCommandLineOption*> evening = options.Evening();
  const bool ofTheMovement =
      request.Job == CliJob::MovementFile || request.Job == CliJob::Guides ||
      std::any_of(evening.begin(), evening.end(),
                  [&](const QCommandLineOption* option) { return parser.isSet(*option); });
  if (ofTheMovement) {
    if (auto error = ReadMitchellMovement(parser, options, *count, tables, request)) {
      return error;
    }
  }
  if (*count < kMinMitchellTables || *count > kMaxMitchellTables) {
    return Shown(tables) + TablesWord(*count) + QStringLiteral(" is outside ") +
           cli::MitchellChoices() + QStringLiteral(" for mitchell");
  }
  request.Source = CliMovement::Mitchell;
  request.Tables = *count;
  request.LastTableOnly = parser.isSet(options.single);
  if (!ofTheMovement) {
    // The rounds, boards and even tables' form shape only the movement; the cards show none.
    for (const QCommandLineOption* option : {&options.rounds, &options.boards, &options.even}) {
      if (parser.isSet(*option)) {
        return QStringLiteral("--") + option->names().first() +
               QStringLiteral(" is for mitchell only with --movement or --guides");
      }
    }
  }
  if (parser.isSet(options.section)) {
    return ReadSection(parser.value(options.section), request.Section);
  }
  return std::nullopt;
}

// The title of the cards and guides of a movement file: --title, or the file's name.
std::optional<QString> ReadTitle(const QCommandLineParser& parser, const Options& options,
                                 const QString& file, std::string& title) {
  if (!parser.isSet(options.title)) {
    title = MovementFileTitle(file);
    return std::nullopt;
  }
  const QString given = parser.value(options.title);
  QString problem;
  const std::optional<std::string> read = TitleAsGiven(given, problem, Shown);
  if (!read) {
    return QStringLiteral("--title ") + Shown(given) + QLatin1Char(' ') + problem;
  }
  title = *read;
  return std::nullopt;
}

// A movement file to read: its table cards (the job unless told otherwise), its guides
// (--guides), its findings (--check) or the file written back (--movement).
std::optional<QString> ReadMovementCommand(const QCommandLineParser& parser, const Options& options,
                                           const QString& file, CliRequest& request) {
  if (file.isEmpty()) {
    return QStringLiteral("movement needs the name of a movement file");
  }
  request.Source = CliMovement::File;
  request.MovementInput = file;
  if (parser.isSet(options.check)) {
    if (request.Job == CliJob::MovementFile) {
      return QStringLiteral("--check and --movement cannot be used together: choose one");
    }
    // The findings are all that --check makes: what shapes a print job would be ignored.
    for (const QCommandLineOption* option :
         {&options.guides, &options.pdf, &options.printer, &options.paper, &options.title,
          &options.tables, &options.pairs, &options.changedFrom}) {
      if (parser.isSet(*option)) {
        return QStringLiteral("--check and --") + option->names().first() +
               QStringLiteral(" cannot be used together: --check prints the findings alone");
      }
    }
    request.Job = CliJob::Check;
    return std::nullopt;
  }
  if (request.Job == CliJob::MovementFile && parser.isSet(options.title)) {
    return QStringLiteral(
        "--movement and --title cannot be used together: a movement file has no title");
  }
  return ReadTitle(parser, options, file, request.Title);
}

// The commands, and the options each one takes.
struct Command {
  const char* name;
  const char* operand;  // what follows the command
  QList<const QCommandLineOption*> options;
};

QList<Command> Commands(const Options& o) {
  return {
      {"howell",
       "the number of tables",
       {&o.rounds, &o.boards, &o.guides, &o.movement, &o.pdf, &o.printer, &o.paper, &o.absent,
        &o.present, &o.tables, &o.pairs, &o.changedFrom}},
      {"mitchell",
       "the number of tables",
       {&o.rounds, &o.boards, &o.even, &o.guides, &o.movement, &o.section, &o.single, &o.pdf,
        &o.printer, &o.paper, &o.absent, &o.present, &o.tables, &o.pairs, &o.changedFrom}},
      {"movement",
       "a movement file",
       {&o.check, &o.guides, &o.movement, &o.pdf, &o.printer, &o.paper, &o.title, &o.absent,
        &o.present, &o.tables, &o.pairs, &o.changedFrom}},
  };
}

// "--rounds is for howell and mitchell, not movement": the first option given that the command
// does not take.
std::optional<QString> OptionNotTaken(const QCommandLineParser& parser, const Options& options,
                                      const QList<Command>& commands, const Command& command) {
  for (const QCommandLineOption& option : options.All()) {
    const bool taken =
        std::any_of(command.options.begin(), command.options.end(),
                    [&](const QCommandLineOption* o) { return o->names() == option.names(); });
    if (taken || !parser.isSet(option)) {
      continue;
    }
    QStringList takers;
    for (const Command& other : commands) {
      if (std::any_of(other.options.begin(), other.options.end(),
                      [&](const QCommandLineOption* o) { return o->names() == option.names(); })) {
        takers.append(QLatin1String(other.name));
      }
    }
    if (takers.isEmpty()) {
      continue;  // taken before any command, as --help is
    }
    const QString name = option.names().first();
    const QString who = takers.size() > 1 ? takers.mid(0, takers.size() - 1).join(u", ") +
                                                QStringLiteral(" and ") + takers.last()
                                          : takers.join(u", ");
    return QStringLiteral("--") + name + QStringLiteral(" is for ") + who +
           QStringLiteral(", not ") + QLatin1String(command.name);
  }
  return std::nullopt;
}

// The evening as it is played: the pairs absent and present, read here as far as they can be
// without the movement; the cards chosen, or those that differ from a file.
std::optional<QString> ReadEvening(const QCommandLineParser& parser, const Options& options,
                                   CliRequest& request) {
  for (const auto& [option, kind, into] :
       {std::tuple{&options.absent, PairChange::Kind::Absent, &request.Absent},
        std::tuple{&options.present, PairChange::Kind::Present, &request.Present}}) {
    for (const QString& value : parser.values(*option)) {
      try {
        ReadPairChange(value.toStdString(), kind);
      } catch (const ChangeRefused& refused) {
        return QStringLiteral("--") + option->names().first() + QLatin1Char(' ') +
               QString::fromStdString(refused.what());
      }
      into->append(value);
    }
  }
  if (parser.isSet(options.tables)) {
    request.TablesChosen = parser.value(options.tables);
  }
  if (parser.isSet(options.pairs)) {
    request.PairsChosen = parser.value(options.pairs);
  }
  if (request.Job == CliJob::MovementFile) {
    for (const QCommandLineOption* option :
         {&options.tables, &options.pairs, &options.changedFrom}) {
      if (parser.isSet(*option)) {
        return QStringLiteral("--movement and --") + option->names().first() +
               QStringLiteral(
                   " cannot be used together: --movement writes the movement file and prints "
                   "nothing");
      }
    }
  }
  if (parser.isSet(options.changedFrom)) {
    request.ChangedFrom = parser.value(options.changedFrom);
    if (request.ChangedFrom.isEmpty()) {
      return QStringLiteral("--changed-from needs the movement file as first printed");
    }
    for (const QCommandLineOption* option : {&options.tables, &options.pairs, &options.guides}) {
      if (parser.isSet(*option)) {
        return QStringLiteral("--changed-from and --") + option->names().first() +
               QStringLiteral(
                   " cannot be used together: --changed-from prints the cards that differ and "
                   "a new master sheet");
      }
    }
  }
  if (request.LastTableOnly) {
    for (const QCommandLineOption* option : {&options.tables, &options.pairs, &options.changedFrom,
                                             &options.absent, &options.present}) {
      if (parser.isSet(*option)) {
        return QStringLiteral("--single and --") + option->names().first() +
               QStringLiteral(" cannot be used together: choose one");
      }
    }
  }
  for (const auto& [given, name] :
       {std::pair{&request.TablesChosen, "--tables"}, std::pair{&request.PairsChosen, "--pairs"}}) {
    if (*given && (*given)->isEmpty()) {
      return QLatin1String(name) + QStringLiteral(" needs a list, as 3,5-7");
    }
  }
  return std::nullopt;
}

// Where the job goes, and on which paper.
std::optional<QString> ReadOutput(const QCommandLineParser& parser, const Options& options,
                                  CliRequest& request) {
  if (parser.isSet(options.pdf) && parser.isSet(options.printer)) {
    return QStringLiteral("--pdf and --printer cannot be used together: choose one");
  }
  if (parser.isSet(options.pdf)) {
    request.Output = CliOutput::Pdf;
    request.PdfPath = parser.value(options.pdf);
    if (request.PdfPath.isEmpty()) {
      return QStringLiteral("--pdf needs a file name");
    }
  }
  if (parser.isSet(options.printer)) {
    request.Output = CliOutput::NamedPrinter;
    request.PrinterName = parser.value(options.printer);
    if (request.PrinterName.isEmpty()) {
      return QStringLiteral("--printer needs a printer name (see ostrana --list-printers)");
    }
  }
  if (parser.isSet(options.paper)) {
    const QString size = parser.value(options.paper);
    request.Paper = PaperNamed(size);
    if (!request.Paper) {
      return QStringLiteral("unknown paper ") + Shown(size) + QStringLiteral(": use ") +
             cli::PaperChoices();
    }
  }
  return std::nullopt;
}

}  // namespace

CliParse ParseCommandLine(const QStringList& given) {
  QStringList args = given;
  if (args.isEmpty()) {
    args.append(QStringLiteral("ostrana"));
  }

  const Options options;
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions(options.All());
  if (!parser.parse(args)) {
    return RefuseUnreadable(parser, args);
  }

  if (parser.isSet(options.help) || parser.isSet(options.version)) {
    return Act(parser.isSet(options.help) ? CliAction::Help : CliAction::Version);
  }
  if (const std::optional<QString> repeated = RepeatedOption(parser, options)) {
    return Refuse(QStringLiteral("--") + *repeated + QStringLiteral(" is given more than once"));
  }

  const QStringList positional = parser.positionalArguments();
  if (parser.isSet(options.listPrinters)) {
    if (!positional.isEmpty() || parser.optionNames().size() > 1) {
      return Refuse(QStringLiteral("--list-printers takes no other arguments"));
    }
    return Act(CliAction::ListPrinters);
  }
  if (!positional.isEmpty() && positional[0].toLower() == QStringLiteral("movements")) {
    if (positional.size() > 1 || !parser.optionNames().isEmpty()) {
      return Refuse(QStringLiteral("movements takes no other arguments"));
    }
    return Act(CliAction::ListMovements);
  }

  if (positional.isEmpty()) {
    return Refuse(QStringLiteral(
        "nothing to do: give howell TABLES, mitchell TABLES or movement FILE (see ostrana "
        "--help)"));
  }
  const QString name = positional[0].toLower();
  const QList<Command> commands = Commands(options);
  const auto command = std::find_if(commands.begin(), commands.end(), [&](const Command& c) {
    return name == QLatin1String(c.name);
  });
  if (command == commands.end()) {
    return Refuse(QStringLiteral("unknown command ") + Shown(positional[0]) +
                  QStringLiteral(": use howell, mitchell or movement"));
  }
  const bool howell = name == QStringLiteral("howell");
  const bool movementFile = name == QStringLiteral("movement");
  if (positional.size() < 2) {
    return Refuse(name + QStringLiteral(" needs ") + QLatin1String(command->operand) +
                  (howell          ? QStringLiteral(": ") + cli::HowellChoices()
                   : !movementFile ? QStringLiteral(": ") + cli::MitchellChoices()
                                   : QStringLiteral(" (see ostrana --help)")));
  }
  const QString operand = positional[1];
  if (positional.size() > 2) {
    return Refuse(QStringLiteral("unexpected argument ") + Shown(positional[2]) +
                  QStringLiteral(" after ") + name + QLatin1Char(' ') + Shown(operand));
  }
  if (auto notTaken = OptionNotTaken(parser, options, commands, *command)) {
    return Refuse(*notTaken);
  }

  CliParse parse = Act(CliAction::Print);
  CliRequest& request = parse.request;
  if (auto kitError = cli::ReadKitOptions(
          {parser.isSet(options.guides), parser.isSet(options.movement),
           parser.value(options.movement), parser.isSet(options.pdf), parser.isSet(options.printer),
           parser.isSet(options.paper), parser.isSet(options.single)},
          request)) {
    return Refuse(*kitError);
  }
  const std::optional<QString> error = howell ? ReadHowell(parser, options, operand, request)
                                       : movementFile
                                           ? ReadMovementCommand(parser, options, operand, request)
                                           : ReadMitchell(parser, options, operand, request);
  if (error) {
    return Refuse(*error);
  }
  if (auto eveningError = ReadEvening(parser, options, request)) {
    return Refuse(*eveningError);
  }
  if (auto outputError = ReadOutput(parser, options, request)) {
    return Refuse(*outputError);
  }
  return parse;
}

}  // namespace ostrana
