// Ad event messages: dispatch by type and method, the record handed on, and the video outcome
// honoured once for the video that was asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/monetisation/HalcyAdCallBack.h"
#include "game/monetisation/HalcyAndroidSDK.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Mutate.h"

namespace Lurix {
namespace {

// Builds an ad record in which only type and method vary. The date is fixed at "1" so that a test
// can see it being replaced.
std::string Message(const std::string& type, const std::string& method) {
    return engine::Json{
        {"ad_pid", "main"}, {"ad_adtype", type}, {"ad_adnet", "net"}, {"ad_date", "1"}, {"ad_event", method}}
        .dump();
}

// Adds a named recorder to each of the nine ad events, so raised shows which ones fired and in
// what order, and last holds the newest record.
class HalcyAdCallBackTest : public testing::Test {
  protected:
    void SetUp() override {
        HalcyAdCallBack::ResetForTests();
        // Builds a handler that carries its name: note("showV") raised with ad_event 1 adds
        // "showV:1". The handler captures name by value, as the parameter is gone once note
        // returns.
        const auto note = [this](const char* name) {
            return engine::Delegate<void(const QVADArgs&)>([this, name](const QVADArgs& args) {
                raised.push_back(std::string(name) + ":" + std::to_string(args.ad_event));
                last = args;
            });
        };
        HalcyAdCallBack::OnShowInterstitialADCallBack += note("showI");
        HalcyAdCallBack::OnClickInterstitialADCallBack += note("clickI");
        HalcyAdCallBack::OnCloseInterstitialADCallBack += note("closeI");
        HalcyAdCallBack::OnLoadSucceedInterstitialADCallBack += note("loadI");
        HalcyAdCallBack::OnShowVideoADCallBack += note("showV");
        HalcyAdCallBack::OnClickVideoADCallBack += note("clickV");
        HalcyAdCallBack::OnCloseVideoADCallBack += note("closeV");
        HalcyAdCallBack::OnRewardVideoADCallBack += note("rewardV");
        HalcyAdCallBack::OnLoadSucceedVideoADCallBack += note("loadV");
    }
    // The events are static and the handlers capture this, so they must be removed before the
    // fixture is destroyed.
    void TearDown() override { HalcyAdCallBack::ResetForTests(); }
    void AskForVideo() {
        HalcyAdCallBack::SetVideoCallBack([this] { ++rewards; }, [this] { ++failures; });
    }

    std::vector<std::string> raised;
    QVADArgs last;
    int rewards = 0;
    int failures = 0;
};

// The number after the colon is the record's ad_event: 1 for a show, 2 for a click, 0 for the
// others. Type names match by exact case, so "Video" raises nothing, and a rewarded interstitial
// has no event to raise.
TEST_F(HalcyAdCallBackTest, MessagesRaiseTheEventOfTheirTypeAndMethod) {
    struct Case {
        const char* type;
        const char* method;
        std::vector<std::string> raised;
    } cases[] = {
        {"interstitial", "onAdShow", {"showI:1"}},
        {"interstitial", "onAdClicked", {"clickI:2"}},
        {"interstitial", "onAdClosed", {"closeI:0"}},
        {"interstitial", "onAdLoadSucceeded", {"loadI:0"}},
        {"interstitial", "onRewarded", {}},
        {"video", "onAdShow", {"showV:1"}},
        {"video", "onAdClicked", {"clickV:2"}},
        {"video", "onAdClosed", {"closeV:0"}},
        {"video", "onRewarded", {"rewardV:0"}},
        {"banner", "onAdShow", {}},
        {"Video", "onAdShow", {}},
    };
    for (const Case& c : cases) {
        raised.clear();
        HalcyAdCallBack::Dispatch(Message(c.type, c.method));
        EXPECT_EQ(raised, c.raised) << c.type << " " << c.method;
    }
    // The device's date is replaced by the receive time (0.1 ms units since the year 1).
    HalcyAdCallBack::Dispatch(Message("video", "onAdShow"));
    // The last table rows raise nothing, so a fresh message fills last. The method's text lands in
    // ad_eventMethod, while ad_event is a number.
    EXPECT_EQ(last.ad_pid, "main");
    EXPECT_EQ(last.ad_adnet, "net");
    EXPECT_EQ(last.ad_eventMethod, "onAdShow");
    EXPECT_NE(last.ad_date, "1");
    EXPECT_GT(std::stoll(last.ad_date), 63'000'000'000'000'000LL / 1000);
}

TEST_F(HalcyAdCallBackTest, TextThatIsNoAdRecordRaisesNothing) {
    testing_support::LogCapture log;
    // Valid JSON that is no object, such as [1,2] or 42, is refused like broken text, with one
    // error logged for each of the four.
    for (const char* text : {"not json", "[1,2]", "", "42"}) HalcyAdCallBack::Dispatch(text);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GetSDKMessage 传入的参数有误"), 4);
    // Fields of another kind count as missing.
    HalcyAdCallBack::Dispatch(R"({"ad_adtype": "video", "ad_event": 3})");
    EXPECT_TRUE(raised.empty());
}

// The first reward or close uses up both callbacks. In "shown, closed" the show leaves them alone,
// the first close counts one failure, and the second close finds nothing to run.
TEST_F(HalcyAdCallBackTest, TheVideoOutcomeIsHonouredOnceForTheVideoAskedFor) {
    struct Case {
        const char* name;
        bool asked;
        std::vector<const char*> methods;
        int rewards, failures;
    } cases[] = {
        {"shown, rewarded, closed", true, {"onAdShow", "onRewarded", "onAdClosed"}, 1, 0},
        {"shown, closed", true, {"onAdShow", "onAdClosed", "onAdClosed"}, 0, 1},
        {"a second reward", true, {"onRewarded", "onRewarded"}, 1, 0},
        {"a late reward after the close", true, {"onAdClosed", "onRewarded"}, 0, 1},
        {"nothing asked for", false, {"onRewarded", "onAdClosed"}, 0, 0},
    };
    for (const Case& c : cases) {
        rewards = failures = 0;
        if (c.asked) AskForVideo();
        for (const char* method : c.methods) HalcyAdCallBack::Dispatch(Message("video", method));
        EXPECT_EQ(rewards, c.rewards) << c.name;
        EXPECT_EQ(failures, c.failures) << c.name;
        // No reset separates the cases: each must end with the callbacks gone, which "nothing
        // asked for" relies on when it starts.
        EXPECT_FALSE(HalcyAdCallBack::HasVideoCallBack()) << c.name;
    }
    // A new video replaces the outcome of the one before.
    rewards = failures = 0;
    // The first video would add 10 and the second adds 1, so a total of 1 proves that only the
    // newer callback ran.
    HalcyAdCallBack::SetVideoCallBack([this] { rewards += 10; }, nullptr);
    AskForVideo();
    HalcyAdCallBack::Dispatch(Message("video", "onRewarded"));
    EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace Lurix

namespace Lurix {
namespace {

// The device's texts are outside data: damaged ones are dropped, never a crash, and no video
// outcome runs without its own method.
TEST(DeviceMessageFuzz, DamagedAdAndPurchaseMessagesNeverCrashTheReaders) {
    const std::vector<std::string> corpus{
        R"({"ad_pid":"main","ad_adtype":"video","ad_adnet":"net","ad_date":"1","ad_event":"onAdShow"})",
        R"({"ad_pid":"main","ad_adtype":"interstitial","ad_adnet":"net","ad_date":"1","ad_event":"onAdClosed"})",
        "1,true|zuvu.coins.1|DESKTOP.ab.1|0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef",
        "0,cancel|zuvu.pack.1"};
    engine::Log::SetStandardError(false);
    HalcyAdCallBack::ResetForTests();
    const int64_t runs = testing_support::FuzzFor(
        corpus, testing_support::FuzzSeconds(), [&](const std::string& text, uint64_t seed) {
            // After the first failure the remaining mutations return at once, so the report shows
            // the seed that caused it.
            if (testing::Test::HasFailure()) return;
            SCOPED_TRACE("mutation seed " + std::to_string(seed));
            testing_support::LogCapture log;
            bool ran = false;
            // Both callbacks refer to this run's local ran. The next run replaces them before it
            // dispatches, and the reset after the loop drops the final pair.
            HalcyAdCallBack::SetVideoCallBack([&] { ran = true; }, [&] { ran = true; });
            EXPECT_NO_THROW(HalcyAdCallBack::Dispatch(text));
            const auto data = QVAdBaseData::Parse(text);
            // The expected outcome is read from the mutated text itself, since a mutation can
            // leave a valid reward or close, or make one.
            const bool outcome = data && data->ad_adtype == "video" &&
                                 (data->ad_event == "onRewarded" || data->ad_event == "onAdClosed");
            EXPECT_EQ(ran, outcome);
            EXPECT_NO_THROW(HalcyAndroidSDK::ParsePurchaseResult(text));
        });
    // Without this, a time budget too short for a single mutation would pass as a success.
    EXPECT_GT(runs, 0);
    HalcyAdCallBack::ResetForTests();
    engine::Log::SetStandardError(true);
}

}  // namespace
}  // namespace Lurix
