// The fly-effect fixture.
#include "tests/game/play/effects/FlyEffectFixture.h"

#include <cmath>
#include <filesystem>

#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/resources/VClientSetting.h"
#include "framework/resources/VLoadModule.h"
#include "framework/resources/VLoadingState.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VSceneLoadModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/effects/EffectFlyCoin.h"
#include "game/base/effects/EffectFlyStar.h"
#include "game/base/effects/EffectFlyTicket.h"
#include "game/base/effects/MEffectComboCoin.h"

namespace Lurix {

// Prepares everything the first frame of the game relies on, boots it, then fills the pool. The
// content has to be copied and the shared state reset before Boot, and the pool can be asked once
// loading is over. A failed ASSERT here makes gtest skip the test body, while TearDown still runs.
void FlyEffectTest::SetUp() {
    EntryTest::SetUp();
    // These resets clear state that outlives a single test in the same process, so the boot does
    // not start from an earlier test's leftovers.
    VLoadModule::ResetForTests();
    VClientSetting::ResetForTests();
    MUIModule::ResetPathPrefixes();
    MTools::ResetForTests();
    std::filesystem::copy(std::filesystem::path(ZUVU_TEST_PACKAGE_DIR) / "StreamingAssets" / "android",
                          package / "android", std::filesystem::copy_options::recursive);
    Boot();
    // The launch load runs under a loading state; the pools serve requests once it has gone.
    bool launchSeen = false;
    // launchSeen latches once the loading state has appeared. Without it the wait could end on an
    // early frame where trunkState is still null because loading has not begun.
    ASSERT_TRUE(RunUntil([&launchSeen] {
        const auto machine = V::GameMachine();
        const auto scenes = V::SceneLoaderModule();
        if (machine && std::dynamic_pointer_cast<VLoadingState>(machine->trunkState())) launchSeen = true;
        return launchSeen && !machine->trunkState() && scenes && !scenes->currentLoader();
    }));
    const auto pool = V::Pool<VComponentPool>();
    ASSERT_TRUE(pool);
    int32_t ready = 0;
    for (const char* name : {EffectFlyCoin::kTemplateName, EffectFlyStar::kTemplateName,
                             EffectFlyTicket::kTemplateName, MEffectComboCoin::kTemplateName}) {
        // The callback writes to a local by reference, so the wait for all four templates has to
        // happen inside this function.
        pool->PreInstances(PathOf(name), kCopies, [&ready](const std::string&, const VArgs&) { ++ready; });
    }
    ASSERT_TRUE(RunUntil([&ready] { return ready == 4; }, 120)) << "the effect templates did not load";
    for (const char* name : {EffectFlyCoin::kTemplateName, EffectFlyStar::kTemplateName}) {
        ASSERT_EQ(idle(name), kCopies) << name;
    }
    area = engine::SceneObject::CreateUI("rewards")->rectTransform();
    area->setSizeDelta({800, 800});
}

void FlyEffectTest::TearDown() {
    // Time scale is global and some tests set it to 0. Restoring it here also covers a test that
    // left early on a failed ASSERT.
    engine::Time::setTimeScale(1);
    MTools::ResetForTests();
    EntryTest::TearDown();
    VLoadModule::ResetForTests();
    VClientSetting::ResetForTests();
    MUIModule::ResetPathPrefixes();
}

// The pool is filled and counted by this path, so both sides go through one function and cannot
// drift apart.
std::string FlyEffectTest::PathOf(const std::string& templateName) {
    return MUIModule::GetUIAssetShortPath(templateName, EUIAsset::Component);
}

int32_t FlyEffectTest::inUse(const std::string& templateName) const {
    return V::Pool<VComponentPool>()->usingCount(PathOf(templateName));
}

int32_t FlyEffectTest::idle(const std::string& templateName) const {
    return V::Pool<VComponentPool>()->idleCount(PathOf(templateName));
}

// Adds a new component to the rectangle on each call. The ends are symmetric, so half-way along
// the flight x is 0.
engine::BezierPath* FlyEffectTest::StraightCurve() {
    auto* curve = area->sceneObject()->AddComponent<engine::BezierPath>();
    curve->AddPoint({{-100, 0, 0}, {}, {}});
    curve->AddPoint({{100, 0, 0}, {}, {}});
    return curve;
}

void FlyEffectTest::RunSeconds(double seconds) {
    // Rounds instead of truncating: 0.25 s is 15 frames, and a quotient of 14.999 must not become
    // 14.
    const auto frames = static_cast<int32_t>(std::lround(seconds / kFrameSeconds));
    RunFrames(frames);
}

}  // namespace Lurix
