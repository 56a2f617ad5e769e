// The guides' print job: for each section its master sheet, then its guide cards.
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "guide_layout.h"
#include "move_texts.h"
#include "movement_card.h"
#include "movements/movement_check.h"
#include "movements/texts.h"
#include "printing/guide_pages.h"

namespace ostrana {

SectionGuides GuidesOf(const Section& section, std::string title,
                       const std::map<PairId, std::string>* names) {
  SectionGuides guides;
  guides.section = &section;
  guides.title = std::move(title);
  guides.routes = RoutesOf(section);
  // The shared boards and the moves of a round, worked out once for the pairs that sit out in it.
  std::vector<std::optional<std::pair<std::vector<SharedBoards>, std::vector<TableMoves>>>> rounds(
      static_cast<std::size_t>(section.rounds));
  for (const Route& route : guides.routes) {
    std::string& named = guides.names.emplace_back();
    if (names != nullptr) {
      if (const auto found = names->find(route.pair); found != names->end()) {
        named = found->second;
      }
    }
    std::vector<std::vector<std::string>>& idle = guides.idleBoards.emplace_back();
    for (const RouteStep& step : route.rounds) {
      std::vector<std::string>& notes = idle.emplace_back();
      if (step.kind != RouteStep::Kind::SitsOut || step.table == 0) {
        continue;
      }
      auto& round = rounds[static_cast<std::size_t>(step.round - 1)];
      if (!round) {
        round.emplace(SharedBoardsOf(section, step.round), MovesAfter(section, step.round));
      }
      notes = IdleBoardsInRow(section, step.round, step.table, round->first,
                              round->second[static_cast<std::size_t>(step.table - 1)].boards);
    }
  }
  guides.findings = CheckSection(section);
  return guides;
}

namespace {
PrintedJob PrintGuideJob(Printer& printer, const Movement& movement, const std::string& title,
                         const std::vector<ChosenCards>& chosen, bool masterSheet, bool onlyChosen,
                         const GuideStyle& style);
}  // namespace

PrintedJob PrintGuideJob(Printer& printer, const Movement& movement, const std::string& title,
                         const GuideStyle& style) {
  return PrintGuideJob(printer, movement, title, std::vector<ChosenCards>(movement.sections.size()),
                       true, false, style);
}

PrintedJob PrintGuideJob(Printer& printer, const Movement& movement, const std::string& title,
                         const std::vector<ChosenCards>& chosen, bool masterSheet,
                         const GuideStyle& style) {
  return PrintGuideJob(printer, movement, title, chosen, masterSheet, true, style);
}

namespace {

// The guides of the whole movement, or of the sections with a card chosen (`onlyChosen`).
PrintedJob PrintGuideJob(Printer& printer, const Movement& movement, const std::string& title,
                         const std::vector<ChosenCards>& chosen, bool masterSheet, bool onlyChosen,
                         const GuideStyle& style) {
  if (movement.sections.empty()) {
    throw std::invalid_argument("The movement has no sections");
  }
  if (chosen.size() != movement.sections.size()) {
    throw std::invalid_argument("The cards chosen are not those of the movement's sections");
  }
  // Worked out once for each section before the job begins: the sheet from every route, the
  // cards from the chosen pairs' alone.
  struct Printed {
    SectionGuides guides;
    SectionGuides cards;
  };
  std::vector<Printed> sections;
  for (std::size_t s = 0; s < movement.sections.size(); ++s) {
    const Section& section = movement.sections[s];
    if (onlyChosen && chosen[s].IsEmpty()) {
      continue;
    }
    const std::string words = SectionWords(movement, section);
    Printed printed{GuidesOf(section, words.empty() ? title : title + ", " + words,
                             s < style.names.sections.size() ? &style.names.sections[s] : nullptr),
                    {}};
    printed.guides.sectionWords = words;
    printed.guides.largePrint = style.largePrint;
    printed.cards = printed.guides;
    if (onlyChosen) {
      printed.cards.routes.clear();
      printed.cards.idleBoards.clear();
      printed.cards.names.clear();
      for (std::size_t p = 0; p < printed.guides.routes.size(); ++p) {
        const Route& route = printed.guides.routes[p];
        if (std::binary_search(chosen[s].pairs.begin(), chosen[s].pairs.end(), route.pair)) {
          printed.cards.routes.push_back(route);
          printed.cards.idleBoards.push_back(printed.guides.idleBoards[p]);
          printed.cards.names.push_back(printed.guides.names[p]);
        }
      }
    }
    sections.push_back(std::move(printed));
  }

  printer.BeginDoc();
  try {
    PointPage page;
    page.canvas = &printer.GetCanvas();
    page.height = printer.PageHeight();
    page.width = printer.PageWidth();
    page.dotsPerInch = printer.DotsPerInch();
    if (page.dotsPerInch <= 0) {
      throw PrinterError(Say(Text::CardPrinterNotValid));
    }

    PrintedJob printed;
    for (const Printed& section : sections) {
      if (masterSheet) {
        const MasterSheet sheet(page, section.guides);
        for (int p = 0; p < sheet.Pages(); ++p) {
          if (printed.pages > 0) {
            printer.NewPage();
          }
          sheet.DrawPage(p);
          ++printed.pages;
        }
      }
      const SectionGuides& guides = section.cards;
      const GuideCardLayout layout = LayOutGuideCards(page, guides);
      const auto perPage = static_cast<std::size_t>(layout.PerPage());
      for (std::size_t first = 0; first < guides.routes.size(); first += perPage) {
        if (printed.pages > 0) {
          printer.NewPage();
        }
        DrawGuideCardPage(page, layout, guides, first);
        ++printed.pages;
      }
      printed.cards += static_cast<int>(guides.routes.size());
    }
    // Where each named pair starts, to post at the door: after the guides of the whole game.
    if (style.startingPlaces && !style.names.Empty()) {
      const StartingPlaces places(page, movement, style.names, title, style.largePrint);
      for (int p = 0; p < places.Pages(); ++p) {
        printer.NewPage();
        places.DrawPage(p);
        ++printed.pages;
      }
    }
    printer.EndDoc();
    return printed;
  } catch (...) {
    // A job that fails after it has begun is discarded whole rather than half sent.
    printer.Abort();
    throw;
  }
}

}  // namespace

}  // namespace ostrana
