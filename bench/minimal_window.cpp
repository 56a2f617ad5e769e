// The floor for showing the window: a minimal Qt Widgets program that shows a main window of
// WIDTH by HEIGHT pixels holding a tab widget with the program's three pages, each empty. Timed
// beside the program by bench/window_start.sh.
//   minimal_window WIDTH HEIGHT
#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) {
    return 2;
  }
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  const QApplication app(argc, argv);
  QMainWindow window;
  auto* pages = new QTabWidget(&window);
  for (const char* name : {"Howell", "Mitchell", "File"}) {
    pages->addTab(new QWidget(pages), QString::fromLatin1(name));
  }
  window.setCentralWidget(pages);
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.resize(width, height);
  window.show();
  return QApplication::exec();
}
