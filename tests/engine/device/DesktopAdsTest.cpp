// The desktop ads: the video overlay driven by taps, its countdown on the unscaled clock, the
// results and their record; the interstitial, the banner, the settings and the recording double.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/object/Objects.h"
#include "engine/time/Time.h"
#include "engine/ui/UI.h"
#include "tests/engine/device/OverlayFixture.h"

namespace devicetest {
namespace {

using namespace engine;

// Puts a fresh desktop service in place for each test. Results are gathered twice: results gets
// what the callback of a show reports, finished gets what the service announces through its event,
// so a test can compare the two.
class DesktopAdsTest : public OverlayTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because it points the data path at the test's own folder,
        // where settings and records are kept.
        OverlayTest::SetUp();
        ads = std::make_shared<DesktopAds>();
        Ads::SetCurrent(ads);
        ads->onFinished += [this](AdKind, AdResult r) { finished.push_back(r); };
    }

    // A full-screen game button below every overlay, counting its clicks.
    void AddGameButton() {
        SceneObject* root = SceneObject::CreateUI("game_canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<PointerRaycaster>();
        Canvas::UpdateAll();
        SceneObject* o = SceneObject::CreateUI("game_button", root);
        // Anchors at both corners with no extra size stretch the button over the whole canvas, so
        // a click at any point of the screen would hit it if nothing lay above.
        o->rectTransform()->setAnchorMin({0, 0});
        o->rectTransform()->setAnchorMax({1, 1});
        o->rectTransform()->setSizeDelta({0, 0});
        o->AddComponent<Image>();
        o->AddComponent<Button>()->onClick += [this] { ++gameClicks; };
    }

    // Loads a rewarded video and shows it, the result going to results.
    void ShowLoadedVideo() {
        // A load becomes ready at the next frame, so the frame between is needed; without it the
        // show would fail for want of an ad. It works on whatever service ads points to at the
        // time.
        ads->LoadRewardedVideo();
        RunFrames(1);
        ads->ShowRewardedVideo("level_end", [this](AdResult r) { results.push_back(r); });
    }

    std::shared_ptr<DesktopAds> ads;
    std::vector<AdResult> results;
    std::vector<AdResult> finished;
    int gameClicks = 0;
};

// Frames are a sixtieth of a second here. The countdown shows the seconds left rounded up: after
// 71 frames 3.82 s remain and it reads 4, after 241 frames 0.98 s remain and it reads 1.
TEST_F(DesktopAdsTest, RewardedVideoCountsDownInUnscaledSecondsThenCloseCompletes) {
    std::vector<AdKind> loaded;
    ads->onLoaded += [&](AdKind k) { loaded.push_back(k); };
    ads->LoadRewardedVideo();
    EXPECT_FALSE(ads->hasRewardedVideo()) << "a load is ready at the next frame, not inside the call";
    RunFrames(1);
    EXPECT_TRUE(ads->hasRewardedVideo());
    EXPECT_EQ(loaded, std::vector<AdKind>{AdKind::RewardedVideo});

    // A paused game does not pause the video.
    Time::setTimeScale(0);
    ads->ShowRewardedVideo("level_end", [this](AdResult r) { results.push_back(r); });
    EXPECT_FALSE(ads->hasRewardedVideo()) << "showing uses the ad up";
    EXPECT_EQ(TextAt("device_overlay/title"), "Rewarded video");
    EXPECT_EQ(TextAt("device_overlay/countdown"), "5");
    EXPECT_TRUE(Shown("device_overlay/skip"));
    EXPECT_FALSE(Shown("device_overlay/close"));

    RunFrames(71);  // 1.18 s
    EXPECT_EQ(TextAt("device_overlay/countdown"), "4");
    RunFrames(170);  // 4.02 s
    EXPECT_EQ(TextAt("device_overlay/countdown"), "1");
    EXPECT_FALSE(Shown("device_overlay/close"));
    // 302 frames in all make 5.03 s, just past the end, where the close button takes the place of
    // skip.
    RunFrames(61);
    EXPECT_TRUE(Shown("device_overlay/close"));
    EXPECT_FALSE(Shown("device_overlay/skip"));
    // Reaching the end reports nothing by itself; the result waits for the tap on close.
    EXPECT_TRUE(results.empty());

    ASSERT_TRUE(Tap("device_overlay/close"));
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Completed});
    EXPECT_EQ(finished, results);
    EXPECT_FALSE(Shown("device_overlay"));
    EXPECT_FALSE(ads->isShowing());

    // One record is written per step, in order, so index 2 is the show and index 3 its result.
    const auto records = Records("ads");
    EXPECT_EQ(Calls("ads"),
              (std::vector<std::string>{"LoadRewardedVideo", "Loaded", "ShowRewardedVideo", "Result"}));
    EXPECT_EQ(records[2]["placement"], "level_end");
    EXPECT_EQ(records[3]["result"], "completed");
    EXPECT_EQ(records[3]["kind"], "rewarded_video");
}

TEST_F(DesktopAdsTest, SkipBeforeTheEndReportsSkippedAndNoTapReachesTheGame) {
    AddGameButton();
    ShowLoadedVideo();
    RunFrames(30);
    // The backdrop takes taps away from the screen it covers.
    Input::QueueClick({50, 50});
    // A queued click is handled when a frame runs, so the count means nothing before this.
    RunFrames(1);
    EXPECT_EQ(gameClicks, 0);
    EXPECT_TRUE(results.empty());

    ASSERT_TRUE(Tap("device_overlay/skip"));
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Skipped});
    // The tap on skip must not fall through to the button that lies beneath it either.
    EXPECT_EQ(gameClicks, 0);
    EXPECT_EQ(Records("ads").back()["result"], "skipped");
    RunFrames(1);
    Input::QueueClick({50, 50});
    RunFrames(1);
    EXPECT_EQ(gameClicks, 1) << "once the overlay is gone the game takes taps again";
}

// Covers two refusals, no ad loaded and another ad already showing. Both answer through the
// callback one frame later, so a caller never gets its result while still inside the show call.
TEST_F(DesktopAdsTest, ShowsThatCannotPlayFailAtTheNextFrame) {
    ads->ShowRewardedVideo("nothing_loaded", [this](AdResult r) { results.push_back(r); });
    EXPECT_TRUE(results.empty()) << "never inside the call";
    RunFrames(1);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
    EXPECT_FALSE(Shown("device_overlay"));

    ShowLoadedVideo();
    ads->LoadInterstitial();
    // This frame makes the interstitial ready, so the refusal that follows is due to the video on
    // screen and not to a missing ad.
    RunFrames(1);
    ads->ShowInterstitial("while_video", [this](AdResult r) { results.push_back(r); });
    RunFrames(1);
    // The first failure is from the show with nothing loaded, the second from the interstitial.
    // The video's own callback has not answered yet.
    EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Failed, AdResult::Failed}));
    EXPECT_TRUE(ads->isShowing()) << "the video on screen goes on";
    EXPECT_TRUE(ads->hasInterstitial()) << "a refused show does not use the ad up";
    EXPECT_EQ(Records("ads").back()["reason"], "another ad is on screen");
}

TEST_F(DesktopAdsTest, InterstitialHasAShorterCountdownNoSkipAndCompletesOnClose) {
    ads->LoadInterstitial();
    RunFrames(1);
    ads->ShowInterstitial("between_levels", [this](AdResult r) { results.push_back(r); });
    EXPECT_EQ(TextAt("device_overlay/title"), "Advertisement");
    EXPECT_EQ(TextAt("device_overlay/countdown"), "3");
    EXPECT_FALSE(Shown("device_overlay/skip"));
    // 181 frames are 3.02 s, just over the three seconds of the countdown.
    RunFrames(181);
    ASSERT_TRUE(Tap("device_overlay/close"));
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Completed});
    EXPECT_EQ(Records("ads").back()["kind"], "interstitial");
}

TEST_F(DesktopAdsTest, SettingsFileSetsLengthsAndTheAutomaticResult) {
    WriteSetting("ads.json", R"({"video_seconds": 2})");
    ShowLoadedVideo();
    EXPECT_EQ(TextAt("device_overlay/countdown"), "2");
    // 121 frames are 2.02 s, enough for the two seconds set in the file but far short of the usual
    // five.
    RunFrames(121);
    EXPECT_TRUE(Shown("device_overlay/close"));
    ASSERT_TRUE(Tap("device_overlay/close"));

    // A fresh service reads the file again: now it answers without an overlay.
    WriteSetting("ads.json", R"({"auto": true, "result": "skipped"})");
    // Replacing the service also leaves behind the onFinished handler from SetUp, so from here on
    // only results is filled.
    ads = std::make_shared<DesktopAds>();
    Ads::SetCurrent(ads);
    ShowLoadedVideo();
    EXPECT_FALSE(Shown("device_overlay"));
    // The one entry is still the video closed above; the automatic answer comes a frame later,
    // like other results.
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Completed});
    RunFrames(1);
    EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Completed, AdResult::Skipped}));
    EXPECT_EQ(Records("ads").back()["reason"], "automatic");
}

TEST_F(DesktopAdsTest, TheBannerIsAStripThatTakesNoTaps) {
    AddGameButton();
    ads->ShowBanner();
    // Showing twice is recorded twice, yet a single hide below takes the banner away.
    ads->ShowBanner();
    EXPECT_TRUE(ads->isBannerShown());
    EXPECT_EQ(TextAt("device_banner/label"), "Banner");
    // Tap returns true because the bar exists, not because it took the click. The click goes
    // through to the game button, which counts it.
    ASSERT_TRUE(Tap("device_banner/bar"));
    EXPECT_EQ(gameClicks, 1);
    ads->HideBanner();
    EXPECT_FALSE(ads->isBannerShown());
    EXPECT_FALSE(Shown("device_banner"));
    EXPECT_EQ(Calls("ads"), (std::vector<std::string>{"ShowBanner", "ShowBanner", "HideBanner"}));
}

TEST_F(DesktopAdsTest, TheCurrentServiceIsTheDesktopOneUntilReplaced) {
    // Clearing the service does not leave a null one: the next call to current() yields a desktop
    // service.
    Ads::SetCurrent(nullptr);
    EXPECT_NE(dynamic_cast<DesktopAds*>(&Ads::current()), nullptr);
    auto double_ = std::make_shared<RecordingAds>();
    Ads::SetCurrent(double_);
    EXPECT_EQ(&Ads::current(), double_.get());
}

// Walks through the two ways the double answers. With no scripted result a show stays pending
// until Answer is called; with one set, it is answered by itself at the next frame.
TEST_F(DesktopAdsTest, RecordingDoubleWaitsForItsAnswerOrPlaysTheScriptedOne) {
    const auto fake = std::make_shared<RecordingAds>();
    // Nothing is loaded yet, so this show fails at the next frame. The double loads inside the
    // call by default, so the second show needs no frame before it.
    fake->ShowRewardedVideo("early", [this](AdResult r) { results.push_back(r); });
    fake->LoadRewardedVideo();
    EXPECT_TRUE(fake->hasRewardedVideo());
    fake->ShowRewardedVideo("shop", [this](AdResult r) { results.push_back(r); });
    EXPECT_TRUE(fake->hasPendingShow());
    EXPECT_FALSE(fake->hasRewardedVideo());
    RunFrames(1);
    // Only the early show has answered; the one for the shop is still waiting, and the frame did
    // not settle it.
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
    EXPECT_TRUE(fake->Answer(AdResult::Skipped));
    // Answer tells whether a show was waiting. The first call used it up, so this one returns
    // false and adds no result.
    EXPECT_FALSE(fake->Answer(AdResult::Completed));

    fake->scriptedResult = AdResult::Completed;
    // With this off a load stays open until CompleteLoad ends it, which lets a test look at the
    // time in between.
    fake->loadsAtOnce = false;
    fake->LoadInterstitial();
    EXPECT_FALSE(fake->hasInterstitial());
    fake->CompleteLoad(AdKind::Interstitial);
    fake->ShowInterstitial("gap", [this](AdResult r) { results.push_back(r); });
    RunFrames(1);
    EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Failed, AdResult::Skipped, AdResult::Completed}));
    // Only calls a game would make are listed; Answer and CompleteLoad are the test's own controls
    // and leave no entry.
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"ShowRewardedVideo(early)", "LoadRewardedVideo",
                                                     "ShowRewardedVideo(shop)", "LoadInterstitial",
                                                     "ShowInterstitial(gap)"}));
}

TEST_F(DesktopAdsTest, AScriptedSequenceAnswersOneStepAFrameAndSilenceNeverAnswers) {
    using Script = RecordingAds::Script;
    struct Case {
        const char* what;
        Script script;
        // Each entry is the whole list so far, not what that frame added. The duplicate reward
        // thus expects one Completed after the first frame and two after the second.
        std::vector<std::vector<AdResult>> framesAfter;  // results seen after each frame
    };
    const std::vector<AdResult> none;
    const Case cases[] = {
        {"shown, rewarded, closed",
         Script::WatchedToTheEnd(),
         {{AdResult::Completed}, {AdResult::Completed}}},
        {"shown, closed", Script::ClosedEarly(), {{AdResult::Skipped}, {AdResult::Skipped}}},
        {"a duplicate reward",
         Script::DuplicateReward(),
         {{AdResult::Completed}, {AdResult::Completed, AdResult::Completed}}},
        {"silence", Script::Silence(), {none, none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto fake = std::make_shared<RecordingAds>();
        fake->script = c.script;
        int shown = 0;
        fake->onShown += [&](AdKind) { ++shown; };
        // The list belongs to the fixture and is shared by all cases, so it must be emptied or the
        // results of the last case would count here.
        results.clear();
        fake->LoadRewardedVideo();
        fake->ShowRewardedVideo("main", [this](AdResult r) { results.push_back(r); });
        // The shown event fires inside the call, while the answers start with the next frame.
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(results.empty()) << "never inside the show";
        for (const auto& expected : c.framesAfter) {
            RunFrames(1);
            EXPECT_EQ(results, expected);
        }
        // Only the silent script has no answers, so only its show is still pending after the
        // frames have run.
        EXPECT_EQ(fake->hasPendingShow(), c.script.answers.empty());
    }
}

}  // namespace
}  // namespace devicetest
