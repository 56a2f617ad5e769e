// The printer and its drawing surface as the card code uses them. Nothing of any toolkit here:
// the Qt implementation and the recording one for tests both sit behind these two classes.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace ostrana {

// The two faces that every card and guide page is set in. Where one is missing, a canvas may
// stand in a face with the same metrics (Liberation Sans, Liberation Serif).
inline constexpr const char* kSansFace = "Arial";
inline constexpr const char* kSerifFace = "Times New Roman";

// A font as the card code asks for it; every field the request does not set stays zero.
struct FontRecord {
  std::int32_t height = 0;       // the cell height (ascent plus descent) in device units;
                                 // a negative height is the em instead
  std::int32_t escapement = 0;   // turn of the baseline, tenths of a degree anticlockwise
  std::int32_t orientation = 0;  // turn of each glyph, the same unit
  std::int32_t weight = 0;       // 100 to 900: 400 normal, 700 bold
  std::uint8_t charSet = 0;      // 1: the default character set
  std::string face;              // the face name, at most 31 characters

  friend bool operator==(const FontRecord&, const FontRecord&) = default;
};

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

enum class BrushStyle { Clear, Solid };
enum class Color : std::uint32_t { Black = 0x000000 };

// The surface of the current page, in device units: origin at the top-left corner of the
// printable area, x to the right, y downwards. Texts are UTF-8.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // Makes a font from the record and makes it current; the canvas owns it from then on and
  // releases the font it replaces. Text is measured and drawn in exactly that font.
  virtual void SelectFont(const FontRecord& font) = 0;

  // The text's extent in the current font as if unturned: along the baseline, and across it.
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;

  // Draws the text turned as the current font says, with the top-left corner of the text as its
  // reader sees it at (x, y). An empty text leaves no mark.
  virtual void TextOut(int x, int y, const std::string& text) = 0;

  // Outlined with the pen, filled with the brush.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void Polygon(std::span<const Point> points) = 0;  // closed back to the first point

  virtual void SetPenWidth(int width) = 0;
  virtual void SetBrushStyle(BrushStyle style) = 0;
  virtual void SetBrushColor(Color color) = 0;
};

// The failures of the printer, with the texts the user sees (the error box adds the full stop);
// a printer that cannot take the job says Text::CardPrinterNotValid (movements/texts.h).
inline constexpr const char* kNoDefaultPrinter = "There is no default printer currently selected";
inline constexpr const char* kPrintingInProgress = "Printing in progress";
inline constexpr const char* kNotPrinting = "Printer is not currently printing";

class PrinterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One print job at a time on the current printer. Operations fail by throwing PrinterError.
class Printer {
 public:
  virtual ~Printer() = default;

  // Opens a job with its first page; kPrintingInProgress while a job is open.
  virtual void BeginDoc() = 0;
  // The surface of the open job's current page.
  virtual Canvas& GetCanvas() = 0;
  // The printable area of the open job's pages, in device units.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  // Device units per inch of the open job's pages, for lengths given in points.
  virtual int DotsPerInch() const = 0;
  // Closes the page and opens the next; the canvas keeps its font, pen and brush.
  virtual void NewPage() = 0;
  // Closes the last page and sends the job.
  virtual void EndDoc() = 0;
  // Discards the open job, so that nothing of it is sent; does nothing without one.
  virtual void Abort() = 0;
  virtual bool Printing() const = 0;
};

// A printer in front of another: every call goes on to it. A class that watches or steers a job
// overrides the calls it is about.
class PrinterInFront : public Printer {
 public:
  explicit PrinterInFront(Printer& printer) : printer_(printer) {}

  void BeginDoc() override { printer_.BeginDoc(); }
  Canvas& GetCanvas() override { return printer_.GetCanvas(); }
  int PageWidth() const override { return printer_.PageWidth(); }
  int PageHeight() const override { return printer_.PageHeight(); }
  int DotsPerInch() const override { return printer_.DotsPerInch(); }
  void NewPage() override { printer_.NewPage(); }
  void EndDoc() override { printer_.EndDoc(); }
  void Abort() override { printer_.Abort(); }
  bool Printing() const override { return printer_.Printing(); }

 private:
  Printer& printer_;
};

}  // namespace ostrana
