// What the master sheet and the pair guide cards share: the section's guides worked out once, and
// how each is laid out.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "movements/movement.h"
#include "movements/movement_check.h"
#include "movements/pair_names.h"
#include "point_page.h"
#include "printing/canvas.h"

namespace ostrana {

// What one section's guides are drawn from, worked out once: the sheet and every card describe
// the same movement.
struct SectionGuides {
  const Section* section = nullptr;
  std::string title;          // on the sheet and every card
  std::string sectionWords;   // "Section B" when the movement's pages name it, else ""
  std::vector<Route> routes;  // every pair's, ascending
  // For each route, round by round: what a sit-out row says of the boards at the table it waits
  // at (IdleBoardsInRow), so that no board is lost from the card; empty for the other rounds.
  std::vector<std::vector<std::vector<std::string>>> idleBoards;
  std::vector<std::string> names;  // for each route: its players' names, or ""
  bool largePrint = false;         // the cards in large type, a card to half a page
  SectionFindings findings;
};

// The guides of a section, its pairs named by `names` (the players of each pair, or none).
SectionGuides GuidesOf(const Section& section, std::string title,
                       const std::map<PairId, std::string>* names = nullptr);

// The statements of the proof, each one paragraph.
std::vector<Paragraph> ProofParagraphs(const SectionGuides& guides);

// The master sheet of a section laid out for the page: on one page upright, else turned a
// quarter, else over as many pages as it needs.
class MasterSheet {
 public:
  MasterSheet(const PointPage& page, const SectionGuides& guides);
  ~MasterSheet();
  MasterSheet(const MasterSheet&) = delete;
  MasterSheet& operator=(const MasterSheet&) = delete;

  int Pages() const;
  // Draws page `index`, 0 to Pages() - 1, on the canvas's current page.
  void DrawPage(int index) const;

 private:
  struct Plan;
  PointPage page_;
  std::unique_ptr<Plan> plan_;
};

// The starting places sheet: each named pair of every section, sorted by its names, with the table
// and line it starts at ("Kowalski / Nowak, pair 7: Table 3, E/W"), over as many pages as it needs.
class StartingPlaces {
 public:
  StartingPlaces(const PointPage& page, const Movement& movement, const PairNames& names,
                 const std::string& title, bool largePrint);

  int Pages() const;
  // Draws page `index`, 0 to Pages() - 1, on the canvas's current page.
  void DrawPage(int index) const;

  // The type of its lines.
  static Millipoints TypeOf(bool largePrint);

 private:
  PointPage page_;
  std::string title_;
  Millipoints body_ = 0;
  std::vector<std::string> headingLines_;        // the heading, wrapped to the page
  std::vector<std::string> titleLines_;          // the title, wrapped to the page
  std::vector<std::vector<std::string>> pages_;  // the lines of each page
};

// The guide cards of a section: one card per pair, the same size for all, in a grid of columns x
// rows on every page. A route too long for one column of rows on the page runs on in blocks side
// by side, each with the column names.
struct GuideCardLayout {
  Millipoints body = 0;  // the type of the rows; the heading is larger
  int blocks = 1;        // of rows, side by side on each card
  bool narrow = false;   // several ranges of boards set on lines of their own
  int roundsPerBlock = 0;
  int rowWidth = 0;  // of one block
  int blockGap = 0;
  bool fits = false;  // a card fits the page
  int columns = 1;    // cards across the page
  int rows = 1;       // cards down the page
  int cellWidth = 0;  // the page divided among the cards
  int cellHeight = 0;
  int contentWidth = 0;  // what one card holds, centred in its cell
  int contentHeight = 0;
  std::array<int, 5> columnWidths{};  // Round, Table, Seat, Against, Boards
  int columnGap = 0;
  int headingHeight = 0;  // "Pair N"
  int namesHeight = 0;    // the players' names under it, where any card has names
  int titleHeight = 0;    // the set's title, and the space under it
  int rowHeight = 0;      // the header row and each round on one line
  int lineHeight = 0;     // each more line of a round's boards set narrow

  int PerPage() const { return columns * rows; }
};
GuideCardLayout LayOutGuideCards(const PointPage& page, const SectionGuides& guides);
// Draws the page of cards that begins with guides.routes[first], and its cut lines.
void DrawGuideCardPage(const PointPage& page, const GuideCardLayout& layout,
                       const SectionGuides& guides, std::size_t first);

}  // namespace ostrana
