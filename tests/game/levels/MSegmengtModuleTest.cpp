// The player's segment by the five attribute tests, and the A/B team draw.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Random.h"
#include "engine/device/Attribution.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "game/base/MSegABTestModule.h"
#include "game/base/MSegmengtModule.h"
#include "game/base/tables/SegmentSheetData.h"
#include "tests/game/levels/LevelsFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using engine::Json;

// Answers with whatever record the test filled in and drops tracked events, so the attribution a
// segment is judged by stays fixed for the whole test.
class FixedAttribution : public engine::AttributionService {
  public:
    engine::AttributionRecord record;
    void TrackEvent(const std::string&, const std::map<std::string, std::string>&) override {}
    engine::AttributionRecord attribution() const override { return record; }
};

class MSegmengtModuleTest : public LevelsTest {
  protected:
    // One tested segment (Consume01, priority 1) whose given attribute holds dimension 1, and the
    // catch-all Normal01 (priority 9).
    void Segments(const std::string& attribute, const Json& parameters) {
        Json tested = {{"key", 1001}, {"segment_name", "Consume01"}, {"priority", 1}};
        // The attribute is a column name, and the other test columns stay absent from the row. So
        // the outcome for Consume01 rests on this one test alone.
        tested[attribute] = Json::array({1});
        // The catch-all is listed first although its priority is 9. A choice by row order would
        // give Normal01 everywhere, so the Consume01 cases also prove that the lower priority
        // number goes first.
        LoadTable("Lurix.Segment_configSheetData", "Segment_config",
                  Json::array({{{"key", 1003}, {"segment_name", "Normal01"}, {"priority", 9}}, tested}));
        // Key 1 is the dimension the tested row points to. Its name, "matched", is what later
        // shows up as the acquisition name, the second custom dimension and the user property.
        LoadTable("Lurix.Segment_dimensionsSheetData", "Segment_dimensions",
                  Json::array({{{"key", 1}, {"attribute_name", "matched"}, {"parameter", parameters}}}));
    }
    // Looked up on each call instead of being held, because several tests run TearDown and SetUp
    // in their middle and must not go on with a module from before.
    static std::shared_ptr<MSegmengtModule> segments() { return V::Module<MSegmengtModule>(); }
};

TEST_F(MSegmengtModuleTest, EachTestMatchesItsBoundsAndBadRowsAreConfigurationErrors) {
    struct Case {
        const char* name;
        const char* attribute;
        Json parameters;
        float spent;
        int32_t nextLevel;
        int32_t days;
        std::string country;
        ESegmengt expected;
        bool configError;
    };
    // A spending pair leaves out its lower bound and takes in its upper one: with 0 and 5,
    // spending 0 fails while 4.99 and 5 match. A progress pair takes in both ends: 10 and 20
    // match, 21 does not. A lone "0" matches exactly nothing spent, or the first day. Malformed
    // parameters fail the test and fall through to Normal01 with an error.
    const std::vector<Case> cases = {
        {"nothing spent is not above 0", "attribute_1", {"0", "5"}, 0, 1, 0, "", ESegmengt::Normal01, false},
        {"4.99 in range", "attribute_1", {"0", "5"}, 4.99f, 1, 0, "", ESegmengt::Consume01, false},
        {"5 is the upper bound", "attribute_1", {"0", "5"}, 5, 1, 0, "", ESegmengt::Consume01, false},
        {"5.01 above", "attribute_1", {"0", "5"}, 5.01f, 1, 0, "", ESegmengt::Normal01, false},
        {"single 0 matches nothing spent", "attribute_1", {"0"}, 0, 1, 0, "", ESegmengt::Consume01, false},
        {"three spending bounds", "attribute_1", {"0", "1", "2"}, 0, 1, 0, "", ESegmengt::Normal01, true},
        {"country any case", "attribute_2", {"us", "ca"}, 0, 1, 0, "US", ESegmengt::Consume01, false},
        {"other country", "attribute_2", {"us", "ca"}, 0, 1, 0, "JP", ESegmengt::Normal01, false},
        {"unknown country fails", "attribute_2", {"us"}, 0, 1, 0, "", ESegmengt::Normal01, false},
        {"country without codes", "attribute_2", Json::array(), 0, 1, 0, "US", ESegmengt::Normal01, true},
        {"progress lower bound", "attribute_4", {"10", "20"}, 0, 10, 0, "", ESegmengt::Consume01, false},
        {"progress upper bound", "attribute_4", {"10", "20"}, 0, 20, 0, "", ESegmengt::Consume01, false},
        {"progress above", "attribute_4", {"10", "20"}, 0, 21, 0, "", ESegmengt::Normal01, false},
        {"progress not a number", "attribute_4", {"ten", "20"}, 0, 12, 0, "", ESegmengt::Normal01, true},
        {"first day", "attribute_5", {"0"}, 0, 1, 0, "", ESegmengt::Consume01, false},
        {"second day", "attribute_5", {"0"}, 0, 1, 1, "", ESegmengt::Normal01, false},
        {"days not a number", "attribute_5", {"1.5"}, 0, 1, 1, "", ESegmengt::Normal01, true},
    };
    // A whole number of days, so the first entry falls exactly on midnight.
    const engine::DateTime first(engine::DateTime::TicksPerDay * 740000);
    for (const Case& c : cases) {
        // The segment is chosen once per launch, so each case needs a fresh fixture or it would
        // read the previous case's choice. The pairs stay balanced: the first TearDown ends the
        // framework's own SetUp, and the framework's TearDown ends the last SetUp here.
        TearDown();
        SetUp();
        Segments(c.attribute, c.parameters);
        archive()->setTotalPurchaseDollar(c.spent);
        archive()->setNextLevel(c.nextLevel);
        archive()->setUserCountry(c.country);
        archive()->setFirstEnterGamingSceneDateTime(first);
        // One hour past midnight keeps the day count clear of the boundary: days 0 gives 01:00 on
        // the first day, days 1 gives 25 hours after the first entry.
        engine::Clock::Pin(
            first.AddTicks(engine::DateTime::TicksPerDay * c.days + engine::DateTime::TicksPerHour));
        testing_support::LogCapture log;
        segments()->JudgeSegment();
        EXPECT_EQ(segments()->segmengt(), c.expected) << c.name;
        // Compared in both directions: a sound row that merely does not match must log no
        // configuration error.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "配置错误……"), c.configError) << c.name;
    }
}

TEST_F(MSegmengtModuleTest, AnUnsavedCountryIsTheDevicesAndIsKept) {
    // The hook is static and outlives the fixture, so it is kept here and put back after the loop.
    // The loop uses EXPECT checks, which let the run reach that line after a failure.
    const auto installed = MSegmengtModule::deviceCountry;
    // The cases are a device that knows its country, one that answers with nothing, and no hook at
    // all. The unary plus turns each lambda into a plain function pointer, so the three tuples
    // share one type.
    for (const auto& [device, expected, kept] :
         {std::tuple{+[] { return std::string("CA"); }, ESegmengt::Consume01, "CA"},
          std::tuple{+[] { return std::string(); }, ESegmengt::Normal01, ""},
          std::tuple{static_cast<std::string (*)()>(nullptr), ESegmengt::Normal01, ""}}) {
        TearDown();
        SetUp();
        MSegmengtModule::deviceCountry = device;
        Segments("attribute_2", {"us", "ca"});
        segments()->JudgeSegment();
        EXPECT_EQ(segments()->segmengt(), expected) << kept;
        // The code is stored as the device gave it: "CA" matches the row's "ca" but is not
        // rewritten to it.
        EXPECT_EQ(archive()->userCountry(), kept);
        EXPECT_EQ(segments()->isCountryUpdate, *kept != '\0');
    }
    MSegmengtModule::deviceCountry = installed;
}

TEST_F(MSegmengtModuleTest, AcquisitionMatchesNetworkAndCampaignParts) {
    auto attribution = std::make_shared<FixedAttribution>();
    attribution->record.network = "Google Ads";
    attribution->record.campaign = "Big_Summer_Sale";
    // Has to be in place before the segment is judged, since that is when the record is read.
    engine::Attribution::SetService(attribution);
    // The empty first part does not hinder the match, and "summer" is found inside
    // "Big_Summer_Sale" whatever its case.
    Segments("attribute_3", {"", "summer"});
    segments()->JudgeSegment();
    EXPECT_EQ(segments()->segmengt(), ESegmengt::Consume01);
    EXPECT_EQ(archive()->adjustUserSourceAttriName(), "matched");
    EXPECT_EQ(archive()->adjustAttributionNetwork(), "Google Ads");
    // Stops the test here when nothing was reported, as front() on an empty vector is undefined.
    ASSERT_FALSE(analytics->designs.empty());
    EXPECT_EQ(analytics->designs.front().first, "AdjNetwork:Google Ads");
}

TEST_F(MSegmengtModuleTest, ChangedSegmentIsSavedAndReportedOnceAndAnUnchangedOneIsNot) {
    Segments("attribute_1", {"0"});
    segments()->JudgeSegment();
    EXPECT_EQ(archive()->currentSegmengt(), "Consume01");
    const std::vector<std::pair<int, std::string>> dims = {{1, "Consume01"}, {2, "matched"}};
    EXPECT_EQ(analytics->dimensions, dims);
    segments()->FireBaseUserProperty();
    segments()->FireBaseUserProperty();
    const std::vector<std::pair<std::string, std::string>> props = {{"Purchase", "matched"}};
    EXPECT_EQ(analytics->userProperties, props);
    // Judging again in the same launch must add nothing: the list still holds the two entries of
    // the first choice.
    segments()->JudgeSegment();
    EXPECT_EQ(analytics->dimensions.size(), 2u) << "chosen once per launch";

    TearDown();
    SetUp();
    Segments("attribute_1", {"0"});
    // Differs from the row's name in case alone. It must count as the same segment, so the saved
    // spelling stays and nothing is reported.
    archive()->setCurrentSegmengt("consume01");
    segments()->JudgeSegment();
    EXPECT_EQ(segments()->segmengt(), ESegmengt::Consume01);
    EXPECT_EQ(archive()->currentSegmengt(), "consume01");
    EXPECT_TRUE(analytics->dimensions.empty());
    segments()->FireBaseUserProperty();
    EXPECT_TRUE(analytics->userProperties.empty());
}

TEST_F(MSegmengtModuleTest, MissingDimensionRowIsAConfigurationErrorAndNoTableChoosesNothing) {
    segments()->JudgeSegment();
    EXPECT_FALSE(segments()->hasSegmengtRow());
    // The tables arrive after a call that found none. The second call still chooses, so an empty
    // result does not use up the one choice per launch. Dimension 77 has no row, which makes
    // Consume01 fail despite its better priority.
    LoadTable(
        "Lurix.Segment_configSheetData", "Segment_config",
        Json::array({{{"key", 1001}, {"segment_name", "Consume01"}, {"priority", 1}, {"attribute_4", {77}}},
                     {{"key", 1003}, {"segment_name", "Normal01"}, {"priority", 9}}}));
    testing_support::LogCapture log;
    segments()->JudgeSegment();
    EXPECT_EQ(segments()->segmengt(), ESegmengt::Normal01);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "配置错误……"));
}

TEST_F(MSegmengtModuleTest, AbTeamIsDrawnByCumulativeRateAndKeptPerBatch) {
    // Rates add up in row order: draws 1 to 50 fall to key 1, and 51 to 100 to key 2. The segmengt
    // column gives the team, 1 for TeamA and 2 for TeamB.
    const Json rows = Json::array({{{"key", 1}, {"rate", 50}, {"batch", 1}, {"segmengt", 1}},
                                   {{"key", 2}, {"rate", 50}, {"batch", 1}, {"segmengt", 2}}});
    struct Case {
        int32_t draw;
        EABTest savedTeam;
        int32_t savedBatch;
        int32_t heldKey;
        EABTest team;
    };
    // The first two draws sit on either side of the 50 boundary. In the last two the draw alone
    // would pick the other team, so the result shows that the saved one is held.
    const Case cases[] = {{50, EABTest::None, 0, 1, EABTest::TeamA},
                          {51, EABTest::None, 0, 2, EABTest::TeamB},
                          // The saved batch's other rows take no share of the draw.
                          {1, EABTest::TeamB, 1, 2, EABTest::TeamB},
                          {100, EABTest::TeamA, 1, 1, EABTest::TeamA}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        LoadTable("Lurix.AbtestSheetData", "Abtest", rows);
        archive()->setEABTestTag(c.savedTeam);
        archive()->setABTestBatch(c.savedBatch);
        engine::Random::ScriptInts({c.draw});
        const auto ab = V::Module<MSegABTestModule>();
        ab->JudgeABTest();
        ASSERT_NE(ab->aBTestRowData(), nullptr) << c.draw;
        EXPECT_EQ(ab->aBTestRowData()->key, c.heldKey) << c.draw;
        EXPECT_EQ(archive()->eABTestTag(), c.team);
        EXPECT_EQ(archive()->aBTestBatch(), 1);
    }

    // The table moved on to batch 2: a batch-1 player is drawn again.
    TearDown();
    SetUp();
    // The single row covers the full 100, so the draw of 70 lands on it. It gives TeamA while
    // TeamB is saved, so a kept team could not pass for a new draw.
    LoadTable("Lurix.AbtestSheetData", "Abtest",
              Json::array({{{"key", 3}, {"rate", 100}, {"batch", 2}, {"segmengt", 1}}}));
    archive()->setEABTestTag(EABTest::TeamB);
    archive()->setABTestBatch(1);
    engine::Random::ScriptInts({70});
    V::Module<MSegABTestModule>()->JudgeABTest();
    EXPECT_EQ(archive()->eABTestTag(), EABTest::TeamA);
    EXPECT_EQ(archive()->aBTestBatch(), 2);
}

}  // namespace
}  // namespace Lurix
