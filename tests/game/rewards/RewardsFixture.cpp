// The timed-rewards fixture.
#include "tests/game/rewards/RewardsFixture.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MLevelModule.h"
#include "game/base/MPoolModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/events/MActivityOpenModule.h"

namespace Lurix {

void RewardsTest::SetUp() {
    EntryTest::SetUp();
    // The hook has to be in place before Boot, which builds the entry with these modules.
    TestEntry::extraModules = [](VEntry& e) {
        e.AddModule(std::make_shared<MPoolModule>());
        e.AddModule(std::make_shared<MArchiveModule>());
        e.AddModule(std::make_shared<MStatisticsModule>());
        e.AddModule(std::make_shared<MLevelModule>());
        e.AddModule(std::make_shared<MActivityOpenModule>());
        e.AddModule(std::make_shared<MLotteryModule>());
        e.AddModule(std::make_shared<MSuperLotteryModule>());
        e.AddModule(std::make_shared<MToolBasketModule>());
    };
    Boot();
}

// The random script, the pinned clock and the module hook are process-wide, so each is put back
// here; left alone, the next test could start with this one's clock and modules.
void RewardsTest::TearDown() {
    engine::Random::ClearScript();
    engine::Clock::Reset();
    TestEntry::extraModules = nullptr;
    EntryTest::TearDown();
}

void RewardsTest::LoadTable(const std::string& className, const std::string& name, const engine::Json& rows) {
    const engine::Json table = {{"type", className}, {"name", name}, {"rows", rows}};
    // ASSERT_NE leaves this function only: when a table fails to load the test is marked failed,
    // but the caller goes on to its next step.
    ASSERT_NE(V::Pool<VSheetDataPool>()->LoadFromJson(table), nullptr) << className << " " << name;
}

// The table rows and the archive's level go in first and the schedule service's launch step runs
// last, so that it starts from both. A test calls this before it asks a reward module whether it
// is open.
void RewardsTest::Schedule(int32_t type, std::vector<int32_t> deadline) {
    LoadTable("Lurix.LevelSheetData", "AllLevels",
              engine::Json::array({{{"key", 1}, {"index", 1}, {"layout", engine::Json::array({"l1"})}}}));
    engine::Json rows = engine::Json::array();
    for (const int32_t func : {1, 2, 8}) {
        rows.push_back({{"key", func},
                        {"func", func},
                        {"condition", 1},
                        {"parameter", "1"},
                        {"open_state", true},
                        {"deadline_type", type},
                        {"deadline", deadline},
                        {"reset", 0}});
    }
    LoadTable("Lurix.Activity_openSheetData", "Activity_open", rows);
    // Next level 2 means level 1 is passed, which is what condition 1 with parameter "1" in the
    // rows asks for.
    archive()->setNextLevel(2);
    V::Module<MActivityOpenModule>()->InitAfterArchiveLoaded();
}

void RewardsTest::At(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
    // A pinned clock stands still, so time passes in a test when At is called again.
    engine::Clock::Pin(engine::DateTime(year, month, day, hour, minute, second));
}

std::shared_ptr<MArchiveModule> RewardsTest::archive() {
    return V::ArchiveModule<MArchiveModule>();
}
std::shared_ptr<MLotteryModule> RewardsTest::lottery() {
    return V::Module<MLotteryModule>();
}
std::shared_ptr<MSuperLotteryModule> RewardsTest::super() {
    return V::Module<MSuperLotteryModule>();
}
std::shared_ptr<MToolBasketModule> RewardsTest::basket() {
    return V::Module<MToolBasketModule>();
}

}  // namespace Lurix
