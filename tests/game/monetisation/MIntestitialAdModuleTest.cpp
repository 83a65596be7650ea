// The interstitial rules: which keys serve which placement, the remote texts or the table's, and
// "due" from the rules and the archive's counters.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Analytics.h"
#include "engine/device/RemoteConfig.h"
#include "framework/core/V.h"
#include "framework/core/VEntry.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MSegmengtModule.h"
#include "game/base/tables/SegmentSheetData.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/monetisation/tables/IntestitialSheetData.h"
#include "tests/game/monetisation/MonetisationFixture.h"
#include "tests/support/RecordingAnalytics.h"

namespace Lurix {
namespace {

// Gives each test a new ad module over a known rule table. The remote and analytics services are
// global and the segment row is shared, so TearDown has to undo all three.
class MIntestitialAdModuleTest : public MonetisationTest {
  protected:
    void SetUp() override {
        MonetisationTest::SetUp();
        remote = std::make_shared<engine::LocalRemoteConfig>();
        engine::RemoteConfig::SetService(remote);
        analytics = std::make_shared<testing_support::RecordingAnalytics>();
        engine::Analytics::SetService(analytics);
        segment = V::Module<MSegmengtModule>()->segmengtRowData();
        ASSERT_NE(segment, nullptr);
        // The row is shared data and not a copy made for the test, so its keys are kept here and
        // put back in TearDown.
        savedKeys = segment->interstitial_key;
        // 503 comes first on purpose: the placements get their keys in ascending order, and a list
        // already sorted would not show that.
        segment->interstitial_key = {503, 501, 502, 504, 505, 506, 507};
        engine::Json rows = engine::Json::array();
        // The texts belong to keys 501 to 507 in order. Entries are split by "$", each a level and
        // a count: "10~3$30~2" asks for 3 from level 10 and for 2 from level 30. 505 has no rule,
        // and 506 has stray separators.
        const char* rules[] = {"10~3$30~2", "1~0", "10~3", "5~2", "", "10~3$$30~2~", "1~1"};
        for (int i = 0; i < 7; ++i) {
            // The argName is also the name under which the remote value is looked up, which is why
            // AllRemote builds the same names.
            rows.push_back(
                {{"key", 501 + i}, {"argName", "rule_" + std::to_string(501 + i)}, {"parameter", rules[i]}});
        }
        const engine::Json table = {
            {"type", "Lurix.IntestitialSheetData"}, {"name", "Intestitial"}, {"rows", rows}};
        ReplaceTable(IntestitialSheetData::StaticType(), table);
        // A new module for each test, so that loaded rules and the home-ad flag don't carry over.
        ads = std::make_shared<MIntestitialAdModule>();
        VEntry::instance()->AddModule(ads);
        ads->Initialize();
    }
    void TearDown() override {
        // TearDown also runs when the assertion in SetUp has failed, and then there is no segment
        // to restore.
        if (segment) segment->interstitial_key = savedKeys;
        engine::RemoteConfig::SetService(nullptr);
        engine::Analytics::SetService(nullptr);
        MonetisationTest::TearDown();
    }
    static MArchiveModule& archive() { return *V::ArchiveModule<MArchiveModule>(); }
    // Every key's remote value, each with its quotes.
    static std::map<std::string, std::string> AllRemote(const std::string& text) {
        std::map<std::string, std::string> values;
        // The values carry literal quotes around the text, which the module has to cut off before
        // it reads the rule.
        for (int k = 501; k <= 507; ++k) values["rule_" + std::to_string(k)] = "\"" + text + "\"";
        return values;
    }
    int Designs(const std::string& id) const {
        int n = 0;
        // The comparison adds 1 for a matching event id and 0 for any other.
        for (const auto& d : analytics->designs) n += d.first == id;
        return n;
    }

    std::shared_ptr<engine::LocalRemoteConfig> remote;
    std::shared_ptr<testing_support::RecordingAnalytics> analytics;
    std::shared_ptr<Segment_configRowData> segment;
    std::vector<int32_t> savedKeys;
    std::shared_ptr<MIntestitialAdModule> ads;
};

TEST_F(MIntestitialAdModuleTest, TheSortedKeysServeThePlacementsAndTheTableStandsInForMissingRemotes) {
    // No data has been loaded yet, so this first check does the loading and answers false whatever
    // the rules say.
    EXPECT_FALSE(ads->CheckIntestitialIsTriggle(EIntestitial::ChristmasRewardClaim))
        << "loads, answers next time";
    EXPECT_TRUE(ads->IsAdOpened());
    // The placement's number is its index into the sorted keys: 0 gets 501 and 6 gets 507.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(ads->GetIntestitialKey(static_cast<EIntestitial>(i)), 501 + i);
    EXPECT_EQ(ads->RuleText(501), "10~3$30~2") << "no remote values: the table's texts";
    EXPECT_EQ(Designs(MIntestitialAdModule::kRemoteFailed), 1);

    struct Case {
        const char* what;
        std::map<std::string, std::string> remote;
        std::string expected;
    };
    // The remote texts count only as a complete set. Here 501 has a good remote value, yet it
    // falls back to the table because 504 has none.
    auto oneMissing = AllRemote("1~9");
    oneMissing.erase("rule_504");
    auto malformed = AllRemote("1~9");
    malformed["rule_504"] = "\"1~x\"";
    const Case cases[] = {
        {"every remote value: theirs, quotes cut", AllRemote("1~9"), "1~9"},
        {"one missing: the table's", oneMissing, "10~3$30~2"},
        {"one malformed counts as missing", malformed, "10~3$30~2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        remote->SetFetched(c.remote);
        remote->Activate();
        // Called again for every case, because the rule texts are read while loading and not at
        // each check.
        ads->InitIntestitialData();
        EXPECT_EQ(ads->RuleText(501), c.expected);
    }
    // One event from the first load, one for the missing value and one for the malformed one; the
    // complete set adds none.
    EXPECT_EQ(Designs(MIntestitialAdModule::kRemoteFailed), 3);
}

TEST_F(MIntestitialAdModuleTest, ALevelEndIsDueWhenItsCounterReachesTheRuleOfTheLevel) {
    ads->InitIntestitialData();
    // LevelWin (501): [10, 3] and [30, 2].
    struct Case {
        int32_t level;
        int32_t counter;
        bool due;
        int32_t after;
    };
    // The last threshold not above the level applies, so level 29 still needs 3 while level 30
    // needs only 2. A due check sets the counter to 0, one that is short of the count leaves it,
    // and a level below every threshold clears it.
    const Case cases[] = {
        {9, 5, false, 0},  // below the first threshold: reset
        {10, 2, false, 2}, {10, 3, true, 0}, {29, 3, true, 0}, {30, 1, false, 1}, {30, 2, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", counter " + std::to_string(c.counter));
        archive().setNextLevel(c.level);
        archive().setIntestitialGameCompletedNum(c.counter);
        EXPECT_EQ(ads->CheckIntestitialIsTriggle(EIntestitial::LevelWin), c.due);
        EXPECT_EQ(archive().intestitialGameCompletedNum(), c.after);
    }
    // Only the three due cases, 10 with 3, 29 with 3 and 30 with 2, report an event.
    EXPECT_EQ(Designs("Intestitial:501"), 3);

    // LevelComplete (506) reads "10~3$$30~2~": empty entries and numbers are skipped.
    archive().setNextLevel(30);
    // A count of 2 is enough only under [30, 2], so this shows that the entry after the doubled
    // "$" is still read.
    archive().setIntestitialGameCompletedNum(2);
    EXPECT_TRUE(ads->CheckIntestitialIsTriggle(EIntestitial::LevelComplete));
    // A placement below its own threshold right after another's lower rule was looked up.
    archive().setNextLevel(9);
    archive().setIntestitialGameRetryNum(7);
    ads->CheckIntestitialIsTriggle(EIntestitial::HomeHoldOn);  // looks up [1, 0]
    // LevelRetry (503) starts at level 10. If the rule [1, 0] from the lookup before were still in
    // use, the counter of 7 would make it due.
    EXPECT_FALSE(ads->CheckIntestitialIsTriggle(EIntestitial::LevelRetry));
    EXPECT_EQ(archive().intestitialGameRetryNum(), 0);
    // The event ladders use their own progress: Christmas (504) [5, 2], Festival (507) [1, 1].
    archive().setActivityCurLevel(5);
    // Christmas takes its level from the activity but shares the ordinary completed counter, while
    // the Festival below has both a level and a counter of its own.
    archive().setIntestitialGameCompletedNum(2);
    EXPECT_TRUE(ads->CheckIntestitialIsTriggle(EIntestitial::ChristmasLevelCompleted));
    archive().setFestivalCurLevel(1);
    archive().setIntestitialFestivalGameCompletedNum(1);
    EXPECT_TRUE(ads->CheckIntestitialIsTriggle(EIntestitial::FestivalComplete));
    EXPECT_EQ(archive().intestitialFestivalGameCompletedNum(), 0);
}

TEST_F(MIntestitialAdModuleTest, HomeChecksRestartTheCountAndOneHomeAdWaitsForALevelStart) {
    ads->InitIntestitialData();
    archive().setNextLevel(3);
    // HomeHoldOn (502): [1, 0], due at every check while a home ad may show.
    ads->_homeHoldOnSecond = 40;
    // The count of 0 in the rule is met by any counter, so only the home-ad flag can hold this
    // placement back.
    EXPECT_TRUE(ads->CheckIntestitialIsTriggle(EIntestitial::HomeHoldOn));
    EXPECT_EQ(ads->_homeHoldOnSecond, 0);
    ads->_homeHoldOnSecond = 40;
    EXPECT_FALSE(ads->CheckIntestitialIsTriggle(EIntestitial::HomeHoldOn)) << "not before a level start";
    EXPECT_EQ(ads->_homeHoldOnSecond, 0) << "a check that is not due restarts the count too";
    // Set by hand in place of a level start, which is what allows the next home ad.
    ads->_isHomeHoldOnOpen = true;
    EXPECT_TRUE(ads->CheckIntestitialIsTriggle(EIntestitial::HomeHoldOn));
    EXPECT_FALSE(ads->CheckIntestitialIsTriggle(EIntestitial::ChristmasRewardClaim))
        << "505 has no rule text";
}

TEST_F(MIntestitialAdModuleTest, FewerKeysThanPlacementsAndRemovedAdsAreNeverDue) {
    // With two keys for seven placements, the later ones have no key and get 0.
    segment->interstitial_key = {501, 502};
    ads->InitIntestitialData();
    EXPECT_EQ(ads->GetIntestitialKey(EIntestitial::FestivalComplete), 0);
    // Level and counter are far above the rule [1, 1], so the missing key is the only reason left
    // for the refusal.
    archive().setFestivalCurLevel(50);
    archive().setIntestitialFestivalGameCompletedNum(50);
    EXPECT_FALSE(ads->CheckIntestitialIsTriggle(EIntestitial::FestivalComplete));

    archive().setIsBanAd(true);
    archive().setNextLevel(9);
    // Level 9 with a counter of 5 is the case that clears the counter above. That it stays 5 here
    // shows that removed ads are answered before any rule is looked up.
    archive().setIntestitialGameCompletedNum(5);
    EXPECT_FALSE(ads->CheckIntestitialIsTriggle(EIntestitial::LevelWin));
    EXPECT_EQ(archive().intestitialGameCompletedNum(), 5) << "the test resets no counter";
    EXPECT_FALSE(ads->IsAdOpened());
}

}  // namespace
}  // namespace Lurix
