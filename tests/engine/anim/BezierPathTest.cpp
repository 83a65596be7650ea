// Tests of the Bezier curve: positions at fractions of its length, open and closed, and moving a
// rectangle's anchored position along it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Anim.h"
#include "engine/object/Objects.h"
#include "engine/time/Time.h"
#include "tests/support/EngineWorld.h"

namespace animtest {
namespace {

using namespace engine;

class BezierCurveTest : public testing_support::EngineWorldTest {};

TEST_F(BezierCurveTest, PositionsAtFractions) {
    struct Case {
        const char* what;
        std::vector<BezierPoint> points;
        bool closed;
        float fraction;
        Vector3 expected;
    } cases[] = {
        // Handles bunch the parameter near the ends; by length the curve still runs evenly.
        {"uneven line, start",
         {{{0, 0, 0}, {}, {10, 0, 0}}, {{200, 0, 0}, {-10, 0, 0}, {}}},
         false,
         0,
         {0, 0, 0}},
        {"uneven line, quarter",
         {{{0, 0, 0}, {}, {10, 0, 0}}, {{200, 0, 0}, {-10, 0, 0}, {}}},
         false,
         0.25f,
         {50, 0, 0}},
        {"uneven line, end",
         {{{0, 0, 0}, {}, {10, 0, 0}}, {{200, 0, 0}, {-10, 0, 0}, {}}},
         false,
         1,
         {200, 0, 0}},
        {"before the start", {{{0, 0, 0}, {}, {}}, {{100, 0, 0}, {}, {}}}, false, -1, {0, 0, 0}},
        {"past the end", {{{0, 0, 0}, {}, {}}, {{100, 0, 0}, {}, {}}}, false, 3, {100, 0, 0}},
        // Handles pull the middle of a symmetric arch up to 3/4 of their height.
        {"arch middle",
         {{{0, 0, 0}, {}, {0, 100, 0}}, {{100, 0, 0}, {0, 100, 0}, {}}},
         false,
         0.5f,
         {50, 75, 0}},
        {"flat middle", {{{0, 0, 0}, {}, {}}, {{100, 0, 0}, {}, {}}}, false, 0.5f, {50, 0, 0}},
        // A symmetric three-point curve passes its middle point half-way.
        {"middle point",
         {{{0, 0, 0}, {}, {}}, {{100, 50, 0}, {-30, 0, 0}, {30, 0, 0}}, {{200, 0, 0}, {}, {}}},
         false,
         0.5f,
         {100, 50, 0}},
        // Closed: back to the first point over a second segment of the same length.
        {"closed, half", {{{0, 0, 0}, {}, {}}, {{100, 0, 0}, {}, {}}}, true, 0.5f, {100, 0, 0}},
        {"closed, three quarters", {{{0, 0, 0}, {}, {}}, {{100, 0, 0}, {}, {}}}, true, 0.75f, {50, 0, 0}},
        {"closed, end", {{{0, 0, 0}, {}, {}}, {{100, 0, 0}, {}, {}}}, true, 1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto* curve = SceneObject::CreateUI("curve")->AddComponent<BezierPath>();
        curve->setPoints(c.points);
        curve->setClosed(c.closed);
        const Vector3 at = curve->LocalPositionAt(c.fraction);
        EXPECT_TRUE(Approximately(at, c.expected, 0.5f))
            << c.what << ": " << at.x << ", " << at.y << ", " << at.z;
    }
}

TEST_F(BezierCurveTest, HandlesAndClosingRemeasureTheCurve) {
    auto* curve = SceneObject::CreateUI("curve")->AddComponent<BezierPath>();
    curve->AddPoint({{0, 0, 0}, {}, {}});
    curve->AddPoint({{100, 0, 0}, {}, {}});
    EXPECT_NEAR(curve->length(), 100, 0.01f);
    curve->setClosed(true);
    EXPECT_NEAR(curve->length(), 200, 0.01f);
    curve->setClosed(false);
    curve->SetHandles(0, {}, {0, 100, 0});
    curve->SetHandles(1, {0, 100, 0}, {});
    curve->SetHandles(5, {1, 1, 1}, {1, 1, 1});  // out of range: nothing
    EXPECT_TRUE(Approximately(curve->LocalPositionAt(0.5f), {50, 75, 0}, 0.5f));
    EXPECT_GT(curve->length(), 150);
}

TEST_F(BezierCurveTest, AnchorPathMovesByAnchoredPositionOnUnscaledTime) {
    // A 400 x 400 parent with the curve on it; one mover anchored at its centre, one at its corner.
    SceneObject* parent = SceneObject::CreateUI("parent");
    parent->rectTransform()->setSizeDelta({400, 400});
    parent->transform()->setPosition({1000, 500, 0});
    auto* curve = parent->AddComponent<BezierPath>();
    curve->AddPoint({{-100, 0, 0}, {}, {}});
    curve->AddPoint({{100, 0, 0}, {}, {}});
    RectTransform* centred = SceneObject::CreateUI("centred", parent)->rectTransform();
    RectTransform* cornered = SceneObject::CreateUI("cornered", parent)->rectTransform();
    cornered->setAnchorMin({0, 0});
    cornered->setAnchorMax({0, 0});
    cornered->setAnchoredPosition3D({0, 0, 7});
    // A third mover elsewhere in the world follows the same points in world space.
    SceneObject* elsewhere = SceneObject::CreateUI("elsewhere");
    elsewhere->rectTransform()->setSizeDelta({400, 400});
    RectTransform* outside = SceneObject::CreateUI("outside", elsewhere)->rectTransform();

    Time::setTimeScale(0);
    bool done = false;
    for (RectTransform* mover : {centred, cornered, outside}) {
        Tweens::AnchorPath(mover, curve, 1)->SetUnscaled().OnComplete([&done] { done = true; });
    }
    for (int i = 0; i < 2; ++i) world().RunFrame(0.25);
    EXPECT_TRUE(Approximately(centred->anchoredPosition(), {0, 0}, 0.1f));
    EXPECT_TRUE(Approximately(cornered->anchoredPosition(), {200, 200}, 0.1f));
    EXPECT_FLOAT_EQ(cornered->anchoredPosition3D().z, 7);
    for (int i = 0; i < 2; ++i) world().RunFrame(0.25);
    EXPECT_TRUE(done);
    EXPECT_TRUE(Approximately(centred->anchoredPosition(), {100, 0}, 0.1f));
    EXPECT_TRUE(Approximately(cornered->anchoredPosition(), {300, 200}, 0.1f));
    EXPECT_TRUE(Approximately(outside->position(), {1100, 500, 0}, 0.1f));
}

TEST_F(BezierCurveTest, AnchorPathHoldsStillOnceTheCurveIsGone) {
    SceneObject* parent = SceneObject::CreateUI("parent");
    auto* curve = parent->AddComponent<BezierPath>();
    curve->AddPoint({{0, 0, 0}, {}, {}});
    curve->AddPoint({{100, 0, 0}, {}, {}});
    RectTransform* mover = SceneObject::CreateUI("mover", parent)->rectTransform();
    Tweens::AnchorPath(mover, curve, 1);
    world().RunFrame(0.5);
    const Vector2 halfway = mover->anchoredPosition();
    EXPECT_NEAR(halfway.x, 50, 0.1f);
    Object::DestroyImmediate(curve);
    world().RunFrame(0.25);
    EXPECT_TRUE(Approximately(mover->anchoredPosition(), halfway));
}

}  // namespace
}  // namespace animtest
