// The tutorial's overlay on the booted game: one step shown and one waiting, the blocker while a
// step enters and leaves, and which clicks reach the game and which complete the step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "framework/core/V.h"
#include "game/guide/MGuideModule.h"
#include "game/guide/panels/MGuidePanel.h"
#include "game/home/panels/MHomePanel.h"
#include "game/shell/panels/MFirstLoadingPanel.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

// Drives the tutorial panel over a running home screen. Step builds a step record by hand, Show
// announces it through the guide module's event, and the tests read the panel's state as the game
// runs on. Firing onGuideComplete ends a step, and the panel is free again once currentDyData is
// null. The event carries raw pointers, so a test must hold each record until the panel has let go
// of it.
class GuideOverlayTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Below the event ladder's unlock, whose welcome would take the home panel's place.
        BootGame(2);
        // The launch screen lies over everything until its play button is pressed.
        ASSERT_TRUE(RunUntil(
            [] {
                // The lookup can give null when the launch screen is not there, so the pointer is
                // tested before use.
                const auto first = V::Panel<MFirstLoadingPanel>();
                return first && first->hasShowButtons();
            },
            300));
        V::Panel<MFirstLoadingPanel>()->view()->button_play->onClick.Invoke();
        ASSERT_TRUE(RunUntil([] { return V::Panel<MFirstLoadingPanel>() == nullptr; }, 120));
        ASSERT_TRUE(OpenAndWait(MHomePanel::StaticType()));
        ASSERT_TRUE(OpenAndWait(MGuidePanel::StaticType(), true));
        panel = ui()->GetPanel<MGuidePanel>().get();
        guide = V::Module<MGuideModule>();
        // Blocked reads through this view without a check of its own, so a missing one must stop
        // the set-up here.
        ASSERT_NE(panel->guideView(), nullptr);
    }

    // A step on the home panel's play button: UI target, PanelOnTop 1.
    MGuideDynamicData::Ptr Step(int32_t key, std::vector<int32_t> complete, bool clickMask,
                                bool mask = true) {
        auto row = std::make_shared<GuideRowData>();
        engine::Json params = engine::Json::array();
        // Gives each completion condition its own empty parameter list, which keeps the two arrays
        // the same length.
        for (size_t i = 0; i < complete.size(); ++i) params.push_back({{"list", engine::Json::array()}});
        engine::FromJson(*row, {{"key", key},
                                {"triggerConditions", {3}},
                                {"triggerParams", {{{"list", {"1"}}}}},
                                {"completeConditions", complete},
                                {"completeParams", params},
                                {"archiveConditions", {1}},
                                {"archiveParams", {{{"list", {"1"}}}}},
                                {"clickMask", clickMask},
                                {"mask", mask},
                                {"targetType", 4},
                                {"targetParams", {"play", "play"}},
                                {"content", 0}});
        auto record = std::make_shared<MGuideDynamicData>(row);
        record->Trigger(true);
        // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and this
        // function must return one.
        EXPECT_TRUE(record->triggered()) << key;
        return record;
    }
    void Show(const MGuideDynamicData::Ptr& r) { guide->onGuideTrigger.Invoke(r.get(), true); }
    // A missing image counts as not blocked, and so does one whose parent is hidden.
    bool Blocked() const {
        const auto* g = panel->guideView()->global_image.get();
        return g && g->sceneObject()->activeInHierarchy();
    }
    // The button lies on the home panel, so that panel's camera turns its world position into
    // screen coordinates; the depth is dropped.
    engine::Vector2 ScreenOf(engine::Component* c) const {
        const auto p = ui()->GetPanel<MHomePanel>()->camera()->WorldToScreenPoint(
            c->sceneObject()->transform()->position());
        return {p.x, p.y};
    }

    MGuidePanel* panel = nullptr;
    std::shared_ptr<MGuideModule> guide;
};

TEST_F(GuideOverlayTest, OneStepShowsOneWaitsAndAThirdReplacesTheWaitingOne) {
    const auto a = Step(10001, {1}, false), b = Step(10002, {1}, false), c = Step(10003, {1}, false);
    Show(a);
    EXPECT_EQ(panel->currentDyData, a.get());
    EXPECT_TRUE(Blocked()) << "the blocker holds while the step enters";
    ASSERT_TRUE(RunUntil([&] { return !panel->entering(); }, 120));
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(panel->guideView()->mask_rect->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(panel->guideView()->hand_image->sceneObject()->activeInHierarchy());

    // b arrives while a is shown: a starts to leave and b waits. c then takes the one waiting
    // place, so b never enters.
    Show(b);
    EXPECT_TRUE(panel->exiting());
    EXPECT_TRUE(Blocked()) << "and while it leaves";
    Show(c);
    EXPECT_EQ(panel->nextDyData(), c.get());
    ASSERT_TRUE(RunUntil([&] { return !panel->exiting(); }, 120));
    EXPECT_EQ(panel->currentDyData, c.get()) << "the later one enters after the exit";
    EXPECT_EQ(panel->nextDyData(), nullptr);

    // With nothing waiting, completing c leaves the panel empty.
    guide->onGuideComplete.Invoke(c.get(), true);
    ASSERT_TRUE(RunUntil([&] { return panel->currentDyData == nullptr; }, 120));
    EXPECT_FALSE(Blocked());
}

TEST_F(GuideOverlayTest, ClicksReachTheGameAndCompleteAsTheStepAllows) {
    struct Case {
        const char* name;
        std::vector<int32_t> complete;
        bool clickMask;
        bool onTarget;
        bool reachesGame;
        bool completes;
    };
    // The click that reaches the play button opens the level entry over the home panel: last.
    const Case cases[] = {
        {"TargetClick with clickMask, outside the hole", {2}, true, false, false, false},
        {"AnyClick without clickMask, outside the target", {1}, false, false, true, true},
        {"AnyClick with clickMask, outside the hole", {1}, true, false, false, false},
        {"TargetClick with clickMask, on the target", {2}, true, true, true, true},
    };
    int32_t key = 10010;
    int clicks = 0;
    bool subscribed = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto step = Step(++key, c.complete, c.clickMask);
        Show(step);
        // The blocker holds while a step enters, so the click has to wait until that is over.
        ASSERT_TRUE(RunUntil([&] { return panel->currentDyData == step.get() && !panel->entering(); }, 120));
        engine::SceneObject* playObject = ui()->GetPanel<MHomePanel>()->sceneobject()->FindChild("play");
        engine::Button* play = playObject ? playObject->GetComponent<engine::Button>() : nullptr;
        ASSERT_NE(play, nullptr);
        // Only a step completed by a click on its target has one to click.
        EXPECT_EQ(step->clickTarget(), c.complete == std::vector<int32_t>{2} ? play : nullptr);
        // The button stays the same from case to case, so one handler is enough; a second would
        // count each press twice.
        if (!subscribed) play->onClick += [&clicks] { ++clicks; };
        subscribed = true;
        const int before = clicks;
        engine::PointerEvent event;
        event.position = c.onTarget ? ScreenOf(play) : engine::Vector2(5, 5);
        // Hands the click straight to the panel, as if its input image had received it.
        panel->PassClickEvent(event, panel->guideView()->guide_input_image->sceneObject());
        // The counter rises only for a press on the play button. The second case clicks at (5, 5),
        // off the button, so the counter stays as it was while the step still completes.
        EXPECT_EQ(clicks > before, c.reachesGame && c.onTarget);
        EXPECT_EQ(step->completed(), c.completes);
        // Fired even for steps the click did not complete, so that each case starts with an empty
        // panel. The wait after it matters too: step is released at the end of the loop body, and
        // the panel must not still point at it.
        guide->onGuideComplete.Invoke(step.get(), true);
        ASSERT_TRUE(RunUntil([&] { return panel->currentDyData == nullptr; }, 120));
    }
}

}  // namespace
}  // namespace Lurix
