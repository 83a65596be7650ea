// The reward track and the perks: which steps are reached and claimable, the claims of both
// tiers, the perk shares and their users while the pass is open and closed.
#include <gtest/gtest.h>

#include "game/base/EItem.h"
#include "game/farmnote/tables/FarmnoteSheetData.h"
#include "game/home/MCropModule.h"
#include "game/levels/panels/MBoosterPrice.h"
#include "tests/game/farmnote/ZuvuNoteFixture.h"

namespace Lurix {
namespace {

using engine::DateTime;

// Checks the reward track and the perks through the module's answers and the archive's item
// counts. Each test starts with the pass open and InitZuvuNote already run, so the claim records
// for steps 101 to 103 exist before a claim is made.
class ZuvuNoteTrackTest : public ZuvuNoteTest {
  protected:
    void SetUp() override {
        ZuvuNoteTest::SetUp();
        ASSERT_TRUE(note->InitZuvuNote());
    }
    // The true makes the number the new total rather than a change, so setting 10 drops twice in a
    // row still leaves 10.
    void SetDrops(int32_t drops) { archive->ModifyItemNum(EItem::WATER_DROPS, drops, true); }
    // Returns a copy, so a test calls it again after a claim to see the new flags.
    ZuvuNoteRewardStruct Claims(int32_t key) const {
        return archive->currentZuvuNoteRewardList().GetDataByKey(key);
    }
};

TEST_F(ZuvuNoteTrackTest, EveryStepGetsOneClaimRecordInTableOrder) {
    const auto& list = archive->currentZuvuNoteRewardList().list;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].data_key, 101);
    EXPECT_EQ(list[2].data_key, 103);
    // A second run must find the three records and add none.
    note->InitZuvuNote();
    EXPECT_EQ(archive->currentZuvuNoteRewardList().list.size(), 3u);
}

TEST_F(ZuvuNoteTrackTest, AvailabilityFollowsTheReachedStepsTheClaimsAndThePaidTier) {
    // Step 101: free coins and a paid perk item at 10 drops; 102: paid only at 20; 103: nothing.
    struct Case {
        int32_t drops;
        bool paidTier;
        bool freeClaimed;
        bool paidClaimed;
        bool available;
    };
    const Case cases[] = {
        {9, true, false, false, false},  {10, false, false, false, true}, {10, false, true, false, false},
        {10, true, true, false, true},   {10, true, true, true, false},   {20, true, true, true, true},
        {30, false, true, false, false},
    };
    for (const Case& c : cases) {
        SetDrops(c.drops);
        archive->setIsBumperDoredoz(c.paidTier);
        // Only step 101's record changes; 102 and 103 stay unclaimed throughout. That is why 20
        // drops with the paid tier give true though 101 is used up: the paid reward of 102 is
        // left. At 30 without the tier nothing is, as 102 has no free reward and 103 has none at
        // all.
        archive->_currentZuvuNoteRewardList.SetZuvuNoteRewardData({101, c.freeClaimed, c.paidClaimed});
        EXPECT_EQ(note->IsRewardAvailable(), c.available)
            << c.drops << " drops, paid " << c.paidTier << ", claimed " << c.freeClaimed << c.paidClaimed;
    }
}

TEST_F(ZuvuNoteTrackTest, ClaimsGrantOnceAndThePaidOneWaitsForTheTier) {
    SetDrops(10);
    const int32_t coins = archive->GetItemNum(EItem::GOLD);
    EXPECT_TRUE(note->ClaimFree(101));
    EXPECT_EQ(archive->GetItemNum(EItem::GOLD), coins + 100);
    EXPECT_FALSE(note->ClaimFree(101));
    EXPECT_EQ(archive->GetItemNum(EItem::GOLD), coins + 100);
    EXPECT_FALSE(note->ClaimFree(102));  // no free reward there, and not reached
    EXPECT_FALSE(note->ClaimPaid(101));
    EXPECT_EQ(archive->GetItemNum(EItem::DOREDOZ_MASTER1), 0);

    archive->setIsBumperDoredoz(true);
    EXPECT_TRUE(note->IsRewardAvailable());
    EXPECT_TRUE(note->ClaimPaid(101));
    EXPECT_EQ(archive->GetItemNum(EItem::DOREDOZ_MASTER1), 1);
    EXPECT_TRUE(Claims(101).is_get_low_reward);
    EXPECT_TRUE(Claims(101).is_get_high_reward);
    EXPECT_FALSE(note->ClaimPaid(102));  // 20 drops needed
    EXPECT_FALSE(note->IsRewardAvailable());
}

TEST_F(ZuvuNoteTrackTest, PerkSharesComeFromTheFirstRowOfTheirItem) {
    EXPECT_FLOAT_EQ(note->GetPerkNum(10017), 0.2f);
    EXPECT_FLOAT_EQ(note->GetPerkNum(10014), 0.3f);
    EXPECT_EQ(note->GetPerkNum(10019), 0);
    EXPECT_EQ(note->ActivePerkShare({10016, 10015}), 0);
    archive->ModifyItemNum(EItem::DOREDOZ_MASTER1, 1, false);
    // Only 10013 is owned, so 10014 is passed over although it comes first; with both owned the
    // result is 0.3, not the sum 0.4.
    EXPECT_FLOAT_EQ(note->ActivePerkShare({10014, 10013}), 0.1f);
    archive->ModifyItemNum(EItem::DOREDOZ_MASTER2, 1, false);
    EXPECT_FLOAT_EQ(note->ActivePerkShare({10014, 10013}), 0.3f);
}

TEST_F(ZuvuNoteTrackTest, PerkUsersApplyTheShareOnlyWhileThePassIsOpen) {
    const auto crops = V::Module<MCropModule>();
    EXPECT_EQ(crops->GetCropGrowUpSecond(), 3600);
    EXPECT_EQ(MBoosterPrice::CurrentPrice(EBooster::Undo, {450}, 0, 1), 450);
    archive->ModifyItemNum(EItem::DOREDOZ_MASTER1, 1, false);
    archive->ModifyItemNum(EItem::DOREDOZ_MASTER2, 1, false);
    archive->ModifyItemNum(EItem::UNDO_REDUCE, 1, false);
    // Both crop perks owned: the stronger item's share alone.
    EXPECT_EQ(crops->GetCropGrowUpSecond(), 3600 - 1080);
    // The first 10017 row applies: 450 less 20 percent is 360.
    EXPECT_EQ(MBoosterPrice::CurrentPrice(EBooster::Undo, {450}, 0, 1), 360);

    // Midnight on 29 March is the first moment outside the window. The three items are still
    // owned, so the full values come back because of the date alone.
    Pin(kStart.AddDays(28));
    EXPECT_EQ(crops->GetCropGrowUpSecond(), 3600);
    EXPECT_EQ(MBoosterPrice::CurrentPrice(EBooster::Undo, {450}, 0, 1), 450);
    EXPECT_EQ(note->ActivePerkShare({10014, 10013}), 0);
}

}  // namespace
}  // namespace Lurix
