// Tests of the particle model: births and deaths follow the simulated time exactly, a seed gives
// the same particles, stop and clear, simulation by hand with and without children, speed and
// unscaled time, and a copy that keeps its settings.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/Objects.h"
#include "engine/particles/Particles.h"
#include "engine/time/Time.h"
#include "tests/support/EngineWorld.h"

namespace particletest {
namespace {

using namespace engine;

class ParticleSystemTest : public testing_support::EngineWorldTest {
  protected:
    // Ten a second, each living one second.
    ParticleSystem* Make(const char* name, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name);
        // False keeps the local values, so a child made here starts at its parent's own place.
        if (parent != nullptr) object->transform()->SetParent(parent->transform(), false);
        auto* p = object->AddComponent<ParticleSystem>();
        p->rateOverTime = 10;
        // Equal bounds fix the lifetime at one second, which makes the counts in these tests
        // predictable. The speed keeps a spread, so positions depend on the seed.
        p->startLifetime = {1, 1};
        p->startSpeed = {50, 150};
        p->setRandomSeed(7);
        return p;
    }
};

TEST_F(ParticleSystemTest, TheParticlesAreAFunctionOfTheTimeSoScrubbingBackShowsTheSamePicture) {
    ParticleSystem* p = Make("fx");
    struct Case {
        float time;
        int32_t alive;
    };
    // Births at 0.1, 0.2, ...; each dies one second after its birth.
    for (const Case c : {Case{0, 0}, Case{0.05f, 0}, Case{0.1f, 1}, Case{0.55f, 5}, Case{1.0f, 10},
                         Case{1.55f, 10}, Case{3, 10}}) {
        // The third argument restarts the system, so each time counts from zero and not from the
        // case before; the last one turns fixed steps off, so 0.55 is not rounded. At 1.55 there
        // were 15 births and the first 5 are dead, which leaves 10.
        p->Simulate(c.time, true, true, false);
        EXPECT_EQ(p->particleCount(), c.alive) << c.time;
    }
    std::vector<Particle> forwards, again;
    p->Simulate(0.7f, true, true, false);
    p->GetParticles(forwards);
    // Goes past the moment and back again, and the positions are then compared for exact equality.
    p->Simulate(1.5f, true, true, false);
    p->Simulate(0.7f, true, true, false);
    p->GetParticles(again);
    ASSERT_EQ(forwards.size(), again.size());
    for (size_t i = 0; i < forwards.size(); ++i) {
        EXPECT_EQ(forwards[i].position, again[i].position);
        EXPECT_FLOAT_EQ(forwards[i].size, again[i].size);
    }
    // A different seed draws different particles.
    p->setRandomSeed(8);
    // No Simulate comes between, so the new seed must already show at the time the system stands
    // at.
    p->GetParticles(again);
    EXPECT_NE(forwards.front().position, again.front().position);
}

TEST_F(ParticleSystemTest, StopEndsTheEmissionAndClearRemovesWhatLives) {
    ParticleSystem* p = Make("fx");
    p->Play();
    // Ten frames of 0.05 reach 0.5, with births at 0.1, 0.2, 0.3, 0.4 and 0.5.
    for (int i = 0; i < 10; ++i) world().RunFrame(0.05);
    EXPECT_TRUE(p->isEmitting());
    EXPECT_NEAR(p->time(), 0.5f, 1e-5);
    EXPECT_EQ(p->particleCount(), 5);

    p->Stop(true, ParticleStopBehavior::StopEmitting);
    EXPECT_FALSE(p->isEmitting());
    // This ends at 1.0, just before the first particle dies at 1.1.
    for (int i = 0; i < 10; ++i) world().RunFrame(0.05);
    EXPECT_EQ(p->particleCount(), 5) << "no new births, the old ones live on";
    // The last birth, at 0.5, dies at 1.5.
    for (int i = 0; i < 11; ++i) world().RunFrame(0.05);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isStopped());

    p->Play();
    EXPECT_NEAR(p->time(), 0, 1e-6) << "a stopped system starts over";
    // Births at 0.1, 0.2 and 0.3 are cleared, and the clock runs on: the frame to 0.45 adds only
    // the one due at 0.4.
    world().RunFrame(0.35);
    p->Clear();
    EXPECT_EQ(p->particleCount(), 0);
    world().RunFrame(0.1);
    EXPECT_EQ(p->particleCount(), 1) << "emission goes on after a clear";
    // Without arguments Stop also removes the living particles at once, unlike StopEmitting above.
    p->Stop();
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleSystemTest, SimulatingWithoutChildrenLeavesThemAndWithChildrenMovesThemAll) {
    ParticleSystem* parent = Make("fx");
    ParticleSystem* child = Make("spark", parent->sceneObject());
    parent->Simulate(0.5f, false);
    EXPECT_NEAR(parent->time(), 0.5f, 1e-5);
    EXPECT_EQ(child->time(), 0);
    // Without a restart the time adds up: the parent goes on from 0.5 to 0.75, while the child,
    // left out before, only now reaches 0.25.
    parent->Simulate(0.25f, true, false);
    EXPECT_NEAR(parent->time(), 0.75f, 1e-5);
    EXPECT_NEAR(child->time(), 0.25f, 1e-5);
    EXPECT_FALSE(parent->isPlaying()) << "simulation leaves the system paused";
    // The fixed step rounds to whole sixtieths.
    child->Simulate(0.105f, false, true, true);
    EXPECT_NEAR(child->time(), 6.0f / 60, 1e-5);
    // Stop with children clears the child too.
    parent->Stop(true);
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticleSystemTest, SpeedScalesTheClockAndUnscaledTimeIgnoresThePause) {
    ParticleSystem* p = Make("fx");
    p->setSimulationSpeed(2);
    p->Play();
    world().RunFrame(0.1);
    EXPECT_NEAR(p->time(), 0.2f, 1e-5);
    // The scale is global: at zero the frame adds nothing to a system on scaled time.
    Time::setTimeScale(0);
    world().RunFrame(0.1);
    EXPECT_NEAR(p->time(), 0.2f, 1e-5);
    p->setUseUnscaledTime(true);
    // The system's own speed still counts on unscaled time, so 0.1 adds 0.2 again.
    world().RunFrame(0.1);
    EXPECT_NEAR(p->time(), 0.4f, 1e-5);
    // The scale is static and would carry over into later tests.
    Time::setTimeScale(1);
}

TEST_F(ParticleSystemTest, AOneShotSystemStopsBirthsAtItsDurationAndACopyKeepsItsSettings) {
    ParticleSystem* p = Make("fx");
    p->looping = false;
    p->duration = 0.3f;
    p->burstCount = 4;
    p->Simulate(0.05f, true, true, false);
    EXPECT_EQ(p->particleCount(), 4) << "the burst is born at once";
    // The burst of 4 and the births at 0.1, 0.2 and 0.3 make 7; after the duration none follow. At
    // 0.9 all are still alive, as the burst dies at 1.0.
    p->Simulate(0.9f, true, true, false);
    EXPECT_EQ(p->particleCount(), 7);
    auto* copy = Object::Instantiate(p->sceneObject())->GetComponent<ParticleSystem>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->burstCount, 4);
    // The seed is copied too, not drawn anew for the copy.
    EXPECT_EQ(copy->randomSeed(), 7u);
    EXPECT_FALSE(copy->looping);
}

}  // namespace
}  // namespace particletest
