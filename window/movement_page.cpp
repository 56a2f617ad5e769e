#include "window/movement_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "common/section_text.h"
#include "common/shown_text.h"
#include "common/whole_number.h"
#include "movements/movement_tables.h"

namespace ostrana {

namespace {

// The settings' keys, under one group of their own.
constexpr const char* kGroup = "movementPage";
constexpr const char* kFamilyKey = "family";
constexpr const char* kPairsKey = "pairs";
constexpr const char* kEvenKey = "even";
constexpr const char* kMissingKey = "missing";
constexpr const char* kArrowSwitchKey = "arrowSwitch";
constexpr const char* kSectionsKey = "sections";
constexpr const char* kLettersKey = "letters";

struct FamilyName {
  LibraryFamily family;
  const char* shown;  // on the page and in the title
  const char* kept;   // in the settings
};
constexpr FamilyName kFamilies[] = {
    {LibraryFamily::Howell, "Howell", "howell"},
    {LibraryFamily::Mitchell, "Mitchell", "mitchell"},
    {LibraryFamily::HesitationMitchell, "Hesitation Mitchell", "hesitation"},
};

const FamilyName& NameOf(LibraryFamily family) {
  return *std::find_if(std::begin(kFamilies), std::end(kFamilies),
                       [family](const FamilyName& f) { return f.family == family; });
}

const std::vector<LibraryEntry>& Listing() {
  static const std::vector<LibraryEntry> entries = LibraryListing();
  return entries;
}

// An entry's tables as pairs: 2T, one fewer with a half table.
int PairsOf(const LibraryEntry& entry) {
  if (entry.family == LibraryFamily::Howell) {
    return entry.pairs;
  }
  return 2 * entry.form.tables - (entry.form.missing != MissingPair::None ? 1 : 0);
}

// The table counts the library has of a family, as pairs, from the fewest.
std::vector<int> PairsOffered(LibraryFamily family) {
  std::set<int> pairs;
  for (const LibraryEntry& entry : Listing()) {
    if (entry.family == family) {
      pairs.insert(PairsOf(entry));
    }
  }
  return {pairs.begin(), pairs.end()};
}

// The family's entry of `pairs` pairs in the even-table form `even` where it has both forms.
const LibraryEntry* EntryOf(LibraryFamily family, int pairs, EvenTables even) {
  const LibraryEntry* found = nullptr;
  for (const LibraryEntry& entry : Listing()) {
    if (entry.family == family && PairsOf(entry) == pairs) {
      if (found == nullptr || entry.form.even == even) {
        found = &entry;
      }
    }
  }
  return found;
}

bool HasBothForms(LibraryFamily family, int pairs) {
  const LibraryEntry* skip = EntryOf(family, pairs, EvenTables::Skip);
  const LibraryEntry* relay = EntryOf(family, pairs, EvenTables::Relay);
  return skip != nullptr && relay != nullptr && skip != relay;
}

// The items of a list typed as "7,8" (commas or blanks between them).
QStringList Items(const QString& text) {
  static const QRegularExpression between(QStringLiteral("[,;\\s]+"));
  return text.split(between, Qt::SkipEmptyParts);
}

// "7", "7½", "7.5": the pairs of a table count; none for anything else.
std::optional<int> ReadTables(const QString& item) {
  static const QRegularExpression count(QStringLiteral("^(\\d{1,3})(\u00BD|\\.5)?$"));
  const QRegularExpressionMatch match = count.match(item);
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  return 2 * match.captured(1).toInt() + (match.captured(2).isEmpty() ? 0 : 1);
}

// A refusal of the library's choice in the user's language.
QString Refusal(const char* text) {
  return QCoreApplication::translate("ostrana::LibraryChoice", text);
}

QString Quoted(const QString& text) {
  return QStringLiteral("\"") + text + QStringLiteral("\"");
}

// The arrow-switch of a plain or hesitation Mitchell as typed: none, "auto" or rounds; or why not.
struct SwitchTyped {
  ArrowSwitch arrowSwitch;
  bool given = false;
  QString refusal;
};

SwitchTyped ReadSwitch(const QString& text) {
  SwitchTyped typed;
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) {
    return typed;
  }
  typed.given = true;
  if (trimmed.compare(QStringLiteral("auto"), Qt::CaseInsensitive) == 0) {
    typed.arrowSwitch.kind = ArrowSwitch::Kind::Auto;
    return typed;
  }
  std::set<int> rounds;
  for (const QString& item : Items(trimmed)) {
    const std::optional<int> round = ReadWholeNumber(item);
    if (!round || *round < 1) {
      //: %1 is the item typed, in quotes
      typed.refusal = Refusal(QT_TRANSLATE_NOOP("ostrana::LibraryChoice",
                                                "The arrow-switch rounds are round numbers such as "
                                                "7,8, or auto: %1 is not a round"))
                          .arg(Quoted(item));
      return typed;
    }
    rounds.insert(*round);
  }
  typed.arrowSwitch.kind = ArrowSwitch::Kind::Rounds;
  typed.arrowSwitch.rounds.assign(rounds.begin(), rounds.end());
  return typed;
}

}  // namespace

QString TablesOfPairs(int pairs) {
  return QString::fromUtf8(TablesLabel(pairs / 2, pairs % 2 != 0));
}

LibraryChoiceMovement MakeChoiceMovement(const LibraryChoiceValues& choice) {
  LibraryChoiceMovement made;
  const FamilyName& family = NameOf(choice.family);
  const QString familyName = QString::fromUtf8(family.shown);

  // The sections' sizes, as pairs.
  std::vector<int> sizes;
  if (choice.sections.trimmed().isEmpty()) {
    sizes.push_back(choice.pairs);
  } else {
    for (const QString& item : Items(choice.sections)) {
      const std::optional<int> pairs = ReadTables(item);
      if (!pairs) {
        //: %1 is the item typed, in quotes
        made.refusal = Refusal(QT_TRANSLATE_NOOP("ostrana::LibraryChoice",
                                                 "The sections are table counts such as 7,8: %1 is "
                                                 "not one"))
                           .arg(Quoted(item));
        return made;
      }
      sizes.push_back(*pairs);
    }
  }
  if (sizes.size() > static_cast<std::size_t>(kMaxSections)) {
    made.refusal = Refusal(QT_TRANSLATE_NOOP("ostrana::LibraryChoice",
                                             "A game has at most %1 sections, not %2"))
                       .arg(kMaxSections)
                       .arg(sizes.size());
    return made;
  }
  const std::vector<int> offered = PairsOffered(choice.family);
  for (const int pairs : sizes) {
    if (std::find(offered.begin(), offered.end(), pairs) == offered.end()) {
      // A half table is counted as a table: "1 table", "1½ tables".
      const int counted = (pairs + 1) / 2;
      //: %1 the movement's family ("Mitchell"), %2 the tables asked for ("1", "2½"), counted by
      //: %n, %3 to %4 the tables the library has
      made.refusal =
          choice.family == LibraryFamily::HesitationMitchell
              ? CountedText("ostrana::LibraryChoice",
                            QT_TRANSLATE_N_NOOP("ostrana::LibraryChoice",
                                                "There is no %1 of %2 tables: the library has %3 "
                                                "to %4 tables, an odd number or a half table "
                                                "below one"),
                            "There is no %1 of %2 table: the library has %3 to %4 tables, an odd "
                            "number or a half table below one",
                            counted)
              : CountedText("ostrana::LibraryChoice",
                            QT_TRANSLATE_N_NOOP("ostrana::LibraryChoice",
                                                "There is no %1 of %2 tables: the library has %3 "
                                                "to %4 tables"),
                            "There is no %1 of %2 table: the library has %3 to %4 tables", counted);
      made.refusal =
          made.refusal.arg(familyName, TablesOfPairs(pairs), TablesOfPairs(offered.front()),
                           TablesOfPairs(offered.back()));
      return made;
    }
  }

  std::vector<std::string> names;
  for (const QString& item : Items(choice.letters)) {
    const QString letters = item.toUpper();
    if (VisibleLength(letters.toUcs4()) > kMaxSectionLength) {
      //: %1 the most characters, %2 the letters typed, in quotes
      made.refusal = Refusal(QT_TRANSLATE_NOOP("ostrana::LibraryChoice",
                                               "A section's letters are at most %1 characters: %2 "
                                               "is longer"))
                         .arg(QString::number(kMaxSectionLength), Quoted(item));
      return made;
    }
    names.push_back(letters.toUtf8().toStdString());
  }
  if (!names.empty() && names.size() != sizes.size()) {
    //: %1 the sections, %2 the letters typed, in quotes, %3 how many they are
    made.refusal = Refusal(QT_TRANSLATE_NOOP("ostrana::LibraryChoice",
                                             "Give the letters of each of the %1 sections, or "
                                             "none: %2 gives %3"))
                       .arg(QString::number(sizes.size()), Quoted(choice.letters.trimmed()),
                            QString::number(names.size()));
    return made;
  }

  const SwitchTyped typed =
      choice.family == LibraryFamily::Howell ? SwitchTyped{} : ReadSwitch(choice.arrowSwitch);
  if (!typed.refusal.isEmpty()) {
    made.refusal = typed.refusal;
    return made;
  }

  std::vector<Movement> parts;
  QStringList tables;
  std::string title;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const LibraryEntry& entry = *EntryOf(choice.family, sizes[i], choice.even);
    //: After a movement's name in a refusal ("There is no round 9 to switch: the 7 Table
    //: Mitchell Movement of section 2 has 7 rounds"): %1 the section's place in the game
    const QString where =
        sizes.size() > 1 ? QLatin1Char(' ') +
                               Refusal(QT_TRANSLATE_NOOP("ostrana::LibraryChoice", "of section %1"))
                                   .arg(static_cast<int>(i) + 1)
                         : QString();
    try {
      if (entry.family == LibraryFamily::Howell) {
        parts.push_back(MakeLibraryEntry(entry));
      } else {
        MitchellForm form = entry.form;
        if (form.missing != MissingPair::None && form.kind == MitchellKind::Plain) {
          form.missing = choice.missing;
        }
        if (typed.given) {
          form.arrowSwitch = typed.arrowSwitch;
        }
        const int rounds = LibraryMitchellRounds(form);
        for (const int round : form.arrowSwitch.rounds) {
          if (round > rounds) {
            //: %1 the round typed, %2 the movement's name, %3 nothing or " of section 2", %n
            //: the movement's rounds
            made.refusal =
                CountedText("ostrana::LibraryChoice",
                            QT_TRANSLATE_N_NOOP("ostrana::LibraryChoice",
                                                "There is no round %1 to switch: the %2%3 has %n "
                                                "rounds"),
                            "There is no round %1 to switch: the %2%3 has %n round", rounds)
                    .arg(QString::number(round), QString::fromUtf8(entry.name), where);
            return made;
          }
        }
        parts.push_back(MakeLibraryMitchell(form));
      }
    } catch (const std::exception& e) {
      made.refusal = QString::fromUtf8(entry.name) + where + QStringLiteral(": ") +
                     QString::fromUtf8(e.what());
      return made;
    }
    tables << TablesOfPairs(sizes[i]);
    title = entry.name;
  }
  const bool switched = choice.family == LibraryFamily::Mitchell && typed.given;
  if (sizes.size() > 1) {
    title = (tables.join(QStringLiteral(" + ")) + QStringLiteral(" Table ") + familyName)
                .toUtf8()
                .toStdString();
  }
  if (switched) {
    title += ", arrow-switch";
  }
  try {
    made.movement = InSections(parts, names);
  } catch (const std::exception& e) {
    made.refusal = QString::fromUtf8(e.what());
    return made;
  }
  made.title = title;
  return made;
}

namespace {

QLabel* OptionLabel(const QString& caption, const char* name, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setBuddy(buddy);
  buddy->setAccessibleName(QString(caption).remove(u'&'));
  return label;
}

QComboBox* Combo(const char* name, const QStringList& items, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QLatin1String(name));
  combo->addItems(items);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return combo;
}

// An edit wide enough for `widest` and its placeholder.
QLineEdit* Edit(const char* name, const QString& placeholder, const QString& widest,
                QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setPlaceholderText(placeholder);
  edit->setMaxLength(80);
  const QFontMetrics metrics(parent->font());
  const int text =
      std::max(metrics.horizontalAdvance(placeholder), metrics.horizontalAdvance(widest));
  edit->setMinimumWidth(text + metrics.averageCharWidth() * 2);
  return edit;
}

}  // namespace

LibraryChoice::LibraryChoice(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("LibraryChoice"));
  QStringList families;
  for (const FamilyName& f : kFamilies) {
    families << QString::fromUtf8(f.shown);
  }
  CBFamily = Combo("CBFamily", families, this);
  CBTables = Combo("CBTables", {}, this);
  // Wide enough for any count, so that the row keeps its place whatever the family.
  CBTables->setMinimumContentsLength(3);
  ESections = Edit("ESections", tr("one"), QStringLiteral("10,10\u00BD"), this);
  ELetters = Edit("ELetters", tr("A, B..."), QStringLiteral("AB,CD"), this);
  CBEven = Combo("CBEven", {tr("Skip"), tr("Relay")}, this);
  CBMissing = Combo("CBMissing", {tr("N/S"), tr("E/W")}, this);
  EArrowSwitch = Edit("EArrowSwitch", tr("last round"), QStringLiteral("12,13,14"), this);

  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* first = new QHBoxLayout;
  auto* second = new QHBoxLayout;
  rows->addLayout(first);
  rows->addLayout(second);
  const auto add = [this](QHBoxLayout* row, const QString& caption, const char* name,
                          QWidget* field) {
    row->addWidget(OptionLabel(caption, name, field, this));
    row->addWidget(field);
    row->addSpacing(fontMetrics().averageCharWidth());
  };
  add(first, tr("&Family"), "LFamily", CBFamily);
  add(first, tr("&Tables"), "LTables", CBTables);
  add(first, tr("&Sections"), "LSections", ESections);
  add(first, tr("&Letters"), "LLetters", ELetters);
  first->addStretch(1);
  add(second, tr("&Even Tables"), "LEven", CBEven);
  add(second, tr("&Missing Pair"), "LMissing", CBMissing);
  add(second, tr("&Arrow-Switch"), "LArrowSwitch", EArrowSwitch);
  second->addStretch(1);

  SetValues(LibraryChoiceValues{});

  connect(CBFamily, &QComboBox::currentIndexChanged, this, [this] {
    if (!updating_) {
      FillTables(Values().pairs);
      UserChanged();
    }
  });
  for (QComboBox* combo : {CBTables, CBEven, CBMissing}) {
    connect(combo, &QComboBox::currentIndexChanged, this, [this] {
      if (!updating_) {
        UserChanged();
      }
    });
  }
  for (QLineEdit* edit : {ESections, ELetters, EArrowSwitch}) {
    connect(edit, &QLineEdit::textChanged, this, [this] {
      if (!updating_) {
        UserChanged();
      }
    });
  }
}

LibraryChoiceValues LibraryChoice::Values() const {
  LibraryChoiceValues values;
  values.family = kFamilies[std::max(0, CBFamily->currentIndex())].family;
  values.pairs = CBTables->currentData().toInt();
  values.even = CBEven->currentIndex() == 1 ? EvenTables::Relay : EvenTables::Skip;
  values.missing = CBMissing->currentIndex() == 1 ? MissingPair::EastWest : MissingPair::NorthSouth;
  values.arrowSwitch = EArrowSwitch->text();
  values.sections = ESections->text();
  values.letters = ELetters->text();
  return values;
}

void LibraryChoice::SetValues(const LibraryChoiceValues& values) {
  updating_ = true;
  const auto family = std::find_if(std::begin(kFamilies), std::end(kFamilies),
                                   [&](const FamilyName& f) { return f.family == values.family; });
  CBFamily->setCurrentIndex(static_cast<int>(family - std::begin(kFamilies)));
  FillTables(values.pairs);
  CBEven->setCurrentIndex(values.even == EvenTables::Relay ? 1 : 0);
  CBMissing->setCurrentIndex(values.missing == MissingPair::EastWest ? 1 : 0);
  EArrowSwitch->setText(values.arrowSwitch);
  ESections->setText(values.sections);
  ELetters->setText(values.letters);
  updating_ = false;
  OfferOptions();
}

void LibraryChoice::FillTables(int pairs) {
  const bool was = updating_;
  updating_ = true;
  const std::vector<int> offered = PairsOffered(Values().family);
  CBTables->clear();
  for (const int p : offered) {
    CBTables->addItem(TablesOfPairs(p), p);
  }
  // The count asked for, or the nearest the family has.
  const auto nearest = std::min_element(offered.begin(), offered.end(), [pairs](int a, int b) {
    return std::abs(a - pairs) < std::abs(b - pairs);
  });
  CBTables->setCurrentIndex(static_cast<int>(nearest - offered.begin()));
  updating_ = was;
}

void LibraryChoice::OfferOptions() {
  const LibraryChoiceValues values = Values();
  const bool mitchell = values.family != LibraryFamily::Howell;
  const bool oneSection = values.sections.trimmed().isEmpty();
  std::vector<int> sizes;
  if (oneSection) {
    sizes.push_back(values.pairs);
  } else {
    for (const QString& item : Items(values.sections)) {
      if (const std::optional<int> pairs = ReadTables(item)) {
        sizes.push_back(*pairs);
      }
    }
  }
  const bool anyEven = std::any_of(sizes.begin(), sizes.end(),
                                   [&](int pairs) { return HasBothForms(values.family, pairs); });
  const bool anyHalf = std::any_of(sizes.begin(), sizes.end(), [](int pairs) { return pairs % 2; });

  CBTables->setEnabled(oneSection);
  CBTables->setToolTip(oneSection ? QString()
                                  : tr("The sections' tables are given under Sections"));
  CBEven->setEnabled(anyEven);
  CBEven->setToolTip(anyEven ? QString()
                             : tr("Only a Mitchell of an even number of tables has a skip or a "
                                  "relay"));
  const bool missingChoice = anyHalf && values.family == LibraryFamily::Mitchell;
  CBMissing->setEnabled(missingChoice);
  CBMissing->setToolTip(missingChoice ? QString()
                        : values.family == LibraryFamily::HesitationMitchell
                            ? tr("A hesitation Mitchell's half table lacks N/S pair 1")
                            : tr("Only a half-table Mitchell lacks a pair"));
  EArrowSwitch->setEnabled(mitchell);
  // A hesitation Mitchell switches its last round unless told otherwise.
  EArrowSwitch->setPlaceholderText(
      values.family == LibraryFamily::HesitationMitchell ? tr("last round") : tr("none"));
  EArrowSwitch->setToolTip(mitchell ? tr("The rounds in which N/S play the E/W hands: 7,8, or auto")
                                    : tr("A Howell has one winner already"));
}

void LibraryChoice::UserChanged() {
  OfferOptions();
  emit Changed();
}

QList<QWidget*> LibraryChoice::FocusChain() const {
  return {CBFamily, CBTables, ESections, ELetters, CBEven, CBMissing, EArrowSwitch};
}

void LibraryChoice::Restore(QSettings& settings) {
  LibraryChoiceValues values;
  settings.beginGroup(QLatin1String(kGroup));
  const QString family = settings.value(QLatin1String(kFamilyKey)).toString();
  for (const FamilyName& f : kFamilies) {
    if (family == QLatin1String(f.kept)) {
      values.family = f.family;
    }
  }
  bool ok = false;
  const int pairs = settings.value(QLatin1String(kPairsKey)).toInt(&ok);
  if (ok) {
    values.pairs = pairs;
  }
  values.even = settings.value(QLatin1String(kEvenKey)).toString() == QLatin1String("relay")
                    ? EvenTables::Relay
                    : EvenTables::Skip;
  values.missing = settings.value(QLatin1String(kMissingKey)).toString() == QLatin1String("ew")
                       ? MissingPair::EastWest
                       : MissingPair::NorthSouth;
  values.arrowSwitch = settings.value(QLatin1String(kArrowSwitchKey)).toString();
  values.sections = settings.value(QLatin1String(kSectionsKey)).toString();
  values.letters = settings.value(QLatin1String(kLettersKey)).toString();
  settings.endGroup();
  SetValues(values);
}

void LibraryChoice::Save(QSettings& settings) const {
  const LibraryChoiceValues values = Values();
  settings.beginGroup(QLatin1String(kGroup));
  settings.setValue(QLatin1String(kFamilyKey), QLatin1String(NameOf(values.family).kept));
  settings.setValue(QLatin1String(kPairsKey), values.pairs);
  settings.setValue(QLatin1String(kEvenKey), values.even == EvenTables::Relay
                                                 ? QStringLiteral("relay")
                                                 : QStringLiteral("skip"));
  settings.setValue(QLatin1String(kMissingKey), values.missing == MissingPair::EastWest
                                                    ? QStringLiteral("ew")
                                                    : QStringLiteral("ns"));
  settings.setValue(QLatin1String(kArrowSwitchKey), values.arrowSwitch);
  settings.setValue(QLatin1String(kSectionsKey), values.sections);
  settings.setValue(QLatin1String(kLettersKey), values.letters);
  settings.endGroup();
}

namespace {

// "absent 7@9: ..." begun with a capital: a refusal as the findings box shows it.
QString Capitalised(QString text) {
  if (!text.isEmpty()) {
    text[0] = text[0].toUpper();
  }
  return text;
}

// A refusal of the evening's changes naming the field it is in: `pattern` (lupdate reads it where
// it is written) with %1 the core's refusal, "7@9: ...", and %2 what was typed.
std::string InField(const char* pattern, const char* refusal, const std::string& typed = {}) {
  const QString text = QCoreApplication::translate("ostrana::EveningChoice", pattern);
  const QString said = QString::fromUtf8(refusal);
  return (typed.empty() ? text.arg(said) : text.arg(said, QString::fromStdString(typed)))
      .toStdString();
}

// Reads the changes of one field; throws ChangeRefused naming the field.
void ReadChanges(const QString& text, PairChange::Kind kind, const char* field,
                 std::vector<PairChange>& changes) {
  for (const QString& item : Items(text)) {
    try {
      changes.push_back(ReadPairChange(item.toUtf8().toStdString(), kind));
    } catch (const ChangeRefused& refused) {
      throw ChangeRefused(InField(field, refused.what()));
    }
  }
}

}  // namespace

EveningMovement MakeEveningMovement(const Movement& movement, const EveningValues& values) {
  EveningMovement made;
  try {
    std::vector<PairChange> absences;
    std::vector<PairChange> presences;
    //: A refusal of the Absent field: %1 the refusal ("7@9: round 9 is not in the movement")
    const char* absent = QT_TRANSLATE_NOOP("ostrana::EveningChoice", "absent %1");
    //: A refusal of the Present field: %1 the refusal
    const char* present = QT_TRANSLATE_NOOP("ostrana::EveningChoice", "present %1");
    ReadChanges(values.absent, PairChange::Kind::Absent, absent, absences);
    ReadChanges(values.present, PairChange::Kind::Present, present, presences);
    // The absences are made first, as ChangedMovement makes them: a refusal of the absences
    // alone names that field, any other the presences'.
    Movement changed = movement;
    if (!absences.empty()) {
      try {
        changed = ChangedMovement(movement, absences);
      } catch (const ChangeRefused& refused) {
        throw ChangeRefused(InField(absent, refused.what()));
      }
    }
    if (!presences.empty()) {
      std::vector<PairChange> all = absences;
      all.insert(all.end(), presences.begin(), presences.end());
      try {
        changed = ChangedMovement(movement, all);
      } catch (const ChangeRefused& refused) {
        throw ChangeRefused(InField(present, refused.what()));
      }
    }
    for (const auto& [text, field, ofTables] :
         //: A refusal of the Cards for Tables field: %2 the list typed, %1 the refusal
         {std::tuple{&values.tables,
                     QT_TRANSLATE_NOOP("ostrana::EveningChoice", "cards for tables \"%2\": %1"),
                     true},
          //: A refusal of the Guides for Pairs field: %2 the list typed, %1 the refusal
          std::tuple{&values.pairs,
                     QT_TRANSLATE_NOOP("ostrana::EveningChoice", "guides for pairs \"%2\": %1"),
                     false}}) {
      // Items may be set apart by blanks as well as commas, as the changes are.
      const QString list = Items(*text).join(u',');
      if (list.isEmpty()) {
        continue;
      }
      const std::string typed = list.toUtf8().toStdString();
      try {
        std::vector<ChosenCards> chosen =
            ofTables ? ChooseCards(changed, typed, "") : ChooseCards(changed, "", typed);
        (ofTables ? made.tables : made.pairs) = std::move(chosen);
      } catch (const ChangeRefused& refused) {
        throw ChangeRefused(InField(field, refused.what(), typed));
      }
    }
    made.movement = std::move(changed);
  } catch (const ChangeRefused& refused) {
    made = EveningMovement{};
    made.refusal = Capitalised(QString::fromUtf8(refused.what()));
  }
  return made;
}

Job EveningJob(const EveningMovement& evening, const std::string& title, JobPages pages) {
  Job job = MovementJob(*evening.movement, title, pages);
  const std::optional<std::vector<ChosenCards>>& chosen =
      pages == JobPages::Guides ? evening.pairs : evening.tables;
  if (chosen && (pages == JobPages::TableCards || pages == JobPages::Guides)) {
    return ChosenCardsJob(std::move(job), *chosen);
  }
  return job;
}

QString PrintedMovement::When() const {
  return at.toString(QStringLiteral("HH:mm"));
}

QString NothingDiffersText(const PrintedMovement& printed) {
  //: %1 is the time the movement was printed ("20:15")
  return QCoreApplication::translate("ostrana::EveningChoice",
                                     "No card differs from the movement printed at %1: nothing "
                                     "printed")
      .arg(printed.When());
}

EveningChoice::EveningChoice(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("EveningChoice"));
  EAbsent = Edit("EAbsent", QStringLiteral("7@1, 3NS@6-"), QStringLiteral("12@1-2, 3"), this);
  EPresent = Edit("EPresent", QStringLiteral("7@2-"), QStringLiteral("12@1-2, 3"), this);
  ETablesChosen = Edit("ETablesChosen", tr("every table"), QStringLiteral("3,5-7"), this);
  EPairsChosen = Edit("EPairsChosen", tr("every pair"), QStringLiteral("7NS,2EW"), this);
  EAbsent->setToolTip(
      tr("Pairs missing in some rounds: 7@1 comes late, 7@6- leaves after round 5, 7NS@2 names its "
         "line"));
  EPresent->setToolTip(tr("Pairs that take a sit-out place in some rounds: 7@2- from round 2 on"));
  ETablesChosen->setToolTip(tr("The table cards Print Set prints: 3,5-7"));
  EPairsChosen->setToolTip(tr("The guide cards Print Guides prints: 7NS,2EW"));

  // A row each for the changes and for the cards chosen, each row's fields sharing its width
  // evenly: the changes' short labels leave their fields the room that lists of changes take.
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  const auto row = [this, rows](std::initializer_list<std::pair<QString, const char*>> labels,
                                std::initializer_list<QLineEdit*> fields) {
    auto* line = new QHBoxLayout;
    rows->addLayout(line);
    auto field = fields.begin();
    for (const auto& [caption, name] : labels) {
      if (field != fields.begin()) {
        line->addSpacing(fontMetrics().averageCharWidth());
      }
      line->addWidget(OptionLabel(caption, name, *field, this));
      line->addWidget(*field, 1);
      ++field;
    }
  };
  row({{tr("A&bsent"), "LAbsent"}, {tr("&Present"), "LPresent"}}, {EAbsent, EPresent});
  row({{tr("Ca&rds for Tables"), "LTablesChosen"}, {tr("&Guides for Pairs"), "LPairsChosen"}},
      {ETablesChosen, EPairsChosen});

  for (QLineEdit* edit : {EAbsent, EPresent, ETablesChosen, EPairsChosen}) {
    connect(edit, &QLineEdit::textChanged, this, [this] {
      if (!updating_) {
        emit Changed();
      }
    });
  }
}

EveningValues EveningChoice::Values() const {
  return {EAbsent->text(), EPresent->text(), ETablesChosen->text(), EPairsChosen->text()};
}

void EveningChoice::SetValues(const EveningValues& values) {
  updating_ = true;
  EAbsent->setText(values.absent);
  EPresent->setText(values.present);
  ETablesChosen->setText(values.tables);
  EPairsChosen->setText(values.pairs);
  updating_ = false;
}

QList<QWidget*> EveningChoice::FocusChain() const {
  return {EAbsent, EPresent, ETablesChosen, EPairsChosen};
}

void PageNames::Open(const QString& path, const std::optional<Movement>& movement) {
  const QFileInfo file(path);
  path_ = file.absoluteFilePath();
  shown_ = OneLine(file.fileName());
  bytes_ = ReadNamesBytes(path, ostrana::Shown(file.fileName()), NonFiles::Refused);
  Against(movement);
}

void PageNames::Against(const std::optional<Movement>& movement) {
  names_.reset();
  refusal_.clear();
  if (!IsOpen()) {
    return;
  }
  if (!bytes_.bytes) {
    refusal_ = bytes_.refusal;
    return;
  }
  if (!movement) {
    //: %1 is the names file's name
    refusal_ << QCoreApplication::translate("ostrana::NamesChoice",
                                            "%1: there is no movement whose pairs it names")
                    .arg(ostrana::Shown(QFileInfo(path_).fileName()));
    return;
  }
  NamesInput input =
      NamesAgainst(*bytes_.bytes, ostrana::Shown(QFileInfo(path_).fileName()), *movement);
  names_ = std::move(input.names);
  refusal_ = std::move(input.refusal);
}

void PageNames::Clear() {
  *this = PageNames{};
}

QString PageNames::Text(const std::optional<Movement>& movement) const {
  if (!names_ || !movement) {
    return refusal_.join(u'\n');
  }
  QStringList lines;
  int named = 0;
  for (std::size_t s = 0; s < movement->sections.size(); ++s) {
    const Section& section = movement->sections[s];
    const bool twoWinner = IsTwoWinner(section);
    for (const PairId& pair : PairsOf(section)) {
      const std::string names = names_->Of(s, pair);
      if (names.empty()) {
        continue;
      }
      ++named;
      const QString who = QString::fromStdString(PairName(pair, twoWinner));
      lines << (movement->sections.size() > 1
                    //: %1 the section's letters, %2 the pair ("7", "7 N/S"), %3 its players
                    ? QCoreApplication::translate("ostrana::NamesChoice", "%1 %2: %3")
                          .arg(QString::fromStdString(section.name), who,
                               QString::fromStdString(names))
                    //: %1 the pair ("7", "7 N/S"), %2 its players
                    : QCoreApplication::translate("ostrana::NamesChoice", "Pair %1: %2")
                          .arg(who, QString::fromStdString(names)));
    }
  }
  //: %1 is the names file's name, %n the pairs it names
  lines.prepend(
      QCoreApplication::translate("ostrana::NamesChoice", "%1: %n pairs named", nullptr, named)
          .arg(shown_));
  return lines.join(u'\n');
}

Job WithNames(Job job, const std::optional<PairNames>& names, bool largePrint,
              const Movement* before) {
  job.largePrint = largePrint;
  if (names) {
    job.names = *names;
    job.startingPlaces = before != nullptr && job.pages == JobPages::Chosen &&
                         StartsDiffer(*before, job.movement, *names);
  }
  return job;
}

namespace {

// Where a pair sits first: the round, table and seat of the first round it plays.
std::optional<std::tuple<int, int, Seat>> StartOf(const Route& route) {
  for (const RouteStep& step : route.rounds) {
    if (step.kind == RouteStep::Kind::Plays) {
      return std::tuple{step.round, step.table, step.seat};
    }
  }
  return std::nullopt;
}

}  // namespace

bool StartsDiffer(const Movement& before, const Movement& after, const PairNames& names) {
  for (std::size_t s = 0; s < after.sections.size(); ++s) {
    std::map<PairId, std::optional<std::tuple<int, int, Seat>>> was;
    if (s < before.sections.size()) {
      for (const Route& route : RoutesOf(before.sections[s])) {
        was.emplace(route.pair, StartOf(route));
      }
    }
    for (const Route& route : RoutesOf(after.sections[s])) {
      if (names.Of(s, route.pair).empty()) {
        continue;
      }
      const auto found = was.find(route.pair);
      if (found == was.end() || found->second != StartOf(route)) {
        return true;
      }
    }
  }
  return false;
}

NamesChoice::NamesChoice(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("NamesChoice"));
  BOpenNames = new QPushButton(tr("Open &Names..."), this);
  BOpenNames->setObjectName(QStringLiteral("BOpenNames"));
  BOpenNames->setAccessibleName(tr("Open Names"));
  BOpenNames->setToolTip(
      tr("The players' names of the pairs (CSV: pair and names, or player1 and player2): the "
         "guide cards carry them, and a starting places sheet follows the guides"));
  BClearNames = new QPushButton(tr("Clear Names"), this);
  BClearNames->setObjectName(QStringLiteral("BClearNames"));
  BClearNames->setToolTip(tr("The guides print pair numbers alone"));
  for (QPushButton* button : {BOpenNames, BClearNames}) {
    button->setAutoDefault(false);
  }
  NamesBox = new QPlainTextEdit(this);
  NamesBox->setObjectName(QStringLiteral("MNames"));
  NamesBox->setReadOnly(true);
  NamesBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  NamesBox->setTabChangesFocus(true);
  NamesBox->setAcceptDrops(false);
  NamesBox->viewport()->setAcceptDrops(false);
  NamesBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  NamesBox->setAccessibleName(tr("Players' names"));
  NamesBox->setPlaceholderText(tr("Open a names file for the players' names on the guides."));

  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(fontMetrics().height() / 4);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(fontMetrics().averageCharWidth());
  buttons->addWidget(BOpenNames, 3);
  buttons->addWidget(BClearNames, 2);
  rows->addLayout(buttons);
  rows->addWidget(NamesBox, 1);
  BClearNames->setEnabled(false);
}

void NamesChoice::Show(const PageNames& names, const std::optional<Movement>& movement) {
  NamesBox->setPlainText(names.Text(movement));
  BClearNames->setEnabled(names.IsOpen());
  NamesBox->setToolTip(names.Path());
}

QList<QWidget*> NamesChoice::FocusChain() const {
  return {BOpenNames, BClearNames, NamesBox};
}

}  // namespace ostrana
