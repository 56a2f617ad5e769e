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
