// The program's own window on a system without the faces the cards ask for (the test runs with
// the DejaVu faces alone): the cards still print, and the window tells the user of each face
// that stood in, once while it lives, in a warning that does not stop them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

#include "program_window_fixture.h"
#include "support/pdf_reader.h"

namespace ostrana::testing {
namespace {

// The font notices open now.
QList<QMessageBox*> Notices() {
  QList<QMessageBox*> notices;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box != nullptr && box->objectName() == "FontNotice" && box->isVisible()) {
      notices << box;
    }
  }
  return notices;
}

class FontNoticeTest : public ProgramWindowTest {
 protected:
  void SetUp() override {
    const QString arial = QFontInfo(QFont("Arial")).family();
    if (arial == "Arial" || arial == "Liberation Sans" || arial == "Arimo") {
      GTEST_SKIP() << "the system has a face for Arial: " << arial.toStdString();
    }
    ProgramWindowTest::SetUp();
  }
};

TEST_F(FontNoticeTest, EachFaceThatStoodInIsNoticedOnceWithoutStoppingTheUser) {
  const QString path = PathOf("cards.pdf");
  ChoosePdfFile(path);
  MainWindow& w = Window();
  MessageBoxes boxes;
  ASSERT_TRUE(ClickAndWait(Find<QPushButton>(w, "Done")).report);
  EXPECT_EQ(PdfPageCount(path), 2);
  EXPECT_TRUE(boxes.seen.empty()) << boxes.Texts().join(", ").toStdString();

  // One notice, in front of the user but not in their way: it is not modal, and it does not ask
  // to be activated.
  const QList<QMessageBox*> notices = Notices();
  ASSERT_EQ(notices.size(), 1);
  QMessageBox* notice = notices[0];
  EXPECT_EQ(notice->windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(notice->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(notice->windowTitle(), "Ostrana Printer");
  EXPECT_EQ(notice->icon(), QMessageBox::Warning);
  const QRegularExpression line(
      "^Font \"([^\"]+)\" is not installed and \"DejaVu[^\"]*\" stands in for it, so texts may "
      "not fit the cards as designed; install the package fonts-liberation2\\.$");
  QStringList faces;
  for (const QString& text : notice->text().split('\n')) {
    const QRegularExpressionMatch match = line.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    faces << match.captured(1);
  }
  std::sort(faces.begin(), faces.end());
  EXPECT_EQ(faces, QStringList({"Arial", "Times New Roman"}));

  // With the notice still open the window is used as before, and the same faces are not
  // noticed again, then or after the notice is closed.
  ClickItem(Find<RadioGroup>(w, "RGNTab"), 0);  // 2 tables
  ASSERT_TRUE(ClickAndWait(Find<QPushButton>(w, "Button1")).report);
  EXPECT_EQ(PdfPageCount(path), 2);
  EXPECT_EQ(Notices(), QList<QMessageBox*>{notice});
  notice->close();
  ASSERT_TRUE(ClickAndWait(Find<QPushButton>(w, "BOneCard")).report);
  EXPECT_EQ(PdfPageCount(path), 1);
  EXPECT_TRUE(Notices().isEmpty());
  EXPECT_TRUE(boxes.seen.empty()) << boxes.Texts().join(", ").toStdString();
}

}  // namespace
}  // namespace ostrana::testing
