// The panel manager: opening and closing through the panel states with callbacks, depth levels
// and focus, the open queue, counted asset uses, misuse of a panel's own open and close, top
// tests and the Tab key.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/UI.h"
#include "framework/core/V.h"
#include "framework/core/VDefine.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "tests/framework/ui/PanelFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedHandler.h"

namespace Lurix {
namespace {

using engine::LogLevel;

// Inverts depth = start + level * interval. The division is on integers, so a depth between two
// levels counts as the lower one.
int32_t LevelOf(const VPanel& panel) {
    return (static_cast<int32_t>(panel.camera()->depth()) - VDefine::Panel_Camera_Depth_Start) /
           VDefine::Panel_Camera_Depth_Interval;
}

// Walks one panel through a full animated cycle. The state events, the animator state, the canvas,
// camera and input flags, and the callbacks are checked at each stage, because other code may rely
// on any of them at that moment.
TEST_F(PanelTest, OpensThroughOpeningToOpenedAndClosesThroughClosingToClosedWithCallbacks) {
    BootPanels();
    auto panel = V::Panel<APanel>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isClosed());
    std::vector<EPanelState> states;
    std::vector<std::string> animations;
    // Removed when the test returns: the teardown closes the panel again.
    testing_support::ScopedHandler watch(ui()->onPanelStateChange, [&](VPanel* changed, EPanelState state) {
        // The manager's event reports state changes of other panels too, so they are filtered out
        // here.
        if (changed != panel.get()) return;
        states.push_back(state);
        // Sampling the animator inside the handler shows that the matching animation is already
        // current when the event is raised, not a frame later.
        animations.push_back(panel->animator() ? panel->animator()->currentStateName() : "");
    });
    int opened = 0;
    int closed = 0;
    EXPECT_TRUE(ui()->OpenPanel<APanel>(false, [&](VPanel* p) {
        EXPECT_EQ(p, panel.get());
        ++opened;
    }));
    ASSERT_TRUE(RunUntilReal([&] { return opened > 0; }, 10));
    EXPECT_TRUE(panel->isOpened());
    // The request flag covers only the time between the start of opening and its end, so it is
    // false again once the panel is opened.
    EXPECT_FALSE(panel->requestOpened());
    EXPECT_TRUE(panel->canvas()->enabled());
    EXPECT_TRUE(panel->camera()->enabled());
    EXPECT_TRUE(panel->canvasGroup()->interactable());
    EXPECT_EQ(panel->animator()->updateMode(), engine::AnimatorUpdateMode::UnscaledTime);
    ASSERT_EQ(states, (std::vector<EPanelState>{EPanelState::Opening, EPanelState::Opened}));
    EXPECT_EQ(animations, (std::vector<std::string>{"opening", "opened"}));

    ui()->ClosePanel<APanel>(false, [&](VPanel*) { ++closed; });
    // No frame has run since ClosePanel, so closing an opened panel has to begin inside the call.
    EXPECT_TRUE(panel->requestClosed());
    EXPECT_FALSE(panel->canvasGroup()->interactable());
    // While it closes, the panel no longer reacts but still blocks raycasts, so a click cannot
    // fall through to what lies beneath during the animation.
    EXPECT_TRUE(panel->canvasGroup()->blocksRaycasts());
    EXPECT_EQ(panel->animator()->currentStateName(), "closing");
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(RunUntilReal([&] { return closed > 0; }, 10));
    EXPECT_TRUE(panel->isClosed());
    EXPECT_FALSE(panel->canvas()->enabled());
    EXPECT_FALSE(panel->camera()->enabled());
    EXPECT_FALSE(panel->canvasGroup()->blocksRaycasts());
    EXPECT_EQ(panel->camera()->depth(), 20);
    // Both counts are taken after the whole cycle, so a callback that stayed registered and ran
    // again on closing would show up here.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(states.back(), EPanelState::Closed);
    EXPECT_EQ(animations.back(), "closed");
    // Closed panels are not driven any more.
    const auto& driven = ui()->dirveList();
    EXPECT_EQ(std::count(driven.begin(), driven.end(), panel), 0);
}

TEST_F(PanelTest, PanelsAnimateOnUnscaledTimeAtTimeScaleZero) {
    BootPanels();
    engine::Time::setTimeScale(0);
    // The result is kept in a variable so that the clock runs again before anything is checked.
    const bool opened = OpenAndWait(APanel::StaticType());
    engine::Time::setTimeScale(1);
    EXPECT_TRUE(opened);
}

TEST_F(PanelTest, DirectOpeningRaisesOpeningThenOpenedInTheSameFrame) {
    BootPanels();
    auto panel = V::Panel<APanel>();
    std::vector<EPanelState> states;
    // This is the panel's own event, so the handler needs no filter by panel.
    testing_support::ScopedHandler watch(panel->onPanelStateChange,
                                         [&](VPanel*, EPanelState state) { states.push_back(state); });
    ui()->OpenPanel<APanel>(true);
    // Waiting ends at the first frame that recorded any state. Finding both states there proves
    // that no frame passed between them.
    ASSERT_TRUE(RunUntilReal([&] { return !states.empty(); }, 10));
    EXPECT_EQ(states, (std::vector<EPanelState>{EPanelState::Opening, EPanelState::Opened}));
    EXPECT_EQ(panel->animator()->currentStateName(), "opened");
}

// A and B share the dynamic depth list and C has a fixed depth above them. Levels are handed out
// from 1 upwards, so opening A, B, C gives 1, 2, 3.
TEST_F(PanelTest, LevelsFollowTheDepthListsAndFocus) {
    BootPanels();
    ASSERT_TRUE(OpenAndWait(APanel::StaticType(), true));
    ASSERT_TRUE(OpenAndWait(BPanel::StaticType(), true));
    ASSERT_TRUE(OpenAndWait(CPanel::StaticType(), true));
    auto a = V::Panel<APanel>();
    auto b = V::Panel<BPanel>();
    auto c = V::Panel<CPanel>();
    EXPECT_EQ(LevelOf(*a), 1);
    EXPECT_EQ(LevelOf(*b), 2);
    EXPECT_EQ(LevelOf(*c), 3);
    EXPECT_FLOAT_EQ(a->camera()->transform()->position().z, -400);

    // Focusing moves A to the end of the dynamic list: B drops from 2 to 1, A rises from 1 to 2,
    // and C keeps 3.
    ui()->FocusPanel(a.get());
    EXPECT_EQ(LevelOf(*b), 1);
    EXPECT_EQ(LevelOf(*a), 2);
    EXPECT_EQ(LevelOf(*c), 3);
    // Fixed-depth panels cannot be focused.
    ui()->FocusPanel(c.get());
    EXPECT_EQ(LevelOf(*a), 2);

    // By pointer, the test leaves fixed-depth panels out unless the second argument is true. The
    // form that takes a type counts them by default, so A is on top in the first call and not in
    // the third.
    EXPECT_TRUE(ui()->IsPanelOnTop(a.get()));
    EXPECT_FALSE(ui()->IsPanelOnTop(a.get(), true));
    EXPECT_FALSE(ui()->IsPanelOnTop<APanel>());
    EXPECT_TRUE(ui()->IsPanelOnTop<CPanel>());
    EXPECT_EQ(ui()->GetTopPanel(), a.get());
    EXPECT_EQ(ui()->GetTopPanel(nullptr, true), c.get());
    const std::vector<VPanel*> all = {a.get(), b.get(), c.get()};
    // The list names panels to pass over. With all three named nothing is left and the result is
    // null; with only A named, B is the highest dynamic panel that remains.
    EXPECT_EQ(ui()->GetTopPanel(&all, true), nullptr);
    const std::vector<VPanel*> onlyA = {a.get()};
    EXPECT_EQ(ui()->GetTopPanel(&onlyA), b.get());
}

TEST_F(PanelTest, QueuedPanelsOpenTogetherInQueueOrderOnceTheFirstHasLoaded) {
    BootPanels();
    auto a = V::Panel<APanel>();
    auto b = V::Panel<BPanel>();
    // B's template is loaded first, so it is ready while A still loads.
    bool bLoaded = false;
    b->PreLoad([&](VPanel*) { bLoaded = true; });
    ASSERT_TRUE(RunUntilReal([&] { return bLoaded; }, 10));

    std::vector<std::string> order;
    testing_support::ScopedHandler watch(ui()->onPanelStateChange, [&](VPanel* p, EPanelState state) {
        // Only the start of opening is recorded, which gives the order in which panels leave the
        // queue.
        if (state == EPanelState::Opening) order.push_back(p->templateName());
    });
    EXPECT_TRUE(ui()->OpenPanel<APanel>());
    EXPECT_TRUE(ui()->OpenPanel<BPanel>());
    EXPECT_EQ(ui()->waitOpenList().size(), 2u);
    // One frame gives the queue a chance to let B through early; the checks below show that it
    // does not.
    RunFrames(1);
    // B has everything it needs, but waits behind A.
    EXPECT_TRUE(b->sceneobject() != nullptr);
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(RunUntilReal([&] { return !order.empty(); }, 10));
    // The wait stops at the first frame with an entry, so two entries mean that both panels left
    // the queue in that same frame. The queue order also sets the levels: A gets 1 and B gets 2
    // above it.
    EXPECT_EQ(order, (std::vector<std::string>{"panela", "panelb"}));
    EXPECT_EQ(LevelOf(*a), 1);
    EXPECT_EQ(LevelOf(*b), 2);
    EXPECT_TRUE(ui()->waitOpenList().empty());
}

TEST_F(PanelTest, RepeatedOpenRequestsLogAndQueueTheirCallback) {
    BootPanels();
    testing_support::LogCapture log;
    int calls = 0;
    EXPECT_TRUE(ui()->OpenPanel<APanel>(false, [&](VPanel*) { ++calls; }));
    // A false result means that no new opening was started. The callback is still kept, which is
    // why the count reaches 2 below.
    EXPECT_FALSE(ui()->OpenPanel<APanel>(false, [&](VPanel*) { ++calls; }));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Lurix.Test.APanel,正在等待打开……"));
    ASSERT_TRUE(RunUntilReal([&] { return calls == 2; }, 10));
    // The panel is already open or opening now, so the request is refused with a different
    // message, yet its callback still runs by the next frame.
    EXPECT_FALSE(ui()->OpenPanel<APanel>(false, [&](VPanel*) { ++calls; }));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Lurix.Test.APanel,已经将要打开……"));
    RunFrames(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(PanelTest, ClosingAQueuedPanelDropsItsCallbacks) {
    BootPanels();
    int calls = 0;
    ui()->OpenPanel<APanel>(false, [&](VPanel*) { ++calls; });
    // The panel has not begun to open, so there is nothing to close: neither the open callback nor
    // this close callback is run.
    ui()->ClosePanel<APanel>(false, [&](VPanel*) { ++calls; });
    EXPECT_FALSE(ui()->IsPanelWillOpened<APanel>());
    // Leaving the queue does not end a load that is under way. The test waits for it and runs a
    // few frames more, since a late arrival could still open the panel or run a callback.
    RunUntilReal([&] { return !V::Panel<APanel>()->inLoading(); }, 10);
    RunFrames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(V::Panel<APanel>()->isClosed());
}

TEST_F(PanelTest, ClosingWhileOpeningRunsTheOpenCallbacksFirst) {
    BootPanels();
    std::vector<std::string> calls;
    ui()->OpenPanel<APanel>(false, [&](VPanel*) { calls.push_back("open"); });
    // Stops while the panel is still opening, after loading but before its open callback has run.
    ASSERT_TRUE(RunUntilReal([&] { return V::Panel<APanel>()->requestOpened(); }, 10));
    ui()->ClosePanel<APanel>(false, [&](VPanel*) { calls.push_back("close"); });
    // The open callback runs inside ClosePanel, so each open callback is answered before the close
    // one; the latter waits for the closing animation.
    EXPECT_EQ(calls, (std::vector<std::string>{"open"}));
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 2; }, 120));
    EXPECT_EQ(calls.back(), "close");
}

TEST_F(PanelTest, OpeningAClosingPanelFinishesTheCloseAtOnce) {
    BootPanels();
    ASSERT_TRUE(OpenAndWait(APanel::StaticType()));
    std::vector<std::string> calls;
    ui()->ClosePanel<APanel>(false, [&](VPanel*) { calls.push_back("close"); });
    ui()->OpenPanel<APanel>(false, [&](VPanel*) { calls.push_back("open"); });
    // The close callback has already run when OpenPanel returns, without a frame in between. The
    // opening then goes its normal way and needs frames to finish.
    EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
    EXPECT_TRUE(ui()->IsPanelWillOpened<APanel>());
    ASSERT_TRUE(RunUntilReal([&] { return calls.size() == 2; }, 10));
    EXPECT_TRUE(V::Panel<APanel>()->isOpened());
}

TEST_F(PanelTest, TogglingAQueuedPanelTakesItOutOfTheQueue) {
    BootPanels();
    ui()->TogglePanel<APanel>();
    EXPECT_TRUE(ui()->IsPanelWillOpened<APanel>());
    // No frame runs between the two toggles, so the second finds the panel still queued and counts
    // that as on its way to open.
    ui()->TogglePanel<APanel>();
    EXPECT_FALSE(ui()->IsPanelWillOpened<APanel>());
}

TEST_F(PanelTest, OpenAndCloseOutsideThePanelManagerLogAndChangeNothing) {
    BootPanels();
    testing_support::LogCapture log;
    auto panel = V::Panel<APanel>();
    panel->Open();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "调用不规范,界面的打开只能通过VUIModule的接口进行操作"));
    EXPECT_FALSE(panel->requestOpened());
    EXPECT_FALSE(panel->canvas()->enabled());
    // The panel is already closed here, so Close logs a different error from the one for a call
    // made outside the manager.
    panel->Close();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "逻辑异常……"));

    ASSERT_TRUE(OpenAndWait(APanel::StaticType()));
    // The state error was logged above already. Without clearing, the last log check of this test
    // would pass on that old message.
    log.Clear();
    panel->Close();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "调用不规范,界面的关闭只能通过VUIModule的接口进行操作……"));
    EXPECT_FALSE(panel->requestClosed());
    EXPECT_TRUE(panel->isOpened());
    panel->Open();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "逻辑异常……"));
    EXPECT_TRUE(panel->isOpened());
}

TEST_F(PanelTest, UnregisteredTypesWarnOnOpenAndAreIgnoredOnClose) {
    BootPanels();
    testing_support::LogCapture log;
    // VUIModule is a type but not a registered panel, so the lookup finds nothing. Closing it
    // below must simply return.
    EXPECT_FALSE(ui()->OpenPanel(VUIModule::StaticType()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Lurix.VUIModule,未注册，无法打开!"));
    ui()->ClosePanel(VUIModule::StaticType());
}

TEST_F(PanelTest, AssetUsesAreCountedOnOpenAndGivenBackOnClose) {
    BootPanels();
    const std::string atlas = kAtlas;
    const std::string texture = kTexture;
    const std::string item = kItem;
    auto atlases = V::Pool<VSpriteAtlasPool>();
    auto textures = V::Pool<VTexturePool>();
    auto components = V::Pool<VComponentPool>();
    ASSERT_TRUE(OpenAndWait(AssetPanel::StaticType(), true));
    EXPECT_EQ(atlases->GetAssetUseCount(atlas), 1);
    EXPECT_EQ(textures->GetAssetUseCount(texture), 1);
    EXPECT_EQ(components->GetAssetUseCount(item), 1);
    auto panel = V::Panel<AssetPanel>();
    EXPECT_EQ(panel->loadedSpriteAtlasList(), std::vector<std::string>{atlas});

    // Each use taken on opening has to be given back here. A count left above zero would mark the
    // asset as in use after its panel has closed.
    ASSERT_TRUE(CloseAndWait(AssetPanel::StaticType(), true));
    EXPECT_EQ(atlases->GetAssetUseCount(atlas), 0);
    EXPECT_EQ(textures->GetAssetUseCount(texture), 0);
    EXPECT_EQ(components->GetAssetUseCount(item), 0);
    EXPECT_TRUE(panel->loadedTextureList().empty());

    // A second opening counts afresh, not on top of the first.
    ASSERT_TRUE(OpenAndWait(AssetPanel::StaticType(), true));
    EXPECT_EQ(atlases->GetAssetUseCount(atlas), 1);
}

TEST_F(PanelTest, TwoLoadsBeforeTheTemplateArrivesRunBothCallbacksOnceInCallOrder) {
    BootPanels();
    auto panel = V::Panel<AssetPanel>();
    std::vector<int> calls;
    panel->Load([&](VPanel*) { calls.push_back(1); });
    panel->Load([&](VPanel*) { calls.push_back(2); });
    // Load must not call back before it returns, even on the first call.
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(RunUntilReal([&] { return !panel->inLoading(); }, 10));
    // The extra frames would reveal a callback that runs a second time.
    RunFrames(3);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // Both argument lists were loaded: two uses of each listed asset.
    EXPECT_EQ(V::Pool<VTexturePool>()->GetAssetUseCount(kTexture), 2);
    // One release gives back the uses of both loads, so the count falls from 2 to 0 and not to 1.
    panel->ReleaseAssets();
    EXPECT_EQ(V::Pool<VTexturePool>()->GetAssetUseCount(kTexture), 0);
}

// Both panels have a button at the centre and B, opened last, lies over A. Input is queued and
// takes effect in the next frame, hence the RunFrames after each click.
TEST_F(PanelTest, AScriptedClickHitsOnlyTheTopPanelsButton) {
    BootPanels();
    ASSERT_TRUE(OpenAndWait(APanel::StaticType()));
    ASSERT_TRUE(OpenAndWait(BPanel::StaticType()));
    auto* aView = V::Panel<APanel>()->GetView<MaskPanelView>();
    auto* bView = V::Panel<BPanel>()->GetView<MaskPanelView>();
    ASSERT_TRUE(aView && bView && aView->mask_image && bView->mask_image);
    int aClicks = 0;
    int bClicks = 0;
    aView->mask_image->GetComponent<engine::Button>()->onClick += [&] { ++aClicks; };
    bView->mask_image->GetComponent<engine::Button>()->onClick += [&] { ++bClicks; };
    engine::Input::QueueClick(centre());
    RunFrames(1);
    EXPECT_EQ(bClicks, 1);
    EXPECT_EQ(aClicks, 0);
    EXPECT_TRUE(ui()->IsTouchOrMouseOnUI(centre()));
    EXPECT_FALSE(ui()->IsTouchOrMouseOnUI({5, 5}));

    // With B closed, the click reaches A.
    ASSERT_TRUE(CloseAndWait(BPanel::StaticType()));
    engine::Input::QueueClick(centre());
    RunFrames(1);
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(bClicks, 1);
}

// A second panel on A's template, at a fixed depth: it finds A's canvas and camera by name.
class ATwinPanel : public VPanel {
    ENGINE_TYPE(ATwinPanel, VPanel)
    ATwinPanel() : VPanel("zuvu_ui/assets/vbundles/uipanels/panela.prefab", 1000) {}
};
ENGINE_TYPE_DEFINE(ATwinPanel, "Lurix.Test.ATwinPanel")

// A type that does not declare itself is asked for through its base's type: a panel of that
// base is not one of it.
class UndeclaredTwinPanel : public ATwinPanel {};

// UndeclaredTwinPanel inherits ATwinPanel's StaticType, so the lookup finds the registered twin.
// That object is not an UndeclaredTwinPanel, so the result must be null and not a pointer of the
// wrong type.
TEST_F(PanelTest, APanelAskedForByItsTypeIsOfThatTypeOrNone) {
    BootPanels();
    const auto twin = std::make_shared<ATwinPanel>();
    ui()->AddLogic(twin);
    EXPECT_EQ(ui()->GetPanel<ATwinPanel>(), twin);
    EXPECT_EQ(ui()->GetPanel<VPanel>(), ui()->GetPanel(VPanel::StaticType()));
    EXPECT_EQ(ui()->GetPanel<UndeclaredTwinPanel>(), nullptr);
}

TEST_F(PanelTest, ClosingOneOfTwoPanelsOnOneCanvasLeavesTheOtherDrawnAndTappable) {
    BootPanels();
    ui()->AddLogic(std::make_shared<ATwinPanel>());
    auto a = V::Panel<APanel>();
    auto twin = V::Panel<ATwinPanel>();
    // The rest of the test depends on this: closing one panel acts on a canvas and camera that the
    // other still uses.
    ASSERT_EQ(a->canvas(), twin->canvas());
    ASSERT_TRUE(OpenAndWait(APanel::StaticType()));
    ASSERT_TRUE(OpenAndWait(ATwinPanel::StaticType()));

    int aClicks = 0;
    int twinClicks = 0;
    // The handlers are attached once. A is closed and opened again further down and its handler
    // must still count, so the instance has to survive a close.
    a->GetView<MaskPanelView>()->mask_image->GetComponent<engine::Button>()->onClick += [&] { ++aClicks; };
    twin->GetView<MaskPanelView>()->mask_image->GetComponent<engine::Button>()->onClick +=
        [&] { ++twinClicks; };
    // clicks is taken by reference so that the count can be read again after the frame; before
    // holds the old value.
    const auto expectWorking = [&](const std::shared_ptr<VPanel>& staying, int32_t level, const int& clicks) {
        EXPECT_TRUE(staying->canvas()->enabled());
        EXPECT_TRUE(staying->camera()->enabled());
        EXPECT_TRUE(staying->graphicRaycaster()->enabled());
        EXPECT_EQ(LevelOf(*staying), level) << "the camera keeps the open panel's level";
        const int before = clicks;
        engine::Input::QueueClick(centre());
        RunFrames(1);
        EXPECT_EQ(clicks, before + 1);
    };
    // Either way round: the dynamic panel closes under the fixed one, then the fixed one over it.
    ASSERT_TRUE(CloseAndWait(APanel::StaticType()));
    expectWorking(twin, 2, twinClicks);
    ASSERT_TRUE(OpenAndWait(APanel::StaticType()));
    ASSERT_TRUE(CloseAndWait(ATwinPanel::StaticType()));
    // The shared camera stood at the twin's level 2 and has to return to A's level 1 once the twin
    // has closed.
    expectWorking(a, 1, aClicks);

    // With both closed the shared canvas and camera are put away.
    ASSERT_TRUE(CloseAndWait(APanel::StaticType()));
    EXPECT_FALSE(a->canvas()->enabled());
    EXPECT_FALSE(a->camera()->enabled());
    EXPECT_FALSE(a->graphicRaycaster()->enabled());
}

TEST_F(PanelTest, APanelStillOpeningBlocksInputButDoesNotReact) {
    BootPanels();
    ASSERT_TRUE(OpenAndWait(APanel::StaticType()));
    int aClicks = 0;
    V::Panel<APanel>()->GetView<MaskPanelView>()->mask_image->GetComponent<engine::Button>()->onClick +=
        [&] { ++aClicks; };
    ui()->OpenPanel<BPanel>();
    ASSERT_TRUE(RunUntilReal([&] { return V::Panel<BPanel>()->requestOpened(); }, 10));
    int bClicks = 0;
    // B's view exists once its template has loaded, so the handler is added now, in the middle of
    // the opening.
    V::Panel<BPanel>()->GetView<MaskPanelView>()->mask_image->GetComponent<engine::Button>()->onClick +=
        [&] { ++bClicks; };
    engine::Input::QueueClick(centre());
    RunFrames(1);
    // A gets nothing because B already blocks raycasts above it; B gets nothing because it is not
    // interactable until opened.
    EXPECT_EQ(aClicks, 0);
    EXPECT_EQ(bClicks, 0);
}

TEST_F(PanelTest, AssetsArrivingAfterThePanelWasDestroyedGoBackToTheirPools) {
    BootPanels();
    auto panel = V::Panel<AssetPanel>();
    bool loaded = false;
    ASSERT_TRUE(OpenAndWait(APanel::StaticType(), true));  // the pools are warm; AssetPanel is not
    panel->Load([&](VPanel*) { loaded = true; });
    // Removes the panel while its load is pending. The local shared pointer keeps the object
    // valid, so its template path can still be read below.
    ui()->RemoveOneLogic(panel, true);
    auto textures = V::Pool<VTexturePool>();
    auto panels = V::Pool<VPanelPool>();
    const std::string path = panel->panelTemplatePath();
    // The pool finishes the load even though the panel is gone. Only after that can the use counts
    // show whether the late assets were given back.
    ASSERT_TRUE(RunUntilReal([&] { return panels->IsAssetExists(path) && !panels->isLoading(path); }, 10));
    RunFrames(5);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(panels->GetAssetUseCount(path), 0);
    EXPECT_EQ(textures->GetAssetUseCount(kTexture), 0);
}

TEST_F(PanelTest, PreloadBuildsTheInstanceWithoutKeepingUses) {
    BootPanels();
    auto panel = V::Panel<AssetPanel>();
    bool done = false;
    panel->PreLoad([&](VPanel*) { done = true; });
    ASSERT_TRUE(RunUntilReal([&] { return done; }, 10));
    EXPECT_NE(panel->sceneobject(), nullptr);
    EXPECT_FALSE(panel->inPreLoading());
    EXPECT_TRUE(V::Pool<VTexturePool>()->IsAssetExists(kTexture));
    // The texture stays in the pool with a count of zero: preloading warms the pool but holds no
    // use, so there is nothing to release later.
    EXPECT_EQ(V::Pool<VTexturePool>()->GetAssetUseCount(kTexture), 0);
    EXPECT_TRUE(panel->loadedTextureList().empty());
}

TEST_F(PanelTest, ClosingByTypeListClosesTheListedOrTheOthersDirectly) {
    BootPanels();
    ASSERT_TRUE(OpenAndWait(APanel::StaticType(), true));
    ASSERT_TRUE(OpenAndWait(BPanel::StaticType(), true));
    ASSERT_TRUE(OpenAndWait(CPanel::StaticType(), true));
    ui()->ClosePanel(std::vector<const engine::TypeInfo*>{&APanel::StaticType()});
    EXPECT_FALSE(ui()->IsPanelWillOpened<APanel>());
    EXPECT_TRUE(ui()->IsPanelWillOpened<BPanel>());
    // With true the list names the panels to spare: B stays and C is closed, although C was not
    // named.
    ui()->ClosePanel(std::vector<const engine::TypeInfo*>{&BPanel::StaticType()}, true);
    EXPECT_TRUE(ui()->IsPanelWillOpened<BPanel>());
    EXPECT_FALSE(ui()->IsPanelWillOpened<CPanel>());
    // One frame is enough because these closes skip the closing animation.
    RunFrames(1);
    EXPECT_TRUE(V::Panel<APanel>()->isClosed());
    EXPECT_TRUE(V::Panel<CPanel>()->isClosed());
}

class KeptPanel : public VPanel {
    ENGINE_TYPE(KeptPanel, VPanel)
    KeptPanel() : VPanel("zuvu_ui/assets/vbundles/uipanels/panelc.prefab", 1000) {}
    // Exempts the panel from closing by type list, whether the list names it or spares others.
    bool keepOpenOnCloseAll() const override { return true; }
};
ENGINE_TYPE_DEFINE(KeptPanel, "Lurix.Test.KeptPanel")

TEST_F(PanelTest, PanelsKeptOpenOnCloseAllStayOpenEvenWhenListed) {
    BootPanels();
    ui()->RemoveOneLogic(&CPanel::StaticType(), true);
    ui()->AddLogic(std::make_shared<KeptPanel>());
    ASSERT_TRUE(OpenAndWait(KeptPanel::StaticType(), true));
    ui()->ClosePanel(std::vector<const engine::TypeInfo*>{&KeptPanel::StaticType()});
    // An empty list to spare means closing everything, which this panel must survive as well.
    ui()->ClosePanel(std::vector<const engine::TypeInfo*>{}, true);
    EXPECT_TRUE(ui()->IsPanelWillOpened<KeptPanel>());
}

class TabPanelManager : public VUIModule {
    ENGINE_TYPE(TabPanelManager, VUIModule)
    int presses = 0;

  protected:
    // Replaces the reaction to the key with a counter, so the test sees only whether the manager
    // let the key through.
    void OnDebugPanelKey() override { ++presses; }
};
ENGINE_TYPE_DEFINE(TabPanelManager, "Lurix.Test.TabPanelManager")

TEST_F(PanelTest, TheTabKeyAsksTheSettingFirst) {
    // Has to be set before BootPanels, which starts the entry that adds the modules.
    TestEntry::extraModules = [](VEntry& e) { e.AddModule(std::make_shared<TabPanelManager>()); };
    BootPanels();
    auto manager = V::UIModule<TabPanelManager>();
    ASSERT_TRUE(manager);
    EXPECT_FALSE(manager->debugPanelKeyAllowed());
    engine::Input::QueueKey(engine::Key::Tab);
    RunFrames(1);
    EXPECT_EQ(manager->presses, 0);
    manager->setDebugPanelKeyAllowed(true);
    engine::Input::QueueKey(engine::Key::Tab);
    RunFrames(1);
    EXPECT_EQ(manager->presses, 1);
    // A frame without a new key press adds nothing, so one press counts once.
    RunFrames(1);
    EXPECT_EQ(manager->presses, 1);
}

TEST_F(PanelTest, ShowGuiAllowsTheDebugPanelKey) {
    // Written before booting, because the setting is taken over during startup.
    WriteLocalConfig("UPDATE_MODE = Off\nSHOW_GUI = true\n");
    BootPanels();
    EXPECT_TRUE(ui()->debugPanelKeyAllowed());
}

}  // namespace
}  // namespace Lurix
