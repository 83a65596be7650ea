// The three paid boosters of a level (wild card, undo, +5 cards): their item, price list, rounding
// and pass discount, and the label of their button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/base/EItem.h"

namespace Lurix {

enum class EBooster : int32_t { Wild = 0, Undo = 1, AddFive = 2 };

struct MBoosterInfo {
    EItem item;
    // Held by the pass: lowers the price by the perk's share.
    EItem perk;
    // Prices are rounded down to this step.
    int32_t step;
};

class MBoosterPrice {
  public:
    static const MBoosterInfo& Info(EBooster booster);

    // The coin price of the (bought + 1)-th purchase in one level: the list entry (the last one
    // repeats) times the level's power in single precision, truncated and rounded down to the
    // booster's step, then lowered by perkShare (0 for none) without rounding.
    static int32_t Price(EBooster booster, const std::vector<int32_t>& list, int32_t bought, float power,
                         float perkShare);
    // The same with the pass's discount for the player's perk items.
    static int32_t CurrentPrice(EBooster booster, const std::vector<int32_t>& list, int32_t bought,
                                float power);
    // The button's label: the price in gold digits when none is owned, else "owned" and the count.
    static std::string Label(EBooster booster, int32_t owned, int32_t price);
};

}  // namespace Lurix
