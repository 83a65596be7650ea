// Card styles the player archive keeps.
#pragma once

#include <cstdint>

namespace Lurix {

// Card faces.
enum class EPokerStyle : int32_t { StyleA = 1000 };

// Card backs.
enum class EPokerBackStyle : int32_t {
    StyleA = 1000,
    StyleB = 1001,
    StyleC = 1002,
    StyleD = 1003,
    StyleE = 1004
};

}  // namespace Lurix
