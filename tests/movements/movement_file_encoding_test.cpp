// The movement file's encodings: UTF-8, and Windows-1250 and Latin-1 as older scoring programs
// write them, guessed or chosen, each told as the check tells it. The expected letters are those
// of the published code pages (Unicode's mappings of cp1250 and ISO 8859-1).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "movements/movement_file.h"

namespace ostrana {
namespace {

const std::string kHeader = "section,round,table,ns_pair,ew_pair,boards\n";

// A file of one section a row, each named by the bytes given, one table and one round each.
std::string FileOfSections(const std::vector<std::string>& names) {
  std::string text = kHeader;
  for (const std::string& name : names) {
    text += name + ",1,1,1,2,1\n";
  }
  return text;
}

std::vector<std::string> SectionNames(const MovementRead& read) {
  std::vector<std::string> names;
  for (const Section& section : read.movement->sections) {
    names.push_back(section.name);
  }
  return names;
}

TEST(MovementFileEncoding, EachFileIsReadInTheEncodingItsBytesSay) {
  using enum TextEncoding;
  const struct {
    const char* what;
    std::vector<std::string> bytes;  // the sections' cells
    std::optional<TextEncoding> chosen;
    TextEncoding read;
    std::vector<std::string> names;
  } cases[] = {
      {"UTF-8 Polish and Greek", {"ŁÓD", "ωψ"}, std::nullopt, Utf8, {"ŁÓD", "ΩΨ"}},
      {"Windows-1250: S caron alone, a control in Latin-1",
       {"\x8A"},
       std::nullopt,
       Windows1250,
       {"Š"}},
      {"Windows-1250: small z and s caron, as capitals",
       {"\x9E\x9A"},
       std::nullopt,
       Windows1250,
       {"ŽŠ"}},
      {"Windows-1250: a ogonek between two letters",
       {"B\xB9k"},
       std::nullopt,
       Windows1250,
       {"BĄK"}},
      {"Windows-1250: L stroke starting a word",
       {"\xA3\xF3"
        "d"},
       std::nullopt,
       Windows1250,
       {"ŁÓD"}},
      {"Windows-1250: Z dot above alone in its cell",
       {"A", "\xAF"},
       std::nullopt,
       Windows1250,
       {"A", "Ż"}},
      {"Windows-1250 letters that are Latin-1 letters too are Latin-1 unless chosen",
       {"\xF8\xEC"},
       std::nullopt,
       Latin1,
       {"ØÌ"}},
      {"the same chosen as Windows-1250", {"\xF8\xEC"}, Windows1250, Windows1250, {"ŘĚ"}},
      {"Latin-1: E acute", {"\xC9"}, std::nullopt, Latin1, {"É"}},
      {"Latin-1: a pound sign before a digit is no letter",
       {"\xA3"
        "5"},
       std::nullopt,
       Latin1,
       {"£5"}},
      {"Latin-1: an inverted question mark starting a word",
       {"\xBF"
        "A"},
       std::nullopt,
       Latin1,
       {"¿A"}},
      {"Latin-1 chosen for Windows-1250 bytes",
       {"\xA3\xF3"
        "d"},
       Latin1,
       Latin1,
       {"£ÓD"}},
      {"UTF-8 chosen for UTF-8", {"Жж"}, Utf8, Utf8, {"ЖЖ"}},
      {"ASCII alone is UTF-8", {"B"}, std::nullopt, Utf8, {"B"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const MovementRead read = ReadMovementFile(FileOfSections(c.bytes), c.chosen);
    ASSERT_TRUE(read.movement.has_value()) << read.problems.front().text;
    EXPECT_EQ(read.encoding.encoding, c.read);
    EXPECT_EQ(read.encoding.guessed, !c.chosen.has_value());
    EXPECT_EQ(SectionNames(read), c.names);
  }
}

TEST(MovementFileEncoding, AByteTheChosenEncodingLacksIsRefusedOnItsLine) {
  const struct {
    const char* what;
    std::string text;
    TextEncoding chosen;
    FileProblem problem;
  } cases[] = {
      {"Latin-1 bytes are not UTF-8",
       kHeader + "A,1,1,1,2,1\n\xC9,1,1,1,2,1\n",
       TextEncoding::Utf8,
       {3, "the file is not UTF-8: this line holds the byte 0xC9"}},
      {"a UTF-8 character cut short",
       kHeader + "\xC5,1,1,1,2,1\n",
       TextEncoding::Utf8,
       {2, "the file is not UTF-8: this line holds the byte 0xC5"}},
      {"0x98 is not in Windows-1250",
       kHeader + "A,1,1,1,2,1\r\nB,1,1,1,2,1\r\n\x98,1,1,1,2,1\n",
       TextEncoding::Windows1250,
       {4, "the file is not Windows-1250: this line holds the byte 0x98"}},
      {"nor 0x81",
       "\x81" + kHeader,
       TextEncoding::Windows1250,
       {1, "the file is not Windows-1250: this line holds the byte 0x81"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const MovementRead read = ReadMovementFile(c.text, c.chosen);
    EXPECT_FALSE(read.movement.has_value());
    EXPECT_EQ(read.problems, std::vector<FileProblem>{c.problem});
  }
  // Guessing, a byte Windows-1250 lacks makes the file Latin-1: 0x8A is then a control, which no
  // section can hold.
  const MovementRead guessed = ReadMovementFile(FileOfSections({"\x8A\x81"}));
  EXPECT_EQ(guessed.encoding.encoding, TextEncoding::Latin1);
  ASSERT_EQ(guessed.problems.size(), 1u);
  EXPECT_EQ(guessed.problems[0].line, 2);
}

TEST(MovementFileEncoding, TheCheckSaysHowAFileThatIsNotAsciiWasRead) {
  using enum TextEncoding;
  EXPECT_EQ(EncodingLine({Windows1250, true, false}), "Read as Windows-1250, guessed.");
  EXPECT_EQ(EncodingLine({Latin1, true, false}), "Read as Latin-1, guessed.");
  EXPECT_EQ(EncodingLine({Utf8, true, false}), "Read as UTF-8, guessed.");
  EXPECT_EQ(EncodingLine({Latin1, false, false}), "Read as Latin-1, as chosen.");
  // ASCII reads alike in every encoding: nothing to say.
  EXPECT_EQ(EncodingLine({Utf8, true, true}), std::nullopt);
  EXPECT_EQ(EncodingLine({Latin1, false, true}), std::nullopt);

  EXPECT_TRUE(ReadMovementFile(FileOfSections({"A"})).encoding.ascii);
  EXPECT_FALSE(ReadMovementFile(FileOfSections({"É"})).encoding.ascii);
  // A byte-order mark is not the file's text.
  EXPECT_TRUE(ReadMovementFile("\xEF\xBB\xBF" + FileOfSections({"A"})).encoding.ascii);
}

TEST(MovementFileEncoding, AnEncodingIsNamedByItsOptionInAnyCase) {
  const struct {
    const char* name;
    std::optional<TextEncoding> encoding;
  } cases[] = {
      {"utf-8", TextEncoding::Utf8},
      {"UTF-8", TextEncoding::Utf8},
      {"windows-1250", TextEncoding::Windows1250},
      {"Windows-1250", TextEncoding::Windows1250},
      {"latin-1", TextEncoding::Latin1},
      {"LATIN-1", TextEncoding::Latin1},
      {"utf8", std::nullopt},
      {"cp1250", std::nullopt},
      {"latin1", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EncodingOfOption(c.name), c.encoding);
  }
}

}  // namespace
}  // namespace ostrana
