// The parser: the arguments become a print request, an action, or one line that says what is
// wrong. It looks at no printer and no file.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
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
#include "movements/library.h"
#include "movements/mitchell_movement.h"
#include "movements/movement_changes.h"
#include "movements/movement_tables.h"
#include "movements/words.h"
#include "printing/job.h"
#include "printing/languages.h"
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
  QCommandLineOption language{QStringLiteral("language"), {}, QStringLiteral("CODE")};
  QCommandLineOption title{QStringLiteral("title"), {}, QStringLiteral("TEXT")};
  QCommandLineOption encoding{QStringLiteral("encoding"), {}, QStringLiteral("NAME")};
  QCommandLineOption cards{QStringLiteral("cards"), {}, QStringLiteral("STYLE")};
  QCommandLineOption arrowSwitch{QStringLiteral("arrow-switch"), {}, QStringLiteral("ROUNDS")};
  QCommandLineOption missing{QStringLiteral("missing"), {}, QStringLiteral("LINE")};
  QCommandLineOption hesitation{QStringLiteral("hesitation")};
  QCommandLineOption absent{QStringLiteral("absent"), {}, QStringLiteral("PAIR@ROUNDS")};
  QCommandLineOption present{QStringLiteral("present"), {}, QStringLiteral("PAIR@ROUNDS")};
  QCommandLineOption tables{QStringLiteral("tables"), {}, QStringLiteral("LIST")};
  QCommandLineOption pairs{QStringLiteral("pairs"), {}, QStringLiteral("LIST")};
  QCommandLineOption changedFrom{QStringLiteral("changed-from"), {}, QStringLiteral("FILE")};
  QCommandLineOption names{QStringLiteral("names"), {}, QStringLiteral("FILE")};
  QCommandLineOption largePrint{QStringLiteral("large-print")};
  QCommandLineOption listPrinters{QStringLiteral("list-printers")};
  QCommandLineOption help{QStringList{QStringLiteral("help"), QStringLiteral("h")}};
  QCommandLineOption version{QStringLiteral("version")};

  // What makes the Mitchell's cards give every move.
  QList<const QCommandLineOption*> Evening() const {
    return {&absent, &present, &pairs, &changedFrom};
  }

  QList<QCommandLineOption> All() const {
    return {rounds,      boards, guides,      movement, check,        even,    section,
            single,      cards,  arrowSwitch, missing,  hesitation,   pdf,     printer,
            paper,       title,  encoding,    absent,   present,      tables,  pairs,
            changedFrom, names,  largePrint,  help,     listPrinters, version, language};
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

// " table" after a count of one, " tables" after any other.
QString TablesWord(long long count) {
  return count == 1 ? QStringLiteral(" table") : QStringLiteral(" tables");
}

// The section letters as the cards print them: capitals, in UTF-8.
std::optional<QString> ReadSection(const QString& text, std::string& section) {
  if (std::optional<QString> why = SectionLetters(text, Shown, section)) {
    return QStringLiteral("--section ") + Shown(text) + u' ' + *why;
  }
  return std::nullopt;
}

// The names of a game's `count` sections: --section gives them, one for each, separated by
// commas ("N,S"); without it, A, B, ... A section of the library's movements has a name.
std::optional<QString> ReadSectionNames(const QCommandLineParser& parser, const Options& options,
                                        std::size_t count, std::vector<std::string>& names) {
  names.clear();
  if (!parser.isSet(options.section)) {
    for (std::size_t i = 0; i < count; ++i) {
      names.push_back(SectionLetter(static_cast<int>(i)));
    }
    return std::nullopt;
  }
  const QString given = parser.value(options.section);
  const QStringList parts = given.split(u',');
  if (static_cast<std::size_t>(parts.size()) != count) {
    return QStringLiteral("--section ") + Shown(given) + QStringLiteral(" gives ") +
           QString::fromStdString(Counted(static_cast<int>(parts.size()), "name")) +
           QStringLiteral(" for %1 sections: give one for each, separated by commas").arg(count);
  }
  for (const QString& part : parts) {
    std::string name;
    if (auto error = ReadSection(part, name)) {
      return error;
    }
    if (name.empty()) {
      return QStringLiteral("--section ") + Shown(given) +
             QStringLiteral(" leaves a section without a name: give each one letter or more");
    }
    if (std::find(names.begin(), names.end(), name) != names.end()) {
      return QStringLiteral("--section ") + Shown(given) + QStringLiteral(" names two sections ") +
             Shown(QString::fromUtf8(name)) + QStringLiteral(": give each its own");
    }
    names.push_back(name);
  }
  return std::nullopt;
}

// Tables as a director counts them: "7", or a half table "7½" or "7.5".
struct TablesGiven {
  int whole = 0;
  bool half = false;
};

std::optional<TablesGiven> ReadTablesLabel(QString text) {
  TablesGiven given;
  if (text.endsWith(QChar(0xBD))) {
    given.half = true;
    text.chop(1);
  } else if (text.endsWith(QStringLiteral(".5"))) {
    given.half = true;
    text.chop(2);
  }
  if (text.isEmpty() || text.startsWith(u'+') || text.startsWith(u'-')) {
    return std::nullopt;
  }
  const std::optional<int> whole = ReadWholeNumber(text);
  if (!whole) {
    return std::nullopt;
  }
  given.whole = *whole;
  return given;
}

// "7", "7½": the tables of a count given.
QString LabelOf(const TablesGiven& given) {
  return QString::fromUtf8(TablesLabel(given.whole, given.half));
}

// What --cards chooses: the classic cards, the cards that give every move, or neither given.
enum class CardsWanted { Either, Classic, Moves };

std::optional<QString> ReadCards(const QCommandLineParser& parser, const Options& options,
                                 const CliRequest& request, CardsWanted& wanted) {
  wanted = CardsWanted::Either;
  if (!parser.isSet(options.cards)) {
    return std::nullopt;
  }
  if (request.Job != CliJob::Cards) {
    return QStringLiteral("--cards chooses the table cards: not with --guides or --movement");
  }
  const QString style = parser.value(options.cards).toLower();
  if (style != QStringLiteral("classic") && style != QStringLiteral("moves")) {
    return QStringLiteral("--cards ") + Shown(parser.value(options.cards)) +
           QStringLiteral(" is not a kind of card: use classic or moves");
  }
  wanted = style == QStringLiteral("classic") ? CardsWanted::Classic : CardsWanted::Moves;
  return std::nullopt;
}

// The Howell set of 2 to 7 tables with its classic cards: its rounds and boards unless they are
// given.
std::optional<QString> ReadClassicHowell(const QCommandLineParser& parser, const Options& options,
                                         int pairs, CliRequest& request) {
  const HowellConfig& config = HowellConfigOf(pairs);
  const QString where =
      QStringLiteral(" for ") + cli::HowellLabel(pairs) + QStringLiteral(" tables");
  request.Source = CliMovement::Howell;
  request.Pairs = pairs;
  request.Rounds = config.Rounds;
  request.BoardsPerRound = config.BoardsPerRound;
  return ReadRoundsAndBoards(parser, options, kMinRoundsToPlay, config.MaxRounds, where, request);
}

// The Howell: one section or several ("4,5"), each 2 to 15 tables or a half table. One of 2 to 7
// tables prints its classic cards unless --cards moves or --section is given; every other game
// the library's, whose cards give every move.
std::optional<QString> ReadHowell(const QCommandLineParser& parser, const Options& options,
                                  const QString& tables, CliRequest& request) {
  std::vector<int> pairs;
  QStringList labels;
  for (const QString& item : tables.split(u',')) {
    const std::optional<TablesGiven> given = ReadTablesLabel(item);
    // Bounded before it is doubled: a whole number may be as large as an int holds.
    const int count = given && given->whole <= kMaxLibraryHowellPairs
                          ? 2 * given->whole + (given->half ? 1 : 0)
                          : 0;
    if (!given || count < kMinLibraryHowellPairs || count > kMaxLibraryHowellPairs) {
      return Shown(item) + QStringLiteral(" is not a number of tables for howell: use ") +
             cli::HowellChoices();
    }
    pairs.push_back(count);
    labels.append(LabelOf(*given));
  }
  if (pairs.size() > static_cast<std::size_t>(kMaxSections)) {
    return QStringLiteral("%1 sections are too many for one game: give at most %2")
        .arg(pairs.size())
        .arg(kMaxSections);
  }
  CardsWanted cards = CardsWanted::Either;
  if (auto error = ReadCards(parser, options, request, cards)) {
    return error;
  }
  const bool classic = pairs.size() == 1 && pairs[0] <= kMaxHowellPairs &&
                       !parser.isSet(options.section) && cards != CardsWanted::Moves;
  if (classic) {
    return ReadClassicHowell(parser, options, pairs[0], request);
  }
  if (cards == CardsWanted::Classic) {
    return QStringLiteral(
               "--cards classic is for one Howell of %1 to %2 tables without --section: there is "
               "no classic card for ")
               .arg(cli::HowellLabel(kMinHowellPairs), cli::HowellLabel(kMaxHowellPairs)) +
           labels.join(QStringLiteral(" and ")) + QStringLiteral(" tables");
  }
  request.Source = CliMovement::Howell;
  request.Library = true;
  request.HowellSections = pairs;
  request.BoardsPerRound = 0;
  if (auto error = ReadSectionNames(parser, options, pairs.size(), request.HowellNames)) {
    return error;
  }
  int most = kMaxSectionRounds;
  for (int p : pairs) {
    most = std::min(most, LibraryHowellMaxRounds(p));
  }
  const QString where =
      QStringLiteral(" for ") + labels.join(QStringLiteral(" and ")) + QStringLiteral(" tables");
  return ReadRoundsAndBoards(parser, options, kMinRoundsToPlay, most, where, request);
}

// The rounds --arrow-switch names: "auto", or rounds from 1 to `rounds` separated by commas.
std::optional<QString> ReadArrowSwitch(const QString& given, int rounds, const QString& where,
                                       ArrowSwitch& result) {
  if (given.toLower() == QStringLiteral("auto")) {
    result = {ArrowSwitch::Kind::Auto, {}};
    return std::nullopt;
  }
  result = {ArrowSwitch::Kind::Rounds, {}};
  for (const QString& item : given.split(u',')) {
    const std::optional<int> round = ReadWholeNumber(item);
    if (!round || *round < 1 || *round > rounds) {
      return QStringLiteral("--arrow-switch ") + Shown(given) +
             QStringLiteral(" is not auto or rounds from 1 to %1%2, such as %3")
                 .arg(rounds)
                 .arg(where)
                 .arg(rounds > 1 ? QStringLiteral("%1,%2").arg(rounds - 1).arg(rounds)
                                 : QStringLiteral("1"));
    }
    if (std::find(result.rounds.begin(), result.rounds.end(), *round) != result.rounds.end()) {
      return QStringLiteral("--arrow-switch ") + Shown(given) +
             QStringLiteral(" names round %1 twice").arg(*round);
    }
    result.rounds.push_back(*round);
  }
  return std::nullopt;
}

// The Mitchell: one section or several ("7,8"), each of 3 to 30 tables or a half table; 2 tables
// have the classic card alone. One of 2 to 18 tables given with at most --section and --single
// prints its classic cards unless --cards moves is given; every other game, and the guides and
// the movement file, is the library's, whose cards give every move.
std::optional<QString> ReadMitchell(const QCommandLineParser& parser, const Options& options,
                                    const QString& tables, CliRequest& request) {
  std::vector<TablesGiven> sizes;
  for (const QString& item : tables.split(u',')) {
    const std::optional<TablesGiven> given = ReadTablesLabel(item);
    const bool known = given && (given->half ? given->whole >= kMinMitchellMovementTables &&
                                                   given->whole < kMaxLibraryMitchellTables
                                             : given->whole >= kMinMitchellTables &&
                                                   given->whole <= kMaxLibraryMitchellTables);
    if (!known) {
      return Shown(item) + QStringLiteral(" is not a number of tables for mitchell: use ") +
             cli::MitchellChoices();
    }
    sizes.push_back(*given);
  }
  if (sizes.size() > static_cast<std::size_t>(kMaxSections)) {
    return QStringLiteral("%1 sections are too many for one game: give at most %2")
        .arg(sizes.size())
        .arg(kMaxSections);
  }
  CardsWanted cards = CardsWanted::Either;
  if (auto error = ReadCards(parser, options, request, cards)) {
    return error;
  }
  // What shapes the Mitchell, or changes it for the evening, makes its cards give every move.
  QList<const QCommandLineOption*> shaping{&options.rounds,  &options.boards,
                                           &options.even,    &options.arrowSwitch,
                                           &options.missing, &options.hesitation};
  shaping.append(options.Evening());
  const bool shaped = std::any_of(shaping.begin(), shaping.end(),
                                  [&](const QCommandLineOption* o) { return parser.isSet(*o); });
  const bool classicCards =
      sizes.size() == 1 && !sizes[0].half && sizes[0].whole <= kMaxMitchellTables && !shaped;
  if (request.Job == CliJob::Cards && classicCards && cards != CardsWanted::Moves) {
    request.Source = CliMovement::Mitchell;
    request.Tables = sizes[0].whole;
    request.LastTableOnly = parser.isSet(options.single);
    if (parser.isSet(options.section)) {
      return ReadSection(parser.value(options.section), request.Section);
    }
    return std::nullopt;
  }
  if (cards == CardsWanted::Classic) {
    return QStringLiteral(
               "--cards classic is for one Mitchell of %1 to %2 tables with at most --section and "
               "--single: its card shows no moves")
        .arg(kMinMitchellTables)
        .arg(kMaxMitchellTables);
  }

  request.Source = CliMovement::Mitchell;
  request.Library = true;
  request.LastTableOnly = parser.isSet(options.single);
  if (request.LastTableOnly && sizes.size() > 1) {
    return QStringLiteral("--single is for one section: the last table of which is not clear");
  }
  const bool hesitation = parser.isSet(options.hesitation);
  MissingPair missing = MissingPair::NorthSouth;
  if (parser.isSet(options.missing)) {
    const QString line = parser.value(options.missing).toLower();
    if (line != QStringLiteral("ns") && line != QStringLiteral("ew")) {
      return QStringLiteral("--missing ") + Shown(parser.value(options.missing)) +
             QStringLiteral(" is not a line: use ns or ew");
    }
    if (std::none_of(sizes.begin(), sizes.end(), [](const TablesGiven& g) { return g.half; })) {
      return QStringLiteral("--missing is for a half table, such as ") +
             LabelOf({sizes[0].whole, true}) + QStringLiteral(": ") + LabelOf(sizes[0]) +
             TablesWord(sizes[0].whole) + QStringLiteral(" have no pair missing");
    }
    missing = line == QStringLiteral("ns") ? MissingPair::NorthSouth : MissingPair::EastWest;
    if (hesitation && missing == MissingPair::EastWest) {
      return QStringLiteral(
          "--missing ew is not for a hesitation Mitchell: its half table lacks N/S pair 1");
    }
  }
  EvenTables even = EvenTables::Skip;
  if (parser.isSet(options.even)) {
    const QString form = parser.value(options.even).toLower();
    if (form != QStringLiteral("skip") && form != QStringLiteral("relay")) {
      return QStringLiteral("--even ") + Shown(parser.value(options.even)) +
             QStringLiteral(" is not a form of the even-table Mitchell: use skip or relay");
    }
    const bool anyEven = std::any_of(sizes.begin(), sizes.end(), [](const TablesGiven& g) {
      return (g.whole + (g.half ? 1 : 0)) % 2 == 0;
    });
    if (!anyEven || hesitation) {
      return QStringLiteral("--even is for a plain Mitchell of an even number of tables: ") +
             LabelOf(sizes[0]) + TablesWord(sizes[0].whole) +
             QStringLiteral(" have no skip or relay");
    }
    even = form == QStringLiteral("skip") ? EvenTables::Skip : EvenTables::Relay;
  }
  std::vector<std::string> names;
  if (sizes.size() == 1 && parser.isSet(options.section)) {
    // One section keeps the letters as the classic card reads them; none is A.
    std::string name;
    if (auto error = ReadSection(parser.value(options.section), name)) {
      return error;
    }
    names.push_back(name.empty() ? std::string("A") : name);
  } else if (auto error = ReadSectionNames(parser, options, sizes.size(), names)) {
    return error;
  }

  std::vector<MitchellForm>& forms = request.MitchellSections;
  forms.clear();
  QStringList labels;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const TablesGiven& given = sizes[i];
    MitchellForm form;
    form.kind = hesitation ? MitchellKind::Hesitation : MitchellKind::Plain;
    form.tables = given.whole + (given.half ? 1 : 0);
    form.missing = given.half ? missing : MissingPair::None;
    form.even = even;
    form.section = names[i];
    labels.append(LabelOf(given));
    if (form.tables < kMinMitchellMovementTables) {
      return QStringLiteral("there is no Mitchell movement for %1 tables: use %2 to %3 tables")
          .arg(form.tables)
          .arg(kMinMitchellMovementTables)
          .arg(kMaxLibraryMitchellTables);
    }
    if (hesitation && form.tables % 2 == 0) {
      return QStringLiteral(
                 "--hesitation is for an odd number of tables, a half table included: ") +
             LabelOf(given) + QStringLiteral(" tables have no hesitation Mitchell");
    }
    forms.push_back(form);
  }
  int most = kMaxSectionRounds;
  for (const MitchellForm& form : forms) {
    most = std::min(most, LibraryMitchellRounds(form));
  }
  QString where =
      QStringLiteral(" for ") + labels.join(QStringLiteral(" and ")) + QStringLiteral(" tables");
  // One plain Mitchell of an even number of tables has its rounds from its even-table form.
  if (forms.size() == 1 && forms[0].kind == MitchellKind::Plain && forms[0].tables % 2 == 0) {
    where += forms[0].even == EvenTables::Skip ? QStringLiteral(" with a skip")
                                               : QStringLiteral(" with a relay");
  }
  request.BoardsPerRound = kDefaultMitchellBoardsPerRound;
  if (auto error = ReadRoundsAndBoards(parser, options, kMinRoundsToPlay, most, where, request)) {
    return error;
  }
  ArrowSwitch arrowSwitch;
  if (parser.isSet(options.arrowSwitch)) {
    if (auto error = ReadArrowSwitch(parser.value(options.arrowSwitch),
                                     request.Rounds.value_or(most), where, arrowSwitch)) {
      return error;
    }
  }
  for (MitchellForm& form : forms) {
    form.rounds = request.Rounds.value_or(0);
    form.boardsPerRound = request.BoardsPerRound;
    form.arrowSwitch = arrowSwitch;
    if (hesitation && arrowSwitch.kind == ArrowSwitch::Kind::None) {
      form.arrowSwitch = PublishedHesitationSwitch(form);
    }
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
  if (parser.isSet(options.encoding)) {
    const QString given = parser.value(options.encoding);
    request.Encoding = EncodingOfOption(given.toStdString());
    if (!request.Encoding) {
      return QStringLiteral("--encoding ") + Shown(given) +
             QStringLiteral(" is not an encoding the file can be read in: use %1, %2 or %3")
                 .arg(QLatin1String(EncodingOption(TextEncoding::Utf8)),
                      QLatin1String(EncodingOption(TextEncoding::Windows1250)),
                      QLatin1String(EncodingOption(TextEncoding::Latin1)));
    }
  }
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
       {&o.rounds, &o.boards, &o.guides, &o.movement, &o.section, &o.cards, &o.pdf, &o.printer,
        &o.paper, &o.absent, &o.present, &o.tables, &o.pairs, &o.changedFrom, &o.names,
        &o.largePrint, &o.language}},
      {"mitchell",
       "the number of tables",
       {&o.rounds,      &o.boards, &o.even,        &o.guides,  &o.movement,   &o.section,
        &o.single,      &o.cards,  &o.arrowSwitch, &o.missing, &o.hesitation, &o.pdf,
        &o.printer,     &o.paper,  &o.absent,      &o.present, &o.tables,     &o.pairs,
        &o.changedFrom, &o.names,  &o.largePrint,  &o.language}},
      {"movement",
       "a movement file",
       {&o.check, &o.guides, &o.movement, &o.pdf, &o.printer, &o.paper, &o.title, &o.encoding,
        &o.absent, &o.present, &o.tables, &o.pairs, &o.changedFrom, &o.names, &o.largePrint,
        &o.language}},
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

// The language of the printed pages: the one given, else the desktop's where Ostrana has it,
// else English.
std::optional<QString> ReadLanguage(const QCommandLineParser& parser, const Options& options,
                                    CliRequest& request) {
  if (!parser.isSet(options.language)) {
    request.Language = DesktopLanguage();
    return std::nullopt;
  }
  if (request.Job == CliJob::Check) {
    return QCoreApplication::translate(
        "CommandLine",
        "--check and --language cannot be used together: --check prints the findings alone");
  }
  if (request.Job == CliJob::MovementFile) {
    return QCoreApplication::translate("CommandLine",
                                       "--movement and --language cannot be used together: "
                                       "--movement writes the movement file and prints nothing");
  }
  const QString code = parser.value(options.language).toLower();
  if (!HasLanguage(code)) {
    //: %1 is the code given, %2 the codes Ostrana has: "en, nl, de, ..."
    return QCoreApplication::translate("CommandLine", "unknown language %1: use one of %2")
        .arg(Shown(parser.value(options.language)), LanguageCodes());
  }
  request.Language = code;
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
  if (auto languageError = ReadLanguage(parser, options, request)) {
    return Refuse(*languageError);
  }
  if (parser.isSet(options.names)) {
    request.NamesInput = parser.value(options.names);
    if (request.NamesInput.isEmpty()) {
      return Refuse(QStringLiteral("--names needs the file of the pairs' names"));
    }
  }
  request.LargePrint = parser.isSet(options.largePrint);
  for (const QCommandLineOption* option : {&options.names, &options.largePrint}) {
    if (parser.isSet(*option) && request.Job != CliJob::Guides) {
      return Refuse(QStringLiteral("--") + option->names().first() +
                    QStringLiteral(" is for the guides: give --guides too"));
    }
  }
  return parse;
}

}  // namespace ostrana
