// Timed effects by Effect row on the packed test content, and reverse particle playback on the
// recorded particle stand-in.
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/data/EffectSheetData.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/MParticleSystemReverseSimulationSuperSimple.h"
#include "framework/resources/VEffect.h"
#include "framework/resources/VParticleBridge.h"
#include "framework/resources/VPools.h"
#include "tests/framework/resources/ResourceFixture.h"
#include "tests/support/EngineWorld.h"

namespace Lurix {
namespace {

// Adds nothing to VModule; it exists so that the tests have a module of their own whose drive list
// updates the effects.
class EffectDriver : public VModule {
    ENGINE_TYPE(EffectDriver, VModule)
};
ENGINE_TYPE_DEFINE(EffectDriver, "Lurix.Test.EffectDriver")

class VEffectTest : public ResourceTest {
  protected:
    // The base set-up and the boot come first, since both the entry and the sheet pool used below
    // exist only after them.
    void SetUp() override {
        ResourceTest::SetUp();
        BootWithContent();
        driver = std::make_shared<EffectDriver>();
        entry->AddModule(driver);
        auto sheet = std::make_shared<EffectSheetData>();
        sheet->setName("Effect");
        // Row 1 waits 0.5 s and shows for 2 s. Row 2 shows at once, and its time of -1 means it
        // has no end. Both use the crate, so one pool count covers all effects.
        for (auto [key, delay, last] : {std::tuple{1, 0.5f, 2.0f}, std::tuple{2, 0.0f, -1.0f}}) {
            auto row = std::make_shared<EffectRowData>();
            row->key = key;
            row->resPath = kCrate;
            row->delayTime = delay;
            row->lastTime = last;
            sheet->mutableRows().push_back(row);
        }
        V::Pool<VSheetDataPool>()->FileTable(sheet);
    }
    // An effect makes progress only while it is in the driver's list; creating it alone would
    // never request its content.
    std::shared_ptr<VEffect> Make(int key, bool autoDestroy) {
        auto effect = VSceneObject::New<VEffect>(key, autoDestroy);
        driver->AddToDirveList(effect);
        return effect;
    }
    // False both before the content has arrived and while it is there but inactive; tests that
    // need to tell these apart check asyncSceneObject themselves.
    bool Shown(const VEffect& e) const { return e.asyncSceneObject() && e.asyncSceneObject()->activeSelf(); }
    int InUse() const { return V::templatePool()->usingCount(kCrate); }

    std::shared_ptr<EffectDriver> driver;
};

TEST_F(VEffectTest, ShowsAfterItsDelayForItsTimeAndGoesBackToThePool) {
    auto effect = Make(1, true);
    ASSERT_TRUE(RunUntil([&] { return effect->asyncSceneObject() != nullptr; }, 60));
    EXPECT_FALSE(Shown(*effect));
    // The copy counts as used from its arrival, even though the delay still keeps it hidden.
    EXPECT_EQ(InUse(), 1);
    RunFrames(25);  // 0.42 s
    EXPECT_FALSE(Shown(*effect));
    // 35 frames in all are about 0.58 s, past the delay of 0.5 s.
    RunFrames(10);
    EXPECT_TRUE(Shown(*effect));
    // Two seconds of scaled time visible; at half speed that takes four.
    engine::Time::setTimeScale(0.5f);
    // 200 frames are about 3.3 s, which at half speed is 1.67 s of scaled time. With the few
    // frames already shown at full speed this is still under the 2 s of the row, so the effect
    // must be visible.
    RunFrames(200);
    EXPECT_TRUE(Shown(*effect));
    EXPECT_FALSE(effect->isDestroyed());
    ASSERT_TRUE(RunUntil([&] { return effect->isDestroyed(); }, 60));
    // The time scale is global state, so it goes back to 1 before the test ends.
    engine::Time::setTimeScale(1);
    // The automatic destruction must also hand the copy back to the pool, not just end the effect.
    EXPECT_EQ(InUse(), 0);
}

TEST_F(VEffectTest, WithoutAnEndItShowsUntilStoppedAndPlaysAgain) {
    auto effect = Make(2, false);
    ASSERT_TRUE(RunUntil([&] { return Shown(*effect); }, 60));
    // Ten seconds, far longer than the first row's time, to show that a negative time never runs
    // out.
    RunFrames(600);
    EXPECT_TRUE(Shown(*effect));
    effect->Stop();
    // Stop hides the object within the call, with no frame in between. Without autoDestroy the
    // effect and its content survive, so Play can show it again within a few frames.
    EXPECT_FALSE(Shown(*effect));
    EXPECT_EQ(effect->playingTime(), 0);
    EXPECT_FALSE(effect->isDestroyed());
    effect->Play();
    ASSERT_TRUE(RunUntil([&] { return Shown(*effect); }, 3));
}

TEST_F(VEffectTest, StoppedBeforeItsContentCameItStaysHiddenOrIsGone) {
    auto hidden = Make(2, false);
    // No frame has run yet, so the stop comes before the content was even asked for. The content
    // still arrives later and must stay hidden.
    hidden->Stop();
    ASSERT_TRUE(RunUntil([&] { return hidden->asyncSceneObject() != nullptr; }, 60));
    RunFrames(5);
    EXPECT_FALSE(Shown(*hidden));

    auto gone = Make(2, true);
    RunFrames(1);  // its copy is asked for
    gone->Stop();
    EXPECT_TRUE(gone->isDestroyed());
    // Gives the pending copy time to arrive. It must neither attach to the destroyed effect nor
    // stay counted as used in the pool.
    RunFrames(5);
    EXPECT_EQ(gone->asyncSceneObject(), nullptr);
    EXPECT_EQ(InUse(), 1);  // only the hidden effect's copy

    // No row has the key 99: the effect ends up with no row and no content instead of failing.
    auto none = Make(99, true);
    RunFrames(5);
    EXPECT_EQ(none->rowData(), nullptr);
    EXPECT_EQ(none->asyncSceneObject(), nullptr);
}

class ReverseParticlesTest : public testing_support::EngineWorldTest {
  protected:
    // A system with one below it, carrying the reverse component with that scale.
    std::pair<VRecordedParticleSystem*, VRecordedParticleSystem*> Build(float scale) {
        // The root stays inactive until the end, so that the start time, the scale and the second
        // system are all in place when the reverse component becomes active.
        auto* root = engine::SceneObject::Create("fx");
        root->SetActive(false);
        auto* top = root->AddComponent<VRecordedParticleSystem>();
        auto* below = engine::SceneObject::Create("sparks", root)->AddComponent<VRecordedParticleSystem>();
        // Twice the speed of the top system, so a test can see that each system keeps its own
        // speed under the common scale.
        below->simulationSpeed = 2;
        auto* reverse = root->AddComponent<MParticleSystemReverseSimulationSuperSimple>();
        reverse->startTime = 1;
        reverse->simulationSpeedScale = scale;
        root->SetActive(true);
        return {top, below};
    }
};

TEST_F(ReverseParticlesTest, PlaysBackwardsFromTheStartTimeToNothingAndForwardsLikewise) {
    auto [top, below] = Build(-1);
    EXPECT_TRUE(top->useUnscaledTime);
    EXPECT_TRUE(below->useUnscaledTime);
    // Top: 1 - 0.5 = 0.5. Below: 1 - 0.5 * 2 = 0.
    RunFrames(30);  // half a second back
    EXPECT_NEAR(top->time, 0.5f, 1e-3);
    EXPECT_NEAR(below->time, 0.0f, 1e-3);  // twice as fast: already at the start
    EXPECT_TRUE(top->useAutoRandomSeed);   // switched off only for each step
    // Another second is more than the half second left, so the time must stop at 0 instead of
    // going negative, and playback ends.
    RunFrames(60);
    EXPECT_FLOAT_EQ(top->time, 0);
    EXPECT_FALSE(top->playing);

    // A positive scale runs from the same start time: 1 + 0.5 = 1.5 for the top system and 1 + 0.5
    // * 2 = 2 for the one below.
    auto [forward, forwardBelow] = Build(1);
    RunFrames(30);
    EXPECT_NEAR(forward->time, 1.5f, 1e-3);
    EXPECT_NEAR(forwardBelow->time, 2.0f, 1e-3);
}

// The same reverse playback on the engine's particle systems, which the default finder takes.
TEST_F(ReverseParticlesTest, RunsTheEngineParticleSystemsBackwards) {
    auto* root = engine::SceneObject::Create("fx");
    root->SetActive(false);
    auto* system = root->AddComponent<engine::ParticleSystem>();
    auto* reverse = root->AddComponent<MParticleSystemReverseSimulationSuperSimple>();
    reverse->startTime = 1;
    reverse->simulationSpeedScale = -1;
    root->SetActive(true);
    EXPECT_TRUE(system->useUnscaledTime());
    RunFrames(30);
    EXPECT_NEAR(system->time(), 0.5f, 1e-3);
    // One more second with only half a second left: the time stays at 0 here as well.
    RunFrames(60);
    EXPECT_NEAR(system->time(), 0.0f, 1e-3);
}

}  // namespace
}  // namespace Lurix
