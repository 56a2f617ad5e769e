// Titles, file names and section letters in any script through the real program: printed to a
// real PDF file and read back with poppler exactly as given; a character that no installed font
// has refused by its code; and the movement file read in the encoding its bytes say, or chosen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/pdf_reader.h"
#include "support/program_run.h"

namespace ostrana {
namespace {

using testing::PdfPageCount;
using testing::PdfPageTexts;
using testing::ProgramRun;
using testing::RunOstrana;

class AnyScriptTest : public ::testing::Test {
 protected:
  QString PathOf(const QString& name) const { return QDir(folder_.path()).filePath(name); }

  // Writes `bytes` to the file `name` in the test's folder and gives its path.
  QString Written(const QString& name, const QByteArray& bytes) const {
    QFile file(PathOf(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }

  QStringList FilesIn() const { return QDir(folder_.path()).entryList(QDir::Files); }

  QTemporaryDir folder_;
};

// Two sections of one table and two rounds each, named by the UTF-8 cells given.
QByteArray TwoSections(const QString& first, const QString& second) {
  QByteArray text = "section,round,table,ns_pair,ew_pair,boards\n";
  for (const QString& name : {first, second}) {
    text += name.toUtf8() + ",1,1,1,2,1-2\n" + name.toUtf8() + ",2,1,2,1,3-4\n";
  }
  return text;
}

// The page's lines, each trimmed.
QStringList LinesOf(const QString& page) {
  QStringList lines;
  for (const QString& line : page.split(u'\n')) {
    lines.append(line.trimmed());
  }
  return lines;
}

TEST_F(AnyScriptTest, TitlesAndSectionLettersOfEachScriptPrintAsGiven) {
  const struct {
    const char* script;
    QString title;
    QString smallLetters[2];  // as written in the file
    QString letters[2];       // as the cards print them: capitals
  } cases[] = {
      {"Polish", "Klub Brydżowy Łódź", {"ł", "źż"}, {"Ł", "ŹŻ"}},
      {"Czech", "Bridžový klub Plzeň – úterý", {"č", "řů"}, {"Č", "ŘŮ"}},
      {"Greek", "Λέσχη Μπριτζ Αθηνών", {"δ", "ωψ"}, {"Δ", "ΩΨ"}},
      {"Cyrillic", "Клуб Бридж Москва", {"ж", "яё"}, {"Ж", "ЯЁ"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const QString file = Written(QStringLiteral("%1.csv").arg(c.script),
                                 TwoSections(c.smallLetters[0], c.smallLetters[1]));
    const QString cards = PathOf(QStringLiteral("%1-cards.pdf").arg(c.script));
    const ProgramRun printed = RunOstrana({"movement", file, "--title", c.title, "--pdf", cards});
    ASSERT_EQ(printed.status, 0) << printed.err.toStdString();
    const QStringList pages = PdfPageTexts(cards);
    ASSERT_EQ(pages.size(), 2);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      const QStringList lines = LinesOf(pages[i]);
      EXPECT_TRUE(lines.contains(c.title)) << pages[i].toStdString();
      EXPECT_TRUE(lines.contains("Section " + c.letters[i])) << pages[i].toStdString();
      // The corners: the section's letters before the table's number.
      EXPECT_TRUE(pages[i].contains(c.letters[i] + "1")) << pages[i].toStdString();
    }

    const QString guides = PathOf(QStringLiteral("%1-guides.pdf").arg(c.script));
    const ProgramRun kit =
        RunOstrana({"movement", file, "--title", c.title, "--guides", "--pdf", guides});
    ASSERT_EQ(kit.status, 0) << kit.err.toStdString();
    const QString all = PdfPageTexts(guides).join(u'\n');
    for (const QString& letters : c.letters) {
      // The master sheet's heading and each guide card's.
      EXPECT_GE(all.count(c.title + ", Section " + letters), 3) << all.toStdString();
    }
  }
}

TEST_F(AnyScriptTest, AFileNamedInAnyScriptHeadsEveryCardWithItsName) {
  const struct {
    QString file;
    QString title;
  } cases[] = {
      {"środa_wieczór.csv", "środa_wieczór"},
      {"Čtvrtek večer.csv", "Čtvrtek večer"},
      {"Πέμπτη.csv", "Πέμπτη"},
      {"Пятница.v2.csv", "Пятница.v2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title.toStdString());
    const QString file = Written(c.file, TwoSections("A", "B"));
    const QString pdf = PathOf("cards.pdf");
    const ProgramRun printed = RunOstrana({"movement", file, "--pdf", pdf});
    ASSERT_EQ(printed.status, 0) << printed.err.toStdString();
    const QStringList pages = PdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages) {
      EXPECT_TRUE(LinesOf(page).contains(c.title)) << page.toStdString();
    }
  }
}

TEST_F(AnyScriptTest, MitchellSectionLettersInAnyScriptPrintOnTheClassicCard) {
  const QString pdf = PathOf("mitchell.pdf");
  const ProgramRun printed = RunOstrana({"mitchell", "3", "--section", "жδł", "--pdf", pdf});
  ASSERT_EQ(printed.status, 0) << printed.err.toStdString();
  const QStringList pages = PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 3);
  for (const QString& page : pages) {
    EXPECT_TRUE(LinesOf(page).contains("ЖΔŁ")) << page.toStdString();
  }
}

// Thai is in no font installed here (Liberation has Latin, Greek and Cyrillic; DejaVu is not
// installed): wherever it is given, a player's name too, nothing is printed and the one line
// names the character.
TEST_F(AnyScriptTest, ACharacterNoInstalledFontHasIsRefusedByItsCode) {
  const QString thai = Written("thai.csv", TwoSections("A", "กข"));
  const QString plain = Written("plain.csv", TwoSections("A", "B"));
  const QString pdf = PathOf("cards.pdf");
  const struct {
    const char* what;
    QStringList args;
    QString error;
  } cases[] = {
      {"a title",
       {"movement", plain, "--title", "Club ก", "--pdf", pdf},
       "ostrana: no installed font can print U+0E01\n"},
      {"a title's guides",
       {"movement", plain, "--title", "กข", "--guides", "--pdf", pdf},
       "ostrana: no installed font can print U+0E01\n"},
      {"a section of the file",
       {"movement", thai, "--pdf", pdf},
       "ostrana: no installed font can print U+0E01\n"},
      {"a Mitchell's letters",
       {"mitchell", "4", "--section", "ขA", "--pdf", pdf},
       "ostrana: no installed font can print U+0E02\n"},
      {"a file named in Thai",
       {"movement", Written("ชมรม.csv", TwoSections("A", "B")), "--pdf", pdf},
       "ostrana: no installed font can print U+0E0A\n"},
      {"a pair's names on its guide",
       {"howell", "3", "--guides", "--names",
        Written("names.csv", QString("pair,names\n1,Kowalski / Nowak\n4,สม / Lee\n").toUtf8()),
        "--pdf", pdf},
       "ostrana: no installed font can print U+0E2A\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun run = RunOstrana(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.error);
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(QFile::exists(pdf));
  }
  // The movement file of such a section is written all the same: it prints nothing.
  const ProgramRun written = RunOstrana({"movement", thai, "--movement", "-"});
  EXPECT_EQ(written.status, 0) << written.err.toStdString();
  EXPECT_TRUE(written.out.contains("กข,")) << written.out.toStdString();
}

TEST_F(AnyScriptTest, TheCheckSaysWhichEncodingTheFileWasReadIn) {
  const QByteArray rows = ",1,1,1,2,1-2\n";
  // "Ł" and "Ż" in Windows-1250 (0xA3, 0xAF); "É" in Latin-1 (0xC9); both in UTF-8.
  const QString cp1250 = Written(
      "cp1250.csv", "section,round,table,ns_pair,ew_pair,boards\n\xA3" + rows + "\xAF" + rows);
  const QString latin1 =
      Written("latin1.csv", "section,round,table,ns_pair,ew_pair,boards\n\xC9" + rows);
  const QString utf8 = Written(
      "utf8.csv", "section,round,table,ns_pair,ew_pair,boards\n" + QString("Ł").toUtf8() + rows);
  const QString ascii =
      Written("ascii.csv", "section,round,table,ns_pair,ew_pair,boards\nB" + rows);
  const struct {
    QStringList args;
    QString first;  // the check's first line
  } cases[] = {
      {{"movement", cp1250, "--check"}, "Read as Windows-1250, guessed."},
      {{"movement", cp1250, "--check", "--encoding", "latin-1"}, "Read as Latin-1, as chosen."},
      {{"movement", latin1, "--check"}, "Read as Latin-1, guessed."},
      {{"movement", latin1, "--check", "--encoding", "Windows-1250"},
       "Read as Windows-1250, as chosen."},
      {{"movement", utf8, "--check"}, "Read as UTF-8, guessed."},
      {{"movement", utf8, "--check", "--encoding", "utf-8"}, "Read as UTF-8, as chosen."},
      // ASCII reads alike in every encoding: the findings come first.
      {{"movement", ascii, "--check", "--encoding", "latin-1"},
       "Section B: 2 pairs, one winner; 1 table, 1 round, 2 boards."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const ProgramRun run = RunOstrana(c.args);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.section(u'\n', 0, 0), c.first) << run.out.toStdString();
  }
  // The letters read print: the Windows-1250 sections' corners.
  const QString pdf = PathOf("cp1250.pdf");
  ASSERT_EQ(RunOstrana({"movement", cp1250, "--pdf", pdf}).status, 0);
  const QStringList pages = PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains("Section Ł")) << pages[0].toStdString();
  EXPECT_TRUE(pages[1].contains("Section Ż")) << pages[1].toStdString();
}

TEST_F(AnyScriptTest, AnEncodingThatIsNotOneOrThatTheFileIsNotInIsRefused) {
  const QString latin1 =
      Written("latin1.csv", "section,round,table,ns_pair,ew_pair,boards\n\xC9,1,1,1,2,1-2\n");
  const QString undefined =
      Written("undefined.csv",
              "section,round,table,ns_pair,ew_pair,boards\nA,1,1,1,2,1-2\n\x98,2,1,2,1,3\n");
  const QString pdf = PathOf("cards.pdf");
  const struct {
    QStringList args;
    QString error;
  } cases[] = {
      {{"movement", latin1, "--encoding", "cp1250", "--pdf", pdf},
       "ostrana: --encoding cp1250 is not an encoding the file can be read in: use utf-8, "
       "windows-1250 or latin-1\n"},
      {{"movement", latin1, "--encoding", "", "--check"},
       "ostrana: --encoding '' is not an encoding the file can be read in: use utf-8, "
       "windows-1250 or latin-1\n"},
      {{"movement", latin1, "--encoding", "utf-8", "--encoding", "latin-1", "--check"},
       "ostrana: --encoding is given more than once\n"},
      {{"howell", "4", "--encoding", "utf-8", "--pdf", pdf},
       "ostrana: --encoding is for movement, not howell\n"},
      {{"movement", latin1, "--encoding", "utf-8", "--check"},
       latin1 + ":2: the file is not UTF-8: this line holds the byte 0xC9\n"},
      {{"movement", undefined, "--encoding", "windows-1250", "--pdf", pdf},
       undefined + ":3: the file is not Windows-1250: this line holds the byte 0x98\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const ProgramRun run = RunOstrana(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.error);
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(QFile::exists(pdf));
  }
}

}  // namespace
}  // namespace ostrana
