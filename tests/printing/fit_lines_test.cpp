// Lines fitted to their room in UTF-8 text: a word too wide is cut, and a last line shortened
// for its "...", between characters, never inside one. The canvas here gives every byte a width
// of its own, as a face may give the pieces of a broken character (a replacement box each).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "point_page.h"
#include "printing/recording_canvas.h"

namespace ostrana {
namespace {

class ByteWideCanvas : public RecordingCanvas {
 public:
  int TextWidth(const std::string& text) override { return static_cast<int>(text.size()) * 10; }
};

// Whether every line is whole UTF-8 characters: no lead byte without its continuation bytes, no
// continuation byte without its lead.
bool WholeCharacters(const std::string& line) {
  for (std::size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    if (length == 0 || i + length > line.size()) {
      return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) {
        return false;
      }
    }
    i += length;
  }
  return true;
}

TEST(FitLines, CutsUtf8TextBetweenCharacters) {
  const struct {
    const char* what;
    std::string text;
    int width;
    int most;
    std::vector<std::string> lines;
  } cases[] = {
      {"a Cyrillic word wider than its line", "ЖёЖёЖё", 35, 6, {"Ж", "ё", "Ж", "ё", "Ж", "ё"}},
      {"a word of three-byte characters", "กขคง", 70, 5, {"กข", "คง"}},
      {"characters of one and two bytes cut to the room", "ŁódźŁódź", 50, 5, {"Łód", "źŁ", "ódź"}},
      {"the last line shortened for its ellipsis", "ŁŁŁŁ ŻŻŻŻ", 80, 1, {"ŁŁ..."}},
      {"Greek words wrapped at blanks", "Λέσχη Μπριτζ", 120, 3, {"Λέσχη", "Μπριτζ"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ByteWideCanvas canvas;
    const std::vector<std::string> lines = FitLines(canvas, c.text, c.width, c.most);
    for (const std::string& line : lines) {
      EXPECT_TRUE(WholeCharacters(line)) << line;
    }
    EXPECT_EQ(lines, c.lines);
  }
}

}  // namespace
}  // namespace ostrana
