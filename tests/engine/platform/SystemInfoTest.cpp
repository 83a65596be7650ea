/*
 * Checks engine settings that are set and read through static calls: machine facts, layer
 * collisions and the quality level. Values set in one test would carry over into the next, so each
 * test ends with a Reset. The checks are EXPECTs, which let a failing test run on to that Reset.
 */
#include <gtest/gtest.h>

#include "engine/platform/SystemInfo.h"

namespace {

TEST(SystemInfo, ReadsTheMachineUnlessOverridden) {
    engine::SystemInfo::Reset();
    EXPECT_GE(engine::SystemInfo::processorCount(), 1);
    EXPECT_GT(engine::SystemInfo::systemMemorySize(), 0);
    // Zero passes here, while the processor count and memory size must be positive.
    EXPECT_GE(engine::SystemInfo::processorFrequency(), 0);
    engine::SystemInfo::setProcessorCount(2);
    engine::SystemInfo::setSystemMemorySize(1024);
    engine::SystemInfo::setProcessorFrequency(1800);
    EXPECT_EQ(engine::SystemInfo::processorCount(), 2);
    EXPECT_EQ(engine::SystemInfo::systemMemorySize(), 1024);
    EXPECT_EQ(engine::SystemInfo::processorFrequency(), 1800);
    engine::SystemInfo::Reset();
}

TEST(Physics, LayerCollisionsAreSymmetricAndBounded) {
    engine::Physics::Reset();
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(3, 8));
    engine::Physics::IgnoreLayerCollision(3, 8);
    // Set as (3, 8) and read as (8, 3): the order of the pair must not matter.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(8, 3));
    engine::Physics::IgnoreLayerCollision(8, 3, false);
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(3, 8));
    engine::Physics::IgnoreLayerCollision(40, 3);  // out of range: nothing
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(40, 3));
    engine::Physics::Reset();
}

TEST(QualitySettings, LevelsAreClamped) {
    // With five names, for example, 99 must give level 4.
    engine::QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(engine::QualitySettings::level(),
              static_cast<int>(engine::QualitySettings::names().size()) - 1);
    engine::QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(engine::QualitySettings::level(), 0);
    engine::QualitySettings::Reset();
}

}  // namespace
