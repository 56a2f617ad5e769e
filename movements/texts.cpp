// The English of every text of the core, in the order of `Text`, with the context a translator
// sees it under. A comment starting "//:" above an entry is the translator's note.
#include "movements/texts.h"

#include <array>
#include <atomic>
#include <cstddef>

// Qt's lupdate finds the texts by these two macros; without Qt they give the context and the text.
#define QT_TRANSLATE_NOOP(context, text) context, text
#define QT_TRANSLATE_N_NOOP(context, text) context, text

namespace ostrana {

namespace {

constexpr TextSource kTexts[] = {
    // The words of every page and message (listing, counting)
    //: Before the last item of a list: "1, 2 and 8"
    {Text::And, QT_TRANSLATE_NOOP("Words", "and")},
    //: A pair meets another, or plays a board, once
    {Text::Once, QT_TRANSLATE_NOOP("Words", "once")},
    {Text::Twice, QT_TRANSLATE_NOOP("Words", "twice")},
    {Text::TimesCount, QT_TRANSLATE_N_NOOP("Words", "%n times"), "%n time"},

    // The table cards
    //: In each corner of a table card, above or below the table number. Short: it is set in large
    //: type in the corner
    {Text::CardTable, QT_TRANSLATE_NOOP("Card", "Table")},
    //: A seat name on a table card, in large capitals along the edge where that player sits
    {Text::CardSouth, QT_TRANSLATE_NOOP("Card", "SOUTH")},
    {Text::CardEast, QT_TRANSLATE_NOOP("Card", "EAST")},
    {Text::CardNorth, QT_TRANSLATE_NOOP("Card", "NORTH")},
    {Text::CardWest, QT_TRANSLATE_NOOP("Card", "WEST")},
    //: A column head of the table's schedule: the round's number
    {Text::CardRound, QT_TRANSLATE_NOOP("Card", "Round")},
    //: The North-South pair: a column head, and the seat in a move ("Go Next to Table 5 N/S"). Keep
    //: it short
    {Text::CardNorthSouth, QT_TRANSLATE_NOOP("Card", "N/S")},
    //: The East-West pair: a column head, and the seat in a move ("Go Next to Table 5 E/W"). Keep
    //: it short
    {Text::CardEastWest, QT_TRANSLATE_NOOP("Card", "E/W")},
    //: A column head: the boards played in the round
    {Text::CardBoards, QT_TRANSLATE_NOOP("Card", "Boards")},
    //: Over the columns that say where the pairs and the boards go for the next round
    {Text::CardNext, QT_TRANSLATE_NOOP("Card", "Next")},
    //: A Howell round's boards in the schedule when another table plays them too: %1 is the boards,
    //: "1-2"
    {Text::CardRelayBoards, QT_TRANSLATE_NOOP("Card", "%1 Relay")},
    //: Under the title of a Howell card: %1 is the version, "1.4.0"
    {Text::CardCredit, QT_TRANSLATE_NOOP("Card", "Printed using Ostrana Rev %1")},
    //: Under the title of a card or guide of a game of sections: %1 is the section's letters, "B"
    {Text::CardSection, QT_TRANSLATE_NOOP("Card", "Section %1")},
    //: Over a Mitchell card's section letters, in large type
    {Text::CardSectionWord, QT_TRANSLATE_NOOP("Card", "Section")},
    //: Where a pair goes next, in a round's row: it stays at its seat
    {Text::CardStay, QT_TRANSLATE_NOOP("Card", "Stay")},
    //: In a round's row: the pair stays at the table and turns round to the other seat, %1 "N/S" or
    //: "E/W"
    {Text::CardStaySit, QT_TRANSLATE_NOOP("Card", "Stay, sit %1")},
    //: In a round's row: where the pair goes next, %1 the table, %2 the seat "N/S" or "E/W": "5
    //: E/W"
    {Text::CardPlace, QT_TRANSLATE_NOOP("Card", "%1 %2")},
    //: The pair sits out the next round (a round's row; the boards column of a round the table has
    //: one pair)
    {Text::CardSitOut, QT_TRANSLATE_NOOP("Card", "Sit out")},
    //: In a round's row: the pair sits out the next round where it is
    {Text::CardStaySitOut, QT_TRANSLATE_NOOP("Card", "Stay, sit out")},
    //: In a round's row: the pair sits out the next round at %1 the table, %2 the seat: "Sit out at
    //: 1 E/W"
    {Text::CardSitOutAt, QT_TRANSLATE_NOOP("Card", "Sit out at %1 %2")},
    //: On the seat sides, in small type along the edge: the pair stays at this table all the game
    {Text::CardRemainStationary, QT_TRANSLATE_NOOP("Card", "Remain Stationary")},
    //: On the seat sides of a stationary pair whose schedule turns it round in some rounds
    {Text::CardStaySwitchingSeats,
     QT_TRANSLATE_NOOP("Card", "Remain Here - Switch Seats as Indicated")},
    //: On the seat sides: after every round the pair goes to table %1, seated as its schedule says
    {Text::CardGoNext, QT_TRANSLATE_NOOP("Card", "Go Next to Table %1")},
    //: On the seat sides: after every round the pair goes to table %1, seat %2 "N/S" or "E/W"
    {Text::CardGoNextSeat, QT_TRANSLATE_NOOP("Card", "Go Next to Table %1 %2")},
    //: On the seat sides: the pair stays and turns round to seat %1, "N/S" or "E/W"
    {Text::CardRemainSit, QT_TRANSLATE_NOOP("Card", "Remain Here and Sit %1")},
    //: On the seat sides: the pair sits out the round after each one
    {Text::CardSitOutNextRound, QT_TRANSLATE_NOOP("Card", "Sit Out the Next Round")},
    //: On the seat sides: the pair sits out the next round at this table
    {Text::CardRemainSitOut, QT_TRANSLATE_NOOP("Card", "Remain Here and Sit Out")},
    //: On the seat sides: the pair sits out the next round at table %1, seat %2 "N/S" or "E/W"
    {Text::CardSitOutNextAt, QT_TRANSLATE_NOOP("Card", "Sit Out Next at Table %1 %2")},
    //: On the seat sides when the pair's move changes from round to round: each round's row gives
    //: it
    {Text::CardMoveByRound, QT_TRANSLATE_NOOP("Card", "Next Table: See Each Round")},
    //: Where the table's boards go next, in a round's row: they stay at the table
    {Text::CardBoardsStay, QT_TRANSLATE_NOOP("Card", "Boards stay")},
    //: In a round's row: the boards go to the stand (the boards no table plays in the round)
    {Text::CardBoardsToStand, QT_TRANSLATE_NOOP("Card", "Stand")},
    //: In a round's row, for boards that go more than one way: %1 the boards, "1-2", stay at the
    //: table
    {Text::CardPartStay, QT_TRANSLATE_NOOP("Card", "%1 stay")},
    //: In a round's row: %1 the boards, "5-6", go to %2 the tables, "7" or "1 and 8"
    {Text::CardPartTo, QT_TRANSLATE_NOOP("Card", "%1 to %2")},
    //: In a round's row: %1 the boards, "17-18", go to the stand
    {Text::CardPartToStand, QT_TRANSLATE_NOOP("Card", "%1 to the stand")},
    //: On the master sheet under a table's boards, as short as a cell needs: the boards stay
    {Text::CardSheetStay, QT_TRANSLATE_NOOP("Card", "stay")},
    //: On the master sheet: the boards go to the stand
    {Text::CardSheetToStand, QT_TRANSLATE_NOOP("Card", "to stand")},
    //: On the master sheet: the boards go to %1 the tables, "7" or "1 and 8"
    {Text::CardSheetTo, QT_TRANSLATE_NOOP("Card", "to %1")},
    //: On the master sheet: %1 the boards, "5-6", go to the stand
    {Text::CardSheetPartToStand, QT_TRANSLATE_NOOP("Card", "%1 to stand")},
    //: On the master sheet: %1 the boards, "5-6", go to %2 the tables, "7"
    {Text::CardSheetPartTo, QT_TRANSLATE_NOOP("Card", "%1 to %2")},
    //: In a card's centre, where the boards go after every round
    {Text::CardBoardsStayOnce, QT_TRANSLATE_NOOP("Card", "The boards stay at this table.")},
    {Text::CardBoardsToStandOnce,
     QT_TRANSLATE_NOOP("Card", "After each round the boards go to the stand.")},
    //: In a card's centre: %1 is the table
    {Text::CardBoardsToTableOnce,
     QT_TRANSLATE_NOOP("Card", "After each round the boards go to Table %1.")},
    //: In a card's centre: %1 lists the tables, "6 and 7"
    {Text::CardBoardsToTablesOnce,
     QT_TRANSLATE_NOOP("Card", "After each round the boards go to Tables %1, which share them.")},
    //: Under a round's row: the round's boards are played at %1 the other table too
    {Text::CardSharedWithTable, QT_TRANSLATE_NOOP("Card", "Shared with table %1")},
    //: Under a round's row: %1 lists the other tables, "5 and 6"
    {Text::CardSharedWithTables, QT_TRANSLATE_NOOP("Card", "Shared with tables %1")},
    //: Under a round's row: %1 the boards, "5-6", are played at %2 the other table too
    {Text::CardPartSharedWithTable, QT_TRANSLATE_NOOP("Card", "%1 shared with table %2")},
    {Text::CardPartSharedWithTables, QT_TRANSLATE_NOOP("Card", "%1 shared with tables %2")},
    //: In a card's centre: %1 is the other table
    {Text::CardSharedOnceTable,
     QT_TRANSLATE_NOOP("Card", "Every round the boards are shared with Table %1.")},
    //: In a card's centre: %1 lists the other tables, "5 and 6"
    {Text::CardSharedOnceTables,
     QT_TRANSLATE_NOOP("Card", "Every round the boards are shared with Tables %1.")},
    //: Under a round's row: the round's boards come from the stand
    {Text::CardFromStand, QT_TRANSLATE_NOOP("Card", "From the stand")},
    //: Under a round's row: %1 the boards, "5-6", come from the stand
    {Text::CardPartFromStand, QT_TRANSLATE_NOOP("Card", "%1 from the stand")},
    {Text::CardFromStandOnce,
     QT_TRANSLATE_NOOP("Card", "From round 2 on, the boards come from the stand.")},
    //: Under a round's row where nobody plays: %1 the boards, "9-12", counted by %n
    {Text::CardRestingCount, QT_TRANSLATE_N_NOOP("Card", "Boards %1 are not played."),
     "Board %1 is not played."},
    {Text::CardRestingStayCount,
     QT_TRANSLATE_N_NOOP("Card", "Boards %1 are not played: they stay here."),
     "Board %1 is not played: it stays here."},
    {Text::CardRestingToStandCount,
     QT_TRANSLATE_N_NOOP("Card", "Boards %1 are not played: put them on the stand."),
     "Board %1 is not played: put it on the stand."},
    //: %1 the boards, "9-12", counted by %n; %2 is the table they go to
    {Text::CardRestingToTableCount,
     QT_TRANSLATE_N_NOOP("Card", "Boards %1 are not played: pass them to Table %2."),
     "Board %1 is not played: pass it to Table %2."},
    //: %1 the boards, "9-12", counted by %n; %2 lists the tables they go to, "2 and 3"
    {Text::CardRestingToTablesCount,
     QT_TRANSLATE_N_NOOP("Card", "Boards %1 are not played: pass them to Tables %2."),
     "Board %1 is not played: pass it to Tables %2."},
    //: %1 the boards, "9-12", counted by %n; %2 where each part goes, "9-10 to 7; 11-12 stay"
    {Text::CardRestingWaysCount, QT_TRANSLATE_N_NOOP("Card", "Boards %1 are not played: %2."),
     "Board %1 is not played: %2."},
    //: Under a round's row where nobody plays: %1 the boards, counted by %n, are played at table %2
    {Text::CardPlayedAtTableCount, QT_TRANSLATE_N_NOOP("Card", "Boards %1 are played at Table %2."),
     "Board %1 is played at Table %2."},
    //: %1 the boards, counted by %n; %2 lists the tables, "1 and 2"
    {Text::CardPlayedAtTablesCount,
     QT_TRANSLATE_N_NOOP("Card", "Boards %1 are played at Tables %2."),
     "Board %1 is played at Tables %2."},
    //: Under a round's row: in this round the N/S pair plays the E/W cards
    {Text::CardArrowSwitch, QT_TRANSLATE_NOOP("Card", "Arrow-switch: N/S play the E/W hands")},
    //: Under a round's row: after it the pairs of %1, "N/S" or "E/W", go one table further
    {Text::CardSkip, QT_TRANSLATE_NOOP("Card", "Skip: %1 pairs skip a table")},
    //: A refusal: %1 is the table; the movement is not a Howell whose moves a card tells once
    {Text::CardNotToldOnce,
     QT_TRANSLATE_NOOP(
         "Card",
         "The moves of table %1 are not the same after every round, as a Howell card tells them")},
    {Text::CardNoSections, QT_TRANSLATE_NOOP("Card", "The movement has no sections")},
    //: A refusal: %1 is the section's letters
    {Text::CardSectionHasNoTables,
     QT_TRANSLATE_NOOP("Card", "Section %1 of the movement has no tables")},
    //: A refusal: %1 the letters given, %2 the most letters a section may have
    {Text::CardSectionTextTooLong,
     QT_TRANSLATE_NOOP("Card", "Section text \"%1\" is longer than %2 characters")},
    //: A refusal, one clause after "ostrana: ": %1 the table, %2 the smallest size of type in
    //: points
    {Text::CardTooWide, QT_TRANSLATE_NOOP("Card",
                                          "the table card of table %1 does not fit the page, even "
                                          "in %2-point type: its rounds are wider than the page")},
    //: The same in a game of sections: %3 is "Section B"
    {Text::CardTooWideInSection,
     QT_TRANSLATE_NOOP("Card",
                       "the table card of table %1, %3 does not fit the page, even in %2-point "
                       "type: its rounds are wider than the page")},
    {Text::CardTooTall, QT_TRANSLATE_NOOP("Card",
                                          "the table card of table %1 does not fit the page, even "
                                          "in %2-point type: its rounds are taller than the page")},
    {Text::CardTooTallInSection,
     QT_TRANSLATE_NOOP("Card",
                       "the table card of table %1, %3 does not fit the page, even in %2-point "
                       "type: its rounds are taller than the page")},
    //: A failure: the printer chosen (a print queue, a PDF file, a preview) cannot take the job
    {Text::CardPrinterNotValid, QT_TRANSLATE_NOOP("Card", "Printer selected is not valid")},
    //: On a Howell card, over "Howell Movement": %1 the tables, "7" or "4½"
    {Text::TitleHowellTables, QT_TRANSLATE_NOOP("Title", "%1 Table")},
    {Text::TitleHowellMovement, QT_TRANSLATE_NOOP("Title", "Howell Movement")},
    //: The title of the cards and guides: %1 the tables, "7", "4½", or for sections "7, 8 and 9"
    {Text::TitleHowell, QT_TRANSLATE_NOOP("Title", "%1 Table Howell Movement")},
    {Text::TitleMitchell, QT_TRANSLATE_NOOP("Title", "%1 Table Mitchell Movement")},
    {Text::TitleOneWinnerMitchell,
     QT_TRANSLATE_NOOP("Title", "%1 Table One-Winner Mitchell Movement")},
    {Text::TitleHesitationMitchell,
     QT_TRANSLATE_NOOP("Title", "%1 Table Hesitation Mitchell Movement")},
    //: The title of a game of more than three sections: %n is the number of sections
    {Text::TitleHowellSections, QT_TRANSLATE_N_NOOP("Title", "Howell Movement in %n Sections"),
     "Howell Movement in %n Section"},
    {Text::TitleMitchellSections, QT_TRANSLATE_N_NOOP("Title", "Mitchell Movement in %n Sections"),
     "Mitchell Movement in %n Section"},
    {Text::TitleOneWinnerMitchellSections,
     QT_TRANSLATE_N_NOOP("Title", "One-Winner Mitchell Movement in %n Sections"),
     "One-Winner Mitchell Movement in %n Section"},
    {Text::TitleHesitationMitchellSections,
     QT_TRANSLATE_N_NOOP("Title", "Hesitation Mitchell Movement in %n Sections"),
     "Hesitation Mitchell Movement in %n Section"},

    // The guide cards, the master sheet and the starting places
    //: A names file's refusal: its header lacks the column of pair numbers
    {Text::NamesNoPairColumn,
     QT_TRANSLATE_NOOP("Starting", "the header has no pair column (pair or PairNumber)")},
    {Text::NamesNoNamesColumn,
     QT_TRANSLATE_NOOP("Starting",
                       "the header has no names column (names, Name, or player1 and player2)")},
    {Text::NamesNoRows, QT_TRANSLATE_NOOP("Starting", "the file has a header but no rows")},
    {Text::NamesEmpty, QT_TRANSLATE_NOOP("Starting", "the file is empty")},
    {Text::NamesTooLarge,
     QT_TRANSLATE_NOOP("Starting", "the file is larger than 1 MiB, the most a names file can be")},
    {Text::NamesOpenQuote,
     QT_TRANSLATE_NOOP("Starting", "a quoted cell starts on this line and is never closed")},
    //: %1 is the cell as the file has it, in quotes
    {Text::NamesBadPair, QT_TRANSLATE_NOOP("Starting", "the pair %1 is not a pair number")},
    //: %1 is the cell as the file has it, in quotes
    {Text::NamesBadSection, QT_TRANSLATE_NOOP("Starting", "section %1 is not in the movement")},
    //: %1 is a pair number; %2 lists the movement's sections: "A and B"
    {Text::NamesNeedsSection,
     QT_TRANSLATE_NOOP("Starting", "pair %1 needs its section: the movement has sections %2")},
    //: %1 is the cell as the file has it, in quotes
    {Text::NamesBadLine, QT_TRANSLATE_NOOP("Starting", "the line %1 is not NS or EW")},
    //: %1 is a pair number; %2 names its section: "Section A"
    {Text::NamesNeedsLine,
     QT_TRANSLATE_NOOP("Starting", "pair %1 needs its line (NS or EW): %2 has two winners")},
    //: %1 is the pair: "9", or "9 N/S" in a two-winner section
    {Text::NamesNotInMovement, QT_TRANSLATE_NOOP("Starting", "pair %1 is not in the movement")},
    {Text::NamesNone, QT_TRANSLATE_NOOP("Starting", "pair %1 has no names")},
    //: %2 is the line of the file where the pair was named first
    {Text::NamesTwice, QT_TRANSLATE_NOOP("Starting", "pair %1 is named twice (also on line %2)")},
    //: The heading of the sheet posted at the door: where each pair starts
    {Text::StartingHeading, QT_TRANSLATE_NOOP("Starting", "Starting places")},
    //: A line of the sheet: %1 the players' names, %2 the pair, %3 the table, %4 N/S or E/W
    {Text::StartingAt, QT_TRANSLATE_NOOP("Starting", "%1, pair %2: Table %3, %4")},
    //: The same for a pair that sits out first; %5 is the first round it plays
    {Text::StartingLater,
     QT_TRANSLATE_NOOP("Starting", "%1, pair %2: Table %3, %4, from round %5")},
    //: %3 names the section: "Section B"
    {Text::StartingAtInSection, QT_TRANSLATE_NOOP("Starting", "%1, pair %2: %3, Table %4, %5")},
    {Text::StartingLaterInSection,
     QT_TRANSLATE_NOOP("Starting", "%1, pair %2: %3, Table %4, %5, from round %6")},
    //: A guide card's column head: the round's number below it
    {Text::GuideRound, QT_TRANSLATE_NOOP("Guide", "Round")},
    //: A guide card's column head: the table the pair plays at
    {Text::GuideTable, QT_TRANSLATE_NOOP("Guide", "Table")},
    //: A guide card's column head: N/S or E/W below it
    {Text::GuideSeat, QT_TRANSLATE_NOOP("Guide", "Seat")},
    //: A guide card's column head: the opponents' pair number below it
    {Text::GuideAgainst, QT_TRANSLATE_NOOP("Guide", "Against")},
    //: A guide card's column head: the boards played ("1-3") below it
    {Text::GuideBoards, QT_TRANSLATE_NOOP("Guide", "Boards")},
    //: A guide card's heading, and a sit-out on the master sheet: %1 is "7" or "7 N/S"
    {Text::GuidePair, QT_TRANSLATE_NOOP("Guide", "Pair %1")},
    //: A guide card's row for a round the pair does not play
    {Text::GuideSitOut, QT_TRANSLATE_NOOP("Guide", "Sit out")},
    //: %1 the boards ("1-3"), shared with another table in the round
    {Text::GuideRelayBoards, QT_TRANSLATE_NOOP("Guide", "%1 Relay")},
    //: Under a round's number on the master sheet: some of its boards are shared
    {Text::SheetRelay, QT_TRANSLATE_NOOP("Guide", "Relay")},
    //: Under the master sheet's title: %1 is the rounds ("7 rounds"); the cells give the N/S
    //: pair, then the E/W pair
    {Text::SheetTitle, QT_TRANSLATE_NOOP("Guide", "Master Sheet: %1, pairs N/S v E/W")},
    //: The same where every table plays one number of boards: %2 is "3 boards"
    {Text::SheetTitleBoards, QT_TRANSLATE_NOOP("Guide", "Master Sheet: %1 of %2, pairs N/S v E/W")},
    {Text::SheetRoundsCount, QT_TRANSLATE_N_NOOP("Guide", "%n rounds"), "%n round"},
    {Text::SheetBoardsCount, QT_TRANSLATE_N_NOOP("Guide", "%n boards"), "%n board"},
    //: The master sheet's column head of a table: %1 its number
    {Text::SheetTable, QT_TRANSLATE_NOOP("Guide", "Table %1")},
    //: The master sheet's column head of the boards that rest on the stand in a round
    {Text::SheetStand, QT_TRANSLATE_NOOP("Guide", "Stand")},
    //: The heading of the master sheet's statements that the movement holds
    {Text::SheetProof, QT_TRANSLATE_NOOP("Guide", "Proof")},
    //: A master sheet cell: %1 the N/S pair's number, %2 the E/W pair's ("3 v 10")
    {Text::SheetPairs, QT_TRANSLATE_NOOP("Guide", "%1 v %2")},
    //: Under "Pair 7" in a master sheet cell: the pair waits this round
    {Text::SheetSitsOut, QT_TRANSLATE_NOOP("Guide", "sits out")},
    //: A master sheet over several pages: %1 this page, %2 the pages
    {Text::SheetPage, QT_TRANSLATE_NOOP("Guide", "Page %1 of %2")},
    //: The same for a page that holds part of the grid: its rounds %3 to %4, tables %5 to %6
    {Text::SheetPageRange,
     QT_TRANSLATE_NOOP("Guide", "Page %1 of %2: rounds %3 to %4, tables %5 to %6")},

    //: A refusal, one clause after "ostrana: ": %1 the pair ("pair 5", "pair 3 N/S"), %2 the
    //: smallest size of type in points
    {Text::GuideTooWide,
     QT_TRANSLATE_NOOP("Guide",
                       "the guide card of %1 does not fit the page, even in %2-point type: "
                       "its rounds are wider than the page")},
    //: The same in a game of sections: %3 is "Section B"
    {Text::GuideTooWideInSection,
     QT_TRANSLATE_NOOP("Guide",
                       "the guide card of %1, %3 does not fit the page, even in %2-point "
                       "type: its rounds are wider than the page")},
    {Text::GuideTooTall,
     QT_TRANSLATE_NOOP("Guide",
                       "the guide card of %1 does not fit the page, even in %2-point type: "
                       "its rounds are taller than the page")},
    {Text::GuideTooTallInSection,
     QT_TRANSLATE_NOOP("Guide",
                       "the guide card of %1, %3 does not fit the page, even in %2-point "
                       "type: its rounds are taller than the page")},
    //: In "the guide card of a pair does not fit the page", where no pair is named
    {Text::GuideAPair, QT_TRANSLATE_NOOP("Guide", "a pair")},
    //: In "the guide card of pair 5 does not fit the page": %1 the pair ("5", "3 N/S")
    {Text::GuidePairInRefusal, QT_TRANSLATE_NOOP("Guide", "pair %1")},
    //: A refusal, one clause after "ostrana: ": %2 the smallest size of type in points, %1 what
    //: does not fit ("its proof does not fit")
    {Text::SheetDoesNotFit,
     QT_TRANSLATE_NOOP("Sheet",
                       "the master sheet does not fit the page, even in %2-point type: %1")},
    //: The same in a game of sections: %3 is "Section B"
    {Text::SheetOfSectionDoesNotFit,
     QT_TRANSLATE_NOOP("Sheet",
                       "the master sheet of %3 does not fit the page, even in %2-point type: %1")},
    //: After "the master sheet does not fit the page, even in 6-point type: "; %1 the table
    {Text::SheetColumnTooWide,
     QT_TRANSLATE_NOOP("Sheet", "table %1's column is wider than the page")},
    {Text::SheetColumnAndStandTooWide,
     QT_TRANSLATE_NOOP("Sheet", "table %1's column and the stand are wider than the page")},
    {Text::SheetProofLineTooWide,
     QT_TRANSLATE_NOOP("Sheet", "a line of its proof is wider than the page")},
    {Text::SheetProofDoesNotFit, QT_TRANSLATE_NOOP("Sheet", "its proof does not fit")},
    //: A refusal, one clause after "ostrana: ": %1 the smallest size of type in points
    {Text::StartingDoesNotFit,
     QT_TRANSLATE_NOOP("Starting",
                       "the starting places sheet does not fit the page, even in "
                       "%1-point type: a word of it is wider than the page")},

    // The check's findings
    //: The first line of a section's findings: %1 the section's name (A, B...), %2 its counts ("5
    //: pairs, one winner; 3 tables, 3 rounds, 10 boards.")
    {Text::FindingsSectionLine, QT_TRANSLATE_NOOP("Findings", "Section %1: %2")},
    {Text::FindingsPairsCount, QT_TRANSLATE_N_NOOP("Findings", "%n pairs"), "%n pair"},
    {Text::FindingsNorthSouthPairsCount, QT_TRANSLATE_N_NOOP("Findings", "%n N/S pairs"),
     "%n N/S pair"},
    {Text::FindingsEastWestPairsCount, QT_TRANSLATE_N_NOOP("Findings", "%n E/W pairs"),
     "%n E/W pair"},
    //: The pairs of a two-winner section, neither count 1: %1 the N/S pairs, %2 the E/W pairs
    {Text::FindingsPairsOfBothLines, QT_TRANSLATE_NOOP("Findings", "%1 N/S and %2 E/W pairs")},
    {Text::FindingsTablesCount, QT_TRANSLATE_N_NOOP("Findings", "%n tables"), "%n table"},
    {Text::FindingsRoundsCount, QT_TRANSLATE_N_NOOP("Findings", "%n rounds"), "%n round"},
    {Text::FindingsBoardsCount, QT_TRANSLATE_N_NOOP("Findings", "%n boards"), "%n board"},
    //: %1 the pairs counted ("5 pairs"), %2 the tables, %3 the rounds, %4 the boards, each counted
    {Text::FindingsCountsOneWinner, QT_TRANSLATE_NOOP("Findings", "%1, one winner; %2, %3, %4.")},
    //: %1 the pairs of both lines ("9 N/S and 9 E/W pairs"), %2 the tables, %3 the rounds, %4 the
    //: boards, each counted
    {Text::FindingsCountsTwoWinners, QT_TRANSLATE_NOOP("Findings", "%1, two winners; %2, %3, %4.")},
    {Text::FindingsOneWinnerInferred,
     QT_TRANSLATE_NOOP("Findings",
                       "One winner, inferred: no pair number sits N/S at one table and E/W at "
                       "another in the same round.")},
    //: %1 a pair number that both lines have, %2 a table, %3 a round
    {Text::FindingsTwoWinnersAgainstItself,
     QT_TRANSLATE_NOOP("Findings",
                       "Two winners, inferred: N/S and E/W are numbered apart (pair %1 plays pair "
                       "%1 at table %2 in round %3).")},
    //: %1 a pair number that both lines have, %2 and %3 tables, %4 a round
    {Text::FindingsTwoWinnersAtTwoTables,
     QT_TRANSLATE_NOOP("Findings",
                       "Two winners, inferred: N/S and E/W are numbered apart (pair %1 is N/S at "
                       "table %2 and E/W at table %3 in round %4).")},
    //: %1 a table number
    {Text::FindingsEmptyTable,
     QT_TRANSLATE_NOOP("Findings", "Nobody sits at table %1 in any round: it has no card.")},
    //: %1 the table numbers listed ("2 and 5")
    {Text::FindingsEmptyTables,
     QT_TRANSLATE_NOOP("Findings", "Nobody sits at tables %1 in any round: they have no cards.")},
    {Text::FindingsNoPairPlays, QT_TRANSLATE_NOOP("Findings", "No pair plays.")},
    {Text::FindingsEveryPairMeetsTheOther,
     QT_TRANSLATE_NOOP("Findings", "Every pair meets the other.")},
    {Text::FindingsNoPairMeetsTheOther, QT_TRANSLATE_NOOP("Findings", "No pair meets the other.")},
    {Text::FindingsEveryPairMeetsTheOtherLines,
     QT_TRANSLATE_NOOP("Findings", "Every pair meets the pair of the other line.")},
    {Text::FindingsNoPairMeetsTheOtherLines,
     QT_TRANSLATE_NOOP("Findings", "No pair meets the pair of the other line.")},
    //: Every pair of a one-winner section meets all %n other pairs (at least 2)
    {Text::FindingsEveryPairMeetsAllOthers,
     QT_TRANSLATE_N_NOOP("Findings", "Every pair meets all %n others."),
     "Every pair meets all %n others."},
    //: In a two-winner section (at least 2)
    {Text::FindingsEveryPairMeetsAllOfTheOtherLine,
     QT_TRANSLATE_N_NOOP("Findings", "Every pair meets all %n pairs of the other line."),
     "Every pair meets all %n pairs of the other line."},
    //: %1 the pairs each pair meets, of %n it could meet (at least 2)
    {Text::FindingsEveryPairMeetsSomeOthers,
     QT_TRANSLATE_N_NOOP("Findings", "Every pair meets %1 of the %n others."),
     "Every pair meets %1 of the %n others."},
    //: %1 the pairs each pair meets, of %n it could meet (at least 2)
    {Text::FindingsEveryPairMeetsSomeOfTheOtherLine,
     QT_TRANSLATE_N_NOOP("Findings", "Every pair meets %1 of the %n pairs of the other line."),
     "Every pair meets %1 of the %n pairs of the other line."},
    //: Followed by each pair with its count of opponents in brackets: "1 (4), 2 (3)."
    {Text::FindingsOpponentsLead, QT_TRANSLATE_NOOP("Findings", "Opponents met by each pair:")},
    //: One item of a list: %1 a pair, a meeting or boards, %2 what is told of it (a count, its
    //: rounds, its boards)
    {Text::FindingsItemBracketed, QT_TRANSLATE_NOOP("Findings", "%1 (%2)")},
    //: Two pairs that meet: "3 v 5", "3 N/S v 5 E/W"
    {Text::FindingsMeeting, QT_TRANSLATE_NOOP("Findings", "%1 v %2")},
    {Text::FindingsNoPairsMeetAgain,
     QT_TRANSLATE_NOOP("Findings", "No two pairs meet more than once.")},
    //: Followed by the meetings: "1 v 2 (rounds 1 and 3)."
    {Text::FindingsPairsMeetAgainLead,
     QT_TRANSLATE_NOOP("Findings", "Pairs that meet more than once:")},
    //: In the middle of a sentence: %1 the round numbers listed ("1 and 3"), %n how many
    {Text::FindingsRoundsNamed, QT_TRANSLATE_N_NOOP("Findings", "rounds %1"), "round %1"},
    //: In the middle of a sentence: %1 the boards ("5-6, 9"), %n how many boards
    {Text::FindingsBoardsNamed, QT_TRANSLATE_N_NOOP("Findings", "boards %1"), "board %1"},
    //: %1 the count written with its thousands set apart ("1,225"); the form is chosen by the count
    {Text::FindingsMeetingsCount, QT_TRANSLATE_N_NOOP("Findings", "%1 meetings"), "%1 meeting"},
    {Text::FindingsNoTwoPairsToMeet, QT_TRANSLATE_NOOP("Findings", "No two pairs to meet.")},
    {Text::FindingsEveryLineMeetsTheOther,
     QT_TRANSLATE_NOOP("Findings", "Every N/S pair meets every E/W pair.")},
    {Text::FindingsEveryTwoPairsMeet, QT_TRANSLATE_NOOP("Findings", "Every two pairs meet.")},
    //: %1 how many; followed by the meetings listed ("1 v 2, 3 v 4.")
    {Text::FindingsNeverLead, QT_TRANSLATE_NOOP("Findings", "Meetings that never happen (%1):")},
    //: %1 the meetings counted ("21 meetings"), %2 the pairs counted ("7 pairs"), %3 a number of
    //: meetings, %4 a number of pairs
    {Text::FindingsOneLineNeverMeets,
     QT_TRANSLATE_NOOP("Findings",
                       "Pairs of one line never meet, as in a Mitchell: %1 among the %2 that stay "
                       "at their tables and %3 among the %4 that move.")},
    //: As the sentence before, then %5 how many other meetings never happen; followed by them
    //: listed
    {Text::FindingsOneLineNeverMeetsOthersLead,
     QT_TRANSLATE_NOOP(
         "Findings",
         "Pairs of one line never meet, as in a Mitchell: %1 among the %2 that stay at their "
         "tables and %3 among the %4 that move; other meetings that never happen (%5):")},
    {Text::FindingsNoBoardPlayed, QT_TRANSLATE_NOOP("Findings", "No board is played.")},
    //: %1 "once", "twice" or "3 times"
    {Text::FindingsEveryBoardPlayed, QT_TRANSLATE_NOOP("Findings", "Every board is played %1.")},
    //: Followed by boards with their plays in brackets: "1-4 (3), 5 (2)."
    {Text::FindingsTimesEachBoardLead,
     QT_TRANSLATE_NOOP("Findings", "Times each board is played:")},
    {Text::FindingsBoardPlayedMore,
     QT_TRANSLATE_NOOP("Findings", "Board %1 is played more times than the rest.")},
    {Text::FindingsBoardPlayedFewer,
     QT_TRANSLATE_NOOP("Findings", "Board %1 is played fewer times than the rest.")},
    //: Followed by the boards: "1-4, 9."
    {Text::FindingsBoardsPlayedMoreLead,
     QT_TRANSLATE_NOOP("Findings", "Boards played more times than the rest:")},
    //: Followed by the boards: "1-4, 9."
    {Text::FindingsBoardsPlayedFewerLead,
     QT_TRANSLATE_NOOP("Findings", "Boards played fewer times than the rest:")},
    {Text::FindingsNoBoardPlayedAgain,
     QT_TRANSLATE_NOOP("Findings", "No pair plays a board more than once.")},
    //: Followed by the pairs with the boards in brackets: "3 (board 7)."
    {Text::FindingsBoardPlayedAgainLead,
     QT_TRANSLATE_NOOP("Findings", "Pairs that play a board more than once:")},
    //: Followed by the round's facts, apart by semicolons: "Round 2: board 7 on the stand; pair 4
    //: sits out."
    {Text::FindingsRoundLead, QT_TRANSLATE_NOOP("Findings", "Round %1:")},
    //: A fact of a round, after "Round 2:"
    {Text::FindingsRoundNobodyPlays, QT_TRANSLATE_NOOP("Findings", "nobody plays")},
    //: A fact of a round, after "Round 2:": %1 the boards ("boards 5-6"), %2 the tables listed ("1
    //: and 3")
    {Text::FindingsRoundShared, QT_TRANSLATE_NOOP("Findings", "%1 shared by tables %2")},
    //: A fact of a round, after "Round 2:": %1 the boards ("board 7")
    {Text::FindingsRoundOnTheStand, QT_TRANSLATE_NOOP("Findings", "%1 on the stand")},
    //: A fact of a round, after "Round 2:": %1 the pairs listed ("4 and 5"), %n how many
    {Text::FindingsRoundSitOut, QT_TRANSLATE_N_NOOP("Findings", "pairs %1 sit out"),
     "pair %1 sits out"},
    //: %1 the rounds ("round 4", "rounds 4 and 5")
    {Text::FindingsNobodyPlaysIn, QT_TRANSLATE_NOOP("Findings", "Nobody plays in %1.")},
    //: %1 the tables listed ("1 and 3")
    {Text::FindingsTablesShareEveryRound,
     QT_TRANSLATE_NOOP("Findings", "Tables %1 share their boards in every round.")},
    //: %1 the tables listed ("1 and 3"); some rounds nobody plays
    {Text::FindingsTablesShareEveryRoundPlayed,
     QT_TRANSLATE_NOOP("Findings", "Tables %1 share their boards in every round played.")},
    //: Followed by the boards shared: "5-6 by tables 1 and 3 in round 2."
    {Text::FindingsBoardsSharedLead, QT_TRANSLATE_NOOP("Findings", "Boards shared:")},
    //: An item after "Boards shared:": %1 the boards ("5-6"), %2 the tables listed, %3 a round
    {Text::FindingsBoardsSharedItem, QT_TRANSLATE_NOOP("Findings", "%1 by tables %2 in round %3")},
    {Text::FindingsStandEveryRound,
     QT_TRANSLATE_NOOP("Findings", "Boards rest on the stand in every round.")},
    {Text::FindingsStandEveryRoundPlayed,
     QT_TRANSLATE_NOOP("Findings", "Boards rest on the stand in every round played.")},
    //: %1 the rounds ("round 2", "rounds 1 and 3")
    {Text::FindingsStandInRounds, QT_TRANSLATE_NOOP("Findings", "Boards rest on the stand in %1.")},
    //: Followed by the pairs with their rounds in brackets: "4 (round 2), 5 (rounds 1 and 3)."
    {Text::FindingsSitOutsLead, QT_TRANSLATE_NOOP("Findings", "Pairs that sit out:")},
    //: %1 how many; followed by the two pairs of each ("1 and 2, 3 and 4.")
    {Text::FindingsNeverComparedLead,
     QT_TRANSLATE_NOOP(
         "Findings",
         "Pairs that are never compared and cannot be ranked against each other (%1):")},
    {Text::FindingsNoPairsToCompare, QT_TRANSLATE_NOOP("Findings", "No two pairs to compare.")},
    {Text::FindingsNoPairsOfALineToCompare,
     QT_TRANSLATE_NOOP("Findings", "No two pairs of a line to compare.")},
    {Text::FindingsPairsComparedOn,
     QT_TRANSLATE_N_NOOP("Findings", "Every two pairs are compared on %n boards."),
     "Every two pairs are compared on %n board."},
    {Text::FindingsPairsOfALineComparedOn,
     QT_TRANSLATE_N_NOOP("Findings", "Every two pairs of a line are compared on %n boards."),
     "Every two pairs of a line are compared on %n board."},
    //: %1 the fewest boards two pairs are compared on, %2 the most
    {Text::FindingsPairsComparedFromTo,
     QT_TRANSLATE_NOOP("Findings", "Two pairs are compared on %1 to %2 boards.")},
    //: %1 the fewest boards two pairs of a line are compared on, %2 the most
    {Text::FindingsPairsOfALineComparedFromTo,
     QT_TRANSLATE_NOOP("Findings", "Two pairs of a line are compared on %1 to %2 boards.")},
    //: At the end of a list cut short: %1 how many more (with thousands set apart: "497,482")
    {Text::FindingsMoreCount, QT_TRANSLATE_N_NOOP("Findings", "and %1 more"), "and %1 more"},

    // The library and the evening's changes
    //: The title of a Howell's cards: %1 its tables ("7", "3½")
    {Text::LibraryTablesTitle, QT_TRANSLATE_NOOP("Library", "%1 Table")},
    //: The name of a set of Howell cards: %1 its tables ("7", "3½")
    {Text::LibraryHowellSetTitle, QT_TRANSLATE_NOOP("Library", "%1 Table Howell Movement")},
    //: The name of a set of Mitchell cards: %1 its tables
    {Text::LibraryMitchellSetTitle, QT_TRANSLATE_NOOP("Library", "%1 Table Mitchell Movement")},
    //: A movement of the library: %1 its tables ("12", "7½")
    {Text::LibraryHowellName, QT_TRANSLATE_NOOP("Library", "%1 Table Howell")},
    //: A movement of the library: %1 its tables ("7", "7½")
    {Text::LibraryMitchellName, QT_TRANSLATE_NOOP("Library", "%1 Table Mitchell")},
    //: A Mitchell of an even number of tables in which the E/W pairs skip a table once
    {Text::LibraryMitchellSkipName, QT_TRANSLATE_NOOP("Library", "%1 Table Mitchell (skip)")},
    //: A Mitchell of an even number of tables with a set of boards on a relay stand
    {Text::LibraryMitchellRelayName, QT_TRANSLATE_NOOP("Library", "%1 Table Mitchell (relay)")},
    //: A movement of the library: %1 its tables ("7", "6½")
    {Text::LibraryHesitationMitchellName,
     QT_TRANSLATE_NOOP("Library", "%1 Table Hesitation Mitchell")},
    //: The description of a library movement, its facts apart by semicolons
    {Text::LibraryClassicHowell, QT_TRANSLATE_NOOP("Library", "The classic Howell schedule")},
    //: A fact of a movement's description: %1 the sets of boards
    {Text::LibraryCompleteHowell, QT_TRANSLATE_NOOP("Library", "Complete Howell, %1 sets")},
    //: A fact of a movement's description, after a semicolon
    {Text::LibraryHowellComparedOn,
     QT_TRANSLATE_NOOP("Library", "every two pairs compared on %1 sets")},
    //: A fact of a movement's description, after a semicolon
    {Text::LibraryHowellComparedFromTo,
     QT_TRANSLATE_NOOP("Library", "every two pairs compared on %1 to %2 sets")},
    //: How a complete Howell is built, after a semicolon
    {Text::LibraryHowellSinger,
     QT_TRANSLATE_NOOP("Library", "cyclic over Z15, directions from the Singer difference set")},
    //: How a complete Howell is built, after a semicolon
    {Text::LibraryHowellPaley,
     QT_TRANSLATE_NOOP("Library", "cyclic, directions from the Paley difference set")},
    //: How a complete Howell is built, after a semicolon
    {Text::LibraryHowellField27,
     QT_TRANSLATE_NOOP("Library", "over the field GF(27), directions from its squares")},
    //: How a complete Howell is built, after a semicolon
    {Text::LibraryHowellField25,
     QT_TRANSLATE_NOOP("Library", "over the field GF(25), directions from its squares")},
    //: How a complete Howell is built, after a semicolon
    {Text::LibraryHowellSearched,
     QT_TRANSLATE_NOOP("Library", "cyclic over Z21, directions from a set found by search")},
    //: How a complete Howell is built, after a semicolon
    {Text::LibraryHowellResidues,
     QT_TRANSLATE_NOOP("Library", "cyclic, directions from the quadratic residues")},
    //: A fact of a half-table Howell's description, after a semicolon: %1 the pair missing
    {Text::LibraryHowellHalfTable,
     QT_TRANSLATE_NOOP("Library", "pair %1 absent, its opponent sits out")},
    //: The description of a hesitation Mitchell: %1 its highest table
    {Text::LibraryHesitationMitchell,
     QT_TRANSLATE_NOOP("Library",
                       "One winner: the moving pairs play N/S at table %1 for a round; "
                       "arrow-switch in the last round")},
    //: A fact of a movement's description, after a semicolon
    {Text::LibraryHesitationHalfTable,
     QT_TRANSLATE_NOOP("Library", "no N/S pair 1, E/W pairs sit out there in turn")},
    //: The description of a Mitchell, its facts apart by semicolons
    {Text::LibraryMitchell,
     QT_TRANSLATE_NOOP("Library", "N/S pairs stay, E/W pairs move up a table, boards down one")},
    //: A fact of a movement's description, after a semicolon
    {Text::LibraryMitchellSkip,
     QT_TRANSLATE_NOOP("Library", "E/W pairs skip a table after round %1")},
    //: A fact of a movement's description, after a semicolon: %1 the highest table
    {Text::LibraryMitchellRelay,
     QT_TRANSLATE_NOOP("Library", "tables 1 and %1 share boards, one set on a relay stand")},
    //: A fact of a half-table Mitchell's description, after a semicolon: %1 the pair missing
    {Text::LibraryMitchellHalfTable,
     QT_TRANSLATE_NOOP("Library", "no N/S pair %1, its E/W pairs sit out")},
    //: The last fact of a Mitchell's description, after a semicolon
    {Text::LibraryMitchellArrowSwitch,
     QT_TRANSLATE_NOOP("Library", "an arrow-switch makes one winner")},
    {Text::LibraryTooManySections,
     QT_TRANSLATE_NOOP("Library", "A game has at most %1 sections, not %2")},
    //: A refusal: the names given do not match the sections
    {Text::LibrarySectionNamesFor,
     QT_TRANSLATE_NOOP("Library", "%1 section names for %2 sections")},
    {Text::LibraryHesitationOddTables,
     QT_TRANSLATE_NOOP("Library", "A hesitation Mitchell has an odd number of tables, not %1")},
    {Text::LibraryHesitationLacksNorthSouth,
     QT_TRANSLATE_NOOP("Library",
                       "A hesitation Mitchell's half table lacks N/S pair 1, not an E/W pair")},
    //: A refusal: %1 what is out of bounds ("Mitchell tables", "Rounds"), %2 the value given, %3
    //: and %4 the bounds
    {Text::LibraryOutside, QT_TRANSLATE_NOOP("Library", "%1 %2 is outside %3 to %4")},
    //: What is out of bounds in "%1 %2 is outside %3 to %4": the pairs of a Howell
    {Text::LibraryHowellPairs, QT_TRANSLATE_NOOP("Library", "Howell pairs")},
    //: What is out of bounds in "%1 %2 is outside %3 to %4"
    {Text::LibraryMitchellTables, QT_TRANSLATE_NOOP("Library", "Mitchell tables")},
    //: What is out of bounds in "%1 %2 is outside %3 to %4"
    {Text::LibraryHesitationMitchellTables,
     QT_TRANSLATE_NOOP("Library", "Hesitation Mitchell tables")},
    //: What is out of bounds in "%1 %2 is outside %3 to %4"
    {Text::LibraryHalfTableMitchellTables,
     QT_TRANSLATE_NOOP("Library", "Tables of a half-table Mitchell")},
    //: What is out of bounds in "%1 %2 is outside %3 to %4"
    {Text::LibraryRounds, QT_TRANSLATE_NOOP("Library", "Rounds")},
    //: What is out of bounds in "%1 %2 is outside %3 to %4"
    {Text::LibraryRoundsToPlay, QT_TRANSLATE_NOOP("Library", "Rounds to play")},
    //: What is out of bounds in "%1 %2 is outside %3 to %4"
    {Text::LibraryBoardsPerRound, QT_TRANSLATE_NOOP("Library", "Boards per round")},
    //: What is out of bounds in "%1 %2 is outside %3 to %4"
    {Text::LibraryArrowSwitchRound, QT_TRANSLATE_NOOP("Library", "Arrow-switch round")},
    //: What is out of bounds in "%1 %2 is outside %3 to %4": a round of a section
    {Text::LibraryRound, QT_TRANSLATE_NOOP("Library", "Round")},
    //: What is out of bounds in "%1 %2 is outside %3 to %4": a table of a section
    {Text::LibraryTable, QT_TRANSLATE_NOOP("Library", "Table")},
    //: What is out of bounds in "%1 %2 is outside %3 to %4": a section's place in a game, from 0
    {Text::LibrarySectionIndex, QT_TRANSLATE_NOOP("Library", "Section")},
    //: What is out of bounds in "%1 %2 is outside %3 to %4": a side of a card, 0 to 3
    {Text::LibrarySide, QT_TRANSLATE_NOOP("Library", "Side")},
    {Text::LibraryPlayMissing,
     QT_TRANSLATE_NOOP("Library", "Round %1, table %2 is missing from the section's plays")},
    //: The North-South line or seat, short, as on the cards and in the findings
    {Text::LibraryNorthSouth, QT_TRANSLATE_NOOP("Library", "N/S")},
    //: The East-West line or seat, short, as on the cards and in the findings
    {Text::LibraryEastWest, QT_TRANSLATE_NOOP("Library", "E/W")},
    //: A pair of a two-winner section: %1 its number, %2 its line ("3 N/S")
    {Text::LibraryPairOfALine, QT_TRANSLATE_NOOP("Library", "%1 %2")},
    //: A change refused: %1 what the director wrote ("7@3"), %2 why it is refused
    {Text::ChangesWritten, QT_TRANSLATE_NOOP("Changes", "%1: %2")},
    //: Numbers without a gap, in the middle of a sentence: "1 to 8"
    {Text::ChangesNumbersRun, QT_TRANSLATE_NOOP("Changes", "%1 to %2")},
    //: The only round, table or pair of a section, after "whose rounds are"
    {Text::ChangesOneAlone, QT_TRANSLATE_NOOP("Changes", "1 alone")},
    //: Where a round, table or pair is not, in a movement of one section
    {Text::ChangesTheMovement, QT_TRANSLATE_NOOP("Changes", "the movement")},
    //: Where a round, table or pair is not, in a movement of several sections: %1 its name
    {Text::ChangesSectionNamed, QT_TRANSLATE_NOOP("Changes", "section %1")},
    //: In the middle of a sentence: %1 a pair as the director writes it ("7", "7NS")
    {Text::ChangesPairNamed, QT_TRANSLATE_NOOP("Changes", "pair %1")},
    //: In the middle of a sentence: %1 a table
    {Text::ChangesTableNamed, QT_TRANSLATE_NOOP("Changes", "table %1")},
    //: In the middle of a sentence: %1 tables as the director wrote them ("3-5")
    {Text::ChangesTablesNamed, QT_TRANSLATE_NOOP("Changes", "tables %1")},
    {Text::ChangesNoSections, QT_TRANSLATE_NOOP("Changes", "the movement has no sections")},
    //: %1 a section's name, %2 the sections listed ("A and B")
    {Text::ChangesSectionNotIn,
     QT_TRANSLATE_NOOP("Changes", "section %1 is not in the movement: its sections are %2")},
    //: %1 "pair 7", "table 9" or "tables 3-5"
    {Text::ChangesInNoSection, QT_TRANSLATE_NOOP("Changes", "%1 is in no section of the movement")},
    //: %1 "pair 7", "table 9" or "tables 3-5", %2 the sections listed ("A and B"), %3 how to write
    //: it ("A:7")
    {Text::ChangesInSections,
     QT_TRANSLATE_NOOP("Changes", "%1 is in sections %2: name its section, as %3")},
    //: %2 and %3 as the director writes them ("7NS", "7EW")
    {Text::ChangesNameItsLine,
     QT_TRANSLATE_NOOP("Changes",
                       "pair %1 is in a two-winner section: name its line, as %2 or %3")},
    //: %1 as written ("7NS"), %2 a section's name, %3 the pair's number
    {Text::ChangesNamesALine,
     QT_TRANSLATE_NOOP("Changes",
                       "pair %1 names a line, but section %2 has one winner: name the pair as %3")},
    //: %2 "the movement" or "section B"
    {Text::ChangesPairNotIn, QT_TRANSLATE_NOOP("Changes", "pair %1 is not in %2")},
    //: %2 "the movement" or "section B", %3 its pairs ("1 to 8", "1, 3 and 5")
    {Text::ChangesPairNotInWhosePairs,
     QT_TRANSLATE_NOOP("Changes", "pair %1 is not in %2, whose pairs are %3")},
    //: %2 "the movement" or "section B", %3 a pair ("8")
    {Text::ChangesNotTheMissingPair,
     QT_TRANSLATE_NOOP("Changes",
                       "pair %1 is not in %2, and the pair its half table misses would be %3")},
    //: %3 the pair's line, "N/S" or "E/W"
    {Text::ChangesNoSeatFree,
     QT_TRANSLATE_NOOP("Changes", "pair %1 has no place in round %2: no %3 seat is free there")},
    {Text::ChangesNoPairSitsOut,
     QT_TRANSLATE_NOOP("Changes", "pair %1 has no place in round %2: no pair sits out there")},
    //: %2 the tables listed ("2 and 5")
    {Text::ChangesPlacesAtTables,
     QT_TRANSLATE_NOOP("Changes",
                       "pair %1 has places at tables %2 in round %3 and takes only one: give it "
                       "the rounds where one pair waits")},
    {Text::ChangesAgainstItself,
     QT_TRANSLATE_NOOP("Changes", "pair %1 would play against itself at table %2 in round %3")},
    {Text::ChangesAlreadyAt,
     QT_TRANSLATE_NOOP("Changes", "pair %1 is already at table %2 in round %3")},
    //: %1 what the director wrote; PAIR@ROUNDS and the examples are typed as they are (NS, EW)
    {Text::ChangesNotAPairAndRounds,
     QT_TRANSLATE_NOOP("Changes",
                       "\"%1\" is not a pair and its rounds: write PAIR@ROUNDS, as 7@1, 7@6- or "
                       "7@1-2 (7NS@1 for a pair of a two-winner section)")},
    //: %1 what the director wrote ("7@0")
    {Text::ChangesRoundsStartAtOne, QT_TRANSLATE_NOOP("Changes", "\"%1\": rounds start at 1")},
    //: %1 what the director wrote ("7@5-2")
    {Text::ChangesRoundsBackwards,
     QT_TRANSLATE_NOOP("Changes", "\"%1\": the rounds run backwards: give the first round first")},
    //: %1 "pair 8", %2 how to write it ("A:8@3")
    {Text::ChangesNameTheSectionItJoins,
     QT_TRANSLATE_NOOP("Changes",
                       "%1 is in no section of the movement: name the section it joins, as %2")},
    //: %2 "the movement" or "section B", %3 its rounds ("1 to 7", "1 and 2", "1 alone")
    {Text::ChangesRoundNotIn,
     QT_TRANSLATE_NOOP("Changes", "round %1 is not in %2, whose rounds are %3")},
    //: %1 what the director wrote; the examples are typed as they are (NS, EW)
    {Text::ChangesNotPairs,
     QT_TRANSLATE_NOOP(
         "Changes",
         "\"%1\" is not a pair or pairs: write 7, 3-5 or, in a two-winner section, 7NS or 3-5EW")},
    //: %1 what the director wrote
    {Text::ChangesNotTables,
     QT_TRANSLATE_NOOP("Changes", "\"%1\" is not a table or tables: write 4 or 3-5")},
    //: %2 "the movement" or "section B", %3 its tables ("1 to 7", "1 and 2", "1 alone")
    {Text::ChangesTableNotIn,
     QT_TRANSLATE_NOOP("Changes", "table %1 is not in %2, whose tables are %3")},

    // The movement file: its refusals, its text and the fonts that print it
    //: A cell of the file or a part of it quoted in a problem
    {Text::FileQuoted, QT_TRANSLATE_NOOP("MovementFile", "\"%1\"")},
    {Text::FileTooLarge,
     QT_TRANSLATE_NOOP("MovementFile",
                       "the file is larger than 1 MiB, the most a movement file can be")},
    {Text::FileQuoteNeverClosed,
     QT_TRANSLATE_NOOP("MovementFile", "a quoted cell starts on this line and is never closed")},
    {Text::FileEmpty, QT_TRANSLATE_NOOP("MovementFile", "the file is empty")},
    {Text::FileHeaderButNoRows,
     QT_TRANSLATE_NOOP("MovementFile", "the file has a header but no rows")},
    //: %1 the column's name as the program writes it ("round"), %2 and %3 the names in the file,
    //: quoted
    {Text::FileColumnTwice,
     QT_TRANSLATE_NOOP("MovementFile", "the header names the %1 column twice: %2 and %3")},
    //: %1 the column's name as the program writes it ("ns_pair")
    {Text::FileNoColumn, QT_TRANSLATE_NOOP("MovementFile", "the header has no %1 column")},
    //: first_board and last_board are column names, written as they are
    {Text::FileFirstBoardButNoLast,
     QT_TRANSLATE_NOOP("MovementFile",
                       "the header has a first_board column but no last_board column")},
    //: first_board and last_board are column names, written as they are
    {Text::FileLastBoardButNoFirst,
     QT_TRANSLATE_NOOP("MovementFile",
                       "the header has a last_board column but no first_board column")},
    //: boards, first_board and last_board are column names, written as they are
    {Text::FileNoBoardsColumns,
     QT_TRANSLATE_NOOP("MovementFile",
                       "the header has no boards column, nor first_board and last_board columns")},
    //: After "round 61 is past 60, "
    {Text::FileMostRounds, QT_TRANSLATE_NOOP("MovementFile", "the most rounds a section can have")},
    //: After "table 61 is past 60, "
    {Text::FileMostTables, QT_TRANSLATE_NOOP("MovementFile", "the most tables a section can have")},
    //: After "ns_pair 1000 is past 999, "
    {Text::FileHighestPair, QT_TRANSLATE_NOOP("MovementFile", "the highest pair number")},
    //: After "board 1000 is past 999, "
    {Text::FileHighestBoard, QT_TRANSLATE_NOOP("MovementFile", "the highest board number")},
    //: %1 the column's name as the file writes it ("round")
    {Text::FileCellEmpty, QT_TRANSLATE_NOOP("MovementFile", "%1 is empty")},
    //: %1 the column's name as the file writes it, %2 the cell quoted
    {Text::FileNotAWholeNumber, QT_TRANSLATE_NOOP("MovementFile", "%1 %2 is not a whole number")},
    //: %1 the column's name as the file writes it, %2 the number
    {Text::FileBelowOne, QT_TRANSLATE_NOOP("MovementFile", "%1 %2 is below 1")},
    //: %1 the column's name as the file writes it ("ns_pair"), %2 the number
    {Text::FilePairBelowOne,
     QT_TRANSLATE_NOOP("MovementFile", "%1 %2 is below 1 (0 or an empty cell is no pair)")},
    //: %1 the column's name as the file writes it, %2 the number, %3 the bound, %4 what the bound
    //: is ("the highest pair number")
    {Text::FilePast, QT_TRANSLATE_NOOP("MovementFile", "%1 %2 is past %3, %4")},
    //: %1 the column's name as the file writes it, %2 the cell quoted, %3 the most
    {Text::FileSectionTooLong,
     QT_TRANSLATE_NOOP("MovementFile", "%1 %2 has more than %3 characters")},
    //: %1 the column's name as the file writes it, %2 the cell quoted, %3 the character quoted
    {Text::FileSectionUnprintable,
     QT_TRANSLATE_NOOP("MovementFile", "%1 %2 has a character that cannot be printed: %3")},
    //: %1 the column's name as the file writes it, %2 the cell quoted, %3 the letter quoted
    {Text::FileSectionNoCapital,
     QT_TRANSLATE_NOOP("MovementFile", "%1 %2 has a letter with no capital of its own: %3")},
    //: %1 the column's name as the file writes it, %2 the cell quoted
    {Text::FileSectionBlank,
     QT_TRANSLATE_NOOP("MovementFile", "%1 %2 is blank: leave the cell empty for section A")},
    //: %1 the column's name as the file writes it ("switch"), %2 the cell quoted
    {Text::FileNotZeroOrOne, QT_TRANSLATE_NOOP("MovementFile", "%1 %2 is not 0 or 1")},
    //: %1 the column's name as the file writes it ("winners"), %2 the cell quoted
    {Text::FileNotOneOrTwo, QT_TRANSLATE_NOOP("MovementFile", "%1 %2 is not 1 or 2")},
    //: %1 and %3 the columns' names as the file writes them ("first_board", "last_board"), %2 and
    //: %4 their numbers
    {Text::FileFirstAboveLast, QT_TRANSLATE_NOOP("MovementFile", "%1 %2 is above %3 %4")},
    //: %1 the column's name as the file writes it ("boards"), %2 the cell quoted
    {Text::FileNotABoardList,
     QT_TRANSLATE_NOOP("MovementFile", "%1 %2 is not a list of boards such as 5-6;17-18")},
    //: In "board 1000 is past 999, the highest board number": a board of a boards cell
    {Text::FileBoard, QT_TRANSLATE_NOOP("MovementFile", "board")},
    //: %3 the column's name as the file writes it ("boards"), %4 the cell quoted
    {Text::FileListedFirstAboveLast,
     QT_TRANSLATE_NOOP("MovementFile", "first board %1 is above last board %2 in %3 %4")},
    //: %2 the column's name as the file writes it ("boards"), %3 the cell quoted
    {Text::FileBoardListedTwice,
     QT_TRANSLATE_NOOP("MovementFile", "board %1 is listed twice in %2 %3")},
    //: At the start of a problem: %1 a pair ("5", "5 N/S")
    {Text::FilePairNamed, QT_TRANSLATE_NOOP("MovementFile", "pair %1")},
    //: A problem of one section of the file: %1 the section's name, %2 the problem ("round 3, table
    //: 2 is given twice (also on line 5)")
    {Text::FileInSection, QT_TRANSLATE_NOOP("MovementFile", "section %1, %2")},
    {Text::FileTableWithNothing,
     QT_TRANSLATE_NOOP("MovementFile", "table %1 has no pairs and no boards in any row")},
    {Text::FileRoundWithNothing,
     QT_TRANSLATE_NOOP("MovementFile", "round %1 has no pairs and no boards in any row")},
    //: %1 the column's name as the file writes it ("winners"), %2 and %3 its numbers, %4 a line of
    //: the file
    {Text::FileWinnersDiffer,
     QT_TRANSLATE_NOOP("MovementFile",
                       "%1 is %2 here but %3 on line %4: a section has one winner or two")},
    {Text::FileGivenTwice,
     QT_TRANSLATE_NOOP("MovementFile", "round %1, table %2 is given twice (also on line %3)")},
    //: %1 "pair 5", "pair 5 N/S"
    {Text::FilePlaysAgainstItself, QT_TRANSLATE_NOOP("MovementFile", "%1 plays against itself")},
    //: %1 "pair 5", "pair 5 N/S", %5 a line of the file
    {Text::FileAtTwoTables,
     QT_TRANSLATE_NOOP("MovementFile",
                       "%1 is at two tables in round %2: tables %3 and %4 (also on line %5)")},
    //: %1 and %2 pairs ("5", "5 N/S")
    {Text::FileMeetWithNoBoards,
     QT_TRANSLATE_NOOP("MovementFile", "pairs %1 and %2 meet with no boards")},
    //: %1 "pair 5", "pair 5 N/S"
    {Text::FileBoardAgain,
     QT_TRANSLATE_NOOP("MovementFile", "%1 plays board %2 again (it plays it in round %3)")},
    //: %1 the section's name quoted, %2 the most (26)
    {Text::FileTooManySections,
     QT_TRANSLATE_NOOP("MovementFile",
                       "section %1 is one more than %2, the most sections a file can hold")},
    //: A refusal of a movement file read in the encoding the user chose: %1 the encoding
    //: ("UTF-8", "Windows-1250", "Latin-1"), %2 the byte in hexadecimal ("0xE9")
    {Text::FileNotInEncoding,
     QT_TRANSLATE_NOOP("MovementFile", "the file is not %1: this line holds the byte %2")},
    //: The check's first line: how the file's bytes were read, %1 the encoding ("Windows-1250")
    {Text::ReadAsGuessed, QT_TRANSLATE_NOOP("MovementFile", "Read as %1, guessed.")},
    //: The same, for an encoding the user chose with --encoding
    {Text::ReadAsChosen, QT_TRANSLATE_NOOP("MovementFile", "Read as %1, as chosen.")},
    //: A title, a name or section letters hold a character that no font draws: %1 is its code
    //: ("U+0E01")
    {Text::NoFontPrints, QT_TRANSLATE_NOOP("MovementFile", "no installed font can print %1")},
};

static_assert(std::size(kTexts) == static_cast<std::size_t>(Text::kCount),
              "every text has an entry");

constexpr bool InOrder() {
  for (std::size_t i = 0; i < std::size(kTexts); ++i) {
    if (static_cast<std::size_t>(kTexts[i].id) != i) {
      return false;
    }
  }
  return true;
}
static_assert(InOrder(), "the table is in the order of Text");

// English: no text translated.
class English final : public Language {
 public:
  std::string Translated(Text, int) const override { return {}; }
};
const English kEnglish;

std::atomic<const Language*> messages{nullptr};
thread_local const Language* current = nullptr;  // null: the messages' language

}  // namespace

const TextSource& SourceOf(Text text) {
  return kTexts[static_cast<std::size_t>(text)];
}

InLanguage::InLanguage(const Language* language) : before_(current) {
  current = language != nullptr ? language : &kEnglish;
}

void SetLanguageOfMessages(const Language* language) {
  messages.store(language);
}

InLanguage::~InLanguage() {
  current = before_;
}

std::vector<std::size_t> ReaderOrder(const std::vector<std::string>& texts) {
  return current != nullptr ? current->Sorted(texts) : FoldedOrder(texts);
}

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> args, int n) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '%' || i + 1 == pattern.size()) {
      text += c;
      continue;
    }
    const char next = pattern[i + 1];
    if (next == '%') {
      text += '%';
      ++i;
    } else if (next == 'n' && n >= 0) {
      text += std::to_string(n);
      ++i;
    } else if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args.size()) {
      text += *(args.begin() + (next - '1'));
      ++i;
    } else {
      text += c;
    }
  }
  return text;
}

namespace {

std::string Pattern(Text text, int count) {
  const TextSource& source = SourceOf(text);
  const Language* language = current != nullptr ? current : messages.load();
  if (language != nullptr) {
    std::string translated = language->Translated(text, count);
    if (!translated.empty()) {
      return translated;
    }
  }
  return count == 1 && source.one != nullptr ? source.one : source.english;
}

}  // namespace

std::string Say(Text text, std::initializer_list<std::string_view> args) {
  return Filled(Pattern(text, -1), args);
}

std::string SayCounted(Text text, int n, std::initializer_list<std::string_view> args) {
  return Filled(Pattern(text, n), args, n);
}

}  // namespace ostrana
