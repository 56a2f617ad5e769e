#include "printing/languages.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <numeric>
#include <vector>

namespace ostrana {
namespace {

// The folder of the program's translations among its resources.
constexpr const char* kTranslations = ":/i18n";

// The core's texts from one translation of the program's, and the language's own order of names.
class TranslatedLanguage final : public Language {
 public:
  TranslatedLanguage(std::unique_ptr<QTranslator> translator, const QString& code)
      : translator_(std::move(translator)), locale_(code) {}

  // As the language's readers look for a name: its alphabet's order (Polish "Ł" after "L", "Ż"
  // after "Ź" after "Z"; German "Ä" with "A"), by Qt's collation of the language's locale, made
  // for each sort so that jobs on several threads share none.
  std::vector<std::size_t> Sorted(const std::vector<std::string>& texts) const override {
    QCollator collator(locale_);
    std::vector<QString> keys;
    keys.reserve(texts.size());
    for (const std::string& text : texts) {
      keys.push_back(QString::fromStdString(text));
    }
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return collator.compare(keys[a], keys[b]) < 0;
    });
    return order;
  }

  std::string Translated(Text text, int count) const override {
    const TextSource& source = SourceOf(text);
    return translator_->translate(source.context, source.english, nullptr, count).toStdString();
  }

 private:
  std::unique_ptr<QTranslator> translator_;
  QLocale locale_;
};

}  // namespace

bool HasLanguage(const QString& code) {
  for (const LanguageName& language : kLanguages) {
    if (code == QLatin1String(language.code)) {
      return true;
    }
  }
  return false;
}

QString LanguageCodes() {
  QStringList codes;
  for (const LanguageName& language : kLanguages) {
    codes.append(QLatin1String(language.code));
  }
  return codes.join(QStringLiteral(", "));
}

QString LanguageOwnName(const QString& code) {
  for (const LanguageName& language : kLanguages) {
    if (code == QLatin1String(language.code)) {
      return QString::fromUtf8(language.name);
    }
  }
  return code;
}

QString LanguageOf(const QLocale& locale) {
  for (const QString& name : locale.uiLanguages()) {
    const QString code = QLocale::languageToCode(QLocale(name).language());
    if (HasLanguage(code)) {
      return code;
    }
  }
  return QLatin1String(kEnglish);
}

QString DesktopLanguage() {
  return LanguageOf(QLocale::system());
}

std::shared_ptr<const Language> CardLanguage(const QString& code) {
  if (code == QLatin1String(kEnglish) || !HasLanguage(code)) {
    return nullptr;
  }
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("ostrana_") + code, QLatin1String(kTranslations))) {
    return nullptr;
  }
  return std::make_shared<TranslatedLanguage>(std::move(translator), code);
}

void InstallTranslations(const QLocale& locale) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) {
    return;
  }
  // The program's own, then Qt's for its dialogs; each where there is one for the locale.
  auto* own = new QTranslator(app);
  if (own->load(locale, QStringLiteral("ostrana"), QStringLiteral("_"),
                QLatin1String(kTranslations))) {
    QCoreApplication::installTranslator(own);
  } else {
    delete own;
  }
  // The core's words in messages (a file's problems, the findings, the library's refusals) too.
  static const std::shared_ptr<const Language> messages = CardLanguage(LanguageOf(locale));
  SetLanguageOfMessages(messages.get());
  auto* qt = new QTranslator(app);
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  } else {
    delete qt;
  }
}

}  // namespace ostrana
