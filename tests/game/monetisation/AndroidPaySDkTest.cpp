// The grant by product type, with the purchase box it shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/V.h"
#include "framework/core/VLaunchManager.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MArchiveModule.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/monetisation/AndroidPaySDk.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/monetisation/tables/SaleSheetData.h"
#include "game/shell/panels/MNormalPopupPanel.h"
#include "tests/game/monetisation/MonetisationFixture.h"
#include "tests/support/ScopedHandler.h"

namespace Lurix {
namespace {

// Grants are made straight from hand-built rows, without a purchase. Their results are read back
// from the archive and from the popup's message queue.
class AndroidPaySDkTest : public MonetisationTest {
  protected:
    // Fields not set here keep their defaults, and a test fills in only the amounts it is about.
    // The type picks the kind of grant: 1 is an item pack, 2 a sale pack, 3 a piggy bank and 4 a
    // special product chosen by its key.
    static ProductRowData Row(int32_t key, int32_t type) {
        ProductRowData row;
        row.key = key;
        row.type = type;
        return row;
    }
    MArchiveModule& archive() { return *V::ArchiveModule<MArchiveModule>(); }
    std::shared_ptr<MNormalPopupPanel> popup() { return ui()->GetPanel<MNormalPopupPanel>(); }
    // The box last queued: its item list, or nullopt when it has none (or no box was queued).
    std::optional<std::vector<std::pair<EItem, int32_t>>> QueuedItems() {
        // back() must not be called on an empty queue. The result may also belong to an older box,
        // so tests compare the queue's size as well when they need to know that a new one was
        // added.
        if (popup()->msgQueue().empty()) return std::nullopt;
        return popup()->msgQueue().back().itemKey2NumDic;
    }
};

TEST_F(AndroidPaySDkTest, AnItemPackAddsItsItemsAndListsAllSeven) {
    ProductRowData row = Row(10001, 1);
    row.currentCoin = 500;
    row.wildPokerNum = 2;
    row.festivalItem = 9;
    // The counts before the grant are the baseline, so the test does not depend on what the save
    // starts with.
    const int32_t coins = archive().GetItemNum(EItem::GOLD);
    const int32_t wild = archive().GetItemNum(EItem::WILD_POKER);
    const int32_t festival = archive().GetItemNum(EItem::FESTIVAL_ITEM);
    const size_t queued = popup()->msgQueue().size();
    AndroidPaySDk::Grant(row);
    EXPECT_EQ(archive().GetItemNum(EItem::GOLD), coins + 500);
    EXPECT_EQ(archive().GetItemNum(EItem::WILD_POKER), wild + 2);
    // The Festival is closed: its items are neither added nor listed.
    EXPECT_EQ(archive().GetItemNum(EItem::FESTIVAL_ITEM), festival);
    ASSERT_EQ(popup()->msgQueue().size(), queued + 1);
    const auto items = QueuedItems();
    // The optional is dereferenced next, which needs a value.
    ASSERT_TRUE(items.has_value());
    // The comparison covers order as well as content. Amounts the row left unset are listed with 0
    // rather than dropped, so a row with two usable amounts still gives seven entries.
    EXPECT_EQ(*items, (std::vector<std::pair<EItem, int32_t>>{{EItem::GOLD, 500},
                                                              {EItem::WILD_POKER, 2},
                                                              {EItem::UNDO_PROP, 0},
                                                              {EItem::ADD_FIVE_POKER, 0},
                                                              {EItem::TICKET, 0},
                                                              {EItem::ENERGY, 0},
                                                              {EItem::HALCY_SEED, 0}}));
}

TEST_F(AndroidPaySDkTest, SpecialProductsGrantByKey) {
    // added is the expected change in item, not its total.
    struct Case {
        int32_t key;
        EItem item;
        int32_t added;
    } cases[] = {
        {80001, EItem::SUPER_LOTTERY_ONE, 1},
        {80003, EItem::SUPER_LOTTERY_FIVE, 1},
        {51021, EItem::WILD_POKER, 3},
        {99999, EItem::GOLD, 0},
    };
    for (const Case& c : cases) {
        // Every row carries both wild cards and coins, so the key alone decides what is granted.
        // 51021 adds the row's 3 wild cards, the lottery keys add one of their own item, and the
        // unknown 99999 adds nothing although the row offers 700 coins.
        ProductRowData row = Row(c.key, 4);
        row.wildPokerNum = 3;
        row.currentCoin = 700;
        const int32_t before = archive().GetItemNum(c.item);
        AndroidPaySDk::Grant(row);
        EXPECT_EQ(archive().GetItemNum(c.item) - before, c.added) << c.key;
    }
    // Gift packs set their own flag and keep the others.
    ActivityValentineGiftStruct gifts;
    gifts.gift_free = true;
    // Storing a fresh struct also clears what the loop's grant of 51021 set, so gift_3 below can
    // only come from the grant that follows. gift_free is set beforehand to show that a grant
    // changes its own flag without rewriting the others.
    archive().setActivityPayGiftStruct(gifts);
    // 51011 sets gift_1 and 51021 sets gift_3; the two grants in a row also show that the second
    // keeps the first one's flag.
    AndroidPaySDk::Grant(Row(51011, 4));
    AndroidPaySDk::Grant(Row(51021, 4));
    const ActivityValentineGiftStruct after = archive().activityPayGiftStruct();
    EXPECT_TRUE(after.gift_1);
    EXPECT_TRUE(after.gift_3);
    EXPECT_TRUE(after.gift_free);
    EXPECT_FALSE(after.gift_2);
    EXPECT_FALSE(after.gift_free2);
}

TEST_F(AndroidPaySDkTest, AdRemovalSetsTheFlagAddsItsCoinsAndItsBoxRestarts) {
    ProductRowData row = Row(60001, 4);
    row.currentCoin = 2000;
    const int32_t coins = archive().GetItemNum(EItem::GOLD);
    const auto interstitials = V::Module<MIntestitialAdModule>();
    ASSERT_NE(interstitials, nullptr);
    interstitials->_isAdOpen = true;  // as once the segment's rules are loaded
    // Without this, the same call returning false after the grant would prove nothing, as ads
    // might never have been open.
    EXPECT_TRUE(interstitials->IsAdOpened());
    AndroidPaySDk::Grant(row);
    EXPECT_TRUE(archive().isBanAd());
    EXPECT_FALSE(interstitials->IsAdOpened());
    EXPECT_EQ(archive().GetItemNum(EItem::GOLD), coins + 2000);
    // The current parameters are read only once the box is open, when it has taken its message
    // from the queue.
    ASSERT_TRUE(RunUntilReal([&] { return popup()->isOpened(); }, 10));
    EXPECT_FALSE(popup()->currentParm().itemKey2NumDic.has_value());
    // The callback is checked for being there but not called, so the test itself goes through no
    // restart.
    ASSERT_TRUE(popup()->currentParm().rightCallback);
}

TEST_F(AndroidPaySDkTest, UnknownTypesAndMissingRowsGrantNothing) {
    const int32_t coins = archive().GetItemNum(EItem::GOLD);
    ProductRowData row = Row(10001, 7);
    row.currentCoin = 100;
    // Type 7 matches no kind of grant, so the 100 coins in the row must not be added.
    AndroidPaySDk::Grant(row);
    // Neither 0 nor 424242 has a product row, so the lookup by key ends without a grant.
    AndroidPaySDk::instance().PurchaseSuccess(0);
    AndroidPaySDk::instance().PurchaseSuccess(424242);
    EXPECT_EQ(archive().GetItemNum(EItem::GOLD), coins);
    // A piggy bank hands its saved coins to the payout.
    archive().setPiggyCoinAmount(321);
    // The row itself carries no coins: the 321 come from the amount saved in the archive.
    AndroidPaySDk::Grant(Row(90001, 3));
    EXPECT_EQ(archive().WaitToObtainPiggyCoin(), 321);
}

TEST_F(AndroidPaySDkTest, ASalePackGrantsItsWholeEntriesAndEndsItsCountDown) {
    // Both rows name product 777. The first has one whole entry, 1000 coins, and one without a
    // count, which is skipped. The second would give 9 wild cards, so an unchanged wild count
    // below shows both that the incomplete entry was left out and that only the first row was
    // used.
    V::Pool<VSheetDataPool>()
        ->GetSheet(SaleSheetData::StaticType(), {})
        ->ReadRows({{{"key", 5}, {"productID", 777}, {"item1", {10001, 1000}}, {"item2", {10003}}},
                    {{"key", 6}, {"productID", 777}, {"item1", {10003, 9}}}});
    SaleCountDownStructList running;
    // Key 5 is in the list twice on purpose, to show how many entries one grant removes. The key
    // is also stored as the second field, which is read back as closeTimeTicks below to tell the
    // entries apart.
    for (const int32_t key : {6, 5, 5}) running.list.push_back({engine::Json{{"key", key}}, key, 0});
    archive().setCurrentCountDownSaleList(running);
    int32_t raised = 0;
    // Attached after the list was stored, so that this change is not counted. The handler writes
    // to raised by reference, and raised is declared first so that it outlives it.
    testing_support::ScopedHandler<const SaleCountDownStructList&> counting(
        archive().OnCurrentCountDownSaleListChange, [&raised](const SaleCountDownStructList&) { ++raised; });
    const int32_t coins = archive().GetItemNum(EItem::GOLD);
    const int32_t wild = archive().GetItemNum(EItem::WILD_POKER);
    const size_t queued = popup()->msgQueue().size();
    AndroidPaySDk::Grant(Row(777, 2));
    EXPECT_EQ(archive().GetItemNum(EItem::GOLD), coins + 1000);
    EXPECT_EQ(archive().GetItemNum(EItem::WILD_POKER), wild);
    EXPECT_EQ(QueuedItems(), (std::vector<std::pair<EItem, int32_t>>{{EItem::GOLD, 1000}}));
    // From 6, 5, 5 the grant leaves 6, 5: just one of the two matching entries goes. The size is
    // asserted first because the next check indexes the second entry.
    ASSERT_EQ(archive().CurrentCountDownSaleList().list.size(), 2u);
    EXPECT_EQ(archive().CurrentCountDownSaleList().list[1].closeTimeTicks, 5);
    // The grant shortens the list without raising the change event.
    EXPECT_EQ(raised, 0);
    // A product no Sale row names grants nothing and shows no box.
    AndroidPaySDk::Grant(Row(778, 2));
    EXPECT_EQ(archive().GetItemNum(EItem::GOLD), coins + 1000);
    // The count is still one above the start, from the first grant's box alone.
    EXPECT_EQ(popup()->msgQueue().size(), queued + 1);
}

}  // namespace
}  // namespace Lurix
