// The guides' print job: for each section its master sheet, then its guide cards.
#include <stdexcept>
#include <utility>

#include "guide_layout.h"
#include "movement_card.h"
#include "movements/movement_check.h"
#include "printing/guide_pages.h"

namespace ostrana {

SectionGuides GuidesOf(const Section& section, std::string title) {
  SectionGuides guides;
  guides.section = &section;
  guides.title = std::move(title);
  guides.routes = RoutesOf(section);
  guides.findings = CheckSection(section);
  return guides;
}

PrintedJob PrintGuideJob(Printer& printer, const Movement& movement, const std::string& title) {
  if (movement.sections.empty()) {
    throw std::invalid_argument("The movement has no sections");
  }
  // Worked out once for each section before the job begins.
  std::vector<SectionGuides> sections;
  for (const Section& section : movement.sections) {
    const std::string words = SectionWords(movement, section);
    sections.push_back(GuidesOf(section, words.empty() ? title : title + ", " + words));
    sections.back().sectionWords = words;
  }

  printer.BeginDoc();
  try {
    PointPage page;
    page.canvas = &printer.GetCanvas();
    page.height = printer.PageHeight();
    page.width = printer.PageWidth();
    page.dotsPerInch = printer.DotsPerInch();
    if (page.dotsPerInch <= 0) {
      throw PrinterError(kPrinterNotValid);
    }

    PrintedJob printed;
    for (const SectionGuides& guides : sections) {
      const MasterSheet sheet(page, guides);
      for (int p = 0; p < sheet.Pages(); ++p) {
        if (printed.pages > 0) {
          printer.NewPage();
        }
        sheet.DrawPage(p);
        ++printed.pages;
      }
      const GuideCardLayout layout = LayOutGuideCards(page, guides);
      const auto perPage = static_cast<std::size_t>(layout.PerPage());
      for (std::size_t first = 0; first < guides.routes.size(); first += perPage) {
        printer.NewPage();
        DrawGuideCardPage(page, layout, guides, first);
        ++printed.pages;
      }
      printed.cards += static_cast<int>(guides.routes.size());
    }
    printer.EndDoc();
    return printed;
  } catch (...) {
    // A job that fails after it has begun is discarded whole rather than half sent.
    printer.Abort();
    throw;
  }
}

}  // namespace ostrana
