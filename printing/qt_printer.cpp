#include "printing/qt_printer.h"

namespace ostrana {

QtCanvas::QtCanvas(QPainter& painter) : painter_(painter) {}
void QtCanvas::SelectFont(const FontRecord&) {}
int QtCanvas::TextWidth(const std::string&) { return 0; }
int QtCanvas::TextHeight(const std::string&) { return cellHeight_; }
void QtCanvas::TextOut(int, int, const std::string&) {}
void QtCanvas::Rectangle(int, int, int, int) {}
void QtCanvas::Polygon(std::span<const Point>) {}
void QtCanvas::SetPenWidth(int) {}
void QtCanvas::SetBrushStyle(BrushStyle) {}
void QtCanvas::SetBrushColor(Color) {}

QtPrinter::QtPrinter() : device_(QPrinter::HighResolution) {}
QtPrinter::~QtPrinter() = default;
void QtPrinter::BeginDoc() { throw PrinterError(kPrinterNotValid); }
Canvas& QtPrinter::GetCanvas() { return *canvas_; }
int QtPrinter::PageWidth() const { return 0; }
int QtPrinter::PageHeight() const { return 0; }
void QtPrinter::NewPage() {}
void QtPrinter::EndDoc() {}
void QtPrinter::Abort() {}

}  // namespace ostrana
