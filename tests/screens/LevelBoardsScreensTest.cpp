// The board of a level as a player meets it, drawn off-screen from the real install package and
// checked by regions on levels 1, 8, 41 and 66: only the buttons the level's unlocks allow are
// drawn, no card is a blank white, the hand card and the stock lie clear of every button (also
// once the stock is empty and the End and +5 buttons have come in), the counters and the title
// have their ink, and the special cards of the level show their marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/tables/LayoutSheetData.h"
#include "game/guide/MGuideModule.h"
#include "game/home/panels/MHomePanel.h"
#include "game/levels/panels/GamingView.h"
#include "game/levels/panels/MGameEntryPanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/levels/panels/MPlayView.h"
#include "game/play/MPlayGame.h"
#include "game/play/MUIPoker.h"
#include "game/play/views/MPokerCardView.h"
#include "tests/screens/ScreensFixture.h"

namespace Lurix {
namespace {

bool Overlap(const Box& a, const Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// A card's own colours: paper and ink of a face, the blue of a back, or a kind's mark.
bool Ink(const engine::Pixel& p) {
    return DarkInk(p) || Red(p);
}
bool Gold(const engine::Pixel& p) {
    return p.r > 200 && p.g > 140 && p.b < 120;
}

class LevelBoardsScreensTest : public GameScreensTest {
  protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        // A player who went through the tutorial: its mask would dim the board.
        MGuideModule::archiveAllAtLaunch = true;
    }
    void TearDown() override {
        MGuideModule::archiveAllAtLaunch = false;
        GameScreensTest::TearDown();
    }
    // Launches a returning player at that level and enters it as a player does, by the home
    // screen's play button and the entry dialog's, then lets the in-play screen bring its bars in.
    bool EnterLevel(int32_t level) {
        if (level == 1) {
            // A new player's launch goes straight into the first level.
            if (!StartFirstLevel()) return false;
            RunFrames(120);
            return true;
        }
        LaunchToHome(level);
        if (HasFatalFailure()) return false;
        RunFrames(60);
        const auto home = V::Panel<MHomePanel>();
        Tap(home->sceneobject()->FindChild("play"));
        const auto entry = V::Panel<MGameEntryPanel>();
        if (!RunUntilReal([&] { return entry && entry->isOpened(); }, 10)) return false;
        RunFrames(30);
        Tap(entry->sceneobject()->FindChild("frame/play_button"));
        const bool playing = RunUntilReal(
            [] {
                const auto game = MPlayGame::current();
                return game && game->playPhase() == EPlayPhase::Gaming && game->isToolBasketSendReward();
            },
            30);
        RunFrames(120);
        return playing;
    }
    GamingView& gaming() const { return *V::Panel<MGamingPanel>()->gamingView(); }
    MPlayView& play() const { return *V::Panel<MPlayPanel>()->playView(); }
    static MPokerCardView* ViewOf(const MUIPoker& card) {
        return dynamic_cast<MPokerCardView*>(card.view().get());
    }
    // The buttons of the in-play screen that are drawn now, by name.
    std::vector<std::pair<std::string, Box>> DrawnButtons() const {
        std::vector<std::pair<std::string, Box>> drawn;
        const GamingView& v = gaming();
        const std::pair<const char*, engine::Button*> buttons[] = {
            {"wild", v.wild_button.get()},      {"undo", v.undo_button.get()},
            {"+5", v.add_five_button.get()},    {"+3", v.add_three_button.get()},
            {"end", v.end_game_button.get()},   {"menu", v.menu_button.get()},
            {"shop", v.more_coin_button.get()},
        };
        for (const auto& [name, button] : buttons) {
            if (button == nullptr || !button->sceneObject()->activeInHierarchy()) continue;
            const engine::Vector3 scale = button->sceneObject()->transform()->parent()->localScale();
            if (scale.x < 0.5f) continue;  // a button taken away shrinks to nothing
            drawn.emplace_back(name, BoxOf(button->sceneObject()));
        }
        return drawn;
    }
    std::vector<std::string> DrawnButtonNames() const {
        std::vector<std::string> names;
        for (const auto& [name, box] : DrawnButtons()) names.push_back(name);
        return names;
    }
    // Every desk card face up shows paper and ink, every one face down its blue back, in the top
    // third of its box (the part the cards over it leave free); the special ones their mark.
    void ExpectCardsDrawn(const std::string& level) {
        const auto game = MPlayGame::current();
        for (const auto& card : game->deskPokers()) {
            if (!card->onDesk()) continue;
            MPokerCardView* view = ViewOf(*card);
            ASSERT_NE(view, nullptr);
            const Box whole = BoxOf(view->sceneobject());
            Box top = whole;
            top.y1 = top.y0 + (top.y1 - top.y0) / 3;
            const std::string what = level + " card " + std::to_string(card->pokerID());
            if (view->isFront())
                EXPECT_GT(Count(top, Ink), 20) << what << " is a blank white face";
            else
                EXPECT_GT(Count(top, Blue), top.area() / 16) << what << " back without its blue";
            // A kind shows its mark once its card lies face up.
            if (!view->isFront()) continue;
            switch (card->pokerType()) {
                case EPokerType::Grass:
                    EXPECT_GT(Count(whole, Green), whole.area() / 40) << what << " grass";
                    break;
                case EPokerType::Key:
                case EPokerType::Sun:
                    EXPECT_GT(Count(whole, Gold), whole.area() / 400) << what << " key or sun";
                    break;
                case EPokerType::Water:
                    EXPECT_GT(Count(whole, Blue), whole.area() / 40) << what << " water";
                    break;
                default:
                    break;
            }
        }
    }
    // The hand card and the stock cards lie under no drawn button.
    void ExpectHandAndStockClear(const std::string& when) {
        const auto game = MPlayGame::current();
        std::vector<std::pair<std::string, Box>> cards;
        if (game->currentHandPoker())
            cards.emplace_back("hand", BoxOf(ViewOf(*game->currentHandPoker())->sceneobject()));
        for (const auto& card : game->repertoryPokers())
            cards.emplace_back("stock", BoxOf(ViewOf(*card)->sceneobject()));
        for (const auto& [button, buttonBox] : DrawnButtons()) {
            for (const auto& [card, cardBox] : cards)
                EXPECT_FALSE(Overlap(buttonBox, cardBox))
                    << when << ": the " << button << " button covers the " << card;
        }
    }
    // A level past the first unlocks: its buttons, combo bar, special cards and texts, and the
    // End and +5 buttons once the stock has been drawn to its end;
    // unlocked: the buttons drawn before the first move, in the screen's order.
    void CheckLaterLevel(int32_t level, const std::vector<std::string>& unlocked) {
        ASSERT_TRUE(EnterLevel(level));
        const std::string name = "level " + std::to_string(level);
        Draw("board_level_" + std::to_string(level));
        EXPECT_GT(Colours(), 8u);
        EXPECT_EQ(DrawnButtonNames(), unlocked);
        ASSERT_TRUE(play().top_bar->sceneObject()->activeInHierarchy());
        ExpectCardsDrawn(name);
        ExpectHandAndStockClear(name);
        ExpectInked(gaming().coin_text.get(), "the coin counter");
        ExpectInked(gaming().wild_price_text.get(), "the wild card's price");
        ExpectInked(play().title_text.get(), "the title");
        ExpectInked(gaming().key_text.get(), "the key counter");
        // The key counter's picture stands out of its golden plate: a white mark on it.
        const Box keyIcon = BoxOf(gaming().key_area->sceneObject()->FindChild("key_icon"));
        EXPECT_GT(Count(keyIcon, White), 20) << "the key counter's picture";
        // The combo bar's title and pictures lie clear of the counters and the menu.
        for (engine::SceneObject* corner :
             {gaming().coin_area->sceneObject(), gaming().menu_button->sceneObject(),
              gaming().key_area->sceneObject()}) {
            EXPECT_FALSE(Overlap(BoxOf(play().title_text->sceneObject()), BoxOf(corner))) << corner->name();
            EXPECT_FALSE(Overlap(BoxOf(play().next_award_image->sceneObject()), BoxOf(corner)))
                << corner->name();
        }

        // The stock drawn to its end: End and +5 come in, and leave the hand card free.
        const auto game = MPlayGame::current();
        for (int32_t i = 0; i < 80 && game->currentRepertoryCount() > 0; ++i) {
            if (const auto next = game->GetNextHandPoker()) game->OperatePoker(next.get());
            RunFrames(20);
        }
        RunFrames(60);
        Draw("board_level_" + std::to_string(level) + "_stock_empty");
        const auto empty = DrawnButtonNames();
        for (const char* want : {"end", "+5"})
            EXPECT_NE(std::find(empty.begin(), empty.end(), want), empty.end()) << want;
        ExpectHandAndStockClear(name + " with the stock empty");
        ExpectInked(gaming().end_game_text.get(), "the End button");
    }

    void ExpectInked(engine::Text* text, const std::string& what) {
        ASSERT_NE(text, nullptr) << what;
        EXPECT_GT(
            Count(BoxOf(text->sceneObject()), [](const engine::Pixel& p) { return White(p) || DarkInk(p); }),
            10)
            << what << " \"" << text->text() << "\" has no ink";
    }
};

TEST_F(LevelBoardsScreensTest, TheFirstLevelShowsNoButtonOnlyItsCardsAndCoins) {
    ASSERT_TRUE(EnterLevel(1));
    Draw("board_level_1");
    EXPECT_GT(Colours(), 8u);
    // Nothing is unlocked at the first level: no wild card, undo, shop, menu or combo bar.
    EXPECT_EQ(DrawnButtonNames(), std::vector<std::string>{});
    EXPECT_FALSE(play().top_bar->sceneObject()->activeInHierarchy());
    ExpectCardsDrawn("level 1");
    ExpectHandAndStockClear("level 1");
    ExpectInked(gaming().coin_text.get(), "the coin counter");
}

TEST_F(LevelBoardsScreensTest, LevelEightWithItsGrassCards) {
    CheckLaterLevel(8, {"wild", "menu"});
}

TEST_F(LevelBoardsScreensTest, LevelFortyOneWithGrassLocksetKeyAndStockCards) {
    CheckLaterLevel(41, {"wild", "menu", "shop"});
}

TEST_F(LevelBoardsScreensTest, LevelSixtySixWithWaterSunAndRewardCards) {
    CheckLaterLevel(66, {"wild", "menu", "shop"});
}

}  // namespace
}  // namespace Lurix
