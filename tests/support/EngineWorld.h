// The engine-world fixture: a fresh World per test with the clock pinned, the random source
// seeded, and RunFrames / RunUntil at a fixed 1/60 s frame time.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/time/Time.h"
#include "engine/world/World.h"
#include "tests/support/TestStore.h"

namespace testing_support {

class EngineWorldTest : public ::testing::Test {
  protected:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // The local date-time every test starts at.
    static engine::DateTime TestNow() { return engine::DateTime(2026, 3, 2, 9, 0, 0); }

    void SetUp() override;
    void TearDown() override;

    engine::World& world() { return *world_; }
    void RunFrames(int32_t count) { world_->RunFrames(count, kFrameSeconds); }
    // Whether the condition came true within maxFrames frames.
    bool RunUntil(const std::function<bool()>& condition, int32_t maxFrames = 600) {
        return world_->RunUntil(condition, maxFrames, kFrameSeconds);
    }

  private:
    // A fresh in-memory key-value store for every test, outliving the world.
    TestStore store_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support
