// The loading panels: the shown bar's steps towards the trunk progress state, its whole-percent
// display, the unload once it is full, and the first panel's launch count per opening.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/data/VArchiveModule.h"
#include "framework/resources/VFirstLoadingPanel.h"
#include "framework/resources/VLoadingState.h"
#include "framework/resources/VOtherLoadingPanel.h"
#include "framework/resources/VProgressState.h"
#include "framework/resources/VSceneLoader.h"
#include "framework/ui/VUIModule.h"
#include "tests/framework/resources/ResourceFixture.h"

namespace Lurix {

// A trunk progress state whose progress the test sets.
class SetProgressState : public VProgressState {
    ENGINE_TYPE(SetProgressState, VProgressState)
    explicit SetProgressState(VGameMachine* machine) : VProgressState(machine) {}
    float progress() const override { return value; }
    // Read anew through progress(), so a test can move the target while the state is active.
    float value = 0;
};
ENGINE_TYPE_DEFINE(SetProgressState, "Lurix.Test.SetProgressState")

// The first loading panel with a settable step, counting its unloads.
class StepLoadingPanel : public VFirstLoadingPanel {
    ENGINE_TYPE(StepLoadingPanel, VFirstLoadingPanel)
    // The boot's attempt at the first panel's template ran before the manifests were there.
    StepLoadingPanel() : VFirstLoadingPanel(VOtherLoadingPanel::kTemplatePath) {}
    // Read through the override, so a test can change the step between openings without building a
    // new panel.
    float step_by_step_rate() const override { return step; }
    float step = 0.01f;
    int frees = 0;

  protected:
    // Counts first and then runs the real unload, so the tests go through the same path as the
    // game.
    void FreeUnusedAssets() override {
        ++frees;
        VFirstLoadingPanel::FreeUnusedAssets();
    }
};
ENGINE_TYPE_DEFINE(StepLoadingPanel, "Lurix.Test.StepLoadingPanel")

namespace {

class VLoadingPanelTest : public ResourceTest {
  protected:
    // The machine and the UI module exist only after the boot. Registering the subclass here makes
    // it take the place of the first loading panel.
    void SetUp() override {
        ResourceTest::SetUp();
        BootWithContent();
        machine = V::GameMachine();
        ASSERT_TRUE(machine);
        state = std::make_shared<SetProgressState>(machine.get());
        machine->RegistState(state);
        panel = std::make_shared<StepLoadingPanel>();
        V::UIModule()->AddLogic(panel, true);
    }

    void Open() {
        bool opened = false;
        ASSERT_TRUE(V::UIModule()->OpenPanel(panel.get(), true, [&](VPanel*) { opened = true; }));
        ASSERT_TRUE(RunUntil([&] { return opened; }, 10));
    }
    void Close() {
        bool closed = false;
        V::UIModule()->ClosePanel(panel.get(), true, [&](VPanel*) { closed = true; });
        ASSERT_TRUE(RunUntil([&] { return closed; }, 10));
    }
    // The value is set before the state is entered, so the first frame already sees the right
    // target. If the state is active, only the target changes, as entering it again is not needed.
    void Follow(float progress) {
        state->value = progress;
        if (machine->trunkState() != state) {
            ASSERT_TRUE(machine->Enter<SetProgressState>());
        }
    }
    // Counts from 1, so a bar that is full after the first frame gives 1. A bar that never fills
    // gives -1, which matches no expected count.
    int FramesToFill() {
        for (int frame = 1; frame <= 1000; ++frame) {
            RunFrames(1);
            if (panel->showRate() == 1.0f) return frame;
        }
        return -1;
    }
    float barValue() const { return panel->myView()->progress_bar->value(); }
    const std::string& text() const { return panel->myView()->progress_text->text(); }

    std::shared_ptr<VGameMachine> machine;
    std::shared_ptr<SetProgressState> state;
    std::shared_ptr<StepLoadingPanel> panel;
};

TEST_F(VLoadingPanelTest, TheBarStepsAtMostOneStepPerFrameAndFillsAfterTheTarget) {
    struct Case {
        float step;
        int frames;
    };
    // 1 / 0.01 = 100 frames, a step of 1 needs a single frame, and 0.001 is raised to 0.002, which
    // gives 1 / 0.002 = 500.
    for (const Case c : {Case{0.01f, 100}, Case{1.0f, 1}, Case{0.001f, 500}}) {
        panel->step = c.step;
        Open();
        ASSERT_NE(panel->myView(), nullptr) << "the template's view";
        // The text of a fresh opening has two zeros, unlike the "0%" that PercentText gives for a
        // rate of 0.
        EXPECT_EQ(text(), "00%");
        EXPECT_EQ(barValue(), 0.0f);
        Follow(1);
        // A step below 0.002 moves by 0.002.
        EXPECT_EQ(FramesToFill(), c.frames) << c.step;
        EXPECT_EQ(barValue(), 1.0f);
        EXPECT_EQ(text(), "100%");
        // Leaving the state and closing the panel lets the next round begin with an empty bar and
        // enter the state afresh.
        ASSERT_TRUE(machine->Leave<SetProgressState>());
        Close();
    }
}

TEST_F(VLoadingPanelTest, PassingPointNineNineNineFillsTheBarAndUnloadsOnce) {
    panel->step = 1;
    Open();
    // 0.9995 lies above 0.999 but below 1, so the bar can only be full here because it is rounded
    // up at the end.
    Follow(0.9995f);
    RunFrames(1);
    EXPECT_EQ(panel->showRate(), 1.0f);
    EXPECT_EQ(panel->frees, 1);
    RunFrames(5);
    EXPECT_EQ(panel->frees, 1) << "a full bar does nothing more until the next opening";
}

TEST_F(VLoadingPanelTest, TheBarHoldsBetweenStatesAndFallsToALowerTarget) {
    panel->step = 1;
    Open();
    Follow(0.4f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(panel->showRate(), 0.4f);
    EXPECT_EQ(text(), "40%");
    // The step of 1 had already brought the bar to its target, so without a state there is nothing
    // left to move towards.
    ASSERT_TRUE(machine->Leave<SetProgressState>());
    RunFrames(3);
    EXPECT_EQ(panel->currentGameState(), nullptr);
    EXPECT_FLOAT_EQ(panel->showRate(), 0.4f) << "no progress state: the bar stays where it was";
    EXPECT_FLOAT_EQ(barValue(), 0.4f);
    // The bar follows downwards too: from 0.4 to 0.25 in one frame, which the step of 1 allows.
    Follow(0.25f);
    RunFrames(1);
    EXPECT_EQ(panel->currentGameState(), state.get());
    EXPECT_FLOAT_EQ(panel->showRate(), 0.25f) << "a new state starting lower";
    EXPECT_EQ(text(), "25%");
}

TEST_F(VLoadingPanelTest, TheBarShowsWholePercentWithHalvesToTheEvenOne) {
    struct Case {
        float rate;
        float bar;
        const char* text;
    };
    // 12.5, 37.5 and 62.5 are exact halves and go to the even neighbours 12, 38 and 62. 0.57 and
    // 0.29 have no exact binary form and must still show 57 and 29, which cutting off the fraction
    // could miss. 0.004 is 0.4 percent and shows as 0.
    for (const Case c : {Case{0.125f, 0.12f, "12%"}, Case{0.375f, 0.38f, "38%"}, Case{0.625f, 0.62f, "62%"},
                         Case{0.57f, 0.57f, "57%"}, Case{0.29f, 0.29f, "29%"}, Case{0.0f, 0.0f, "0%"},
                         Case{0.004f, 0.0f, "0%"}}) {
        const float bar = VBaseLoadingPanel::WholePercent(c.rate);
        EXPECT_FLOAT_EQ(bar, c.bar) << c.rate;
        EXPECT_EQ(VBaseLoadingPanel::PercentText(bar), c.text) << c.rate;
    }
}

TEST_F(VLoadingPanelTest, TheFirstPanelCountsOneCompletedLaunchPerOpening) {
    const auto archive = V::ArchiveModule();
    ASSERT_TRUE(archive);
    // Taken as a base value, so the test does not depend on launches counted before it.
    const int before = archive->currentVersionCompleteLaunchTimes();
    panel->step = 1;
    Open();
    Follow(0.8f);
    RunFrames(2);
    EXPECT_EQ(archive->currentVersionCompleteLaunchTimes(), before) << "a launch that stops earlier";
    // The state is already active, so changing its value is enough to move the target.
    state->value = 1;
    // More frames than the bar needs to fill, to show that a full bar does not count the launch
    // again on each one.
    RunFrames(5);
    EXPECT_EQ(archive->currentVersionCompleteLaunchTimes(), before + 1);
    EXPECT_TRUE(panel->launchCounted());

    ASSERT_TRUE(machine->Leave<SetProgressState>());
    Close();
    Open();
    // The flag belongs to one opening; if it stayed set, the reopened panel would not count.
    EXPECT_FALSE(panel->launchCounted());
    EXPECT_EQ(panel->showRate(), 0.0f) << "every opening starts from 0";
    Follow(1);
    RunFrames(2);
    EXPECT_EQ(archive->currentVersionCompleteLaunchTimes(), before + 2) << "the reopened panel counts again";
}

TEST_F(VLoadingPanelTest, TheUiModuleRegistersBothPanelsAtTheirFixedDepth) {
    const auto ui = V::UIModule();
    const auto other = ui->GetPanel<VOtherLoadingPanel>();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->fixDepth(), VBaseLoadingPanel::kDepth);
    EXPECT_TRUE(other->keepOpenOnCloseAll());
    // Looking up the base type finds the subclass registered in SetUp, so code asking for the
    // first panel gets the test's one.
    EXPECT_EQ(ui->GetPanel<VFirstLoadingPanel>(), panel) << "the registered subclass replaces the base";
}

TEST_F(VLoadingPanelTest, ASceneSwitchEntersItsLoadingStateOnceTheOtherPanelHasOpened) {
    const auto ui = V::UIModule();
    const auto other = ui->GetPanel<VOtherLoadingPanel>();
    std::vector<bool> results;
    // The switch opens the other panel first and enters the loading state only once that is up.
    // The two checks that follow run in the same frame, between these two steps.
    V::Loading2Scene(std::make_shared<VSingleSceneLoader>(kScene), nullptr,
                     [&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(ui->IsPanelWillOpened(other.get()));
    EXPECT_EQ(machine->trunkState(), nullptr) << "not before the panel is up";
    ASSERT_TRUE(RunUntil([&] { return machine->isInState<VLoadingState>(); }));
    EXPECT_TRUE(other->isOpened());
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    // The whole list is compared, so a second report or a failed one would show as well.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_LT(other->showRate(), 1.0f) << "the bar lags behind a quick switch";
    // The state has ended, but the bar had not reached its last target and keeps stepping towards
    // it. It must not freeze halfway just because the switch was quick.
    EXPECT_TRUE(RunUntil([&] { return other->showRate() == 1.0f; }, 100))
        << "and goes on to the last target once the state has gone";
}

}  // namespace
}  // namespace Lurix
