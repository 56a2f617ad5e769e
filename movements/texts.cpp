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

    // The check's findings

    // The library and the evening's changes

    // The movement file: its refusals, its text and the fonts that print it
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
