// Random argument lists through the parser: it never crashes, and every refusal is one clear
// line. Seeded and bounded, so every run tries the same lists.
#include <gtest/gtest.h>

#include <QList>
#include <QStringList>
#include <random>
#include <string>

#include "cli/command_line.h"
#include "movements/movement_tables.h"

namespace ostrana {
namespace {

class ArgumentMaker {
 public:
  explicit ArgumentMaker(std::uint32_t seed) : random_(seed) {}

  // Half the lists are shaped as a user writes them: a movement, its tables, then options each
  // with a value; the rest are any arguments in any order.
  QStringList List() {
    QStringList args{"ostrana"};
    if (Below(2) == 0) {
      const bool howell = Below(2) == 0;
      args << (howell ? "howell" : "mitchell") << (Below(4) == 0 ? Argument() : Tables(howell));
      const int options = Below(4);
      for (int i = 0; i < options; ++i) {
        args << Option() << (Below(2) == 0 ? Number() : Argument());
      }
      if (Below(3) == 0) {
        args << Argument();
      }
      return args;
    }
    const int count = Below(7);
    for (int i = 0; i < count; ++i) {
      args << Argument();
    }
    return args;
  }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  QString Argument() {
    static const QStringList kWords{
        "howell",   "mitchell",  "--rounds",  "--boards", "--section",
        "--single", "--pdf",     "--printer", "--paper",  "--list-printers",
        "--help",   "--version", "-h",        "--",       "-",
        "",         "A4",        "letter",    "2½",       "2.5",
        "6½",       "7",         "18",        "/tmp",     "/nonexistent/x.pdf"};
    switch (Below(8)) {
      case 0:
      case 1:
      case 2:
        return kWords[Below(static_cast<int>(kWords.size()))];
      case 3:
        return Number();
      case 4:  // an option with its value in one argument
        return kWords[Below(12)] + "=" + (Below(2) == 0 ? Number() : Text());
      case 5:
        return Text();
      case 6:
        return QString::fromUtf8(Bytes());
      default:
        return QString::fromLatin1(Bytes());
    }
  }

  QString Tables(bool howell) {
    if (howell) {
      static const char* const kTables[] = {"2",   "2.5", "2½", "3",   "3.5",  "4½",  "5",
                                            "5.5", "6",   "6½", "7",   "8",    "0.5", "2,5",
                                            "9",   "12",  "15", "14½", "15.5", "16",  "7,8"};
      return QString::fromUtf8(kTables[Below(static_cast<int>(std::size(kTables)))]);
    }
    static const char* const kHalves[] = {"3½", "3.5", "2.5", "7.5", "29½", "30.5", "7,8", "3,4½"};
    if (Below(4) == 0) {
      return QString::fromUtf8(kHalves[Below(static_cast<int>(std::size(kHalves)))]);
    }
    return QString::number(Below(34) - 1);
  }

  QString Option() {
    static const char* const kOptions[] = {
        "--rounds",  "--boards",     "--section", "--single",  "--pdf",
        "--printer", "--paper",      "--even",    "--missing", "--arrow-switch",
        "--cards",   "--hesitation", "--guides",  "--movement"};
    return QString::fromUtf8(kOptions[Below(static_cast<int>(std::size(kOptions)))]);
  }

  // Small, huge, negative, signed and decimal numbers.
  QString Number() {
    static const char* const kNumbers[] = {"0",
                                           "1",
                                           "-1",
                                           "+3",
                                           "3.0",
                                           "2.50",
                                           "1e3",
                                           "00",
                                           "-0",
                                           "4294967297",
                                           "9223372036854775808",
                                           "99999999999999999999999999999999",
                                           "0x10",
                                           "٣"};
    if (Below(3) == 0) {
      return QString::fromUtf8(kNumbers[Below(static_cast<int>(std::size(kNumbers)))]);
    }
    return QString::number(std::uniform_int_distribution<long long>(-100, 100)(random_));
  }

  // UTF-16 units of every kind, lone surrogates and line breaks included.
  QString Text() {
    static const char16_t kUnits[] = {
        u'a',  u'Z',   u' ',   u'\n',  u'\r',  u'\t',  0x00,   0x1B,  0x7F,  0x85, 0xBD, 0xDF, 0xFF,
        0x416, 0x20AC, 0x2028, 0x202E, 0xD83D, 0xDE00, 0xFEFF, u'\'', u'\\', u'-', u'=', u'5'};
    QString text;
    const int length = Below(6);
    for (int i = 0; i < length; ++i) {
      text += QChar(kUnits[Below(static_cast<int>(std::size(kUnits)))]);
    }
    return text;
  }

  QByteArray Bytes() {
    QByteArray bytes;
    const int length = Below(12);
    for (int i = 0; i < length; ++i) {
      bytes += static_cast<char>(Below(256));
    }
    return bytes;
  }

  std::mt19937 random_;
};

TEST(CommandLineFuzz, EveryListIsAcceptedWithinBoundsOrRefusedOnOneLine) {
  ArgumentMaker maker(20240611);
  int refused = 0;
  int accepted = 0;
  for (int i = 0; i < 20000; ++i) {
    const QStringList args = maker.List();
    const CliParse parse = ParseCommandLine(args);
    const auto context = [&] {
      QString shown;
      for (const QString& arg : args) {
        shown += "[" + arg.toHtmlEscaped() + "] ";
      }
      return shown.toStdString();
    };
    switch (parse.action) {
      case CliAction::Error: {
        ++refused;
        EXPECT_EQ(parse.status, kExitBadInput) << context();
        EXPECT_TRUE(parse.error.startsWith("ostrana: ")) << context();
        EXPECT_GT(parse.error.size(), 12) << context();
        const QByteArray line = parse.error.toUtf8();
        for (const char c : line) {
          ASSERT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
              << "a control character in: " << line.toStdString() << " for " << context();
        }
        ASSERT_FALSE(parse.error.contains(QChar(0x2028)) || parse.error.contains(QChar(0x2029)) ||
                     parse.error.contains(QChar(0x85)))
            << context();
        break;
      }
      case CliAction::Print: {
        ++accepted;
        const CliRequest& r = parse.request;
        EXPECT_EQ(parse.status, kExitPrinted);
        if (r.Source == CliMovement::Howell && r.Library) {
          // The library's Howells: 2 to 15 tables, a half table included; of T tables, at most
          // 2T - 1 rounds.
          ASSERT_FALSE(r.HowellSections.empty()) << context();
          for (const int pairs : r.HowellSections) {
            ASSERT_TRUE(pairs >= 4 && pairs <= 30) << context();
            if (r.Rounds.has_value()) {
              EXPECT_TRUE(*r.Rounds >= 1 && *r.Rounds <= 2 * ((pairs + 1) / 2) - 1) << context();
            }
          }
          // 0: the movement's own.
          EXPECT_TRUE(r.BoardsPerRound >= 0 && r.BoardsPerRound <= 10) << context();
        } else if (r.Source == CliMovement::Mitchell && r.Library) {
          // The library's Mitchells: 3 to 30 tables a section, the half table counted.
          ASSERT_FALSE(r.MitchellSections.empty()) << context();
          for (const MitchellForm& form : r.MitchellSections) {
            ASSERT_TRUE(form.tables >= 3 && form.tables <= 30) << context();
            EXPECT_TRUE(form.rounds >= 0 && form.rounds <= form.tables + 1) << context();
            EXPECT_TRUE(form.boardsPerRound >= 1 && form.boardsPerRound <= 10) << context();
            // At most three characters as a reader counts them, in UTF-8.
            const QList<uint> points = QString::fromStdString(form.section).toUcs4();
            EXPECT_LE(VisibleLength(std::u32string(points.begin(), points.end())), 3) << context();
          }
        } else if (r.Source == CliMovement::Howell) {
          ASSERT_TRUE(r.Pairs >= 4 && r.Pairs <= 14) << context();
          // The most rounds of each Howell, from 4 pairs to 14.
          constexpr int kMostRounds[] = {3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13};
          ASSERT_TRUE(r.Rounds.has_value()) << context();
          EXPECT_TRUE(*r.Rounds >= 1 && *r.Rounds <= kMostRounds[r.Pairs - 4]) << context();
          EXPECT_TRUE(r.BoardsPerRound >= 1 && r.BoardsPerRound <= 10) << context();
        } else if (r.Source == CliMovement::Mitchell) {
          ASSERT_TRUE(r.Tables >= 2 && r.Tables <= 18) << context();
          EXPECT_LE(r.Section.size(), 3u) << context();
          for (const char c : r.Section) {
            const auto u = static_cast<unsigned char>(c);
            EXPECT_TRUE((u >= 0x20 && u <= 0x7E) || u >= 0xA0) << context();
          }
        }
        EXPECT_FALSE(r.Output == CliOutput::Pdf && r.PdfPath.isEmpty());
        EXPECT_FALSE(r.Output == CliOutput::NamedPrinter && r.PrinterName.isEmpty());
        break;
      }
      default:
        EXPECT_EQ(parse.status, kExitPrinted);
        break;
    }
  }
  // The lists reach both sides, or the loop tests little.
  EXPECT_GT(refused, 1000);
  EXPECT_GT(accepted, 500);
}

}  // namespace
}  // namespace ostrana
