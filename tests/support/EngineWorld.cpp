// The engine-world fixture.
#include "tests/support/EngineWorld.h"

#include "engine/core/Random.h"

namespace testing_support {

void EngineWorldTest::SetUp() {
    // The world resets Time and Clock as it starts; the pin comes after.
    world_ = std::make_unique<engine::World>();
    engine::Clock::Pin(TestNow());
    engine::Random::ClearScript();
    engine::Random::SetSeed(1);
}

void EngineWorldTest::TearDown() {
    world_.reset();
    engine::Time::Reset();
    engine::Clock::Reset();
    engine::Random::ClearScript();
}

}  // namespace testing_support
