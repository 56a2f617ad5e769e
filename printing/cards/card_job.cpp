#include "printing/card_job.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "howell_card.h"
#include "movement_card.h"
#include "movements/movement_tables.h"
#include "movements/texts.h"
#include "printing/job.h"
#include "printing/lengths.h"
#include "table_cards.h"

namespace ostrana {

void FillFontSlots(CardJob& job) {
  const Extended h = job.PageHeight;
  job.SeatFont = {kSansFace, RoundLength(0.06_ext * h), 700};
  job.InstructionFont = {kSansFace, RoundLength(0.02_ext * h), 300};
  job.TableWordFont = {kSerifFace, RoundLength(0.04_ext * h), 400};
  // The table number is set in the word's face.
  job.TableNumberFont = {kSerifFace, RoundLength(0.12_ext * h), 800};
  job.TitleFont = {kSerifFace, RoundLength(0.033_ext * h), 300};
  job.GridFont = {kSansFace, RoundLength(0.017_ext * h), 200};
  job.SectionLetterFont = {kSerifFace, 0, 800};
  job.SectionWordFont = {kSansFace, RoundLength(0.06_ext * h), 700};
}

void SelectCardFont(Canvas& canvas, const std::string& face, int height, Side side, int weight) {
  canvas.SetBrushStyle(BrushStyle::Clear);
  FontRecord font;
  font.height = height;
  font.escapement = SideNumber(side) * 900;
  font.orientation = SideNumber(side) * 900;
  font.weight = weight;
  font.charSet = 1;
  font.face = face.substr(0, 31);
  canvas.SelectFont(font);
}

int SelectFittingCardFont(Canvas& canvas, const std::string& face, int height, Side side,
                          int weight, const std::string& text, int room) {
  SelectCardFont(canvas, face, height, side, weight);
  int width = canvas.TextWidth(text);
  if (width <= room || width <= 0 || room <= 0) {
    return width;
  }
  // Type's width grows with its size: the size that fits, then a unit smaller until it does.
  for (int fitted = static_cast<int>(static_cast<long long>(height) * room / width); fitted > 0;
       --fitted) {
    SelectCardFont(canvas, face, fitted, side, weight);
    width = canvas.TextWidth(text);
    if (width <= room) {
      break;
    }
  }
  return width;
}

namespace {

// What the centre of one card shows, worked out before it is drawn.
using Centre = std::variant<HowellCard, std::string, MovementCard>;

// One card: its centre, then the four seat sides with what each direction's sides say (a
// Mitchell card's say nothing), then the corners.
void DrawCard(const CardJob& job, const std::string& corner, const Centre& centre,
              const std::array<std::string, 2>* sides) {
  if (const auto* howell = std::get_if<HowellCard>(&centre)) {
    DrawHowellCentre(job, *howell);
  } else if (const auto* letters = std::get_if<std::string>(&centre)) {
    DrawMitchellCentre(job, *letters);
  } else {
    DrawMovementCentre(job, std::get<MovementCard>(centre));
  }
  for (Side side : kSides) {
    DrawSeatSide(
        job, side,
        sides != nullptr ? &(*sides)[static_cast<std::size_t>(SideNumber(side) % 2)] : nullptr,
        corner);
  }
  for (int place = 0; place < 4; ++place) {
    DrawTableCorner(job, place, corner);
  }
}

// The cards of one section in the job's style, worked out once before the job begins.
class SectionCardSource {
 public:
  SectionCardSource(const Job& job, const Movement& played, const Section& whole,
                    const Section& section)
      : style_(job.style), section_(&section) {
    switch (job.style) {
      case CardStyle::HowellSchedule:
        howell_.emplace(whole, section.rounds);
        break;
      case CardStyle::SectionLetters:
        break;
      case CardStyle::Moves:
        moves_.emplace(played, section, job.title.Said());
        break;
    }
  }

  void Draw(const CardJob& job, int table) const {
    switch (style_) {
      case CardStyle::HowellSchedule: {
        const Centre card = howell_->CardOf(table);
        DrawCard(job, std::to_string(table), card, &std::get<HowellCard>(card).sides);
        return;
      }
      case CardStyle::SectionLetters:
        DrawCard(job, std::to_string(table), Centre(section_->name), nullptr);
        return;
      case CardStyle::Moves: {
        const Centre card = moves_->CardOf(table);
        DrawCard(job, std::get<MovementCard>(card).corner, card,
                 &std::get<MovementCard>(card).sides);
        return;
      }
    }
  }

 private:
  CardStyle style_;
  const Section* section_;
  std::optional<HowellCards> howell_;
  std::optional<SectionCards> moves_;
};

}  // namespace

std::vector<int> TablesPrinted(const Job& job, std::size_t index, const Section& section) {
  if (job.pages == JobPages::Chosen) {
    return index < job.chosen.size() ? job.chosen[index].tables : std::vector<int>{};
  }
  // A table nobody sits at has nothing for a card that gives every move to say.
  const std::vector<int> empty =
      job.style == CardStyle::Moves ? EmptyTablesOf(section) : std::vector<int>{};
  std::vector<int> tables;
  for (int t = 1; t <= section.tables; ++t) {
    if (std::binary_search(empty.begin(), empty.end(), t)) {
      continue;
    }
    if (job.tables.empty() || std::binary_search(job.tables.begin(), job.tables.end(), t)) {
      tables.push_back(t);
    }
  }
  return tables;
}

PrintedJob PrintTableCards(Printer& printer, const Job& job) {
  if (job.movement.sections.empty()) {
    throw std::invalid_argument(Say(Text::CardNoSections));
  }
  for (const Section& section : job.movement.sections) {
    if (section.tables < 1) {
      throw std::invalid_argument(Say(Text::CardSectionHasNoTables, {section.name}));
    }
  }
  if (job.style == CardStyle::SectionLetters &&
      VisibleLengthOfUtf8(job.movement.sections.front().name) > kMaxSectionLength) {
    throw std::out_of_range(Say(Text::CardSectionTextTooLong, {job.movement.sections.front().name,
                                                               std::to_string(kMaxSectionLength)}));
  }
  // Worked out once for each section before the job begins.
  const Movement played = job.Played();
  std::vector<SectionCardSource> sources;
  for (std::size_t s = 0; s < played.sections.size(); ++s) {
    sources.emplace_back(job, played, job.movement.sections[s], played.sections[s]);
  }

  printer.BeginDoc();
  try {
    CardJob card;
    card.Canvas = &printer.GetCanvas();
    card.PageHeight = printer.PageHeight();
    card.PageWidth = printer.PageWidth();
    card.DotsPerInch = printer.DotsPerInch();
    if (job.style == CardStyle::Moves && card.DotsPerInch <= 0) {
      throw PrinterError(Say(Text::CardPrinterNotValid));
    }
    FillFontSlots(card);

    PrintedJob printed;
    for (std::size_t s = 0; s < played.sections.size(); ++s) {
      for (const int table : TablesPrinted(job, s, played.sections[s])) {
        if (printed.pages > 0) {
          printer.NewPage();
        }
        sources[s].Draw(card, table);
        ++printed.pages;
      }
    }
    printer.EndDoc();
    printed.cards = printed.pages;
    return printed;
  } catch (...) {
    // A job that fails after it has begun is discarded whole rather than half sent.
    printer.Abort();
    throw;
  }
}

}  // namespace ostrana
