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

// A text of the command line in the user's language.
QString Tr(const char* text) {
  return QCoreApplication::translate("CommandLine", text);
}

// "a, b and c": the items listed, as the command line's refusals list them.
QString Joined(const QStringList& items) {
  if (items.size() < 2) {
    return items.join(u", ");
  }
  //: The end of a list: %1 the items before the last, %2 the last ("howell and mitchell")
  return Tr(QT_TRANSLATE_NOOP("CommandLine", "%1 and %2"))
      .arg(items.mid(0, items.size() - 1).join(u", "), items.last());
}

// "7 and 8 and 9": the tables of the sections, each joined to the next by "and".
QString EachJoined(const QStringList& items) {
  QString text = items.value(0);
  for (qsizetype i = 1; i < items.size(); ++i) {
    text = Tr(QT_TRANSLATE_NOOP("CommandLine", "%1 and %2")).arg(text, items[i]);
  }
  return text;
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
    //: %1 is the option as written ("--colour")
    return Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine", "unknown option %1 (see ostrana --help)"))
                      .arg(Shown(WrittenOption(args, unknown.first()))));
  }
  // A missing or an unexpected value: Qt's own sentence names the option.
  QString text = parser.errorText();
  if (text.endsWith(QLatin1Char('.'))) {
    text.chop(1);
  }
  if (!text.isEmpty()) {
    text[0] = text[0].toLower();
  }
  //: %1 is Qt's own words for an option given without its value, or with one it takes none
  return Refuse(
      Tr(QT_TRANSLATE_NOOP("CommandLine", "%1 (see ostrana --help)")).arg(cli::OneLine(text)));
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
  //: The numbers an option takes: %1 the least, %2 the most, %3 nothing or what they are for
  //: (" for 4½ tables")
  const QString allowed = Tr(QT_TRANSLATE_NOOP("CommandLine", "%1 to %2%3"))
                              .arg(QString::number(low), QString::number(high), where);
  if (!number) {
    //: %1 the option ("--rounds"), %2 the value given, %3 the numbers it takes ("1 to 7")
    return Tr(QT_TRANSLATE_NOOP("CommandLine", "%1 %2 is not a whole number: use %3"))
        .arg(option, Shown(value), allowed);
  }
  if (*number < low || *number > high) {
    return Tr(QT_TRANSLATE_NOOP("CommandLine", "%1 %2 is outside %3"))
        .arg(option, Shown(value), allowed);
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

// " for 7 and 8 tables": what the bounds of a refusal are for, the tables as labels.
QString ForTables(const QStringList& labels) {
  //: What the numbers an option takes are for, after "1 to 7": %1 the tables ("4½", "7 and 8")
  return QLatin1Char(' ') +
         Tr(QT_TRANSLATE_NOOP("CommandLine", "for %1 tables")).arg(EachJoined(labels));
}

// The section letters as the cards print them: capitals, in UTF-8.
std::optional<QString> ReadSection(const QString& text, std::string& section) {
  if (std::optional<QString> why = SectionLetters(text, Shown, section)) {
    //: %1 the letters given, %2 what is wrong with them ("has 4 characters: at most 3")
    return Tr(QT_TRANSLATE_NOOP("CommandLine", "--section %1 %2")).arg(Shown(text), *why);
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
    //: %1 the names given ("A,B"), %n how many they are, %2 the sections of the game
    return CountedText("CommandLine",
                       QT_TRANSLATE_N_NOOP("CommandLine",
                                           "--section %1 gives %n names for %2 sections: give one "
                                           "for each, separated by commas"),
                       "--section %1 gives %n name for %2 sections: give one for each, separated "
                       "by commas",
                       static_cast<int>(parts.size()))
        .arg(Shown(given), QString::number(count));
  }
  for (const QString& part : parts) {
    std::string name;
    if (auto error = ReadSection(part, name)) {
      return error;
    }
    if (name.empty()) {
      return Tr(QT_TRANSLATE_NOOP(
                    "CommandLine",
                    "--section %1 leaves a section without a name: give each one letter or more"))
          .arg(Shown(given));
    }
    if (std::find(names.begin(), names.end(), name) != names.end()) {
      //: %1 the names given ("A,B,A"), %2 the name given twice
      return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                  "--section %1 names two sections %2: give each its own"))
          .arg(Shown(given), Shown(QString::fromUtf8(name)));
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
    return Tr(QT_TRANSLATE_NOOP(
        "CommandLine", "--cards chooses the table cards: not with --guides or --movement"));
  }
  const QString style = parser.value(options.cards).toLower();
  if (style != QStringLiteral("classic") && style != QStringLiteral("moves")) {
    return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                "--cards %1 is not a kind of card: use classic or moves"))
        .arg(Shown(parser.value(options.cards)));
  }
  wanted = style == QStringLiteral("classic") ? CardsWanted::Classic : CardsWanted::Moves;
  return std::nullopt;
}

// The Howell set of 2 to 7 tables with its classic cards: its rounds and boards unless they are
// given.
std::optional<QString> ReadClassicHowell(const QCommandLineParser& parser, const Options& options,
                                         int pairs, CliRequest& request) {
  const HowellConfig& config = HowellConfigOf(pairs);
  const QString where = ForTables({cli::HowellLabel(pairs)});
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
      //: %1 the tables given, %2 the numbers of tables the Howell takes
      return Tr(QT_TRANSLATE_NOOP("CommandLine", "%1 is not a number of tables for howell: use %2"))
          .arg(Shown(item), cli::HowellChoices());
    }
    pairs.push_back(count);
    labels.append(LabelOf(*given));
  }
  if (pairs.size() > static_cast<std::size_t>(kMaxSections)) {
    return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                "%1 sections are too many for one game: give at most %2"))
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
    //: %1 and %2 the fewest and most tables of a classic Howell card, %3 the tables given
    return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                "--cards classic is for one Howell of %1 to %2 tables without "
                                "--section: there is no classic card for %3 tables"))
        .arg(cli::HowellLabel(kMinHowellPairs), cli::HowellLabel(kMaxHowellPairs),
             EachJoined(labels));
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
  const QString where = ForTables(labels);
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
      //: %1 the rounds given, %2 the last round, %3 what the rounds are for (" for 7 tables"), %4
      //: an example ("6,7")
      return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                  "--arrow-switch %1 is not auto or rounds from 1 to %2%3, such as "
                                  "%4"))
          .arg(Shown(given), QString::number(rounds), where,
               rounds > 1 ? QStringLiteral("%1,%2").arg(rounds - 1).arg(rounds)
                          : QStringLiteral("1"));
    }
    if (std::find(result.rounds.begin(), result.rounds.end(), *round) != result.rounds.end()) {
      return Tr(QT_TRANSLATE_NOOP("CommandLine", "--arrow-switch %1 names round %2 twice"))
          .arg(Shown(given), QString::number(*round));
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
      //: %1 the tables given, %2 the numbers of tables the Mitchell takes
      return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                  "%1 is not a number of tables for mitchell: use %2"))
          .arg(Shown(item), cli::MitchellChoices());
    }
    sizes.push_back(*given);
  }
  if (sizes.size() > static_cast<std::size_t>(kMaxSections)) {
    return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                "%1 sections are too many for one game: give at most %2"))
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
    return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                "--cards classic is for one Mitchell of %1 to %2 tables with at "
                                "most --section and --single: its card shows no moves"))
        .arg(kMinMitchellTables)
        .arg(kMaxMitchellTables);
  }

  request.Source = CliMovement::Mitchell;
  request.Library = true;
  request.LastTableOnly = parser.isSet(options.single);
  if (request.LastTableOnly && sizes.size() > 1) {
    return Tr(QT_TRANSLATE_NOOP(
        "CommandLine", "--single is for one section: the last table of which is not clear"));
  }
  const bool hesitation = parser.isSet(options.hesitation);
  MissingPair missing = MissingPair::NorthSouth;
  if (parser.isSet(options.missing)) {
    const QString line = parser.value(options.missing).toLower();
    if (line != QStringLiteral("ns") && line != QStringLiteral("ew")) {
      return Tr(QT_TRANSLATE_NOOP("CommandLine", "--missing %1 is not a line: use ns or ew"))
          .arg(Shown(parser.value(options.missing)));
    }
    if (std::none_of(sizes.begin(), sizes.end(), [](const TablesGiven& g) { return g.half; })) {
      //: %1 a half table ("7½"), %2 the tables given, %n their count ("7")
      return CountedText("CommandLine",
                         QT_TRANSLATE_N_NOOP("CommandLine",
                                             "--missing is for a half table, such as %1: %2 "
                                             "tables have no pair missing"),
                         "--missing is for a half table, such as %1: %2 table has no pair missing",
                         sizes[0].whole)
          .arg(LabelOf({sizes[0].whole, true}), LabelOf(sizes[0]));
    }
    missing = line == QStringLiteral("ns") ? MissingPair::NorthSouth : MissingPair::EastWest;
    if (hesitation && missing == MissingPair::EastWest) {
      return Tr(QT_TRANSLATE_NOOP(
          "CommandLine",
          "--missing ew is not for a hesitation Mitchell: its half table lacks N/S pair 1"));
    }
  }
  EvenTables even = EvenTables::Skip;
  if (parser.isSet(options.even)) {
    const QString form = parser.value(options.even).toLower();
    if (form != QStringLiteral("skip") && form != QStringLiteral("relay")) {
      return Tr(QT_TRANSLATE_NOOP(
                    "CommandLine",
                    "--even %1 is not a form of the even-table Mitchell: use skip or relay"))
          .arg(Shown(parser.value(options.even)));
    }
    const bool anyEven = std::any_of(sizes.begin(), sizes.end(), [](const TablesGiven& g) {
      return (g.whole + (g.half ? 1 : 0)) % 2 == 0;
    });
    if (!anyEven || hesitation) {
      //: %1 the tables given ("7", "7½"), %n the whole tables of them
      return CountedText("CommandLine",
                         QT_TRANSLATE_N_NOOP("CommandLine",
                                             "--even is for a plain Mitchell of an even number of "
                                             "tables: %1 tables have no skip or relay"),
                         "--even is for a plain Mitchell of an even number of tables: %1 table "
                         "has no skip or relay",
                         sizes[0].whole)
          .arg(LabelOf(sizes[0]));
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
      return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                  "there is no Mitchell movement for %1 tables: use %2 to %3 "
                                  "tables"))
          .arg(form.tables)
          .arg(kMinMitchellMovementTables)
          .arg(kMaxLibraryMitchellTables);
    }
    if (hesitation && form.tables % 2 == 0) {
      //: %1 the tables given ("8")
      return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                  "--hesitation is for an odd number of tables, a half table "
                                  "included: %1 tables have no hesitation Mitchell"))
          .arg(LabelOf(given));
    }
    forms.push_back(form);
  }
  int most = kMaxSectionRounds;
  for (const MitchellForm& form : forms) {
    most = std::min(most, LibraryMitchellRounds(form));
  }
  QString where = ForTables(labels);
  // One plain Mitchell of an even number of tables has its rounds from its even-table form.
  if (forms.size() == 1 && forms[0].kind == MitchellKind::Plain && forms[0].tables % 2 == 0) {
    //: What the numbers an option takes are for, after "1 to 7": %1 the tables ("8")
    where = QLatin1Char(' ') +
            (forms[0].even == EvenTables::Skip
                 ? Tr(QT_TRANSLATE_NOOP("CommandLine", "for %1 tables with a skip"))
                 : Tr(QT_TRANSLATE_NOOP("CommandLine", "for %1 tables with a relay")))
                .arg(EachJoined(labels));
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
    //: %1 the title given, %2 what is wrong with it ("has 61 characters: at most 60")
    return Tr(QT_TRANSLATE_NOOP("CommandLine", "--title %1 %2")).arg(Shown(given), problem);
  }
  title = *read;
  return std::nullopt;
}

// A movement file to read: its table cards (the job unless told otherwise), its guides
// (--guides), its findings (--check) or the file written back (--movement).
std::optional<QString> ReadMovementCommand(const QCommandLineParser& parser, const Options& options,
                                           const QString& file, CliRequest& request) {
  if (file.isEmpty()) {
    return Tr(QT_TRANSLATE_NOOP("CommandLine", "movement needs the name of a movement file"));
  }
  request.Source = CliMovement::File;
  request.MovementInput = file;
  if (parser.isSet(options.encoding)) {
    const QString given = parser.value(options.encoding);
    request.Encoding = EncodingOfOption(given.toStdString());
    if (!request.Encoding) {
      //: %1 the encoding given, %2 to %4 those the option takes
      return Tr(QT_TRANSLATE_NOOP(
                    "CommandLine",
                    "--encoding %1 is not an encoding the file can be read in: use %2, %3 or %4"))
          .arg(Shown(given), QLatin1String(EncodingOption(TextEncoding::Utf8)),
               QLatin1String(EncodingOption(TextEncoding::Windows1250)),
               QLatin1String(EncodingOption(TextEncoding::Latin1)));
    }
  }
  if (parser.isSet(options.check)) {
    if (request.Job == CliJob::MovementFile) {
      return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                  "--check and --movement cannot be used together: choose one"));
    }
    // The findings are all that --check makes: what shapes a print job would be ignored.
    for (const QCommandLineOption* option :
         {&options.guides, &options.pdf, &options.printer, &options.paper, &options.title,
          &options.tables, &options.pairs, &options.changedFrom}) {
      if (parser.isSet(*option)) {
        //: %1 is an option's name ("pdf")
        return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--check and --%1 cannot be used together: --check prints the "
                                    "findings alone"))
            .arg(option->names().first());
      }
    }
    request.Job = CliJob::Check;
    return std::nullopt;
  }
  if (request.Job == CliJob::MovementFile && parser.isSet(options.title)) {
    return Tr(QT_TRANSLATE_NOOP(
        "CommandLine",
        "--movement and --title cannot be used together: a movement file has no title"));
  }
  return ReadTitle(parser, options, file, request.Title);
}

// The commands, and the options each one takes.
struct Command {
  const char* name;
  QList<const QCommandLineOption*> options;
};

QList<Command> Commands(const Options& o) {
  return {
      {"howell",
       {&o.rounds, &o.boards, &o.guides, &o.movement, &o.section, &o.cards, &o.pdf, &o.printer,
        &o.paper, &o.absent, &o.present, &o.tables, &o.pairs, &o.changedFrom, &o.names,
        &o.largePrint, &o.language}},
      {"mitchell",
       {&o.rounds,      &o.boards, &o.even,        &o.guides,  &o.movement,   &o.section,
        &o.single,      &o.cards,  &o.arrowSwitch, &o.missing, &o.hesitation, &o.pdf,
        &o.printer,     &o.paper,  &o.absent,      &o.present, &o.tables,     &o.pairs,
        &o.changedFrom, &o.names,  &o.largePrint,  &o.language}},
      {"movement",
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
    //: %1 an option's name ("rounds"), %2 the commands that take it ("howell and mitchell"), %3
    //: the command given
    return Tr(QT_TRANSLATE_NOOP("CommandLine", "--%1 is for %2, not %3"))
        .arg(name, Joined(takers), QLatin1String(command.name));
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
        //: %1 is an option's name ("tables")
        return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--movement and --%1 cannot be used together: --movement "
                                    "writes the movement file and prints nothing"))
            .arg(option->names().first());
      }
    }
  }
  if (parser.isSet(options.changedFrom)) {
    request.ChangedFrom = parser.value(options.changedFrom);
    if (request.ChangedFrom.isEmpty()) {
      return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                  "--changed-from needs the movement file as first printed"));
    }
    for (const QCommandLineOption* option : {&options.tables, &options.pairs, &options.guides}) {
      if (parser.isSet(*option)) {
        //: %1 is an option's name ("tables")
        return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--changed-from and --%1 cannot be used together: "
                                    "--changed-from prints the cards that differ and a new master "
                                    "sheet"))
            .arg(option->names().first());
      }
    }
  }
  if (request.LastTableOnly) {
    for (const QCommandLineOption* option : {&options.tables, &options.pairs, &options.changedFrom,
                                             &options.absent, &options.present}) {
      if (parser.isSet(*option)) {
        //: %1 is an option's name ("tables")
        return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--single and --%1 cannot be used together: choose one"))
            .arg(option->names().first());
      }
    }
  }
  for (const auto& [given, name] :
       {std::pair{&request.TablesChosen, "--tables"}, std::pair{&request.PairsChosen, "--pairs"}}) {
    if (*given && (*given)->isEmpty()) {
      //: %1 is the option ("--tables")
      return Tr(QT_TRANSLATE_NOOP("CommandLine", "%1 needs a list, as 3,5-7"))
          .arg(QLatin1String(name));
    }
  }
  return std::nullopt;
}

// Where the job goes, and on which paper.
std::optional<QString> ReadOutput(const QCommandLineParser& parser, const Options& options,
                                  CliRequest& request) {
  if (parser.isSet(options.pdf) && parser.isSet(options.printer)) {
    return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                "--pdf and --printer cannot be used together: choose one"));
  }
  if (parser.isSet(options.pdf)) {
    request.Output = CliOutput::Pdf;
    request.PdfPath = parser.value(options.pdf);
    if (request.PdfPath.isEmpty()) {
      return Tr(QT_TRANSLATE_NOOP("CommandLine", "--pdf needs a file name"));
    }
  }
  if (parser.isSet(options.printer)) {
    request.Output = CliOutput::NamedPrinter;
    request.PrinterName = parser.value(options.printer);
    if (request.PrinterName.isEmpty()) {
      return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                  "--printer needs a printer name (see ostrana --list-printers)"));
    }
  }
  if (parser.isSet(options.paper)) {
    const QString size = parser.value(options.paper);
    request.Paper = PaperNamed(size);
    if (!request.Paper) {
      //: %1 the paper given, %2 the papers Ostrana knows ("A4, Letter or Legal")
      return Tr(QT_TRANSLATE_NOOP("CommandLine", "unknown paper %1: use %2"))
          .arg(Shown(size), cli::PaperChoices());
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
    //: %1 is an option's name ("pdf")
    return Refuse(
        Tr(QT_TRANSLATE_NOOP("CommandLine", "--%1 is given more than once")).arg(*repeated));
  }

  const QStringList positional = parser.positionalArguments();
  if (parser.isSet(options.listPrinters)) {
    if (!positional.isEmpty() || parser.optionNames().size() > 1) {
      return Refuse(
          Tr(QT_TRANSLATE_NOOP("CommandLine", "--list-printers takes no other arguments")));
    }
    return Act(CliAction::ListPrinters);
  }
  if (!positional.isEmpty() && positional[0].toLower() == QStringLiteral("movements")) {
    if (positional.size() > 1 || !parser.optionNames().isEmpty()) {
      return Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine", "movements takes no other arguments")));
    }
    return Act(CliAction::ListMovements);
  }

  if (positional.isEmpty()) {
    //: The commands and their operands are written as the command line takes them
    return Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                       "nothing to do: give howell TABLES, mitchell TABLES or "
                                       "movement FILE (see ostrana --help)")));
  }
  const QString name = positional[0].toLower();
  const QList<Command> commands = Commands(options);
  const auto command = std::find_if(commands.begin(), commands.end(), [&](const Command& c) {
    return name == QLatin1String(c.name);
  });
  if (command == commands.end()) {
    return Refuse(
        Tr(QT_TRANSLATE_NOOP("CommandLine", "unknown command %1: use howell, mitchell or movement"))
            .arg(Shown(positional[0])));
  }
  const bool howell = name == QStringLiteral("howell");
  const bool movementFile = name == QStringLiteral("movement");
  if (positional.size() < 2) {
    //: %1 the command ("howell"), %2 the numbers of tables it takes
    return Refuse(
        movementFile
            ? Tr(QT_TRANSLATE_NOOP("CommandLine", "%1 needs a movement file (see ostrana --help)"))
                  .arg(name)
            : Tr(QT_TRANSLATE_NOOP("CommandLine", "%1 needs the number of tables: %2"))
                  .arg(name, howell ? cli::HowellChoices() : cli::MitchellChoices()));
  }
  const QString operand = positional[1];
  if (positional.size() > 2) {
    //: %1 the argument, %2 the command, %3 its operand ("howell 7")
    return Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument %1 after %2 %3"))
                      .arg(Shown(positional[2]), name, Shown(operand)));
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
      return Refuse(
          Tr(QT_TRANSLATE_NOOP("CommandLine", "--names needs the file of the pairs' names")));
    }
  }
  request.LargePrint = parser.isSet(options.largePrint);
  for (const QCommandLineOption* option : {&options.names, &options.largePrint}) {
    if (parser.isSet(*option) && request.Job != CliJob::Guides) {
      //: %1 is an option's name ("names")
      return Refuse(
          Tr(QT_TRANSLATE_NOOP("CommandLine", "--%1 is for the guides: give --guides too"))
              .arg(option->names().first()));
    }
  }
  return parse;
}

}  // namespace ostrana
