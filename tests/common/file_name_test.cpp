// File names as bytes: every name comes back as the bytes it was, valid UTF-8 reads as its text,
// and each byte of anything else is shown as that byte.
#include "common/file_name.h"

#include <gtest/gtest.h>

#include "common/shown_text.h"

namespace ostrana {
namespace {

TEST(FileName, EveryNameComesBackAsItsBytesAndIsShownByteForByte) {
  const struct {
    QByteArray bytes;
    QString shown;
  } cases[] = {
      {"club.csv", "club.csv"},
      {"\xc3\xa9t\xc3\xa9.csv", QString::fromUtf8("\xc3\xa9t\xc3\xa9.csv")},  // UTF-8 "été"
      {"\xf0\x9f\x82\xa1.pdf", QString::fromUtf8("\xf0\x9f\x82\xa1.pdf")},    // a playing card
      {"\xe9t\xe9.csv", "$'\\xE9t\\xE9.csv'"},                                // Latin-1 "été"
      {"\xc3", "$'\\xC3'"},                             // a character cut short
      {"\xc0\x80", "$'\\xC0\\x80'"},                    // an overlong NUL
      {"\xed\xa0\x80", "$'\\xED\\xA0\\x80'"},           // a surrogate in UTF-8
      {"\xf4\x90\x80\x80", "$'\\xF4\\x90\\x80\\x80'"},  // past U+10FFFF
      {"\xe2\x82x", "$'\\xE2\\x82x'"},                  // a sequence broken off
      {"\xff\xfe", "$'\\xFF\\xFE'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.toStdString());
    const QString name = FileNameOf(c.bytes);
    EXPECT_EQ(FileNameBytes(name), c.bytes);
    EXPECT_EQ(Shown(name), c.shown);
  }
  // Text that never was bytes is its UTF-8.
  EXPECT_EQ(FileNameBytes(QString::fromUtf8("\xc3\xa9")), "\xc3\xa9");
  // Two names that differ in a byte stay two names.
  EXPECT_NE(FileNameOf("\xe9.pdf"), FileNameOf("\xe8.pdf"));
}

}  // namespace
}  // namespace ostrana
