// The shop: its two pages and their row numbers, the pack texts, and the panel on its packed
// templates (caller closed and reopened, buying, the failure box, the coin counter, the stay).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/core/V.h"
#include "framework/core/VEntry.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/home/panels/MHomePanel.h"
#include "game/monetisation/panels/MShopHighItem.h"
#include "game/monetisation/panels/MShopLowItem.h"
#include "game/monetisation/panels/MShopMoreItem.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/monetisation/panels/ShopView.h"
#include "game/shell/panels/MNormalPopupPanel.h"
#include "tests/game/monetisation/MonetisationFixture.h"

namespace Lurix {
namespace {

// Builds a pack with just the fields the page layout looks at. One tool is enough to make it a
// wide item; with coins alone it is a half-width one.
std::shared_ptr<ProductRowData> Pack(int32_t key, int32_t index, bool firstPage, bool tools) {
    auto row = std::make_shared<ProductRowData>();
    row->key = key;
    row->index = index;
    row->firstPage = firstPage;
    row->currentCoin = 100;
    if (tools) row->wildPokerNum = 1;
    return row;
}

// BuildPage() works on plain rows without a panel, so the order and the row numbers can be checked
// without loading any template.
TEST(MShopPage, RowsCountHighItemsWholeAndLowOnesHalfWithTheMoreTileOnPageOne) {
    // Two wide and three half-width packs, all on page 1, and one pack above the shop's keys.
    const std::vector<std::shared_ptr<ProductRowData>> rows{
        Pack(1, 5, true, false), Pack(2, 1, true, true),  Pack(3, 4, true, false),
        Pack(4, 2, true, true),  Pack(5, 3, true, false), Pack(60001, 0, true, false)};
    // The two wide packs take a row each, and three low packs plus the more tile make four halves,
    // or two rows: four in all. Pack 60001 is marked for page 1 and has the lowest index, but its
    // key keeps it out.
    const auto first = MShopPanel::BuildPage(rows, 1);
    EXPECT_EQ(first.rows, 4);
    std::vector<int32_t> keys, columns;
    for (const auto& item : first.items) {
        // The more tile carries no product row, so it is noted here as key 0.
        keys.push_back(item.row ? item.row->key : 0);
        columns.push_back(item.currentColNum);
    }
    // Ascending index; the more tile last, on the last row, with the third low item.
    EXPECT_EQ(keys, (std::vector<int32_t>{2, 4, 5, 3, 1, 0}));
    // The wide packs get 1 and 2; the half-width items and the more tile then alternate between 3
    // and 4.
    EXPECT_EQ(columns, (std::vector<int32_t>{1, 2, 3, 4, 3, 4}));

    const auto second = MShopPanel::BuildPage(rows, 2);
    // Page 2 has no more tile, so the two wide packs and three halves come to 3.5 rows.
    EXPECT_EQ(second.rows, 4);  // 3.5 rounded up
    keys.clear();
    for (const auto& item : second.items) keys.push_back(item.row ? item.row->key : 0);
    // The order is now by descending index, the reverse of page 1. The half-width packs have the
    // higher indexes here and therefore come first.
    EXPECT_EQ(keys, (std::vector<int32_t>{1, 3, 5, 4, 2}));
    // Only packs marked for it are on page 1.
    rows[0]->firstPage = false;
    // The rows are shared pointers, so the changed flag is seen at once: four packs and the more
    // tile remain.
    EXPECT_EQ(MShopPanel::BuildPage(rows, 1).items.size(), 5u);
}

TEST(MShopPage, PackTexts) {
    // The number is written without trailing zeros, so a whole price has no decimal part.
    EXPECT_EQ(MShopPanel::PriceNumber(4.99f), "4.99");
    EXPECT_EQ(MShopPanel::PriceNumber(10), "10");
    // The flag only decides whether a space stands between the currency sign and the number.
    EXPECT_EQ(MShopPanel::PriceText(0.99f, true),
              "<font=\"english\" material=\"english-white\">$ 0.99</font>");
    EXPECT_EQ(MShopPanel::PriceText(0.99f, false),
              "<font=\"english\" material=\"english-white\">$0.99</font>");
    // The bonus is the gain over the first amount: (1500 - 1000) / 1000 is 50 percent. From 3 to 4
    // it is 33.3, shown as 33, and a first amount of 0 gives no text since there is nothing to
    // divide by.
    EXPECT_EQ(MShopLowItem::BonusText(1000, 1500), "<size=40>+50</size><size=26>%</size>");
    EXPECT_EQ(MShopLowItem::BonusText(3, 4), "<size=40>+33</size><size=26>%</size>");
    EXPECT_EQ(MShopLowItem::BonusText(0, 4), "");
    // A wide pack with one tool: one cell, two while the Festival runs (the second its item).
    ProductRowData row;
    row.wildPokerNum = 2;
    // The festival item counts only when the second argument says the Festival runs, so the same
    // row gives one cell or two.
    row.festivalItem = 5;
    EXPECT_EQ(MShopHighItem::CellCount(row, false), 1);
    EXPECT_EQ(MShopHighItem::CellCount(row, true), 2);
    ASSERT_EQ(MShopHighItem::Cells(row, true).size(), 2u);
    EXPECT_STREQ(MShopHighItem::Cells(row, true)[1].sprite, "img_game_egg");
    // Four tools and the festival item would make five cells, but the count stops at four.
    // CellCount() and Cells() have to agree on that.
    row.backStepNum = row.addFivePokerNum = row.ticketNum = 1;
    EXPECT_EQ(MShopHighItem::CellCount(row, true), 4);
    EXPECT_EQ(MShopHighItem::Cells(row, true).size(), 4u);
}

// Runs the shop on its real templates and packaged product table. Panels load over time, so a test
// has to wait for a state to be reached before it looks at the tiles.
class MShopPanelTest : public MonetisationTest {
  protected:
    void SetUp() override {
        MonetisationTest::SetUp();
        shop = ui()->GetPanel<MShopPanel>();
        home = ui()->GetPanel<MHomePanel>();
        ASSERT_NE(shop, nullptr);
    }
    // Opens the shop with the given arguments, the first being the panel to return to, if there is
    // one. It waits for the callback, the open state and the first tiles, as tests index into
    // shopItems() right away; false means this took longer than ten seconds.
    bool OpenShopFrom(VArgs args) {
        bool opened = false;
        ui()->OpenPanel<MShopPanel>(
            false, [&](VPanel*) { opened = true; }, std::move(args));
        return RunUntilReal([&] { return opened && shop->isOpened() && !shop->shopItems().empty(); }, 10);
    }
    template <class T>
    int Count() const {
        // The tiles are held through a common base, so their kind is found by a cast that gives
        // null for the others.
        int n = 0;
        for (const auto& item : shop->shopItems()) n += dynamic_cast<T*>(item.get()) != nullptr;
        return n;
    }

    std::shared_ptr<MShopPanel> shop;
    std::shared_ptr<MHomePanel> home;
};

TEST_F(MShopPanelTest, OpenedFromHomeItListsPageOneThenEveryPackAndGivesHomeBack) {
    ASSERT_TRUE(OpenAndWait(MHomePanel::StaticType()));
    // Home is handed over as the caller: the shop closes it once open and opens it again when it
    // is closed itself.
    ASSERT_TRUE(OpenShopFrom({std::shared_ptr<VPanel>(home)}));
    EXPECT_TRUE(RunUntilReal([&] { return home->isClosed(); }, 10));
    // The packaged table: two wide and two half-width packs on page 1, and the more tile.
    EXPECT_EQ(Count<MShopHighItem>(), 2);
    EXPECT_EQ(Count<MShopLowItem>(), 2);
    EXPECT_EQ(Count<MShopMoreItem>(), 1);
    ASSERT_NE(shop->view()->title_text, nullptr);
    EXPECT_EQ(shop->view()->title_text->text(), "Shop");

    // The more tile is the last item of page 1, so back() reaches it. Pressing it switches to page
    // 2, which lists all ten packs.
    dynamic_cast<MShopMoreItem*>(shop->shopItems().back().get())->OnClickMoreItemButton();
    ASSERT_TRUE(RunUntilReal([&] { return shop->currentPage() == 2; }, 5));
    EXPECT_EQ(Count<MShopHighItem>() + Count<MShopLowItem>(), 10);
    EXPECT_EQ(Count<MShopMoreItem>(), 0);

    ui()->ClosePanel<MShopPanel>();
    ASSERT_TRUE(RunUntilClosed(MShopPanel::StaticType()));
    EXPECT_TRUE(RunUntilReal([&] { return home->isOpened(); }, 10));
    // Closing drops the tiles, so the next opening builds them anew and OpenShopFrom() cannot
    // mistake old ones for new.
    EXPECT_TRUE(shop->shopItems().empty());

    // The table is read again at each opening: a pack taken off page 1 meanwhile is gone from it.
    const auto row = V::SheetData<ProductSheetData>()->GetRowData(10001);
    // This is the table's own row, not a copy, so the edit reaches the next opening. Pack 10001 is
    // a half-width one, which is why that count falls from 2 to 1. The flag is put back at the end
    // because the table may be used again.
    row->firstPage = false;
    ASSERT_TRUE(OpenShopFrom({}));
    EXPECT_EQ(Count<MShopLowItem>(), 1);
    row->firstPage = true;
}

// Records the purchase statistics the shop reports.
class RecordingStatistics : public MStatisticsModule {
    ENGINE_TYPE(RecordingStatistics, MStatisticsModule)

  public:
    // Keeps the event for the test to inspect and does not pass it on to the base class.
    void SendPurchaseEvent(int32_t product_id, int32_t purchase_state, float money_cost) override {
        purchases.push_back({product_id, purchase_state, money_cost});
    }
    struct Purchase {
        int32_t key;
        int32_t state;
        float price;
    };
    std::vector<Purchase> purchases;
};
ENGINE_TYPE_DEFINE(RecordingStatistics, "Lurix.Test.RecordingStatistics")

TEST_F(MShopPanelTest, BuyingStartsTheStorePurchaseAndAFailureShowsTheBox) {
    const auto statistics = std::make_shared<RecordingStatistics>();
    VEntry::instance()->AddModule(statistics);
    ASSERT_TRUE(OpenShopFrom({}));
    auto& archive = *V::ArchiveModule<MArchiveModule>();
    // The archive's tap counter need not start at 0, so the test compares with the value before
    // the press.
    const int32_t taps = archive.ClickPurchaseButton();
    // In the packaged table the first tile is a half-width pack; the assertion below ends the test
    // if that stops being true.
    auto* pack = dynamic_cast<MShopLowItem*>(shop->shopItems()[0].get());
    ASSERT_NE(pack, nullptr);
    pack->OnClickBuyButton();
    EXPECT_EQ(archive.ClickPurchaseButton(), taps + 1);
    // The store call has to be the last one the device saw, with the pack's store id as its only
    // argument.
    EXPECT_EQ(device->calls.back(),
              "activity.buyItem" + engine::Json::array({pack->data()->googleplay}).dump());

    const auto popup = ui()->GetPanel<MNormalPopupPanel>();
    // A failed result has just the status and the product id; there is no order and no signature
    // to check.
    device->Send(engine::DeviceMessageKind::PurchaseResult, "0,cancel|" + pack->data()->googleplay);
    ASSERT_TRUE(RunUntilReal([&] { return popup->isOpened(); }, 10));
    EXPECT_EQ(popup->currentParm().titleText, "Purchase failed");
    // A failure has no items to show, so the box must come without an item list.
    EXPECT_FALSE(popup->currentParm().itemKey2NumDic.has_value());
    ASSERT_EQ(statistics->purchases.size(), 1u) << "the failure goes to the purchase statistics";
    EXPECT_EQ(statistics->purchases[0].key, pack->data()->key);
    EXPECT_EQ(statistics->purchases[0].state, 0);
    EXPECT_FLOAT_EQ(statistics->purchases[0].price, pack->data()->price);
    // The box must be closed before the next purchase, otherwise the later wait for isOpened()
    // would be satisfied by the failure's box.
    ui()->ClosePanel<MNormalPopupPanel>();
    ASSERT_TRUE(RunUntilClosed(MNormalPopupPanel::StaticType()));

    // A success shows the grant's box, not the failure's, and the counter rolls to the new count.
    pack->OnClickBuyButton();
    // Read after the press and before the result, since starting a purchase must not pay anything
    // yet.
    const int32_t before = Coins();
    device->Send(engine::DeviceMessageKind::PurchaseResult,
                 SignedSuccess(pack->data()->googleplay, "ORDER.SHOP"));
    ASSERT_TRUE(RunUntilReal([&] { return popup->isOpened(); }, 10));
    EXPECT_EQ(popup->currentParm().titleText, "Purchase successful");
    EXPECT_EQ(Coins(), before + pack->data()->currentCoin);
    // The condition is never true, so this simply runs the game for one second while the counter
    // rolls to its final number.
    RunUntilReal([] { return false; }, 1);
    EXPECT_EQ(shop->view()->coin_text->text(), MTools::CoinTextConversion(Coins()));
}

TEST_F(MShopPanelTest, ADoublePressOnAPackBuysAndDeliversOnePack) {
    ASSERT_TRUE(OpenShopFrom({}));
    auto* pack = dynamic_cast<MShopLowItem*>(shop->shopItems()[0].get());
    ASSERT_NE(pack, nullptr);
    const int32_t before = Coins();
    // The second press comes while the first purchase is still open and must not reach the store.
    pack->OnClickBuyButton();
    pack->OnClickBuyButton();
    EXPECT_EQ(CallsStartingWith("activity.buyItem").size(), 1u);
    device->Send(engine::DeviceMessageKind::PurchaseResult,
                 SignedSuccess(pack->data()->googleplay, "ORDER.TWICE"));
    // The store may report an order twice. The repeated order id is refused, so the coins rise by
    // one pack.
    device->Send(engine::DeviceMessageKind::PurchaseResult,
                 SignedSuccess(pack->data()->googleplay, "ORDER.TWICE"));
    // Gives both results time to be handled before the coins are counted.
    RunUntilReal([] { return false; }, 1);
    EXPECT_EQ(Coins(), before + pack->data()->currentCoin);
}

TEST_F(MShopPanelTest, FiveSecondsInTheShopAreReportedOncePerArchive) {
    auto& archive = *V::ArchiveModule<MArchiveModule>();
    // The flag is kept in the archive, so the test is meaningful only if it starts out unset.
    ASSERT_FALSE(archive.HasStayInTheShopOverFiveSec());
    ASSERT_TRUE(OpenShopFrom({}));
    // At 60 frames a second this is four seconds, just short of the limit; the next two seconds
    // bring it to six.
    RunFrames(60 * 4);
    EXPECT_FALSE(archive.HasStayInTheShopOverFiveSec());
    RunFrames(60 * 2);
    EXPECT_TRUE(archive.HasStayInTheShopOverFiveSec());
    // The timer stops once the stay is reported, so another second of frames must leave it exactly
    // equal.
    const float timer = shop->timer();
    RunFrames(60);
    EXPECT_EQ(shop->timer(), timer);
}

}  // namespace
}  // namespace Lurix
