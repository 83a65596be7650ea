// Tests of transforms and rectangle transforms: world values, reparenting, corners, resizing.
#include <gtest/gtest.h>

#include "engine/object/Objects.h"
#include "tests/engine/object/Probe.h"
#include "tests/support/EngineWorld.h"

namespace objecttest {
namespace {

using engine::Approximately;
using engine::Quaternion;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Strings = std::vector<std::string>;

class TransformTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        // The journal is static, so entries from an earlier test in the same process would
        // otherwise still be in it.
        Probe::Journal().clear();
    }
};

TEST_F(TransformTest, WorldValuesComposeDownTheHierarchy) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->setLocalScale({2, 2, 2});
    SceneObject* child = SceneObject::Create("child", parent);
    auto* t = child->transform();
    t->setLocalPosition({0, 0, 1});

    // The parent's quarter turn about y takes local z onto world x: (0, 0, 1) is scaled to (0, 0,
    // 2), turned to (2, 0, 0) and moved by 10 to x = 12.
    EXPECT_TRUE(Approximately(t->position(), {12, 0, 0}));
    EXPECT_TRUE(Approximately(t->forward(), Vector3::right()));
    EXPECT_TRUE(Approximately(t->lossyScale(), {2, 2, 2}));
    EXPECT_NEAR(t->eulerAngles().y, 90, 1e-3f);
    EXPECT_TRUE(Approximately(parent->transform()->TransformPoint({0, 1, 1}), {12, 2, 0}));
    EXPECT_TRUE(Approximately(parent->transform()->InverseTransformPoint({12, 2, 0}), {0, 1, 1}));

    // The world offset from the parent is (0, 4, -2). Undoing the turn gives (2, 4, 0), and
    // halving for the scale gives the local (1, 2, 0).
    t->setPosition({10, 4, -2});
    EXPECT_TRUE(Approximately(t->localPosition(), {1, 2, 0}));
    // To face the world's way under a parent turned by 90, the local rotation has to cancel that
    // turn, hence -90.
    t->setRotation(Quaternion::identity());
    EXPECT_TRUE(Approximately(t->localRotation(), Quaternion::Euler(0, -90, 0)));

    // Translate moves along the object's own axes, or the world's.
    t->setRotation(Quaternion::Euler(0, 90, 0));
    const Vector3 start = t->position();
    // The step is one world unit long although the parent's scale is 2: Translate turns the offset
    // but does not scale it.
    t->Translate({0, 0, 1});
    EXPECT_TRUE(Approximately(t->position(), start + Vector3::right()));
    t->Translate({0, 0, 1}, engine::Space::World);
    EXPECT_TRUE(Approximately(t->position(), start + Vector3(1, 0, 1)));
    // A second quarter turn on top of the first makes 180 degrees, so forward points along -z.
    t->Rotate({0, 90, 0});
    EXPECT_TRUE(Approximately(t->forward(), Vector3::back()));
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalValues) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->transform()->setPosition({0, 5, 0});
    parent->transform()->setRotation(Quaternion::Euler(0, 0, 90));
    parent->transform()->setLocalScale({2, 4, 1});

    SceneObject* kept = SceneObject::Create("kept");
    kept->transform()->setPosition({1, 2, 3});
    kept->transform()->setRotation(Quaternion::Euler(10, 20, 30));
    // With true the world values stay and the local ones are worked out anew. The parent is moved,
    // turned and unevenly scaled, so each of the three has something to undo.
    kept->transform()->SetParent(parent->transform(), true);
    EXPECT_TRUE(Approximately(kept->transform()->position(), {1, 2, 3}));
    EXPECT_TRUE(Approximately(kept->transform()->rotation(), Quaternion::Euler(10, 20, 30)));
    EXPECT_TRUE(Approximately(kept->transform()->lossyScale(), {1, 1, 1}));

    SceneObject* local = SceneObject::Create("local");
    local->transform()->setLocalPosition({1, 0, 0});
    // With false the local values stay and the world ones change: (1, 0, 0) is scaled to (2, 0,
    // 0), turned to (0, 2, 0) and moved by (0, 5, 0) to (0, 7, 0).
    local->SetParent(parent, false);
    EXPECT_TRUE(Approximately(local->transform()->localPosition(), {1, 0, 0}));
    EXPECT_TRUE(Approximately(local->transform()->position(), {0, 7, 0})) << "x scaled by 2, turned onto y";

    // Without a parent, local and world values are the same, so the round trip must end at the
    // numbers first set.
    kept->SetParent(nullptr, true);
    EXPECT_TRUE(Approximately(kept->transform()->localPosition(), {1, 2, 3}));
    EXPECT_TRUE(Approximately(kept->transform()->localScale(), {1, 1, 1}));
}

TEST_F(TransformTest, RectWorldCornersFollowAnchorsPivotAndAScaledParent) {
    SceneObject* canvas = SceneObject::CreateUI("canvas");
    auto* root = canvas->rectTransform();
    root->setSizeDelta({400, 300});
    root->setPosition({100, 50, 0});
    root->setLocalScale({2, 2, 1});

    SceneObject* bar = SceneObject::CreateUI("bar", canvas);
    auto* r = bar->rectTransform();
    // Stretched along the bottom edge, 10 in from each side, 50 high, lifted by 10.
    r->setAnchorMin({0, 0});
    r->setAnchorMax({1, 0});
    r->setPivot({0.5f, 0});
    r->setSizeDelta({-20, 50});
    r->setAnchoredPosition({0, 10});

    // The width is the anchor span plus the size delta, 400 - 20 = 380; the anchors share one y,
    // so the height is the delta alone, 50. The rectangle is measured from the pivot, so it starts
    // at -0.5 * 380 = -190.
    EXPECT_TRUE(Approximately(r->rect(), engine::Rect(-190, 0, 380, 50)));
    // The pivot sits 10 above the canvas's bottom edge, which is at -150 from its centre.
    EXPECT_TRUE(Approximately(r->localPosition(), {0, -140, 0}));
    const auto corners = r->GetWorldCorners();
    // The order is bottom left, top left, top right, bottom right. The canvas scale of 2 and its
    // position apply: left is 100 + 2 * -190 = -280, top is 50 + 2 * (-140 + 50) = -130.
    const Vector3 expected[4] = {{-280, -230, 0}, {-280, -130, 0}, {480, -130, 0}, {480, -230, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Approximately(corners[i], expected[i])) << "corner " << i;
    // Each offset runs from an anchor to the matching corner: the lower left is (-190, -140)
    // against (-200, -150), the upper right (190, -90) against (200, -150).
    EXPECT_TRUE(Approximately(r->offsetMin(), {10, 10}));
    EXPECT_TRUE(Approximately(r->offsetMax(), {-10, 60}));

    // Only the right edge moves: the width becomes 400 - 10 - 30 = 360, and the right edge in the
    // world 100 + 2 * 170 = 440.
    r->setOffsetMax({-30, 60});
    EXPECT_TRUE(Approximately(r->rect().size(), {360, 50}));
    EXPECT_TRUE(Approximately(r->GetWorldCorners()[2], {440, -130, 0}));
    EXPECT_TRUE(Approximately(r->offsetMin(), {10, 10}));

    // The anchors stay as they are and still span 400, so a width of 100 is stored as a delta of
    // 100 - 400 = -300.
    r->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, 100);
    EXPECT_TRUE(Approximately(r->sizeDelta(), {-300, 50}));
    // The anchored position counts from the bottom edge, so local y = 0 reads as 150. The z value
    // passes through unchanged.
    r->setLocalPosition({5, 0, -1});
    EXPECT_TRUE(Approximately(r->anchoredPosition3D(), {5, 150, -1}));
}

TEST_F(TransformTest, ResizingAParentKeepsAnchoredPositionsAndTellsChildrenWhoseSizeFollows) {
    SceneObject* panel = SceneObject::CreateUI("panel");
    auto* p = panel->rectTransform();
    p->setSizeDelta({200, 100});
    SceneObject* fill = SceneObject::CreateUI("fill", panel);
    fill->rectTransform()->setAnchorMin({0, 0});
    fill->rectTransform()->setAnchorMax({1, 1});
    fill->rectTransform()->setSizeDelta({0, 0});
    SceneObject* column = SceneObject::CreateUI("column", panel);
    column->rectTransform()->setAnchorMin({0, 0});
    column->rectTransform()->setAnchorMax({0, 1});
    SceneObject* icon = SceneObject::CreateUI("icon", panel);
    icon->rectTransform()->setAnchorMin({1, 1});
    icon->rectTransform()->setAnchorMax({1, 1});
    icon->rectTransform()->setAnchoredPosition({-10, -10});
    for (SceneObject* o : {panel, fill, column, icon}) o->AddComponent<Probe>();
    // Drops the hooks the probes got while being added, so the lists below hold only what the
    // resize causes.
    Probe::Journal().clear();

    p->setSizeDelta({300, 100});
    EXPECT_EQ(Probe::Entries("RectChanged"), (Strings{"panel:RectChanged", "fill:RectChanged"}))
        << "the column only follows the height, the icon nothing";
    EXPECT_TRUE(Approximately(fill->rectTransform()->rect().size(), {300, 100}));
    EXPECT_TRUE(Approximately(icon->rectTransform()->anchoredPosition(), {-10, -10}));
    // The upper right corner of a 300 by 100 panel is at (150, 50) from its centre; 10 in on both
    // axes gives (140, 40).
    EXPECT_TRUE(Approximately(icon->transform()->localPosition(), {140, 40, 0}))
        << "still 10 in from the corner";

    Probe::Journal().clear();
    // Now the height changes, so the column, whose anchors span only y, follows too. The list
    // fixes the order as well: the panel first, then its children in the order they were created.
    p->setSizeDelta({300, 120});
    EXPECT_EQ(Probe::Entries("RectChanged"),
              (Strings{"panel:RectChanged", "fill:RectChanged", "column:RectChanged"}));

    // Moving under a plain parent leaves the stretching child with only its size delta.
    Probe::Journal().clear();
    fill->SetParent(nullptr, false);
    EXPECT_EQ(Probe::Entries("RectChanged"), (Strings{"fill:RectChanged"}));
    EXPECT_TRUE(Approximately(fill->rectTransform()->rect().size(), {0, 0}));
}

TEST_F(TransformTest, AddingARectTransformTurnsAPlainTransformIntoOne) {
    SceneObject* o = SceneObject::Create("o");
    o->transform()->setLocalPosition({3, 4, 5});
    engine::Transform* before = o->transform();
    auto* rect = o->AddComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(o->rectTransform(), rect);
    EXPECT_EQ(o->transform(), rect);
    // The swap replaces the old transform instead of keeping two: it is marked destroyed, and its
    // local position has moved to the new one.
    EXPECT_TRUE(before->isDestroyed());
    EXPECT_TRUE(Approximately(rect->localPosition(), {3, 4, 5}));
    // A second request hands back the existing rectangle transform, and the count stays at 1
    // because the transform is itself a component.
    EXPECT_EQ(o->AddComponent<RectTransform>(), rect);
    EXPECT_EQ(o->componentCount(), 1);
}

}  // namespace
}  // namespace objecttest
