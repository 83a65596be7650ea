// The content check of the ladders: every packed level is won by some seed, and a level no seed
// wins is named.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/play/MWinCheck.h"

namespace Lurix {
namespace {

// Every packed level is played with each seed; most are won by some seed (the check names the
// ones that are not, which is the content's business, not this test's).
TEST(WinCheck, EveryPackedLevelIsPlayedWithEachSeed) {
    std::vector<MLevelWins> levels;
    std::string error;
    std::ostringstream out;
    ASSERT_TRUE(
        MWinCheck::PlayAllLevels(std::string(ZUVU_PACKAGE_DIR) + "/StreamingAssets", 4, levels, error, &out))
        << error;
    // The twenty hand-made main levels and the generated ones up to 100, five expert, fifty of the
    // event ladder, fifteen Festival and ten Monthly levels.
    EXPECT_EQ(levels.size(), 180u);
    int32_t won = 0;
    for (const auto& level : levels) {
        EXPECT_EQ(level.plays, 4) << level.ladder << " " << level.position;
        won += level.wins;
    }
    // The generated ladder is tuned to about one greedy win in five plays.
    EXPECT_GT(10 * won, 4 * static_cast<int32_t>(levels.size())) << out.str();
    EXPECT_NE(out.str().find("main level 2 (key 2): won "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("main ladder: won "), std::string::npos) << "the ladder's greedy win rate";
}

TEST(WinCheck, ALevelNoSeedWinsIsNamed) {
    const std::vector<MLevelWins> levels = {
        {"main", 1, 1, 2, 5}, {"expert", 3, 990003, 0, 5}, {"event", 1, 1001, 0, 0}};
    EXPECT_EQ(MWinCheck::UnwinnableLevels(levels),
              std::vector<std::string>{"expert level 3 (key 990003): no seed of 5 wins"});
}

// The main ladder against its curve, from 95 % at level 1 to 40 % at level 100: each rule names
// its level, a hard level may lie low, and levels of too few plays are not judged.
TEST(WinCheck, ALevelOffTheCurveIsNamed) {
    constexpr int32_t n = MWinCheck::kCurveSeeds;
    const auto at = [](int32_t position, int32_t percent, bool hard = false) {
        return MLevelWins{"main", position, position, percent * n / 100, n, hard};
    };
    struct Case {
        std::vector<MLevelWins> levels;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {{at(1, 95), at(2, 94), at(3, 90)}, {}},
        {{at(1, 97), at(2, 80)},
         {"main level 2 (key 2): won 80%, the curve wants 84% to 104%",
          "main levels 1 and 2: won 97% then 80%, neighbours more than 15 points apart"}},
        // A hard level may drop from its neighbours, but not stay on the line or go under 10 %.
        {{at(14, 88), at(15, 60, true), at(16, 87)}, {}},
        {{at(14, 88), at(15, 85, true)},
         {"main level 15 (key 15, hard): won 85%, a hard level wins at most 77%"}},
        {{at(95, 5, true)}, {"main level 95 (key 95, hard): won 5%, under the floor of 10%"}},
        // Other ladders and too few plays are not held to the curve.
        {{MLevelWins{"expert", 1, 990001, 0, n}, MLevelWins{"main", 2, 2, 0, n - 1}}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(MWinCheck::OffCurveLevels(c.levels), c.named);
    EXPECT_EQ(MWinCheck::CurveSummary({at(1, 95), at(2, 60), at(3, 58, true), at(4, 92)}),
              "main curve: mean 76%, under 10%: 0, off the band: 1, neighbour jumps over 15 points: 1 "
              "(largest 35)");
    EXPECT_EQ(MWinCheck::CurveSummary({}), "main curve: not judged under 200 seeds a level");
    EXPECT_TRUE(MWinCheck::IsHard(130));
    EXPECT_FALSE(MWinCheck::IsHard(60));
}

}  // namespace
}  // namespace Lurix
