// A reward card's drawer icons: an items or a sale card asks the in-play screen for its icons when
// played and keeps them; its undo hands those very icons back to the screen. The stock-card and
// coin cards leave the drawer alone, and with no screen the play goes on without icons. What the
// drawer shows for a card (picture, count, item) is the card's own answer.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "game/play/MPlayScreen.h"
#include "game/play/cards/MUISpecialDeskPoker.h"
#include "tests/game/play/PlayFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using engine::Json;

// The in-play screen's drawer as the rules see it: icons handed out and taken back, by card.
class DrawerScreen : public MPlayScreen {
  public:
    bool OpenOverPlay(std::function<void()>) override { return false; }
    void CloseForWin() override {}
    void SetUndoAllowed(bool) override {}
    std::vector<engine::Handle<engine::Image>> GetItemOrSalesToDrawer(MUIDeskPoker* origin) override {
        collected.push_back(origin);
        return std::vector<engine::Handle<engine::Image>>(2);
    }
    void RemoveItemOrSalesFromDrawer(const std::vector<engine::Handle<engine::Image>>& images,
                                     MUIDeskPoker* origin) override {
        removed.push_back(origin);
        removedCounts.push_back(images.size());
    }
    std::vector<MUIDeskPoker*> collected, removed;
    std::vector<size_t> removedCounts;
};

DrawerScreen* screen = nullptr;

class RewardDrawerTest : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        saved = MPlayScreen::find;
        screen = &drawer;
        MPlayScreen::find = []() -> MPlayScreen* { return screen; };
    }
    void TearDown() override {
        MPlayScreen::find = saved;
        screen = nullptr;
        PlayTest::TearDown();
    }
    DrawerScreen drawer;
    MPlayScreen* (*saved)() = nullptr;
};

struct DrawerCase {
    int32_t type;
    std::vector<int32_t> params;
    bool drawer;
};

class RewardDrawerKindTest : public RewardDrawerTest, public testing::WithParamInterface<DrawerCase> {};

TEST_P(RewardDrawerKindTest, ItemsAndSaleCardsKeepTheirIconsAndHandThemBackOnUndo) {
    const auto& c = GetParam();
    const auto game = Start({Json::array({Card(1, true, {}, c.type, c.params), Card(2, true)})});
    ASSERT_NE(game, nullptr);
    auto* card = dynamic_cast<MUISpecialDeskPoker*>(Desk(1));
    ASSERT_NE(card, nullptr);
    const std::vector<MUIDeskPoker*> asked =
        c.drawer ? std::vector<MUIDeskPoker*>{card} : std::vector<MUIDeskPoker*>{};

    Tap(card);
    EXPECT_EQ(drawer.collected, asked);
    EXPECT_EQ(card->drawerIcons().size(), c.drawer ? 2u : 0u);

    ASSERT_TRUE(game->UnDo());
    EXPECT_EQ(drawer.removed, asked);
    EXPECT_EQ(drawer.removedCounts, c.drawer ? std::vector<size_t>{2} : std::vector<size_t>{});
    EXPECT_TRUE(card->drawerIcons().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RewardDrawerKindTest,
                         testing::Values(DrawerCase{8, {10005, 2, 7}, true},  // items
                                         DrawerCase{10, {3002, 0, 7}, true},  // a sale
                                         DrawerCase{9, {0, 3, 7}, false},     // stock cards
                                         DrawerCase{11, {50, 7}, false}),     // piggy-bank coins
                         [](const auto& info) { return std::to_string(info.param.type); });

TEST_F(RewardDrawerTest, WithNoScreenAnItemsCardPaysAndUndoesWithoutIcons) {
    screen = nullptr;
    const auto game = Start({Json::array({Card(1, true, {}, 8, {10005, 2, 7}), Card(2, true)})});
    ASSERT_NE(game, nullptr);
    auto* card = dynamic_cast<MUISpecialDeskPoker*>(Desk(1));
    ASSERT_NE(card, nullptr);
    Tap(card);
    EXPECT_EQ(game->getItemDict().at(10005), 2);
    EXPECT_TRUE(card->drawerIcons().empty());
    ASSERT_TRUE(game->UnDo());
    EXPECT_EQ(game->getItemDict().at(10005), 0);
}

// The drawer's picture of each reward: the Item row's sprite, the Monthly event's seed in place of
// the event's currency while that event is open, the offer picture for the beginner's sale or a
// sale without an icon; nothing for a missing row or a card that does not use the drawer.
struct ShowCase {
    const char* name;
    int32_t type;
    std::vector<int32_t> params;
    bool monthlyOpen;
    std::optional<MUIDeskPoker::DrawerReward> shown;
};

class DrawerRewardTest : public PlayTest, public testing::WithParamInterface<ShowCase> {};

TEST_P(DrawerRewardTest, TheCardNamesTheDrawersPictureAndCount) {
    const auto& c = GetParam();
    LoadTable("Lurix.ItemSheetData", "Item",
              Json::array({{{"key", 10008}, {"spriteName", "icon_key"}},
                           {{"key", 10010}, {"spriteName", "icon_festival"}},
                           {{"key", 10012}, {"spriteName", "icon_seed"}}}));
    LoadTable("Lurix.SaleSheetData", "Sale",
              Json::array({{{"key", 2001}, {"icon", "img_beginner"}},
                           {{"key", 3002}, {"icon", "img_gift"}},
                           {{"key", 3003}, {"icon", ""}}}));
    TestMonthlyModule::open = c.monthlyOpen;
    const auto game = Start({Json::array({Card(1, true, {}, c.type, c.params), Card(2, true)})});
    ASSERT_NE(game, nullptr);
    testing_support::LogCapture log;
    EXPECT_EQ(Desk(1)->drawerReward(), c.shown);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "找不到物品"), std::string(c.name) == "UnknownItem");
    EXPECT_EQ(Desk(2)->drawerReward(), std::nullopt) << "a plain card";
}

using R = MUIDeskPoker::DrawerReward;
INSTANTIATE_TEST_SUITE_P(
    Rewards, DrawerRewardTest,
    testing::Values(ShowCase{"Keys", 8, {10008, 3, 7}, false, R{"icon_key", 3, 10008}},
                    ShowCase{"EventItem", 8, {10010, 2, 7}, false, R{"icon_festival", 2, 10010}},
                    ShowCase{"EventItemInMonthly", 8, {10010, 2, 7}, true, R{"icon_seed", 2, 10010}},
                    ShowCase{"KeysInMonthly", 8, {10008, 1, 7}, true, R{"icon_key", 1, 10008}},
                    ShowCase{"UnknownItem", 8, {10099, 2, 7}, false, std::nullopt},
                    ShowCase{"BeginnerSale", 10, {2001, 7}, false, R{"img_offer", 1, 0}},
                    ShowCase{"Sale", 10, {3002, 0, 7}, false, R{"img_gift", 1, 0}},
                    ShowCase{"SaleWithoutIcon", 10, {3003, 7}, false, R{"img_offer", 1, 0}},
                    ShowCase{"UnknownSale", 10, {3999, 7}, false, std::nullopt},
                    ShowCase{"StockCards", 9, {0, 3, 7}, false, std::nullopt},
                    ShowCase{"PiggyCoins", 11, {50, 7}, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Lurix
