// The level-rules fixture.
#include "tests/game/levels/LevelsFixture.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/device/Analytics.h"
#include "engine/device/Attribution.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MPoolModule.h"
#include "game/base/MSegABTestModule.h"
#include "game/base/MSegmengtModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/tables/LayoutSheetData.h"
#include "game/events/MActivityOpenModule.h"
#include "game/play/MPlayGame.h"
#include "game/rewards/MToolBasketModule.h"

namespace Lurix {

// Boots an entry with the archive, the level modules and a set of event modules for one test, then
// undoes the static state it touched. SetUp clears the doubles, installs the module hook and boots
// last, so tables are loaded by the test body afterwards. The two layout helpers swap MPlayGame's
// request hook for an immediate answer or for a queue that DeliverLayouts empties.
ENGINE_TYPE_DEFINE(TestToolBasket, "Lurix.Test.TestToolBasket")
ENGINE_TYPE_DEFINE(TestOpenModule, "Lurix.Test.TestOpenModule")
ENGINE_TYPE_DEFINE(TestFestivalModule, "Lurix.Test.TestFestivalModule")
ENGINE_TYPE_DEFINE(TestMonthlyModule, "Lurix.Test.TestMonthlyModule")
ENGINE_TYPE_DEFINE(TestZuvuNoteModule, "Lurix.Test.TestZuvuNoteModule")

void LevelsTest::SetUp() {
    // The doubles keep their settings in static members, which outlive a test, so they are cleared
    // before the boot can read them.
    TestToolBasket::open = false;
    TestOpenModule::open.clear();
    TestFestivalModule::reward = TestMonthlyModule::reward = 0;
    TestFestivalModule::checks = TestMonthlyModule::checks = 0;
    TestFestivalModule::open = false;
    // Unset is not the same as false here: monthlyIsOpen then falls back to the base class's
    // schedule.
    TestMonthlyModule::open.reset();
    TestZuvuNoteModule::open = false;
    TestZuvuNoteModule::fed.clear();
    TestZuvuNoteModule::perk = 0;
    EntryTest::SetUp();
    analytics = std::make_shared<testing_support::RecordingAnalytics>();
    engine::Analytics::SetService(analytics);
    // The flag is copied into the hook at this point, so changing realEvents after SetUp has no
    // effect.
    TestEntry::extraModules = [real = realEvents](VEntry& e) {
        e.AddModule(std::make_shared<MPoolModule>());
        e.AddModule(std::make_shared<MArchiveModule>());
        e.AddModule(std::make_shared<MStatisticsModule>());
        e.AddModule(std::make_shared<MLevelModule>());
        e.AddModule(std::make_shared<MSegmengtModule>());
        e.AddModule(std::make_shared<MSegABTestModule>());
        e.AddModule(std::make_shared<TestToolBasket>());
        e.AddModule(std::make_shared<TestOpenModule>());
        e.AddModule(std::make_shared<MActivityModule>());
        if (real) {
            e.AddModule(std::make_shared<MActivityOpenModule>());
            e.AddModule(std::make_shared<MFestivalModule>());
            e.AddModule(std::make_shared<MMonthlyModule>());
        } else {
            e.AddModule(std::make_shared<TestFestivalModule>());
            e.AddModule(std::make_shared<TestMonthlyModule>());
        }
        e.AddModule(std::make_shared<TestZuvuNoteModule>());
    };
    Boot();
}

void LevelsTest::TearDown() {
    MPlayGame::ResetHooks();
    // Requests that were held but not delivered are dropped, so their callbacks do not run during
    // teardown.
    pendingLayouts.clear();
    engine::Random::ClearScript();
    engine::Clock::Reset();
    engine::Analytics::SetService(nullptr);
    engine::Attribution::SetService(nullptr);
    TestEntry::extraModules = nullptr;
    EntryTest::TearDown();
}

// A failed ASSERT returns from this helper only and the test body runs on, so the message names
// the table that did not load.
void LevelsTest::LoadTable(const std::string& className, const std::string& name, const engine::Json& rows) {
    const engine::Json table = {{"type", className}, {"name", name}, {"rows", rows}};
    ASSERT_NE(V::Pool<VSheetDataPool>()->LoadFromJson(table), nullptr) << className << " " << name;
}

engine::Json LevelsTest::LevelRow(int32_t key, int32_t index, const std::string& layout, int32_t overrideDP,
                                  int32_t lostCount, int32_t lostDP) {
    return {{"key", key},
            {"index", index},
            {"layout", engine::Json::array({layout})},
            {"operateAbleNums", 20},
            {"overrideDP", overrideDP},
            {"lostCount", lostCount},
            {"lostDP", lostDP}};
}

// The request hook captures this fixture, so it must not outlive it; TearDown resets the hooks.
void LevelsTest::HoldLayouts() {
    MPlayGame::layoutRelease = [](const std::string&) {};
    MPlayGame::layoutRequest = [this](const std::string& path, const std::string& name, auto done) {
        // The sheet is looked up at delivery, not at request, so a Layout table loaded in between
        // is still found.
        pendingLayouts.push_back(
            [path, name, done] { done(path, V::Pool<VSheetDataPool>()->GetSheet<LayoutSheetData>(name)); });
    };
}

void LevelsTest::DeliverLayouts() {
    // The queue is moved out before the loop because a callback may request another layout. That
    // request joins the emptied member and waits for the next call, instead of growing the vector
    // being iterated.
    auto pending = std::move(pendingLayouts);
    pendingLayouts.clear();
    for (auto& deliver : pending) deliver();
}

void LevelsTest::DirectLayouts() {
    MPlayGame::layoutRelease = [](const std::string&) {};
    // The callback runs inside the request itself, before the requester gets control back.
    MPlayGame::layoutRequest = [](const std::string& path, const std::string& name, auto done) {
        done(path, V::Pool<VSheetDataPool>()->GetSheet<LayoutSheetData>(name));
    };
}

std::shared_ptr<MArchiveModule> LevelsTest::archive() {
    return V::ArchiveModule<MArchiveModule>();
}
std::shared_ptr<MLevelModule> LevelsTest::levels() {
    return V::Module<MLevelModule>();
}

}  // namespace Lurix
