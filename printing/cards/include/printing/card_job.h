// What every card of a job shares, and the drawing of each thing on a card.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "printing/canvas.h"

namespace ostrana {

// The four seats, each at its edge of the card: South the bottom, East the right, North the top,
// West the left.
enum class Side : int { South = 0, East = 1, North = 2, West = 3 };

// The sides in the order a card draws them.
inline constexpr std::array<Side, 4> kSides{Side::South, Side::East, Side::North, Side::West};

// The number of a side, 0 to 3: a text for the side is turned by that many quarter turns
// anticlockwise, its pair direction is the number modulo 2 (0 North/South, 1 East/West), and it
// indexes SeatNames.
constexpr int SideNumber(Side side) {
  return static_cast<int>(side);
}

struct FontSlot {
  std::string face;
  std::int32_t height = 0;  // cell height in device units
  std::int32_t weight = 0;  // 100 to 900
};

struct HowellCard;
struct MovementCard;

// The state of one print job, shared by every drawing procedure: the canvas, the page and the
// type of each thing on a card. Set once when the job begins; nothing drawn changes it.
struct CardJob {
  ostrana::Canvas* Canvas = nullptr;
  std::int32_t PageWidth = 0;   // W
  std::int32_t PageHeight = 0;  // H
  int DotsPerInch = 0;          // for the type of a movement card, in points
  FontSlot SeatFont;
  FontSlot InstructionFont;
  FontSlot TableWordFont;
  FontSlot TableNumberFont;
  FontSlot TitleFont;
  FontSlot GridFont;
  FontSlot SectionLetterFont;  // its height is the letters' own (mitchell_centre.cpp)
  FontSlot SectionWordFont;
};

// No text of a movement's table card is smaller than this, in points, on A4 or US Letter paper,
// up to the movement's bounds for a card on which at most one direction's move changes from
// round to round (a Mitchell's skip); the rounds flow into blocks side by side first. A card with
// more to say than the page holds at this size (where every move changes, past some 35 rounds;
// or on smaller paper) is set smaller, so that it stays on its page.
inline constexpr int kCardSmallestPoints = 9;

// Fills the eight font slots from the page height H.
void FillFontSlots(CardJob& job);

// Makes the canvas's current font the given face, cell height and weight, turned for `side`,
// and leaves the brush clear.
void SelectCardFont(Canvas& canvas, const std::string& face, int height, Side side, int weight);

// The same, made smaller where `text` would be wider than `room` (a text in another language
// than the English the card was laid out for), and gives the text's width in it.
int SelectFittingCardFont(Canvas& canvas, const std::string& face, int height, Side side,
                          int weight, const std::string& text, int room);

// What one card carries, each drawn in one place. `table` is the card's table number as printed.
void DrawTableCorner(const CardJob& job, int corner, const std::string& table);  // card_frame.cpp
void DrawArrow(const CardJob& job, int x, int y);                                // card_frame.cpp
// The seat's name facing its player, and `instruction` under it; a Mitchell card has none. Each is
// made smaller where it would reach the corners, whose table number is `corner`.
void DrawSeatSide(const CardJob& job, Side side, const std::string* instruction,
                  const std::string& corner = {});                        // seat_sides.cpp
void DrawHowellCentre(const CardJob& job, const HowellCard& card);        // howell_centre.cpp
void DrawMitchellCentre(const CardJob& job, const std::string& letters);  // mitchell_centre.cpp
void DrawMovementCentre(const CardJob& job, const MovementCard& card);    // movement_centre.cpp

// How far the corners and their arrows reach in from the left and from the right edge of the
// card, so that a centre can keep clear of them.
struct CornerReach {
  int fromLeft = 0;
  int fromRight = 0;
};
CornerReach CornersReach(const CardJob& job, const std::string& table);  // card_frame.cpp

// The distance from each edge of the card to the top, as read, of that side's seat name; the
// name lies between it and the edge.
int SeatNameDistance(const CardJob& job);  // seat_sides.cpp

}  // namespace ostrana
