// The window under a German desktop (LANG=de_DE.UTF-8, as the test is run): its refusals come in
// the desktop's language, as the German translation gives them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "window/main_window.h"
#include "window/movement_page.h"
#include "window_fixture.h"

namespace ostrana {
namespace {

class WindowRefusalTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath("config")));
    WindowTest::SetUp();
    ShowPage(2);
  }

  QTemporaryDir dir_;
};

// Sections typed that are not table counts are refused in German where the findings go, the item
// in quotes as typed; nothing can be printed.
TEST_F(WindowRefusalTest, ARefusalOfTheMovementPageIsInTheDesktopsLanguage) {
  const struct {
    QString sections;
    QString why;
  } cases[] = {
      {"seven", "Die Sektionen sind Tischzahlen wie 7,8: \"seven\" ist keine."},
      {"7,x", "Die Sektionen sind Tischzahlen wie 7,8: \"x\" ist keine."},
      {"7,8,7\u00BE", "Die Sektionen sind Tischzahlen wie 7,8: \"7\u00BE\" ist keine."},
  };
  MainWindow& w = Window();
  auto* family = Find<QComboBox>(w, "CBFamily");
  auto* sections = Find<QLineEdit>(w, "ESections");
  family->setFocus(Qt::MouseFocusReason);
  family->setCurrentIndex(family->findText("Mitchell"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sections.toStdString());
    TypeOver(sections, c.sections);
    EXPECT_EQ(Find<QPlainTextEdit>(w, "MFindings")->toPlainText().toStdString(),
              c.why.toStdString());
    EXPECT_FALSE(HasMovement());
  }
  // A choice the library makes is shown again.
  TypeOver(sections, "7,8");
  EXPECT_TRUE(HasMovement());
}

}  // namespace
}  // namespace ostrana
