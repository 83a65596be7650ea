// The level being played as the panels beside the rules see it: the coins its settlement has
// counted, and settling it. The rules install both; without them (or with no level in play) there
// are no coins and nothing to settle.
#pragma once

#include <cstdint>

namespace Lurix {

struct MRunningLevel {
    // The coins the running level's settlement has counted; 0 with no level.
    static int32_t BalanceGold() { return balanceGold ? balanceGold() : 0; }
    // Settles the running level, win or loss as its cards stand; nothing with no level.
    static void Balance() {
        if (balance) balance();
    }

    // Plain pointers, set by the rules before main whatever order the program's parts start in.
    static inline int32_t (*balanceGold)() = nullptr;
    static inline void (*balance)() = nullptr;
};

}  // namespace Lurix
