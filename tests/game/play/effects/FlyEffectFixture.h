// A booted entry with the packed test content, copies of the four fly-effect templates waiting
// in the component pool, and a 800 x 800 rectangle at the world origin for the effects to fly in.
#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/BezierPath.h"
#include "engine/object/Objects.h"
#include "tests/framework/core/EntryFixture.h"

namespace Lurix {

class FlyEffectTest : public EntryTest {
  protected:
    static constexpr int32_t kCopies = 4;

    void SetUp() override;
    void TearDown() override;

    static std::string PathOf(const std::string& templateName);
    int32_t inUse(const std::string& templateName) const;
    int32_t idle(const std::string& templateName) const;
    // A straight curve on the rectangle from (-100, 0) to (100, 0).
    engine::BezierPath* StraightCurve();
    // Runs whole 1/60 s frames for that many seconds. Checks stand a frame before or after a due
    // time, since a sum of float frame times lands either side of it.
    void RunSeconds(double seconds);
    static constexpr double kFrame = kFrameSeconds;

    engine::RectTransform* area = nullptr;
};

}  // namespace Lurix
