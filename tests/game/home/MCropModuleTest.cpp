// The crop module: unlocking, the shared growth timer under the test clock with the pass's
// perk, the phases, gathering, the clock set back and forward, and the harvest's coins with its rounding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "tests/game/home/FarmFixture.h"

namespace Lurix {
namespace {

using engine::Json;

// Checks the crop module against saved state and a clock that the tests move by hand. Where a test
// needs earlier progress it fills the store with ReadStores() first, because the start-up takes
// phase and ripeness from there. Moving the clock alone announces nothing: frames have to run so
// that a poll can compare the clock with the saved gather time, which is why ripening is awaited
// with RunUntil(). RecordGather() must be called before the events it should catch, and gathers
// and gatherTimes then share their indices.
class MCropModuleTest : public FarmTest {
  protected:
    void RecordGather() {
        crops()->onGatherAble += engine::Delegate<void(bool)>([this](bool ripe) {
            gathers.push_back(ripe);
            gatherTimes.push_back(engine::Time::time());
        });
        crops()->onCropPhaseUpdate +=
            engine::Delegate<void(ECropPhase)>([this](ECropPhase phase) { phases.push_back(phase); });
    }
    std::vector<bool> gathers;
    std::vector<float> gatherTimes;
    std::vector<ECropPhase> phases;
};

TEST_F(MCropModuleTest, BeforeAnyUnlockNothingGrowsAndAHarvestPaysTheBase) {
    RecordGather();
    Launch();
    RunFrames(400);
    // With no crop unlocked, gathering must not raise onGatherAble either, so gathers stays empty
    // below.
    crops()->Gather();
    EXPECT_FALSE(crops()->gatherAble());
    EXPECT_TRUE(gathers.empty());
    EXPECT_EQ(crops()->GetCropTotalGold(), 1000);
    EXPECT_FALSE(archive()->cropData.opened);
}

TEST_F(MCropModuleTest, AnUnlockRipensTheHarvestAtAPollButNotWithinFiveSecondsOfStartOrOfTheLastRipening) {
    RecordGather();
    Launch();
    int unlocked = 0;
    crops()->onCropUnchain +=
        engine::Delegate<void(std::shared_ptr<MCropDynamicData>)>([&](const auto& record) {
            ++unlocked;
            EXPECT_TRUE(crops()->IsCropUnchained(record->key())) << "saved before it is announced";
        });
    crops()->UnchainCrop(11);
    // The repeated key must not be announced again, which is why the count stays at one.
    crops()->UnchainCrop(11);
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(archive()->cropData.opened);
    // The first unlock dates the last gather one hour back. That equals the growth time without a
    // perk, 3600 seconds, so the harvest is already due when a poll is allowed to announce it.
    EXPECT_EQ(archive()->cropData.preGatherTicks, Now().AddHours(-1).ticks());

    ASSERT_TRUE(RunUntil([&] { return crops()->gatherAble(); }, 600));
    EXPECT_EQ(gathers, std::vector<bool>{true});
    EXPECT_GT(gatherTimes[0], MCropModule::kMatureSpacingSeconds);
    // The phase goes straight to Max, with no announcement of the phases in between.
    EXPECT_EQ(phases, std::vector<ECropPhase>{ECropPhase::Max});

    // Gathering starts the growth from now; the next poll announces the fresh phase.
    crops()->Gather();
    EXPECT_FALSE(crops()->gatherAble());
    EXPECT_EQ(crops()->preGatherDT(), Now());
    EXPECT_EQ(archive()->cropData.preGatherTicks, Now().ticks());
    RunFrames(20);
    EXPECT_EQ(phases.back(), ECropPhase::Min);

    // An unlock while growing ripens again, five seconds after the last ripening at the earliest.
    crops()->UnchainCrop(12);
    ASSERT_TRUE(RunUntil([&] { return crops()->gatherAble(); }, 600));
    // Gather() itself raises the false at index 1, so the two ripenings are entries 0 and 2, the
    // ones compared next.
    EXPECT_EQ(gathers, (std::vector<bool>{true, false, true}));
    EXPECT_GT(gatherTimes[2] - gatherTimes[0], MCropModule::kMatureSpacingSeconds);

    // While ripe another unlock leaves the timer alone.
    const int64_t ticks = archive()->cropData.preGatherTicks;
    // Without this step a newly written stamp could equal the old one and the comparison below
    // would show nothing.
    AdvanceSeconds(10);
    crops()->UnchainCrop(13);
    EXPECT_EQ(archive()->cropData.preGatherTicks, ticks);
}

TEST_F(MCropModuleTest, AGrowthRipensAfterThePerksTime) {
    archive()->ModifyItemNum(EItem::DOREDOZ_MASTER1, 1, true);
    TestZuvuNote::open = true;
    // A perk of 0.5 halves the 3600 seconds to 1800, so 1799 seconds is one short and the single
    // second added later completes the growth.
    TestZuvuNote::perk1 = 0.5f;
    RecordGather();
    crops()->UnchainCrop(11);
    ASSERT_TRUE(RunUntil([&] { return crops()->gatherAble(); }, 600));
    crops()->Gather();
    AdvanceSeconds(1799);
    RunFrames(60);
    EXPECT_FALSE(crops()->gatherAble());
    AdvanceSeconds(1);
    // Ripe at the first poll five seconds after the last ripening.
    EXPECT_TRUE(RunUntil([&] { return crops()->gatherAble(); }, 400));
}

TEST_F(MCropModuleTest, TheGrowthTimeTakesOnePerkWhileThePassIsOpen) {
    struct Case {
        bool open;
        int32_t master1, master2;
        float perk1, perk2;
        int32_t seconds;
    };
    // The perk is taken off 3600 seconds: 0.25 gives 2700 and 0.1 gives 3240. With both items held
    // the result is still 2700, since adding the perks up would give 2340. The last row shows the
    // rounding: 3600 x 0.6667 is about 2400.1 and goes up to 2401.
    const Case cases[] = {
        {false, 1, 1, 0.25f, 0.25f, 3600}, {true, 0, 0, 0.25f, 0.25f, 3600}, {true, 0, 1, 0.1f, 0.25f, 2700},
        {true, 1, 1, 0.1f, 0.25f, 2700},   {true, 1, 0, 0.1f, 0.25f, 3240},  {true, 1, 0, 0.3333f, 0, 2401},
    };
    for (const Case& c : cases) {
        TestZuvuNote::open = c.open;
        TestZuvuNote::perk1 = c.perk1;
        TestZuvuNote::perk2 = c.perk2;
        for (const auto& [item, count] :
             {std::pair{EItem::DOREDOZ_MASTER1, c.master1}, {EItem::DOREDOZ_MASTER2, c.master2}})
            archive()->ModifyItemNum(item, count - archive()->GetItemNum(item), false);
        EXPECT_EQ(crops()->GetCropGrowUpSecond(), c.seconds)
            << c.open << " " << c.master1 << c.master2 << " " << c.perk1 << "/" << c.perk2;
    }
}

TEST_F(MCropModuleTest, AStartUpTakesThePhaseAndRipenessFromTheLastGather) {
    struct Case {
        int32_t minutesAgo;
        ECropPhase phase;
        bool ripe;
    };
    // Reaching Max does not mean ripe: at 50 minutes the last phase shows but the harvest is not
    // ready. The 60 minute case sits exactly on the growth time and counts as ripe.
    for (const Case& c : {Case{10, ECropPhase::Min, false}, Case{20, ECropPhase::One, false},
                          Case{50, ECropPhase::Max, false}, Case{70, ECropPhase::Max, true},
                          Case{60, ECropPhase::Max, true}}) {
        ReadStores({{"cropData",
                     {{"dynamicDataList", Json::array({{{"_key", 11}}})},
                      {"opened", true},
                      {"preGatherTicks", Now().AddMinutes(-c.minutesAgo).ticks()}}}});
        // The start-up is called directly, so phase and ripeness must be right before any frame
        // has run.
        crops()->InitAfterSheetLoadComplete();
        EXPECT_EQ(crops()->currenCropPhase(), c.phase) << c.minutesAgo;
        EXPECT_EQ(crops()->gatherAble(), c.ripe) << c.minutesAgo;
    }
}

TEST_F(MCropModuleTest, AClockSetBackAndForwardAgainRipensNothingTwice) {
    RecordGather();
    crops()->UnchainCrop(11);
    ASSERT_TRUE(RunUntil([&] { return crops()->gatherAble(); }, 600));
    crops()->Gather();
    // Two days back and two days forward again: the trip back is no growth.
    AdvanceSeconds(-2 * 86400);
    // These frames let the module poll while the clock is behind. Without them the two moves would
    // cancel out unseen.
    RunFrames(120);
    AdvanceSeconds(2 * 86400);
    RunFrames(400);
    EXPECT_FALSE(crops()->gatherAble());
    // lastSeenTicks must end at the latest reading, not at the earlier one seen during the trip
    // back.
    EXPECT_EQ(archive()->cropData.lastSeenTicks, Now().ticks());
    // The growth goes on from where it was once the clock passes its latest reading.
    AdvanceSeconds(crops()->GetCropGrowUpSecond());
    EXPECT_TRUE(RunUntil([&] { return crops()->gatherAble(); }, 400));
}

TEST_F(MCropModuleTest, AGatherStampedAheadOfTheClockWaitsForTheClockToReachIt) {
    ReadStores({{"cropData",
                 {{"dynamicDataList", Json::array({{{"_key", 11}}})},
                  {"opened", true},
                  {"preGatherTicks", Now().AddHours(2).ticks()}}}});
    Launch();
    RunFrames(60);
    EXPECT_FALSE(crops()->gatherAble());
    // Both parts are needed: the first two hours only bring the clock up to the stamp, and the
    // growth is counted from there.
    AdvanceSeconds(2 * 3600 + crops()->GetCropGrowUpSecond());
    EXPECT_TRUE(RunUntil([&] { return crops()->gatherAble(); }, 400));
}

TEST_F(MCropModuleTest, IncomesAreSummedPerAreaAndTheBonusRoundedOnceAnAreaHalvesToEven) {
    // The farmhouse is complete (bonus 0.5 in area 101); crop 13 grows in a level scene.
    // Crop 11 is the farmhouse's: the task module's catch-up unlocks it during the launch,
    // before the crop module's start-up, which must count it once.
    ReadStores({{"taskData", Json::parse(R"({"dynamicDataList": [{"_key": 100101, "_isFinished": true},
                    {"_key": 100102, "_isFinished": true}]})")},
                {"buildingData", {{"dynamicDataList", Json::array({{{"_key", 1}, {"_level", 2}}})}}},
                {"cropData", {{"dynamicDataList", Json::array({{{"_key", 13}}})}, {"opened", true}}}});
    Launch();
    EXPECT_TRUE(crops()->IsCropUnchained(11));
    // Only crop 11 grows in this area so far, which makes its own income 3.
    EXPECT_EQ(crops()->GetAreaGatherGold(10001, 101), 4) << "3 x 1.5 = 4.5 goes to 4";
    crops()->UnchainCrop(12);
    EXPECT_EQ(crops()->GetAreaGatherGold(10001, 101), 8) << "5 x 1.5 = 7.5 goes to 8";
    EXPECT_EQ(crops()->GetCropGatherGold(11), 4);
    // Crop 12 brings 2, so 2 x 1.5 is exactly 3. The single crops show 4 and 3, yet the area pays
    // 8 rather than 7, because the area sums the plain incomes before it applies the bonus and
    // rounds.
    EXPECT_EQ(crops()->GetCropGatherGold(12), 3);
    EXPECT_EQ(crops()->GetCropGatherGold(99), 0);
    EXPECT_EQ(crops()->GetSceneGatherGold(10001), 8);
    EXPECT_EQ(crops()->GetSceneGatherGold(10002), 0);
    EXPECT_EQ(crops()->GetAreaGatherGold(20001, 301), 100);
    // The base of 1000 plus the 8 of scene 10001; the 100 of area 301 is reported for its area but
    // left out here.
    EXPECT_EQ(crops()->GetCropTotalGold(), 1008) << "a level scene's crops never pay";

    // Exact halves go to the even neighbour: 7.5 becomes 8 while 10.5 becomes 10.
    EXPECT_EQ(MCropModule::WithBonus(5, 0.5f), 8);
    EXPECT_EQ(MCropModule::WithBonus(7, 0.5f), 10);
    EXPECT_EQ(MCropModule::WithBonus(10, 0.15f), 12);
}

TEST_F(MCropModuleTest, ACropTheTablesLackIsNeitherUnlockedNorCounted) {
    ReadStores({{"cropData", {{"dynamicDataList", Json::array({{{"_key", 77}}})}, {"opened", true}}}});
    Launch();
    // The saved key 77 has no table row, so it must add nothing to the base and must not stop the
    // launch.
    EXPECT_EQ(crops()->GetCropTotalGold(), 1000);
    crops()->UnchainCrop(78);
    EXPECT_FALSE(crops()->IsCropUnchained(78));
}

}  // namespace
}  // namespace Lurix
