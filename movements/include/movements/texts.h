// Every text the core prints on a page or says in a message, each under an identifier of its own,
// in English here; the Qt side gives the same texts in the card language through a Language.
//
// A text holds %1, %2, ... for what is filled in, and a counted text %n for its count. The
// English texts and the context a translator sees them under live in one table (texts.cpp), in
// the order of `Text`; Qt's lupdate reads them from there.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ostrana {

enum class Text : int {
  // The words of every page and message (listing, counting)
  And,         // "a, b and c": the word before the last item of a list
  Once,        // "once"
  Twice,       // "twice"
  TimesCount,  // "%n times"

  // The table cards
  CardTable,  // "Table", in the corners above the number
  CardSouth,  // the seat names on the sides, in the order of Side
  CardEast,
  CardNorth,
  CardWest,
  CardRound,       // the schedule's column heads
  CardNorthSouth,  // "N/S": a head, and the seat in a move ("5 N/S")
  CardEastWest,    // "E/W"
  CardBoards,
  CardNext,         // "Next", over the heads of the moves
  CardRelayBoards,  // "%1 Relay": a Howell round's boards, shared
  CardCredit,       // "Printed using Ostrana Rev %1"
  CardSection,      // "Section %1"
  CardSectionWord,  // "Section", over a Mitchell card's letters
  CardStay,         // the moves in a round's row
  CardStaySit,
  CardPlace,
  CardSitOut,
  CardStaySitOut,
  CardSitOutAt,
  CardRemainStationary,  // the moves told once on the seat sides
  CardStaySwitchingSeats,
  CardGoNext,
  CardGoNextSeat,
  CardRemainSit,
  CardSitOutNextRound,
  CardRemainSitOut,
  CardSitOutNextAt,
  CardMoveByRound,
  CardBoardsStay,  // where the boards go, in a round's row
  CardBoardsToStand,
  CardPartStay,
  CardPartTo,
  CardPartToStand,
  CardSheetStay,  // the same under the master sheet's boards
  CardSheetToStand,
  CardSheetTo,
  CardSheetPartToStand,
  CardSheetPartTo,
  CardBoardsStayOnce,  // the same told once in the centre
  CardBoardsToStandOnce,
  CardBoardsToTableOnce,
  CardBoardsToTablesOnce,
  CardSharedWithTable,  // boards shared with other tables
  CardSharedWithTables,
  CardPartSharedWithTable,
  CardPartSharedWithTables,
  CardSharedOnceTable,
  CardSharedOnceTables,
  CardFromStand,  // boards from the stand
  CardPartFromStand,
  CardFromStandOnce,
  CardRestingCount,  // boards nobody plays in the round, counted by boards
  CardRestingStayCount,
  CardRestingToStandCount,
  CardRestingToTableCount,
  CardRestingToTablesCount,
  CardRestingWaysCount,
  CardPlayedAtTableCount,
  CardPlayedAtTablesCount,
  CardArrowSwitch,
  CardSkip,
  CardNotToldOnce,  // the refusals of a card job
  CardNoSections,
  CardSectionHasNoTables,
  CardSectionTextTooLong,
  CardTooWide,
  CardTooWideInSection,
  CardTooTall,
  CardTooTallInSection,
  CardPrinterNotValid,  // the printer a job is sent to cannot take it
  TitleHowellTables,    // "%1 Table" over "Howell Movement" on a Howell card
  TitleHowellMovement,
  TitleHowell,  // "%1 Table Howell Movement"
  TitleMitchell,
  TitleOneWinnerMitchell,
  TitleHesitationMitchell,
  TitleHowellSections,  // "Howell Movement in %n Sections"
  TitleMitchellSections,
  TitleOneWinnerMitchellSections,
  TitleHesitationMitchellSections,

  // The guide cards, the master sheet and the starting places
  NamesNoPairColumn,       // the names file's header: no pair column
  NamesNoNamesColumn,      // no names column
  NamesNoRows,             // a header and no rows
  NamesEmpty,              // no lines at all
  NamesTooLarge,           // more than a names file may hold
  NamesOpenQuote,          // a quoted cell never closed
  NamesBadPair,            // %1: the cell, quoted
  NamesBadSection,         // %1: the cell, quoted
  NamesNeedsSection,       // %1: the pair; %2: the sections listed
  NamesBadLine,            // %1: the cell, quoted
  NamesNeedsLine,          // %1: the pair; %2: the section
  NamesNotInMovement,      // %1: the pair as its section names it
  NamesNone,               // %1: the pair
  NamesTwice,              // %1: the pair; %2: the line it was named on
  StartingHeading,         // the starting places sheet's heading
  StartingAt,              // %1 names, %2 pair, %3 table, %4 seat
  StartingLater,           // %1 names, %2 pair, %3 table, %4 seat, %5 round
  StartingAtInSection,     // %1 names, %2 pair, %3 section, %4 table, %5 seat
  StartingLaterInSection,  // the same, %6 round
  GuideRound,              // the guide card's column heads, "Round" also the sheet's
  GuideTable,
  GuideSeat,
  GuideAgainst,
  GuideBoards,
  GuidePair,         // "Pair %1": a guide card's heading, a sit-out on the sheet
  GuideSitOut,       // "Sit out", a guide card's row
  GuideRelayBoards,  // "%1 Relay": boards shared with another table
  SheetRelay,        // "Relay", under a round's number on the sheet
  SheetTitle,        // "Master Sheet: %1, pairs N/S v E/W"; %1 the rounds counted
  SheetTitleBoards,  // the same, %2 the boards of every table counted
  SheetRoundsCount,  // "%n rounds"
  SheetBoardsCount,  // "%n boards"
  SheetTable,        // "Table %1", a column head
  SheetStand,        // "Stand", the column of the boards that rest
  SheetProof,        // "Proof", over the check's sentences
  SheetPairs,        // "%1 v %2": the N/S pair against the E/W pair
  SheetSitsOut,      // "sits out", under "Pair %1"
  SheetPage,         // "Page %1 of %2"
  SheetPageRange,    // the same with its rounds %3 to %4 and tables %5 to %6

  GuideTooWide,
  GuideTooWideInSection,
  GuideTooTall,
  GuideTooTallInSection,
  GuideAPair,
  GuidePairInRefusal,
  SheetDoesNotFit,
  SheetOfSectionDoesNotFit,
  SheetColumnTooWide,
  SheetColumnAndStandTooWide,
  SheetProofLineTooWide,
  SheetProofDoesNotFit,
  StartingDoesNotFit,

  // The check's findings
  FindingsSectionLine,
  FindingsPairsCount,
  FindingsNorthSouthPairsCount,
  FindingsEastWestPairsCount,
  FindingsPairsOfBothLines,
  FindingsTablesCount,
  FindingsRoundsCount,
  FindingsBoardsCount,
  FindingsCountsOneWinner,
  FindingsCountsTwoWinners,
  FindingsOneWinnerInferred,
  FindingsTwoWinnersAgainstItself,
  FindingsTwoWinnersAtTwoTables,
  FindingsEmptyTable,
  FindingsEmptyTables,
  FindingsNoPairPlays,
  FindingsEveryPairMeetsTheOther,
  FindingsNoPairMeetsTheOther,
  FindingsEveryPairMeetsTheOtherLines,
  FindingsNoPairMeetsTheOtherLines,
  FindingsEveryPairMeetsAllOthers,
  FindingsEveryPairMeetsAllOfTheOtherLine,
  FindingsEveryPairMeetsSomeOthers,
  FindingsEveryPairMeetsSomeOfTheOtherLine,
  FindingsOpponentsLead,
  FindingsItemBracketed,
  FindingsMeeting,
  FindingsNoPairsMeetAgain,
  FindingsPairsMeetAgainLead,
  FindingsRoundsNamed,
  FindingsBoardsNamed,
  FindingsMeetingsCount,
  FindingsNoTwoPairsToMeet,
  FindingsEveryLineMeetsTheOther,
  FindingsEveryTwoPairsMeet,
  FindingsNeverLead,
  FindingsOneLineNeverMeets,
  FindingsOneLineNeverMeetsOthersLead,
  FindingsNoBoardPlayed,
  FindingsEveryBoardPlayed,
  FindingsTimesEachBoardLead,
  FindingsBoardPlayedMore,
  FindingsBoardPlayedFewer,
  FindingsBoardsPlayedMoreLead,
  FindingsBoardsPlayedFewerLead,
  FindingsNoBoardPlayedAgain,
  FindingsBoardPlayedAgainLead,
  FindingsRoundLead,
  FindingsRoundNobodyPlays,
  FindingsRoundShared,
  FindingsRoundOnTheStand,
  FindingsRoundSitOut,
  FindingsNobodyPlaysIn,
  FindingsTablesShareEveryRound,
  FindingsTablesShareEveryRoundPlayed,
  FindingsBoardsSharedLead,
  FindingsBoardsSharedItem,
  FindingsStandEveryRound,
  FindingsStandEveryRoundPlayed,
  FindingsStandInRounds,
  FindingsSitOutsLead,
  FindingsNeverComparedLead,
  FindingsNoPairsToCompare,
  FindingsNoPairsOfALineToCompare,
  FindingsPairsComparedOn,
  FindingsPairsOfALineComparedOn,
  FindingsPairsComparedFromTo,
  FindingsPairsOfALineComparedFromTo,
  FindingsMoreCount,

  // The library and the evening's changes
  LibraryTablesTitle,
  LibraryHowellSetTitle,
  LibraryMitchellSetTitle,
  LibraryHowellName,
  LibraryMitchellName,
  LibraryMitchellSkipName,
  LibraryMitchellRelayName,
  LibraryHesitationMitchellName,
  LibraryClassicHowell,
  LibraryCompleteHowell,
  LibraryHowellComparedOn,
  LibraryHowellComparedFromTo,
  LibraryHowellSinger,
  LibraryHowellPaley,
  LibraryHowellField27,
  LibraryHowellField25,
  LibraryHowellSearched,
  LibraryHowellResidues,
  LibraryHowellHalfTable,
  LibraryHesitationMitchell,
  LibraryHesitationHalfTable,
  LibraryMitchell,
  LibraryMitchellSkip,
  LibraryMitchellRelay,
  LibraryMitchellHalfTable,
  LibraryMitchellArrowSwitch,
  LibraryTooManySections,
  LibrarySectionNamesFor,
  LibraryHesitationOddTables,
  LibraryHesitationLacksNorthSouth,
  LibraryOutside,
  LibraryHowellPairs,
  LibraryMitchellTables,
  LibraryHesitationMitchellTables,
  LibraryHalfTableMitchellTables,
  LibraryRounds,
  LibraryRoundsToPlay,
  LibraryBoardsPerRound,
  LibraryArrowSwitchRound,
  LibraryRound,
  LibraryTable,
  LibrarySectionIndex,
  LibrarySide,
  LibraryPlayMissing,
  LibraryNorthSouth,
  LibraryEastWest,
  LibraryPairOfALine,
  ChangesWritten,
  ChangesNumbersRun,
  ChangesOneAlone,
  ChangesTheMovement,
  ChangesSectionNamed,
  ChangesPairNamed,
  ChangesTableNamed,
  ChangesTablesNamed,
  ChangesNoSections,
  ChangesSectionNotIn,
  ChangesInNoSection,
  ChangesInSections,
  ChangesNameItsLine,
  ChangesNamesALine,
  ChangesPairNotIn,
  ChangesPairNotInWhosePairs,
  ChangesNotTheMissingPair,
  ChangesNoSeatFree,
  ChangesNoPairSitsOut,
  ChangesPlacesAtTables,
  ChangesAgainstItself,
  ChangesAlreadyAt,
  ChangesNotAPairAndRounds,
  ChangesRoundsStartAtOne,
  ChangesRoundsBackwards,
  ChangesNameTheSectionItJoins,
  ChangesRoundNotIn,
  ChangesNotPairs,
  ChangesNotTables,
  ChangesTableNotIn,

  // The movement file: its refusals, its text and the fonts that print it
  FileQuoted,
  FileTooLarge,
  FileQuoteNeverClosed,
  FileEmpty,
  FileHeaderButNoRows,
  FileColumnTwice,
  FileNoColumn,
  FileFirstBoardButNoLast,
  FileLastBoardButNoFirst,
  FileNoBoardsColumns,
  FileMostRounds,
  FileMostTables,
  FileHighestPair,
  FileHighestBoard,
  FileCellEmpty,
  FileNotAWholeNumber,
  FileBelowOne,
  FilePairBelowOne,
  FilePast,
  FileSectionTooLong,
  FileSectionUnprintable,
  FileSectionNoCapital,
  FileSectionBlank,
  FileNotZeroOrOne,
  FileNotOneOrTwo,
  FileFirstAboveLast,
  FileNotABoardList,
  FileBoard,
  FileListedFirstAboveLast,
  FileBoardListedTwice,
  FilePairNamed,
  FileInSection,
  FileTableWithNothing,
  FileRoundWithNothing,
  FileWinnersDiffer,
  FileGivenTwice,
  FilePlaysAgainstItself,
  FileAtTwoTables,
  FileMeetWithNoBoards,
  FileBoardAgain,
  FileTooManySections,
  FileNotInEncoding,  // "the file is not %1: this line holds the byte %2"
  ReadAsGuessed,      // "Read as %1, guessed."
  ReadAsChosen,       // "Read as %1, as chosen."
  NoFontPrints,       // "no installed font can print %1"

  kCount  // the number of texts; keep it last
};

// Where a text comes from: its context and its English, with the English singular of a counted
// text ("%n board" beside "%n boards"); `one` is null for a text that counts nothing.
struct TextSource {
  Text id;
  const char* context;
  const char* english;
  const char* one = nullptr;
};

const TextSource& SourceOf(Text text);

// A language of the printed pages. Translated() gives the text in this language, the form for
// `count` (-1: a text that counts nothing) with %n not yet filled in, or "" where the language
// has no translation of it (English is printed then). It is called from any thread.
class Language {
 public:
  virtual ~Language() = default;
  virtual std::string Translated(Text text, int count) const = 0;
  // The order in which a reader of this language looks for `texts` (UTF-8) in a list, as indexes
  // into `texts`; equal texts keep their order. Unless a language knows better, FoldedOrder.
  virtual std::vector<std::size_t> Sorted(const std::vector<std::string>& texts) const;
};

// The order of `texts` (UTF-8) by a rule that needs no knowledge of a language: each text compared
// by its code points, a Latin letter with a diacritic (U+00C0 to U+024F) read as its base letter
// and every Latin letter in lower case ("Ärger" with "arger", "Łukasz" with "lukasz"; "ß" is "ss",
// "Æ" "ae", "Œ" "oe", "Ø" "o", "Þ" "th"); texts that are the same so read are ordered by their
// code points ("Muller" before "Müller"), and equal texts keep their order.
std::vector<std::size_t> FoldedOrder(const std::vector<std::string>& texts);

// The order of `texts` for a reader of this thread's language (FoldedOrder without one).
std::vector<std::size_t> ReaderOrder(const std::vector<std::string>& texts);

// The language the texts of this thread are given in while it lives: the dispatcher sets the
// job's for the job, tests set one for a case; null is English. A thread that sets none gives
// them in the language of the messages (SetLanguageOfMessages), English until one is set.
class InLanguage {
 public:
  explicit InLanguage(const Language* language);
  ~InLanguage();
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;

 private:
  const Language* before_;
};

// The language of the core's texts on every thread that sets none (InLanguage): the messages'
// language, the desktop's. Null: English. The caller keeps it alive while the process runs.
void SetLanguageOfMessages(const Language* language);

// The text in this thread's language, %1, %2, ... filled in with `args` in order.
std::string Say(Text text, std::initializer_list<std::string_view> args = {});

// A counted text for `n`, in the form the language has for n, with %n the number and %1, ...
// filled in with `args`.
std::string SayCounted(Text text, int n, std::initializer_list<std::string_view> args = {});

// `pattern` with %1 .. %9 replaced by `args` in order and %n by `n` (when n >= 0); "%%" is "%".
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> args,
                   int n = -1);

}  // namespace ostrana
