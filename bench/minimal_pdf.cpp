// The floor for writing cards to PDF: a minimal Qt program that writes PAGES pages of TEXTS texts
// each (in turn in each of the FACES, some turned), two filled triangles and, optionally, one box
// per page, straight through QPdfWriter. Timed beside the program by bench/pdf_processes.sh, also
// with one page of one text: the toolkit floor, the least any Qt program writing a PDF does.
//   minimal_pdf FILE PAGES TEXTS BOXES FACES
// FACES is a comma-separated list of families, each with " Bold" after it for its bold face, such
// as "Arial,Arial Bold,Times New Roman": the faces a set of cards embeds.
#include <QFont>
#include <QGuiApplication>
#include <QList>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygon>
#include <QStringList>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 6) {
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication app(argc, argv);
  const int pages = std::atoi(argv[2]);
  const int texts = std::atoi(argv[3]);
  const int boxes = std::atoi(argv[4]);
  QList<QFont> faces;
  for (QString face : QString::fromLocal8Bit(argv[5]).split(u',')) {
    const bool bold = face.endsWith(QStringLiteral(" Bold"));
    if (bold) {
      face.chop(5);
    }
    QFont font(face);
    font.setBold(bold);
    faces.append(font);
  }

  QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
  writer.setResolution(600);
  writer.setPageSize(QPageSize(QPageSize::A4));
  QPainter painter(&writer);
  const int w = painter.device()->width();
  const int h = painter.device()->height();
  for (int page = 0; page < pages; ++page) {
    if (page > 0) {
      writer.newPage();
    }
    for (int i = 0; i < texts; ++i) {
      QFont font = faces[i % faces.size()];
      font.setPixelSize(h / 50);
      painter.setFont(font);
      painter.save();
      painter.translate(w / 2, h / 2);
      painter.rotate(90.0 * (i % 4));
      painter.drawText(-w / 3, (i % 30) * h / 80 - h / 3, QStringLiteral("Round 12 13-14"));
      painter.restore();
    }
    painter.setBrush(Qt::black);
    for (int arrow = 0; arrow < 2; ++arrow) {
      const int x = w / 4 + arrow * w / 2;
      painter.drawPolygon(
          QPolygon({QPoint(x, h / 10), QPoint(x - w / 40, h / 8), QPoint(x + w / 40, h / 8)}));
    }
    painter.setBrush(Qt::NoBrush);
    for (int box = 0; box < boxes; ++box) {
      painter.drawRect(w / 5, h / 5, 3 * w / 5, 3 * h / 5);
    }
  }
  return painter.end() ? 0 : 1;
}
