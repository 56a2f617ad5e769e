#include "common/error_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ostrana {
namespace {

TEST(ErrorTextTest, TheErrorTextEndsInOneFullStop) {
  EXPECT_EQ(ErrorBoxText("Printing in progress"), "Printing in progress.");
  EXPECT_EQ(ErrorBoxText("Paper out."), "Paper out.");
  EXPECT_EQ(ErrorBoxText("Is it on?"), "Is it on?.");
  EXPECT_EQ(ErrorBoxText(""), "");
}

TEST(ErrorTextTest, AMessageIsReadAsUtf8WhenItIsThatElseAsLatin1) {
  // "Table 2½": the '½' once as UTF-8 (0xC2 0xBD) and once as Latin-1 (0xBD alone).
  EXPECT_EQ(ExceptionMessage(std::runtime_error("Table 2\xC2\xBD")),
            QStringLiteral("Table 2\u00BD"));
  EXPECT_EQ(ExceptionMessage(std::runtime_error("Table 2\xBD")), QStringLiteral("Table 2\u00BD"));
}

}  // namespace
}  // namespace ostrana
