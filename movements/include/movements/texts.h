// Every text the core prints on a page or says in a message, each under an identifier of its own,
// in English here; the Qt side gives the same texts in the card language through a Language.
//
// A text holds %1, %2, ... for what is filled in, and a counted text %n for its count. The
// English texts and the context a translator sees them under live in one table (texts.cpp), in
// the order of `Text`; Qt's lupdate reads them from there.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ostrana {

enum class Text : int {
  // The words of every page and message (listing, counting)
  And,         // "a, b and c": the word before the last item of a list
  Once,        // "once"
  Twice,       // "twice"
  TimesCount,  // "%n times"

  // The table cards

  // The guide cards, the master sheet and the starting places

  // The check's findings

  // The library and the evening's changes

  // The movement file: its refusals, its text and the fonts that print it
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
};

// The language the texts of this thread are given in while it lives: the dispatcher sets the
// job's for the job, tests set one for a case. Without one, or with null, texts are English.
class InLanguage {
 public:
  explicit InLanguage(const Language* language);
  ~InLanguage();
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;

 private:
  const Language* before_;
};

// The text in this thread's language, %1, %2, ... filled in with `args` in order.
std::string Say(Text text, std::initializer_list<std::string_view> args = {});

// A counted text for `n`, in the form the language has for n, with %n the number and %1, ...
// filled in with `args`.
std::string SayCounted(Text text, int n, std::initializer_list<std::string_view> args = {});

// `pattern` with %1 .. %9 replaced by `args` in order and %n by `n` (when n >= 0); "%%" is "%".
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> args,
                   int n = -1);

}  // namespace ostrana
