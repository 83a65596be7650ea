// The ad loading panel and the video offer window end to end: the panel asks the desktop device
// side, the ads double answers with a scripted sequence, and the device's ad messages come back
// through the bridge. One frame is 1/60 s, also for the panel's real-time delays.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/Attribution.h"
#include "engine/device/DesktopDeviceSide.h"
#include "engine/device/RecordingAds.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MPanelSlots.h"
#include "game/monetisation/HalcySdk.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "game/monetisation/panels/IncentiveVideoWindowPanelView.h"
#include "game/monetisation/panels/LoadAdPanelView.h"
#include "game/monetisation/panels/MIncentiveVideoWindowPanel.h"
#include "game/monetisation/panels/MLoadAdPanel.h"
#include "game/rewards/panels/MSevenDayLoginPanel.h"
#include "tests/game/monetisation/MonetisationFixture.h"
#include "tests/support/RecordingAttribution.h"

namespace Lurix {
namespace {

using Script = engine::RecordingAds::Script;
using Action = std::function<void()>;

// Runs the real panel against a scripted ads double, so the tests drive it by frames and read the
// outcome from the archive, the recorded ad calls and the attribution tokens.
class MLoadAdPanelTest : public MonetisationTest {
  protected:
    void SetUp() override {
        MonetisationTest::SetUp();
        ads = std::make_shared<engine::RecordingAds>();
        engine::Ads::SetCurrent(ads);
        engine::DeviceBridge::SetDeviceSide(
            std::make_shared<engine::DesktopDeviceSide>(HalcySdk::kAgentClass));
        attribution = std::make_shared<testing_support::RecordingAttribution>();
        engine::Attribution::SetService(attribution);
        // The flag is static and outlives a test, so it is cleared before loading begins; each
        // test then starts from the same state.
        HalcySDKUtil::adsRequested = false;
        HalcySDKUtil::BeginToLoadAds();
        // The answer comes back as a device message, so a video is reported only after some frames
        // have run.
        RunFrames(2);
        ASSERT_TRUE(HalcySDKUtil::HalcyHasVideo());
        archive().setCurrentIncentiveVideoGroupValue({});
        archive().setCompleteCurrentLevelUseVideoEachGroup({0, 0, 0});
    }
    void TearDown() override {
        engine::Ads::SetCurrent(nullptr);
        engine::Attribution::SetService(nullptr);
        MonetisationTest::TearDown();
    }

    static MArchiveModule& archive() { return *V::ArchiveModule<MArchiveModule>(); }
    static std::shared_ptr<MLoadAdPanel> panel() { return ui()->GetPanel<MLoadAdPanel>(); }
    // There may be no panel object yet, so the pointer is tested first.
    static bool open() { return panel() && panel()->isOpened(); }
    static bool backgroundClickable() { return panel()->view()->bg_button->interactable(); }
    // Opens the panel and runs until it shows (a frame or two).
    void OpenAd(VArgs args) {
        // A failed assertion here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(ui()->OpenPanel<MLoadAdPanel>(true, nullptr, std::move(args)));
        ASSERT_TRUE(RunUntil([] { return open(); }, 120));
    }
    void OpenVideo(int32_t key, int32_t value, int32_t group, Action reward, Action failure = {}) {
        // The panel reads its arguments by position: key, value, reward action, group, and then 0
        // for a video or 1 for an interstitial.
        VArgs args{key, value, std::move(reward), group, 0};
        // The failure action is left out altogether when there is none, so this also covers the
        // shorter argument list.
        if (failure) args.emplace_back(std::move(failure));
        OpenAd(std::move(args));
    }
    int32_t GroupValue(int32_t group) const {
        for (const auto& g : archive().CurrentIncentiveVideoGroupValue().list)
            if (g.groupID == group) return g.value;
        // -1 stands for no record, which has to be told apart from a record booked with 0.
        return -1;
    }
    long Tokens(const std::string& token) const {
        return std::count(attribution->tokens.begin(), attribution->tokens.end(), token);
    }

    std::shared_ptr<engine::RecordingAds> ads;
    std::shared_ptr<testing_support::RecordingAttribution> attribution;
};

TEST_F(MLoadAdPanelTest, EachScriptedVideoEndsInTheRewardTheFailureOrAPanelLeftByATap) {
    struct Case {
        const char* what;
        Script script;
        int rewards;
        int failures;
        bool closesItself;
    };
    const Case cases[] = {
        {"shown, rewarded, closed", Script::WatchedToTheEnd(), 1, 0, true},
        {"shown, closed", Script::ClosedEarly(), 0, 1, true},
        {"a duplicate reward pays once", Script::DuplicateReward(), 1, 0, true},
        {"silence", Script::Silence(), 0, 0, false},
    };
    // All rounds share one archive and one ads double, so the script, the readiness and the group
    // values are set anew each time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ads->script = c.script;
        ads->rewardedReady = true;
        archive().setCurrentIncentiveVideoGroupValue({});
        // These counters grow from round to round, so each round is measured against the values it
        // started with.
        const int32_t shows = archive().IncentiveVideoShowNumber();
        const int32_t paid = archive().IncentiveVideoTransformationNumber();
        const int32_t levelValue = archive().CompleteCurrentLevelUseVideoValue();
        int rewards = 0, failures = 0;
        OpenVideo(
            1003, 4, 1, [&] { ++rewards; }, [&] { ++failures; });
        EXPECT_FALSE(backgroundClickable());
        const auto shown = [&] {
            return std::count(ads->calls.begin(), ads->calls.end(), "ShowRewardedVideo(main)");
        };
        const long before = shown();
        // 28 frames are about 0.47 s, just under the delay of 0.5 s; the 4 frames after them bring
        // it to about 0.53 s.
        RunFrames(28);
        EXPECT_EQ(shown(), before) << "not before 0.5 s";
        RunFrames(4);
        EXPECT_EQ(shown(), before + 1);
        // Counted when the video is shown, so the rounds without a reward raise it as well.
        EXPECT_EQ(archive().IncentiveVideoShowNumber(), shows + 1);
        RunFrames(10);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(failures, c.failures);
        EXPECT_EQ(open(), !c.closesItself);
        // Only a reward books the value. After a failure or silence there is no record at all,
        // rather than one with 0.
        EXPECT_EQ(GroupValue(1), c.rewards ? 4 : -1);
        EXPECT_EQ(archive().CompleteCurrentLevelUseVideoValue(), levelValue + 4 * c.rewards);
        EXPECT_EQ(archive().IncentiveVideoTransformationNumber(), paid + c.rewards);
        if (!c.closesItself) {
            EXPECT_FALSE(backgroundClickable());
            // 42 frames have gone by in this round, and 260 more make 302, or about 5.03 s.
            RunFrames(260);
            EXPECT_TRUE(backgroundClickable()) << "after 5 s a tap leaves";
            panel()->view()->bg_button->Press();
            EXPECT_TRUE(RunUntilClosed(MLoadAdPanel::StaticType()));
            // In this round no reward and no failure was reported, and closing the panel by hand
            // must not be taken for either.
            EXPECT_EQ(rewards + failures, 0) << "leaving runs no action of the caller";
        }
    }
    // Counts rewarded videos and not their values: two rounds paid, the duplicate reward counting
    // once, and group 1 is the first slot.
    EXPECT_EQ(archive().CompleteCurrentLevelUseVideoEachGroup(), (std::vector<int32_t>{2, 0, 0}));
    EXPECT_EQ(Tokens(MLoadAdPanel::adTokens().videoShown), 4);
    // Revenue is reported once for each video shown, also for those that end early or in silence.
    EXPECT_EQ(Tokens(MLoadAdPanel::adTokens().adRevenue), 4);
    EXPECT_EQ(Tokens(MLoadAdPanel::adTokens().firstVideoNoPayer), 1) << "once per archive";
}

TEST_F(MLoadAdPanelTest, WhileTheSevenDayLoginIsOpenAVideoPaysButBooksNothing) {
    // The login panel stays open below the ad panel, and this is what turns the booking off.
    ASSERT_TRUE(OpenAndWait(MSevenDayLoginPanel::StaticType()));
    for (const Script& script : {Script::WatchedToTheEnd(), Script::ClosedEarly()}) {
        ads->script = script;
        ads->rewardedReady = true;
        int rewards = 0, failures = 0;
        OpenVideo(
            1012, 5, 1, [&] { ++rewards; }, [&] { ++failures; });
        // 50 frames are about 0.83 s, enough for the delay of 0.5 s and the scripted answer.
        RunFrames(50);
        // Exactly one of the two actions runs in each round: the reward for a video watched to its
        // end, the failure for one closed early.
        EXPECT_EQ(rewards + failures, 1);
        EXPECT_FALSE(open());
    }
    EXPECT_EQ(GroupValue(1), -1);
    EXPECT_EQ(archive().IncentiveVideoTransformationNumber(), 0);
    EXPECT_EQ(archive().CompleteCurrentLevelUseVideoEachGroup(), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(MLoadAdPanelTest, WithNoPanelInTheLoginSlotAVideoOverTheLoginBooksAsWithoutTheLogin) {
    ASSERT_TRUE(OpenAndWait(MSevenDayLoginPanel::StaticType()));
    // Empties the slot for the rest of the test and puts it back when the scope ends, also when an
    // assertion returns early. The slot is static, so a lasting null would change later tests.
    struct Emptied {
        const engine::TypeInfo* kept = std::exchange(MPanelSlots::sevenDayLogin, nullptr);
        ~Emptied() { MPanelSlots::sevenDayLogin = kept; }
    } emptied;
    ads->script = Script::WatchedToTheEnd();
    ads->rewardedReady = true;
    int rewards = 0;
    OpenVideo(1012, 5, 1, [&] { ++rewards; });
    RunFrames(50);
    EXPECT_EQ(rewards, 1);
    // The login is as open as in the test before; only the slot that names its panel type is
    // empty. The booking therefore depends on the slot, and an empty one must not be taken for an
    // open login.
    EXPECT_EQ(GroupValue(1), 5);
    EXPECT_EQ(archive().IncentiveVideoTransformationNumber(), 1);
    EXPECT_EQ(archive().CompleteCurrentLevelUseVideoEachGroup(), (std::vector<int32_t>{1, 0, 0}));
}

TEST_F(MLoadAdPanelTest, GroupZeroBooksARecordButNoLevelCounterAndAPayerSendsNoFirstVideoEvent) {
    archive().setTotalPurchaseDollar(4.99f);
    ads->script = Script::WatchedToTheEnd();
    // The reward action is empty here, so paying out must also work when there is nothing to call.
    OpenVideo(1012, 0, 0, {});
    RunFrames(50);
    // A record with 0 and not -1: the video was booked although its value is 0.
    EXPECT_EQ(GroupValue(0), 0);
    // Group 1 uses the first slot, so group 0 has none and must not write in front of the list.
    EXPECT_EQ(archive().CompleteCurrentLevelUseVideoEachGroup(), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(Tokens(MLoadAdPanel::adTokens().firstVideoNoPayer), 0);
}

TEST_F(MLoadAdPanelTest, WithoutAVideoNoAdIsAskedForAndTheBackgroundLeavesAtOnce) {
    ads->rewardedReady = false;
    int rewards = 0;
    OpenVideo(1003, 4, 1, [&] { ++rewards; });
    EXPECT_TRUE(backgroundClickable());
    // 60 frames are a full second, twice the delay after which a video would have been asked for.
    RunFrames(60);
    EXPECT_TRUE(open());
    EXPECT_EQ(std::count(ads->calls.begin(), ads->calls.end(), "ShowRewardedVideo(main)"), 0);
    // The back key leaves as the background does, and neither pays.
    PressBack();
    EXPECT_TRUE(RunUntilClosed(MLoadAdPanel::StaticType()));
    EXPECT_EQ(rewards, 0);
}

TEST_F(MLoadAdPanelTest, AnInterstitialClosesTheMomentItIsClosedOrAt0Point8Seconds) {
    const int32_t key = 506;
    // Closed by the device right after its show (0.2 s and a poll).
    ads->script = Script::WatchedToTheEnd();
    OpenAd({key, 0, Action(), 0, 1});
    EXPECT_FALSE(backgroundClickable());
    // 16 frames are about 0.27 s: past the show at 0.2 s but far from the time-out at 0.8 s, so
    // the close can only come from the device.
    RunFrames(16);
    EXPECT_FALSE(open());
    EXPECT_EQ(Tokens(MLoadAdPanel::adTokens().interstitialShown), 1);

    // Never closed: the time-out.
    ads->script = Script::Silence();
    ads->interstitialReady = true;
    OpenAd({key, 0, Action(), 0, 1});
    // 40 frames are about 0.67 s and the 10 after them make about 0.83 s, one check on each side
    // of the time-out.
    RunFrames(40);
    EXPECT_TRUE(open());
    RunFrames(10);
    EXPECT_FALSE(open());

    // The time-out belongs to its opening: a video opened at once after it is not closed by it.
    ads->interstitialReady = true;
    OpenAd({key, 0, Action(), 0, 1});
    // Closed after about 0.33 s, with the time-out of this opening still to come.
    RunFrames(20);
    ui()->ClosePanel<MLoadAdPanel>();
    ASSERT_TRUE(RunUntilClosed(MLoadAdPanel::StaticType()));
    // Without a video nothing else closes the panel, so if it were gone after the next 40 frames,
    // the old time-out would be the cause.
    ads->rewardedReady = false;
    OpenVideo(1003, 4, 1, {});
    RunFrames(40);
    EXPECT_TRUE(open()) << "the earlier 0.8 s step found its opening over";
    EXPECT_TRUE(backgroundClickable()) << "no video: a tap leaves, also right after an interstitial";
}

TEST_F(MLoadAdPanelTest, TheOfferWindowPassesItsVideoOnAndItsCloseRunsNothing) {
    auto& video = *V::Module<MIncentiveVideoModule>();
    archive().setNextLevel(5);
    // An offer passes only at a planned level, so the plan is drawn for level 5 first.
    video.CalculateIncentiveVideoAppear();
    int rewards = 0, confirms = 0;
    ASSERT_TRUE(video.OfferVideo(
        MIncentiveVideoModule::kWildCard, [&] { ++rewards; }, [&] { ++confirms; }));
    const auto window = ui()->GetPanel<MIncentiveVideoWindowPanel>();
    ASSERT_TRUE(RunUntil([&] { return window->isOpened(); }, 120));
    EXPECT_EQ(window->adKey(), 1003);
    EXPECT_EQ(window->award(), (std::vector<int32_t>{10003, 1}));
    window->view()->close_button->Press();
    ASSERT_TRUE(RunUntilClosed(MIncentiveVideoWindowPanel::StaticType()));
    // Closing the window must not lead on to the ad panel. The totals checked at the end also
    // cover this first offer, so an action run by the close would show there.
    EXPECT_FALSE(ui()->IsPanelWillOpened<MLoadAdPanel>());

    ads->script = Script::WatchedToTheEnd();
    ASSERT_TRUE(video.OfferVideo(
        MIncentiveVideoModule::kWildCard, [&] { ++rewards; }, [&] { ++confirms; }));
    // The same window object serves the second offer, so the pointer taken above is used again.
    ASSERT_TRUE(RunUntil([&] { return window->isOpened(); }, 120));
    window->view()->confirm_button->Press();
    // The confirm action runs at the press itself, while the reward waits until the video has been
    // watched.
    EXPECT_EQ(confirms, 1);
    ASSERT_TRUE(RunUntil([] { return open(); }, 120));
    EXPECT_EQ(panel()->adKey(), 1003);
    RunFrames(50);
    EXPECT_EQ(rewards, 1);
    // The value shown in the window is the one booked, in group 1 of the row.
    EXPECT_EQ(GroupValue(1), window->value());
}

}  // namespace
}  // namespace Lurix
