// Best fit: a text whose pieces would leave its rectangle, or that could only be laid out by
// breaking a word, is laid out again at smaller sizes.
#include <algorithm>

#include "engine/render/Presenter.h"

namespace engine {

namespace {

// Each try is this much smaller than the last, down to half the authored size: below that a
// label stops being readable, and overflowing is then the lesser fault.
constexpr float kShrinkStep = 0.92f;
constexpr float kSmallestScale = 0.5f;
// Rounding of glyph boxes; a piece this far out still counts as inside.
constexpr float kSlack = 0.5f;

}  // namespace

bool Presenter::PiecesInside(const std::vector<PlacedPiece>& pieces, float boxWidth, float boxHeight) {
    float top = 0, bottom = 0, tallest = 0;
    bool first = true;
    for (const PlacedPiece& piece : pieces) {
        if (piece.entry == nullptr) continue;
        const auto width = static_cast<float>(piece.entry->width);
        const auto height = static_cast<float>(piece.entry->height);
        if (piece.x < -kSlack || piece.x + width > boxWidth + kSlack) return false;
        top = first ? piece.y : std::min(top, piece.y);
        bottom = first ? piece.y + height : std::max(bottom, piece.y + height);
        tallest = std::max(tallest, height);
        first = false;
    }
    // One line may stand taller than a tight rectangle, as labels are authored; more lines than
    // the rectangle holds do not fit.
    const float extent = bottom - top;
    return extent <= boxHeight + kSlack || extent <= tallest * 1.5f;
}

void Presenter::LayOutToFit(const Text& text, float boxWidth, float boxHeight, float unitScale,
                            float groupAlpha, std::vector<PlacedPiece>& placed) {
    for (float fit = 1; fit >= kSmallestScale; fit *= kShrinkStep) {
        const bool wholeWords = LayOut(text, boxWidth, boxHeight, unitScale * fit, groupAlpha, placed);
        if (wholeWords && PiecesInside(placed, boxWidth, boxHeight)) return;
    }
    LayOut(text, boxWidth, boxHeight, unitScale * kSmallestScale, groupAlpha, placed);
}

}  // namespace engine
