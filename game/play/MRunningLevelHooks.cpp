// The running level, reached by the panels beside the rules through the base.
#include "game/base/MRunningLevel.h"
#include "game/play/MPlayGame.h"

namespace Lurix {

namespace {

[[maybe_unused]] const bool kRunningLevel = [] {
    MRunningLevel::balanceGold = []() -> int32_t {
        const auto play = MPlayGame::current();
        return play ? play->totalBalanceGold() : 0;
    };
    MRunningLevel::balance = [] {
        if (const auto play = MPlayGame::current()) play->Balance();
    };
    return true;
}();

}  // namespace

}  // namespace Lurix
