/*
 * Checks the MTools helpers in three settings, from bare calls to a booted game. The text, time
 * and list helpers are plain functions, so tables of inputs and results are enough for them. The
 * level lookups read the current ladder, the archive and the loaded sheets through V, so their
 * fixture boots an entry and files small tables first. The coin roll and the button pops advance
 * by frames and need an engine world. Both fixtures call MTools::ResetForTests, so that nothing
 * MTools holds passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Objects.h"
#include "engine/ui/UI.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VPoolModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MTools.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/events/MFestivalModule.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/EngineWorld.h"

namespace Lurix {
namespace {

TEST(MTools, CoinAndPriceTexts) {
    // The sign must not count as a digit when the groups of three are cut: -1234 gains one comma,
    // while -12 gains none.
    const std::pair<int64_t, const char*> coins[] = {
        {0, "0"},
        {100, "100"},
        {999, "999"},
        {1000, "1,000"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {1000000, "1,000,000"},
        {-1234, "-1,234"},
        {-12, "-12"},
    };
    for (const auto& [n, text] : coins) EXPECT_EQ(MTools::CoinTextConversion(n), text) << n;
    // Digit runs and separators are wrapped apart, so "1,250" yields three tagged pieces: 1, the
    // comma and 250.
    EXPECT_EQ(
        MTools::CoinArtTestConversion("1,250"),
        R"(<font="english" material="english-new">1</font><font="english" material="english-new">,</font>)"
        R"(<font="english" material="english-new">250</font>)");
    // The decimal point is dropped along with the currency sign and the comma, so the cents stay
    // as the last two digits: 123499, not 1234.
    EXPECT_EQ(MTools::ConvertStringToNum("$1,234.99"), "123499");
}

TEST(MTools, TimesAndRounding) {
    // Fractions round up before the split, so 59.2 becomes 60 and reads "1m". Parts that are zero
    // are left out, which makes 0 an empty text. Whole days are dropped: 90000 seconds are 25
    // hours and read "1h".
    const std::pair<float, const char*> times[] = {
        {0.2f, "1s"}, {3600, "1h"}, {3605, "1h5s"}, {59.2f, "1m"}, {0, ""}, {90000, "1h"}, {3661, "1h1m1s"},
    };
    for (const auto& [s, text] : times) EXPECT_EQ(MTools::GetTimeStringWhitHMS(s), text) << s;
    EXPECT_EQ(MTools::TimeFormatToDHMS(86400 + 3600 + 61), (std::array<int32_t, 4>{1, 1, 1, 1}));
    // Without a day field the hours run past 23: 90061 seconds give 25 hours, 1 minute and 1
    // second. In the same way the minutes below reach 62 for 3725.
    EXPECT_EQ(MTools::TimeFormatToHMS(90061), (std::array<int32_t, 3>{25, 1, 1}));
    EXPECT_EQ(MTools::TimeFormatToMS(3725), (std::array<int32_t, 2>{62, 5}));
    // The price starts at 50 and rises by 50 at each full 50 seconds: 49 still costs 50, 50 costs
    // 100, and 120 holds two full steps and costs 150.
    const std::pair<int32_t, int32_t> coinsForTime[] = {{0, 50}, {49, 50}, {50, 100}, {100, 150}, {120, 150}};
    for (const auto& [sec, coins] : coinsForTime) EXPECT_EQ(MTools::TimeToCoin(sec), coins) << sec;
    EXPECT_EQ(MTools::TensRoundDown(149), 140);
    EXPECT_EQ(MTools::HundredsRoundDown(149), 100);
}

TEST(MTools, VideoBandsAndNumberLists) {
    // A band includes its upper end, so 10 is in band 0 and 11 opens band 1. The value 100 breaks
    // that pattern with a band of its own, 10, which -1 falls into as well.
    const std::pair<int32_t, int32_t> bands[] = {{0, 0},  {10, 0}, {11, 1},   {20, 1}, {90, 8},
                                                 {95, 9}, {99, 9}, {100, 10}, {-1, 10}};
    for (const auto& [v, band] : bands) EXPECT_EQ(MTools::GetJSIncentiveVideoValue(v), band) << v;
    // Empty pieces between separators are skipped, and so is the empty group after the last "$"
    // below.
    EXPECT_EQ(MTools::ConvertToIntList("3~5~~7", "~"), (std::vector<int32_t>{3, 5, 7}));
    EXPECT_TRUE(MTools::ConvertToIntList("", "~").empty());
    const auto pairs = MTools::ConvertToIntListList("1~2$3~4$", "$", "~");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[1].list, (std::vector<int32_t>{3, 4}));
    EXPECT_THROW(MTools::ConvertToIntList("1~x", "~"), std::invalid_argument);
    // A number too large for int32_t is refused with the same exception as text that is no number.
    EXPECT_THROW(MTools::ConvertToIntList("99999999999", "~"), std::invalid_argument);
}

// A festival whose judgement of its level sends the player back to its first level.
class RestartingFestival : public MFestivalModule {
    ENGINE_TYPE(RestartingFestival, MFestivalModule)
    void JudgeFestivalLevel() override {
        ++judged;
        V::ArchiveModule<MArchiveModule>()->setFestivalCurLevel(1);
    }
    // Static, so it outlives the module; SetUp sets it to zero before each boot.
    static inline int judged = 0;
};
ENGINE_TYPE_DEFINE(RestartingFestival, "Lurix.Test.RestartingFestival")

// A booted entry with the archive, the level module, the festival and level tables of two ladders.
class MToolsLevelTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        MTools::ResetForTests();
        // Set before Boot, so that the entry is built with these modules.
        TestEntry::extraModules = [](VEntry& e) {
            e.AddModule(std::make_shared<MArchiveModule>());
            e.AddModule(std::make_shared<MLevelModule>());
            e.AddModule(std::make_shared<RestartingFestival>());
        };
        RestartingFestival::judged = 0;
        Boot();
        File("AllLevels", {{1, 1}, {2, 2}});
        File("ExpertLevels", {{990001, 990001}, {990002, 990002}});
    }
    void TearDown() override {
        MTools::ResetForTests();
        EntryTest::TearDown();
    }
    // Loads a sheet whose rows carry a key, an index and one fixed layout. The ASSERT inside
    // leaves only this method: a failed load fails the test, but the caller still runs on.
    void File(const std::string& name, const std::vector<std::pair<int, int>>& keyAndIndex) {
        engine::Json json = {
            {"type", "Lurix.LevelSheetData"}, {"name", name}, {"rows", engine::Json::array()}};
        for (const auto& [key, index] : keyAndIndex) {
            json["rows"].push_back({{"key", key}, {"index", index}, {"layout", {"layout_1"}}});
        }
        ASSERT_NE(V::PoolModule()->GetLogic<VSheetDataPool>()->LoadFromJson(json), nullptr);
    }
};

TEST_F(MToolsLevelTest, RowsByLadderIndex) {
    EXPECT_EQ(MTools::GetLevelRowByIndex(2)->key, 2);
    // The main ladder does not wrap: an index past its last row gives null.
    EXPECT_EQ(MTools::GetLevelRowByIndex(3), nullptr);

    V::Module<MLevelModule>()->e_level = ELevel::ExpertLevels;
    // Starts at 2 so that the fall back to 1 checked below is a visible change.
    V::ArchiveModule<MArchiveModule>()->setExpertLevel(2);
    EXPECT_EQ(MTools::GetLevelRowByIndex(2)->key, 990002);       // a ladder number gets the base
    EXPECT_EQ(MTools::GetLevelRowByIndex(990002)->key, 990002);  // a key stays as it is
    // Past the last expert row: the first, and the expert ladder starts again.
    EXPECT_EQ(MTools::GetLevelRowByIndex(3)->key, 990001);
    EXPECT_EQ(V::ArchiveModule<MArchiveModule>()->expertLevel(), 1);

    V::Module<MLevelModule>()->e_level = ELevel::ActivityLevels;
    EXPECT_EQ(MTools::GetLevelRowByIndex(1), nullptr);  // no event table
}

TEST_F(MToolsLevelTest, PastTheFestivalRowsTheFestivalJudgesItsLevel) {
    File("FestivalLevels", {{3001, 3001}, {3002, 3002}});
    V::Module<MLevelModule>()->e_level = ELevel::FestivalLevels;
    // Starts at 2, so the row 3001 read after the judgement can only come from the level 1 that
    // RestartingFestival writes.
    V::ArchiveModule<MArchiveModule>()->setFestivalCurLevel(2);
    EXPECT_EQ(MTools::GetLevelRowByIndex(2)->key, 3002);
    EXPECT_EQ(RestartingFestival::judged, 0);
    // Past the last row: the festival judges, and the row of the level it keeps is read.
    EXPECT_EQ(MTools::GetLevelRowByIndex(3)->key, 3001);
    EXPECT_EQ(RestartingFestival::judged, 1);
}

TEST_F(MToolsLevelTest, VideoValueByThreshold) {
    // Each inner list is a threshold and its value. The highest threshold the level has reached
    // decides: 19 still gets 10, 20 gets 30, and level 0, below both, gets 0.
    const std::vector<BaseIntList> pairs = {{{1, 10}}, {{20, 30}}};
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 10}, {19, 10}, {20, 30}, {50, 30}};
    auto archive = V::ArchiveModule<MArchiveModule>();
    for (const auto& [level, value] : cases) {
        archive->_nextLevel = level;
        EXPECT_EQ(MTools::GetIncentiveVideoAppearOrValue(pairs), value) << level;
    }
    EXPECT_EQ(MTools::GetIncentiveVideoAppearOrValue({}), 0);
}

class MToolsTweenTest : public testing_support::EngineWorldTest {
  protected:
    void TearDown() override {
        MTools::ResetForTests();
        EngineWorldTest::TearDown();
    }
};

TEST_F(MToolsTweenTest, CoinRollsEndExactlyOnTheTarget) {
    // The step is the whole-number share of the distance and the last roll lands on the target: 0
    // to 10 in 3 rolls shows 3, 6 and then 10, not 9.
    struct Case {
        int32_t from, to, rolls;
        std::vector<std::string> shown;
    } cases[] = {
        {100, 110, 10, {"101", "102", "103", "104", "105", "106", "107", "108", "109", "110"}},
        {0, 10, 3, {"3", "6", "10"}},
        {5, 1000, 0, {"1,000"}},  // no count rolls once
    };
    for (const auto& c : cases) {
        auto* label = engine::SceneObject::CreateUI("Coins")->AddComponent<engine::Text>();
        std::vector<std::string> shown;
        bool done = false;
        MTools::CoinTextRollAnim(label, c.from, c.to, 0.5f, c.rolls, [&] { done = true; });
        // The cap of 200 frames ends the loop if the callback never comes; the ASSERT after it
        // then fails the test.
        for (int i = 0; i < 200 && !done; ++i) {
            RunFrames(1);
            if (!label->text().empty() && (shown.empty() || shown.back() != label->text())) {
                shown.push_back(label->text());
            }
        }
        ASSERT_TRUE(done);
        EXPECT_EQ(label->text(), c.shown.back());
        // Every step's text appears, in order (partial reveals of a step may show between them).
        size_t at = 0;
        // Walks both lists with one cursor, which moves on only at the next expected text. Other
        // texts in between are passed over, but a missing or misplaced step leaves the cursor
        // short of the end.
        for (const auto& s : shown) {
            if (at < c.shown.size() && s == c.shown[at]) ++at;
        }
        EXPECT_EQ(at, c.shown.size()) << c.from << " to " << c.to;
    }
}

TEST_F(MToolsTweenTest, ButtonsPopInAndOut) {
    auto* object = engine::SceneObject::CreateUI("Button");
    auto* button = object->AddComponent<engine::Button>();
    auto* rect = dynamic_cast<engine::RectTransform*>(object->transform());
    MTools::ButtonDisappear(rect, 0.25f);
    // Input is cut off at once, while the object stays active until the shrinking is over.
    // Appearing turns both on again before the scale has grown back.
    EXPECT_FALSE(button->interactable());
    RunFrames(30);
    EXPECT_FALSE(object->activeSelf());
    MTools::ButtonAppear(rect, 0.25f);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(button->interactable());
    RunFrames(30);
    EXPECT_NEAR(rect->localScale().x, 1.0f, 1e-4);
}

}  // namespace
}  // namespace Lurix
