// Which desk card class a layout row's kind makes.
#pragma once

#include <cstdint>
#include <memory>

#include "game/play/MUIPoker.h"

namespace Lurix {

// The card of the row's kind, on that picture (the play's when null); null, with the error
// logged, for a wild card or a kind the game does not know. Not wired to a play.
std::shared_ptr<MUIDeskPoker> NewDeskPoker(const std::shared_ptr<LayoutRowData>& row, int32_t value,
                                           std::shared_ptr<MPokerView> view);

// Whether a desk row of this kind makes a card (a wild one does not, nor an unknown number).
bool MakesDeskPoker(uint8_t type);

}  // namespace Lurix
