// The English of every text of the core, in the order of `Text`, with the context a translator
// sees it under. A comment starting "//:" above an entry is the translator's note.
#include "movements/texts.h"

#include <array>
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

    // The check's findings

    // The library and the evening's changes

    // The movement file: its refusals, its text and the fonts that print it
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

thread_local const Language* current = nullptr;

}  // namespace

const TextSource& SourceOf(Text text) {
  return kTexts[static_cast<std::size_t>(text)];
}

InLanguage::InLanguage(const Language* language) : before_(current) {
  current = language;
}

InLanguage::~InLanguage() {
  current = before_;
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
  if (current != nullptr) {
    std::string translated = current->Translated(text, count);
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
