// The languages Ostrana has: the card language of the printed pages (--language, the window's
// "Card Language"), and the desktop's language, which the window and the command line's messages
// follow. Each language's texts are a Qt translation (translations/ostrana_CODE.ts) built into
// this library under ":/i18n/"; a text not yet translated is English.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>

#include "movements/texts.h"

namespace ostrana {

// A language by its code, and its name as its own speakers write it.
struct LanguageName {
  const char* code;  // "de"
  const char* name;  // "Deutsch" (UTF-8)
};

// Every language Ostrana has, English first: the codes --language takes, in the order its help
// and the window's "Card Language" list them.
inline constexpr LanguageName kLanguages[] = {
    {"en", "English"}, {"nl", "Nederlands"}, {"de", "Deutsch"},  {"fr", "Français"},
    {"pl", "Polski"},  {"da", "Dansk"},      {"sv", "Svenska"},  {"it", "Italiano"},
    {"es", "Español"},
};

// The code of English, the language of the texts as written.
inline constexpr const char* kEnglish = "en";

// Whether Ostrana has the language of this code.
bool HasLanguage(const QString& code);

// The codes, "en, nl, de, ...", for a refusal of one it does not have.
QString LanguageCodes();

// The language's own name ("Deutsch"); the code itself for one Ostrana does not have.
QString LanguageOwnName(const QString& code);

// The code of the first language of `locale` (its UI languages in order) that Ostrana has, else
// English. The desktop's is QLocale::system()'s: LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
QString LanguageOf(const QLocale& locale);
QString DesktopLanguage();

// The core's texts in the language of `code`, for a job's pages; null for English or a code
// Ostrana does not have (English is printed).
std::shared_ptr<const Language> CardLanguage(const QString& code);

// Installs, on the running application, the translations of the program's own texts and of Qt's
// (its dialogs' buttons and captions) for `locale`, the desktop's unless told, where there are
// any. Call once, after the application is made.
void InstallTranslations(const QLocale& locale = QLocale::system());

}  // namespace ostrana
