// The drawer of picked-up items: icons fly in and land in order while the strip is open, the
// strip closes after the last landing, and an undo sends icons back while the rest close ranks.
#include "game/levels/panels/MGamingDrawer.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "tests/support/EngineWorld.h"

namespace Lurix {
namespace {

using engine::Image;
using engine::RectTransform;
using engine::SceneObject;

// Builds a small scene by hand: a root, a strip parked at its closed x and a hidden item template.
// The drawer is bound to them, and each test then calls Collect, Remove or Clear and steps frames
// to see where the icons and the strip are. The times in the tests are sums of the drawer's own
// delays, so a change to those delays moves the checks too.
class DrawerTest : public testing_support::EngineWorldTest {
  protected:
    static constexpr float kClosedX = 500;

    void SetUp() override {
        EngineWorldTest::SetUp();
        auto* root = SceneObject::CreateUI("gaming_panel");
        auto* strip = SceneObject::CreateUI("drawer_image", root);
        strip->AddComponent<Image>();
        stripRect = dynamic_cast<RectTransform*>(strip->transform());
        stripRect->setAnchoredPosition({kClosedX, 0});
        auto* item = SceneObject::CreateUI("item_template", root);
        item->transform()->setLocalPosition({200, 300, 0});
        item->SetActive(false);
        // Bound only after the strip stands at 500, the x at which the tests expect to find it
        // again once the drawer has closed.
        drawer.Bind(dynamic_cast<RectTransform*>(root->transform()), stripRect, item->AddComponent<Image>(),
                    1);
    }
    // Adding half a frame before the cast rounds to the nearest frame, so 0.35 s gives 21 frames
    // even if the float product falls just under 21.
    void RunSeconds(float seconds) { RunFrames(static_cast<int32_t>(seconds * 60 + 0.5f)); }
    // The icon must still be alive, as the handle is followed without a check.
    engine::Vector2 Anchored(const engine::Handle<Image>& icon) const {
        return dynamic_cast<RectTransform*>(icon->transform())->anchoredPosition();
    }

    MGamingDrawer drawer;
    RectTransform* stripRect = nullptr;
};

TEST_F(DrawerTest, IconsFlyInLandInOrderAndTheDrawerClosesAfterTheLast) {
    EXPECT_TRUE(drawer.Collect(nullptr, 0, {}).empty()) << "a count of 0 shows nothing";
    EXPECT_FALSE(drawer.opening());

    const auto icons = drawer.Collect(nullptr, 3, {-100, -400, 0});
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_TRUE(drawer.opening());
    EXPECT_EQ(icons[0]->transform()->localPosition(), engine::Vector3(-100, -400, 0)) << "starts at the card";
    // After 42 frames the strip has reached x 0, but none of the icons has landed yet.
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(stripRect->anchoredPosition().x, 0) << "open";
    EXPECT_EQ(drawer.collectItems().size(), 3u) << "still flying";
    // 1.05 s in all since the pick-up, enough for the last of the three to land.
    RunSeconds(0.35f);
    ASSERT_EQ(drawer.landed().size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(drawer.landed()[i], icons[i].get()) << "strip order";
    EXPECT_FALSE(drawer.opening()) << "closing once the last has landed";
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(stripRect->anchoredPosition().x, kClosedX);
    EXPECT_EQ(icons[2]->transform()->parent(), stripRect) << "landed icons go with the strip";
}

TEST_F(DrawerTest, ASecondCardReaimsTheFlyingIconsAndTheDrawerWaitsForAll) {
    const auto first = drawer.Collect(nullptr, 2, {});
    RunSeconds(0.5f);
    const auto second = drawer.Collect(nullptr, 1, {});
    // 1.2 s after the first pick-up, past the 1.05 s that was enough for three icons in the test
    // above. All three are still in flight, so the second card must have restarted the first two.
    RunSeconds(0.7f);  // the first two would have landed by now, but were sent again
    EXPECT_EQ(drawer.collectItems().size(), 3u);
    EXPECT_TRUE(drawer.opening());
    // The second card is now 1.1 s old, and the whole group lands together with it.
    RunSeconds(0.4f);
    ASSERT_EQ(drawer.landed().size(), 3u);
    // The newer icon takes the slot after the two older ones.
    EXPECT_EQ(drawer.landed()[2], second[0].get());
    EXPECT_FALSE(drawer.opening());
}

TEST_F(DrawerTest, AnUndoLandsFlyingIconsAtOnceAndSendsThemBackOneAfterAnother) {
    const auto icons = drawer.Collect(nullptr, 2, {});
    RunSeconds(0.3f);
    drawer.Remove(icons, {-100, -400, 0});
    EXPECT_TRUE(drawer.collectItems().empty()) << "landed at once";
    EXPECT_EQ(drawer.removeItems().size(), 2u);
    EXPECT_TRUE(drawer.opening());
    RunSeconds(1.5f);  // 0.4 s wait and 1 s flight: the first is gone, the second leaves 0.2 s later
    EXPECT_FALSE(icons[0]);
    ASSERT_TRUE(icons[1]);
    // The second icon flies from 0.6 s to 1.6 s, so at 1.5 s it has 0.1 s left and is nearly faded
    // out.
    EXPECT_LT(icons[1]->alpha(), 0.2f);
    RunSeconds(0.2f);
    EXPECT_FALSE(icons[1]);
    EXPECT_TRUE(drawer.removeItems().empty());
    EXPECT_FALSE(drawer.opening()) << "closes after the last flight back";
}

TEST_F(DrawerTest, TheIconsLeftCloseRanksAndClearEmptiesEverything) {
    const auto a = drawer.Collect(nullptr, 1, {});
    RunSeconds(1.1f);
    const auto b = drawer.Collect(nullptr, 2, {});
    RunSeconds(1.1f);
    ASSERT_EQ(drawer.landed().size(), 3u);
    // The removed icon held the first slot of three, so both of the others have to change places.
    drawer.Remove(a, {});
    RunSeconds(1.1f);
    ASSERT_EQ(drawer.landed().size(), 2u);
    EXPECT_EQ(Anchored(b[0]), drawer.SlotPosition(0, 2));
    EXPECT_EQ(Anchored(b[1]), drawer.SlotPosition(1, 2));
    EXPECT_EQ(drawer.SlotPosition(1, 2), engine::Vector2(0, MGamingDrawer::kSlotY));

    drawer.Collect(nullptr, 1, {});
    drawer.Clear();
    // One frame is enough for the destroyed icons' handles to turn false and for the strip to be
    // back at its closed x, with no slide to wait for.
    RunFrames(1);
    EXPECT_TRUE(drawer.landed().empty());
    EXPECT_TRUE(drawer.collectItems().empty());
    EXPECT_FALSE(b[0]);
    EXPECT_FLOAT_EQ(stripRect->anchoredPosition().x, kClosedX);
}

}  // namespace
}  // namespace Lurix
