// The booster price rule: the list entry by purchase count (the last repeats), the level's power in
// single precision, truncation, the booster's rounding step, then the pass discount.
#include <gtest/gtest.h>

#include "game/levels/panels/MBoosterPrice.h"

namespace Lurix {
namespace {

struct PriceCase {
    EBooster booster;
    std::vector<int32_t> list;
    int32_t bought;
    float power;
    float perk;
    int32_t price;
};

TEST(MBoosterPriceTest, PricesClimbThroughTheListAndRoundDownByBooster) {
    const std::vector<int32_t> wild{500, 800, 1200};
    const PriceCase cases[] = {
        {EBooster::Wild, wild, 0, 1.25f, 0, 600},
        {EBooster::Wild, wild, 1, 1.25f, 0, 1000},
        {EBooster::Wild, wild, 2, 1.25f, 0, 1500},
        {EBooster::Wild, wild, 7, 1.25f, 0, 1500},
        // 350 x 1.3 in single precision is 454: tens for the undo, not 455.
        {EBooster::Undo, {350}, 0, 1.3f, 0, 450},
        // 85 rounds down to hundreds: free.
        {EBooster::AddFive, {100}, 0, 0.85f, 0, 0},
        {EBooster::Wild, wild, 0, 1.25f, 0.2f, 480},
        {EBooster::Undo, {}, 0, 1, 0, 0},
    };
    for (const PriceCase& c : cases) {
        EXPECT_EQ(MBoosterPrice::Price(c.booster, c.list, c.bought, c.power, c.perk), c.price)
            << "booster " << static_cast<int>(c.booster) << " bought " << c.bought;
    }
}

}  // namespace
}  // namespace Lurix
