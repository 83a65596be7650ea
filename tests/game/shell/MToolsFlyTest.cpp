// The shared utilities' reward fly effects: the curve they build from screen points, how many
// objects fly and when, the arrival callback, and the curve's removal.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/time/Time.h"
#include "game/base/MTools.h"
#include "game/base/effects/EffectFlyCoin.h"
#include "game/base/effects/EffectFlyStar.h"
#include "game/base/effects/EffectFlyTicket.h"
#include "game/base/effects/MEffectComboCoin.h"
#include "tests/game/play/effects/FlyEffectFixture.h"

namespace Lurix {
namespace {

class MToolsFlyTest : public FlyEffectTest {
  protected:
    void SetUp() override {
        FlyEffectTest::SetUp();
        // Screen points are world units without a camera: the area's centre is the screen point
        // (400, 300), so the start (300, 300) is (-100, 0) in it and the end (600, 500) is (200, 200).
        area->transform()->setPosition({400, 300, 0});
        engine::Time::setTimeScale(0);
    }
    std::vector<engine::BezierPath*> curves() const {
        return area->sceneObject()->GetComponents<engine::BezierPath>();
    }
    static constexpr engine::Vector3 kStart{300, 300, 0}, kEnd{600, 500, 0};
    static constexpr engine::Vector3 kHandle1{-40, 10, 9}, kHandle2{40, -10, 9};
};

TEST_F(MToolsFlyTest, CoinsLeaveOneEveryTwentiethOfASecondAlongTheirCurve) {
    MTools::PlayFlyCoinEffect(kStart, kEnd, area, nullptr, nullptr, kHandle1, kHandle2, 4);
    ASSERT_EQ(curves().size(), 1u);
    const engine::BezierPath* curve = curves().front();
    EXPECT_FALSE(curve->closed());
    ASSERT_EQ(curve->points().size(), 3u);
    EXPECT_TRUE(engine::Approximately(curve->points()[0].position, {-100, 0, 0}, 1e-3f));
    EXPECT_TRUE(
        engine::Approximately(curve->points()[1].position, {-100 + 0.66f * 300, 0.33f * 200, 0}, 1e-3f));
    EXPECT_TRUE(engine::Approximately(curve->points()[1].inHandle, {-40, 10, 0}));
    EXPECT_TRUE(engine::Approximately(curve->points()[1].outHandle, {40, -10, 0}));
    EXPECT_TRUE(engine::Approximately(curve->points()[2].position, {200, 200, 0}, 1e-3f));

    // The first coin at once, placed at the start.
    EXPECT_EQ(inUse(EffectFlyCoin::kTemplateName), 1);
    ASSERT_EQ(area->sceneObject()->childCount(), 1);
    EXPECT_TRUE(engine::Approximately(area->sceneObject()->GetChild(0)->transform()->localPosition().xy(),
                                      {-100, 0}, 1e-3f));
    RunSeconds(0.15 - kFrame);
    EXPECT_EQ(inUse(EffectFlyCoin::kTemplateName), 3);
    RunSeconds(2 * kFrame);
    EXPECT_EQ(inUse(EffectFlyCoin::kTemplateName), 4);
    // The last one left at 0.15 s and flies half a second.
    RunSeconds(0.5);
    EXPECT_EQ(inUse(EffectFlyCoin::kTemplateName), 0);
    EXPECT_EQ(idle(EffectFlyCoin::kTemplateName), kCopies);
    EXPECT_EQ(curves().size(), 1u);
    RunSeconds(5 - 0.65 - 2 * kFrame);
    EXPECT_EQ(curves().size(), 1u);
    RunSeconds(2 * kFrame);
    EXPECT_TRUE(curves().empty());
}

TEST_F(MToolsFlyTest, StarTicketAndComboCoinFlyOnceAndTheirCurveGoes) {
    int arrivals = 0;
    struct Case {
        const char* templateName;
        std::function<void()> play;
        double curveSeconds;
        engine::Vector3 middle;
    } cases[] = {
        {EffectFlyStar::kTemplateName,
         [&] { MTools::PlayFlyStarEffect(kStart, kEnd, area, nullptr, nullptr, kHandle1, kHandle2); },
         5,
         {98, 66, 0}},
        {EffectFlyTicket::kTemplateName,
         [&] { MTools::PlayFlyTicketEffect(kStart, kEnd, area, nullptr, nullptr, kHandle1, kHandle2); },
         5,
         {98, 66, 0}},
        // The combo coin's middle point hangs 100 below the start, half-way across.
        {MEffectComboCoin::kTemplateName,
         [&] {
             MTools::PlayComboCoinEffect(kStart, kEnd, area, nullptr, nullptr, kHandle1, kHandle2,
                                         [&arrivals] { ++arrivals; });
         },
         1,
         {50, -100, 0}},
    };
    for (const Case& c : cases) {
        c.play();
        EXPECT_EQ(inUse(c.templateName), 1) << c.templateName;
        ASSERT_EQ(curves().size(), 1u) << c.templateName;
        EXPECT_TRUE(engine::Approximately(curves().front()->points()[1].position, c.middle, 1e-3f))
            << c.templateName;
        RunSeconds(c.curveSeconds - kFrame);
        EXPECT_EQ(curves().size(), 1u) << c.templateName;
        RunSeconds(2 * kFrame);
        EXPECT_TRUE(curves().empty()) << c.templateName;
        RunSeconds(5);
        EXPECT_EQ(inUse(c.templateName), 0) << c.templateName;
    }
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace Lurix
