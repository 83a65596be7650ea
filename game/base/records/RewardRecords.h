// Kinds the login and lottery rewards keep in the player archive.
#pragma once

#include <cstdint>

namespace Lurix {

enum class ESevenDayLogin : int32_t { UnSigned = 0, Signed = 1, TimeOut = 2, NotAllow = 3 };

enum class ESuperLotteryRewardQuality : int32_t { Null = 0, Normal = 1, Good = 2, Best = 3 };

}  // namespace Lurix
