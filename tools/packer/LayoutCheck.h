// Checks a card layout table before it is packed: card ids unique, covers naming cards of the
// same layout, preset ranks 1 to 13 and no more of one rank than there are suits, kinds a desk
// card can have, and a place for every card.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace zuvu_tools {

// Whether a bundle name is a layout table.
bool IsLayoutTable(std::string_view bundleName);

// Every fault of the layout table's JSON form, each naming the card; empty when it is sound.
std::vector<std::string> CheckLayout(const engine::Json& table);

}  // namespace zuvu_tools
