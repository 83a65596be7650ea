// The content check of the ladders: every packed level is won by some seed, and a level no seed
// wins is named.
#include <gtest/gtest.h>

#include <sstream>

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
    // The twenty hand-made main levels and the generated ones up to 100, five expert, three event.
    EXPECT_EQ(levels.size(), 108u);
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

}  // namespace
}  // namespace Lurix
