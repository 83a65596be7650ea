// config.ini as a server or a clumsy editor could send it: mutations of the shipped file, read as
// the local and as the server copy, never throw, and leave every value in its range.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "framework/core/VConfig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Mutate.h"
#include "tests/support/TestStore.h"

namespace Lurix {
namespace {

TEST(VConfigFuzzTest, MutatedFilesKeepEveryValueInRange) {
    testing_support::TestStore store;
    testing_support::LogCapture log;
    // The asset path and the engine clock are process-wide, so both are set here instead of
    // relying on what an earlier test left.
    engine::Application::setStreamingAssetsPath("/pkg");
    std::ifstream in(std::string(ZUVU_SOURCE_DIR) + "/content/config.ini", std::ios::binary);
    std::ostringstream shipped;
    shipped << in.rdbuf();
    // An ifstream that failed to open yields an empty string, and the run would then mutate only
    // the short second seed.
    ASSERT_FALSE(shipped.str().empty());
    const std::vector<std::string> seeds = {
        shipped.str(), "TIME_SCALE = 2\nWWW_SYNC_NUM = 50\nFORCE_LANGUAGE = French\nSHOW_GUI = true\n"};

    testing_support::FuzzFor(seeds, testing_support::FuzzSeconds(),
                             [&](const std::string& text, uint64_t seed) {
                                 // AttachConfigs also writes the scale to the engine clock, so a
                                 // value left by the previous mutation must not reach this one.
                                 engine::Time::Reset();
                                 VConfig config;
                                 config.AttachConfigs(text, false);
                                 // The same object takes the text twice, so the server pass runs
                                 // over values the local pass has already set.
                                 config.AttachConfigs(text, true);
                                 EXPECT_GE(config.www_max_num, 10) << "seed " << seed;
                                 EXPECT_LE(config.www_max_num, 100) << "seed " << seed;
                                 EXPECT_TRUE(std::isfinite(config.time_scale) && config.time_scale >= 0 &&
                                             config.time_scale <= 100)
                                     << "seed " << seed << ": " << config.time_scale;
                                 EXPECT_TRUE(std::isfinite(engine::Time::timeScale())) << "seed " << seed;
                                 // Captured messages would otherwise pile up over every mutation
                                 // of the run.
                                 log.Clear();
                             });
    engine::Time::Reset();
}

}  // namespace
}  // namespace Lurix
