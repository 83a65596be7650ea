// The game's screens drawn off-screen from the real install package and checked by regions: the
// picture is not blank, buttons show their colours, texts have ink.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/object/RectTransform.h"
#include "engine/render/Render.h"
#include "engine/storage/Storage.h"
#include "engine/ui/UI.h"
#include "framework/core/V.h"
#include "framework/core/VConfig.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MLevelModule.h"
#include "game/base/MScene.h"
#include "game/events/panels/MFestivalPanel.h"
#include "game/events/panels/MMonthlyPanel.h"
#include "game/farmnote/panels/MZuvuNoteExpertSalePanel.h"
#include "game/farmnote/panels/MZuvuNotePanel.h"
#include "game/guide/MGuideModule.h"
#include "game/guide/panels/MGuidePanel.h"
#include "game/home/MBuilding.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MHomeScene.h"
#include "game/home/panels/MHomePanel.h"
#include "game/home/panels/MTaskPanel.h"
#include "game/levels/panels/MBalanceLossPanel.h"
#include "game/levels/panels/MBalanceWinPanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/play/MPlayGame.h"
#include "game/play/MPlayPolicy.h"
#include "game/play/views/MPokerCardView.h"
#include "game/rewards/panels/MDailyAwardPanel.h"
#include "game/shell/panels/LanguageItem.h"
#include "game/shell/panels/LanguageItemView.h"
#include "game/shell/panels/LanguageView.h"
#include "game/shell/panels/MExitPanel.h"
#include "game/shell/panels/MFirstLoadingPanel.h"
#include "game/shell/panels/MLanguagePanel.h"
#include "game/shell/panels/MLoadingPanel.h"
#include "game/shell/panels/MSettingPanel.h"
#include "game/shell/panels/SettingView.h"
#include "tests/screens/ScreensFixture.h"

namespace Lurix {
namespace {

TEST_F(GameScreensTest, TheFirstLoadingPanelAndTheExitDialogAsAPlayerSeesThem) {
    StartEntry(2);
    const auto first = V::Panel<MFirstLoadingPanel>();
    ASSERT_TRUE(RunUntilReal([&] { return first->isOpened(); }, 20));
    RunFrames(5);
    Draw("first_loading_panel");
    EXPECT_GT(Colours(), 8u) << "a blank or flat picture";
    engine::SceneObject* panel = first->sceneobject();
    // The title in white, and the bar with its dark track or its green fill.
    EXPECT_GT(Count(BoxOf(panel->FindChild("title")), White), 200);
    const Box bar = BoxOf(panel->FindChild("progress_bar"));
    EXPECT_GT(Count(bar, [](const engine::Pixel& p) { return Green(p) || DarkInk(p); }), bar.area() / 8);

    // Once the launch is through, the Play button; tapping it shows the home screen.
    engine::SceneObject* play = panel->FindChild("button_play");
    ASSERT_TRUE(
        RunUntilReal([&] { return play->activeInHierarchy() && V::Panel<MHomePanel>()->isOpened(); }, 20));
    RunFrames(30);
    Draw("play_button");
    EXPECT_GT(Count(BoxOf(play), Green), BoxOf(play).area() / 8);
    Tap(play);
    ASSERT_TRUE(RunUntilReal([&] { return !first->isOpened(); }, 10));
    RunFrames(30);
    Draw("home_screen");
    EXPECT_GT(Colours(), 8u);

    // The back key asks whether to quit: a red Quit, a green Keep playing, the question in ink.
    PressBack();
    const auto exit = V::Panel<MExitPanel>();
    ASSERT_TRUE(RunUntilReal([&] { return exit->isOpened(); }, 10));
    RunFrames(30);
    Draw("exit_dialog");
    engine::SceneObject* dialog = exit->sceneobject();
    const Box quit = BoxOf(dialog->FindChild("frame/quit_button"));
    const Box keep = BoxOf(dialog->FindChild("frame/continue_button"));
    EXPECT_GT(Count(quit, Red), quit.area() / 8);
    EXPECT_GT(Count(keep, Green), keep.area() / 8);
    EXPECT_GT(Count(BoxOf(dialog->FindChild("frame/content_text")), DarkInk), 50);
    EXPECT_GT(Count(quit, White), 20) << "the button's label";

    Tap(dialog->FindChild("frame/continue_button"));
    EXPECT_TRUE(RunUntilReal([&] { return exit->isClosed(); }, 10));
}

TEST_F(GameScreensTest, ANewPlayersFirstBoardDealtAndPlayedByTaps) {
    ASSERT_TRUE(StartFirstLevel());
    RunFrames(60);
    Draw("board_dealt");
    const auto game = MPlayGame::current();
    const auto views = V::Panel<MPlayPanel>()->cardViews();
    ASSERT_EQ(views.size(),
              static_cast<size_t>(game->GetDeskPokerCount() + game->currentRepertoryCount() + 1))
        << "the desk, the stock and the hand card";
    // The uncovered desk cards lie face up: paper with ink of their rank; the covered ones show
    // the blue back. Each is checked in the half that no other card covers.
    int faces = 0, backs = 0;
    for (const auto& view : views) {
        if (view->sortingOrder() < MDefine::deskPokerOrderStart ||
            view->sortingOrder() >= MDefine::CollectPokerOrderStart)
            continue;
        Box box = BoxOf(view->sceneobject());
        box.y1 = box.y0 + (box.y1 - box.y0) / 3;
        if (view->isFront()) {
            ++faces;
            EXPECT_GT(Count(box, Paper), box.area() / 16) << view->value();
            EXPECT_GT(Count(box, [](const engine::Pixel& p) { return DarkInk(p) || Red(p); }), 10)
                << view->value();
        } else {
            ++backs;
            EXPECT_GT(Count(box, Blue), box.area() / 16);
        }
    }
    EXPECT_EQ(faces, 6);
    EXPECT_EQ(backs, 14);
    const auto hand = std::find_if(views.begin(), views.end(), [](const auto& view) {
        return view->sortingOrder() == MDefine::currentHandPokerOrder;
    });
    ASSERT_NE(hand, views.end());
    EXPECT_TRUE((*hand)->showsFace());
    EXPECT_GT(Count(BoxOf((*hand)->sceneobject()), Paper), BoxOf((*hand)->sceneobject()).area() / 16);

    // A tap on the stock: its next card turns and slides onto the hand.
    const auto viewOf = [](const MUIPoker& card) { return dynamic_cast<MPokerCardView*>(card.view().get()); };
    const int32_t stock = game->currentRepertoryCount();
    const auto next = game->GetNextHandPoker();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(viewOf(*next), nullptr);
    RunFrames(60);  // past the short grace after the deal in which taps are ignored
    Tap(viewOf(*next)->sceneobject());
    RunFrames(60);
    Draw("board_mid_level");
    EXPECT_EQ(game->currentRepertoryCount(), stock - 1);
    const auto* drawn = dynamic_cast<MPokerCardView*>(V::Panel<MPlayPanel>()->cardViews().empty()
                                                          ? nullptr
                                                          : V::Panel<MPlayPanel>()->cardViews().back().get());
    ASSERT_NE(drawn, nullptr);
    int onHand = 0;
    for (const auto& view : V::Panel<MPlayPanel>()->cardViews()) {
        if (view->sortingOrder() != MDefine::currentHandPokerOrder) continue;
        ++onHand;
        EXPECT_TRUE(view->showsFace());
        const Box box = BoxOf(view->sceneobject());
        EXPECT_GT(Count(box, Paper), box.area() / 16);
    }
    EXPECT_GE(onHand, 1);

    // A tap on an open desk card one rank from the hand card takes it off the desk; drawing from
    // the stock until one shows.
    for (int i = 0; i < 10 && game->GetCurrentDespelAblePokers().empty() && game->GetNextHandPoker(); ++i) {
        Tap(viewOf(*game->GetNextHandPoker())->sceneobject());
        RunFrames(60);
    }
    const auto open = game->GetCurrentDespelAblePokers();
    ASSERT_FALSE(open.empty());
    const auto* desk = dynamic_cast<MUIDeskPoker*>(open.front());
    ASSERT_NE(desk, nullptr);
    ASSERT_NE(viewOf(*desk), nullptr);
    const int32_t id = desk->pokerID();
    Tap(viewOf(*desk)->sceneobject());
    RunFrames(60);
    EXPECT_FALSE(game->IsOnDesk(id));
}

// The settings and language dialogs read in a Latin, a Cyrillic and a CJK language: every label
// has ink in its box, the switches show green, the current language is checked.
TEST_F(GameScreensTest, SettingsAndLanguageDialogsReadInEachScript) {
    const struct {
        engine::SystemLanguage language;
        const char* name;
        const char* title;
    } cases[] = {{engine::SystemLanguage::English, "en", "Settings"},
                 {engine::SystemLanguage::Russian, "ru", "Настройки"},
                 {engine::SystemLanguage::Chinese, "zh", "设置"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::KeyValueStore::SetInt("Pre_language", static_cast<int>(c.language));
        BootGame();
        // Past the Play screen, which stands over every dialog.
        ui()->ClosePanel<MFirstLoadingPanel>(true);
        ASSERT_TRUE(RunUntilReal([] { return V::Panel<MFirstLoadingPanel>()->isClosed(); }, 10));
        ASSERT_TRUE(OpenAndWait(MSettingPanel::StaticType()));
        RunFrames(30);
        Draw(std::string("settings_") + c.name);
        const SettingView& view = *V::Panel<MSettingPanel>()->GetView<SettingView>();
        EXPECT_EQ(view.title_text->text(), c.title);
        EXPECT_GT(Count(BoxOf(view.title_text->sceneObject()), White), 100) << "the title";
        for (const auto* label : {&view.music_text, &view.sound_text, &view.notification_text}) {
            EXPECT_GT(Count(BoxOf((*label)->sceneObject()), DarkInk), 40) << (*label)->text();
        }
        for (const auto* label :
             {&view.language_text, &view.rate_text, &view.contact_text, &view.restore_text}) {
            EXPECT_GT(Count(BoxOf((*label)->sceneObject()), White), 40) << (*label)->text();
        }
        const Box music = BoxOf(view.music_toggle->sceneObject());
        EXPECT_GT(Count(music, Green), music.area() / 16) << "the switch is on";

        ASSERT_TRUE(OpenAndWait(MLanguagePanel::StaticType()));
        RunFrames(30);
        Draw(std::string("language_") + c.name);
        const auto panel = V::Panel<MLanguagePanel>();
        ASSERT_EQ(panel->language_list().size(), 10u);
        for (const auto& item : panel->language_list()) {
            const Box box = BoxOf(item->itemView()->title_text->sceneObject());
            EXPECT_GT(Count(box, DarkInk), 40) << item->itemView()->title_text->text();
            if (item->language() == c.language) {
                EXPECT_GT(Count(BoxOf(item->itemView()->check_gou_image->sceneObject()), Green), 100);
            }
        }
        entryObject = nullptr;
        DestroyEntry();
        RunFrames(2);
    }
}

TEST_F(GameScreensTest, TheHomeScreenOverTheFarm) {
    ASSERT_NO_FATAL_FAILURE(LaunchToHome(5));
    const auto home = V::Panel<MHomePanel>();
    RunFrames(60);
    Draw("home_over_farm");
    engine::SceneObject* panel = home->sceneobject();
    // The green play button with its white level, the coin and star counters on their dark
    // frames with white figures, and the round task button.
    const Box play = BoxOf(panel->FindChild("play"));
    // Count samples every second pixel of every second row: a quarter of the area at most.
    EXPECT_GT(Count(play, Green), play.area() / 8);
    EXPECT_GT(Count(BoxOf(panel->FindChild("play/play_text")), White), 20);
    for (const char* counter : {"top_right_layout/coin_bg", "top_layout/star_bg"}) {
        const Box box = BoxOf(panel->FindChild(counter));
        EXPECT_GT(Count(box, [](const engine::Pixel& p) { return p.r < 110 && p.g < 120; }), box.area() / 16)
            << counter;
        EXPECT_GT(Count(box, White), 10) << counter;
    }
    const Box coin = BoxOf(panel->FindChild("top_right_layout/coin_bg/coin_image"));
    EXPECT_GT(Count(coin, [](const engine::Pixel& p) { return p.r > 180 && p.g > 120 && p.b < 100; }),
              coin.area() / 8);
    const Box task = BoxOf(panel->FindChild("bottom_layout/menu"));
    EXPECT_GT(Count(task, [](const engine::Pixel& p) { return p.b > 150 && p.b > p.r + 60; }),
              task.area() / 8);
}

TEST_F(GameScreensTest, TheTaskPanelWithItsCountersAndTheFirstTasksRow) {
    ASSERT_NO_FATAL_FAILURE(LaunchToHome(2));
    ui()->OpenPanel<MTaskPanel>();
    const auto tasks = V::Panel<MTaskPanel>();
    ASSERT_TRUE(RunUntilReal([&] { return tasks->isOpened(); }, 10));
    RunFrames(40);
    Draw("task_panel");
    EXPECT_GT(Colours(), 8u);
    engine::SceneObject* panel = tasks->sceneobject();
    EXPECT_GT(Count(BoxOf(panel->FindChild("frame/title_text")), DarkInk), 50);
    // The first chain's row: its cream card, the green start button with its white label, and
    // the description in ink.
    engine::SceneObject* row = panel->FindChild("frame/content_rect/task_item_parent_rect/1001");
    ASSERT_NE(row, nullptr);
    const Box card = BoxOf(row->FindChild("bg_image"));
    EXPECT_GT(Count(card, Paper), card.area() / 16);
    const Box start = BoxOf(row->FindChild("bg_image/start_button"));
    EXPECT_GT(Count(start, Green), start.area() / 8);
    EXPECT_GT(Count(start, White), 20) << "the button's label";
    EXPECT_GT(Count(BoxOf(row->FindChild("bg_image/content_rect/msg_text")), DarkInk), 30);
    for (const char* counter : {"frame/star_bg_rect", "frame/coin_bg_rect"})
        EXPECT_GT(Count(BoxOf(panel->FindChild(counter)), DarkInk), 10) << counter;
}

// The farm at the start and after two buildings rose: the grass and the pond, and the buildings'
// pictures where their foundation and their sign stood.
TEST_F(GameScreensTest, TheFarmAtTheStartAndAfterTwoBuildings) {
    ASSERT_NO_FATAL_FAILURE(LaunchToHome(2));
    MHomeScene* farm = MScene::Current<MHomeScene>();
    ASSERT_NE(farm, nullptr);
    ASSERT_TRUE(RunUntil([&] { return farm->GetBuilding(20001) && farm->GetBuilding(20001)->ctrl(); }, 300));
    RunFrames(240);
    Draw("farm_start");
    EXPECT_GT(Colours(), 12u) << "a blank or flat picture";
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // Where a building stands: a box of 2 world units about its foot, a little above it.
    auto around = [&](int32_t key) {
        const engine::Vector3 foot = farm->GetBuilding(key)->sceneobject()->transform()->position();
        const engine::Vector3 a = farm->camera()->WorldToScreenPoint(foot + engine::Vector3(-1, 0, 0));
        const engine::Vector3 b = farm->camera()->WorldToScreenPoint(foot + engine::Vector3(1, 2, 0));
        return Box{std::max(0, static_cast<int>(a.x)), std::max(0, h - static_cast<int>(b.y)),
                   std::min(w, static_cast<int>(b.x)), std::min(h, h - static_cast<int>(a.y))};
    };
    const auto wall = [](const engine::Pixel& p) { return p.r > 200 && p.g > 190 && p.b > 160 && p.b < 215; };
    const auto roof = [](const engine::Pixel& p) { return p.r > 150 && p.g < 110 && p.b < 100; };
    // The pond's water between the farmhouse and the fields, the grass all round.
    EXPECT_GT(Count(Box{0, 0, w, h}, Blue), w * h / 4 / 40);
    EXPECT_GT(Count(Box{0, 0, w, h}, Green), w * h / 4 / 4);
    const int wallBefore = Count(around(20001), wall), roofBefore = Count(around(20002), roof);

    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto buildings = V::Module<MBuildingModule>();
    archive->ModifyItemNum(EItem::STAR, 20, false);
    buildings->UnchainBuilding(20002);
    buildings->GetBuildingData(20002)->RequestBuild(0, 0, 1);
    ASSERT_TRUE(RunUntil([&] { return farm->GetBuilding(20002)->buildCtrl() != nullptr; }, 300));
    farm->GetBuilding(20001)->Build();
    farm->GetBuilding(20002)->Build();
    // The barn is built level by level: its untimed step waits for a tap on it.
    ASSERT_TRUE(RunUntil(
        [&] {
            return farm->GetBuilding(20002)->buildCtrl()->currentBuildFlow() ==
                   MBuildCtrl::EBuildFlow::WaitClick;
        },
        600));
    const engine::Vector3 barn = farm->camera()->WorldToScreenPoint(
        farm->GetBuilding(20002)->sceneobject()->transform()->position() + engine::Vector3(0, 0.8f, 0));
    EXPECT_TRUE(farm->TapBuilding({barn.x, barn.y}));
    ASSERT_TRUE(RunUntil(
        [&] {
            return buildings->GetBuildingData(20001)->level() == 1 &&
                   buildings->GetBuildingData(20002)->level() == 1;
        },
        600));
    RunFrames(120);
    Draw("farm_two_buildings");
    // The farmhouse's cream walls and the barn's red where the foundation and the sign were.
    EXPECT_GT(Count(around(20001), wall), wallBefore + 100);
    EXPECT_GT(Count(around(20002), roof), roofBefore + 100);
}

// The result panels over a finished first level: the win panel with its ribbon, medal, counters,
// score card, coin buttons and side garlands; the loss panel with its ribbon, card, collected coins and its
// two ways on. Each part is checked in its own box for the colours it is drawn in.
TEST_F(GameScreensTest, TheWinAndLossPanelsAsAPlayerSeesThem) {
    const auto gold = [](const engine::Pixel& p) { return p.r > 200 && p.g > 140 && p.g < 210 && p.b < 110; };
    ASSERT_TRUE(StartFirstLevel());
    auto game = MPlayGame::current();
    game->AdAward(static_cast<int32_t>(EItem::REPERTORY_POKER), 10);
    RunFrames(120);
    MPlayPolicy policy(EPlayPolicy::Greedy, 7);
    ASSERT_TRUE(policy.PlayOut(*game, [this] { RunFrames(1); }).won);
    const auto win = V::Panel<MBalanceWinPanel>();
    ASSERT_TRUE(RunUntilReal(
        [&] { return win->isOpened() && win->winView()->get_rect->sceneObject()->activeSelf(); }, 10));
    RunFrames(40);
    Draw("win_panel");
    const BalanceWinView& w = *win->winView();
    const Box ribbon = BoxOf(w.title->sceneObject());
    EXPECT_GT(Count(ribbon, Red), ribbon.area() / 8);
    EXPECT_GT(Count(BoxOf(w.title_text->sceneObject()), White), 50) << "the ribbon's words";
    const Box medal = BoxOf(w.medal->sceneObject());
    EXPECT_GT(Count(medal, gold), medal.area() / 16);
    const Box score = BoxOf(w.score_group->sceneObject());
    EXPECT_GT(Count(score, Paper), score.area() / 16) << "the score card";
    EXPECT_GT(Count(BoxOf(w.combo_title_text->sceneObject()), DarkInk), 30);
    EXPECT_GT(Count(BoxOf(w.earned_value_text->sceneObject()), gold), 10) << "the earned coins";
    const Box get = BoxOf(w.get_button->sceneObject());
    EXPECT_GT(Count(get, Green), get.area() / 8);
    EXPECT_GT(Count(get, White), 20) << "the button's label";
    for (const auto* counter : {w.star_text.get(), w.coin_text.get()})
        EXPECT_GT(Count(BoxOf(counter->sceneObject()), White), 20) << counter->text();
    for (const auto* side : {w.decoration_left.get(), w.decoration_right.get()}) {
        // The right one is mirrored: its corners come in the other order.
        const Box b = BoxOf(side->sceneObject());
        const Box garland{std::min(b.x0, b.x1), b.y0, std::max(b.x0, b.x1), b.y1};
        EXPECT_GT(Count(garland, Green), garland.area() / 100) << "the side garlands";
    }

    // Home, then the first level again, played to nothing left: the loss panel.
    win->OnClickGetCoin();
    ASSERT_TRUE(RunUntilReal([&] { return w.surface_rect->sceneObject()->activeSelf(); }, 5));
    win->OnClickSurfaceButton();
    ASSERT_TRUE(RunUntilReal([] { return V::Panel<MHomePanel>()->isOpened(); }, 20));
    V::ArchiveModule<MArchiveModule>()->setNextLevel(1);
    V::Module<MLevelModule>()->isGoToGame = true;
    ui()->OpenPanel<MLoadingPanel>();
    ASSERT_TRUE(RunUntilReal(
        [] {
            const auto now = MPlayGame::current();
            return now && now->playPhase() == EPlayPhase::Gaming;
        },
        30));
    game = MPlayGame::current();
    for (int32_t i = 0; i < 200 && game->currentRepertoryCount() > 0; ++i) {
        if (const auto next = game->GetNextHandPoker()) game->OperatePoker(next.get());
        RunFrames(20);
    }
    V::Panel<MGamingPanel>()->OnClickEndGameButton();
    const auto loss = V::Panel<MBalanceLossPanel>();
    ASSERT_TRUE(RunUntilReal([&] { return loss->isOpened(); }, 10));
    RunFrames(200);
    Draw("loss_panel");
    const BalanceLossView& l = *loss->lossView();
    const Box title = BoxOf(l.title->sceneObject());
    EXPECT_GT(Count(title, Red), title.area() / 8);
    const Box card = BoxOf(l.card->sceneObject());
    EXPECT_GT(Count(card, Paper), card.area() / 8) << "the card stands upright at full size";
    EXPECT_GT(Count(BoxOf(l.layout_area->sceneObject()), Blue), 100) << "the collected coins' strip";
    const Box retry = BoxOf(l.retry_button->sceneObject());
    EXPECT_GT(Count(retry, Green), retry.area() / 8);
    const Box toMap = BoxOf(l.to_map_button->sceneObject());
    EXPECT_GT(Count(toMap, Blue), toMap.area() / 8);
    EXPECT_GT(Count(toMap, White), 20) << "the button's label";
}

}  // namespace
}  // namespace Lurix

namespace Lurix {
namespace {

bool Golden(const engine::Pixel& p) {
    return p.r > 180 && p.g > 120 && p.b < 120 && p.r > p.b + 80;
}

// The daily bonus dialog, which no flow of the game opens: registered and opened here with its
// amount, it spells its golden word, and its collect button, tapped where it is drawn, pays the
// amount once and stamps the day; the back key before the press closes it without paying.
TEST_F(GameScreensTest, TheDailyBonusSpellsItsWordAndPaysByItsCollectButton) {
    ASSERT_NO_FATAL_FAILURE(LaunchToHome(2));
    ui()->AddLogic(std::make_shared<MDailyAwardPanel>(), true);
    const auto panel = V::Panel<MDailyAwardPanel>();
    ASSERT_TRUE(panel);
    MArchiveModule& a = *V::ArchiveModule<MArchiveModule>();
    const auto setCoins = [&a](int32_t coins) {
        a.ModifyItemNum(EItem::GOLD, coins - a.GetItemNum(EItem::GOLD), false);
    };

    // Seven digits of coins outgrow the bar: its size fitter stays off; six leave it on.
    for (const auto& [coins, fitted] : {std::pair{1'234'567, false}, std::pair{999'999, true}}) {
        setCoins(coins);
        ui()->OpenPanel<MDailyAwardPanel>(false, nullptr, VArgs{int32_t{1234}});
        ASSERT_TRUE(RunUntilReal([&] { return panel->isOpened(); }, 10));
        EXPECT_EQ(panel->view()->coin_contentsizefitter->enabled(), fitted) << coins;
        if (fitted) break;
        // Closed by the back key before the press: nothing paid, nothing stamped.
        PressBack();
        ASSERT_TRUE(RunUntilReal([&] { return !panel->isOpened(); }, 10));
        EXPECT_EQ(a.GetItemNum(EItem::GOLD), coins);
        EXPECT_EQ(a.ReceiveDailyAwardTime(), 0);
        ASSERT_TRUE(RunUntilReal([&] { return V::Panel<MHomePanel>()->isOpened(); }, 10))
            << "home in its place";
    }

    engine::Button* collect = panel->view()->collect_button.get();
    ASSERT_TRUE(RunUntilReal(
        [&] { return collect->sceneObject()->activeInHierarchy() && collect->interactable(); }, 10));
    RunFrames(40);
    Draw("daily_award_panel");
    EXPECT_GT(Count(BoxOf(panel->view()->title_parent_rect->sceneObject()), Golden), 200)
        << "the golden word";
    EXPECT_GT(Count(BoxOf(collect->sceneObject()), Green), BoxOf(collect->sceneObject()).area() / 8);
    Tap(collect->sceneObject());
    Tap(collect->sceneObject());
    ASSERT_TRUE(RunUntilReal([&] { return !panel->isOpened(); }, 10));
    EXPECT_EQ(a.GetItemNum(EItem::GOLD), 999'999 + 1234) << "paid once";
    EXPECT_EQ(a.ReceiveDailyAwardTime(), 1);
    EXPECT_GT(a.LastGetDailyAwardTime().ticks(), 0);
    EXPECT_TRUE(RunUntilReal([&] { return V::Panel<MHomePanel>()->isOpened(); }, 10)) << "home in its place";
}

// The Festival panel's three tabs: the green Play button; the missions' state buttons (green Go,
// orange Claim); the shop's price buttons, orange where the eggs suffice and greyed where they do
// not. Then the Monthly panel's level tab with its green energy picture.
TEST_F(GameScreensTest, TheFestivalAndMonthlyTabsAsAPlayerSeesThem) {
    ASSERT_NO_FATAL_FAILURE(LaunchToHome(12));
    MArchiveModule& a = *V::ArchiveModule<MArchiveModule>();
    a.ModifyItemNum(EItem::FESTIVAL_ITEM, 50, false);
    ui()->OpenPanel<MFestivalPanel>();
    const auto festival = V::Panel<MFestivalPanel>();
    ASSERT_TRUE(RunUntilReal([&] { return festival && festival->isOpened(); }, 20));
    engine::SceneObject* panel = festival->sceneobject();
    RunFrames(60);
    Draw("festival_level_tab");
    const Box play = BoxOf(panel->FindChild("pages/level_page/play_button"));
    EXPECT_GT(Count(play, Green), play.area() / 8);
    EXPECT_GT(Count(BoxOf(panel->FindChild("pages/level_page/play_button/play_text")), White), 20);

    Tap(panel->FindChild("tabs/missions_tab"));
    RunFrames(60);
    Draw("festival_missions_tab");
    engine::SceneObject* content = panel->FindChild("pages/scroll/content");
    ASSERT_GE(content->rectTransform()->childCount(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        engine::SceneObject* row = content->rectTransform()->GetChild(i)->sceneObject();
        const Box state = BoxOf(row->FindChild("task_layout/front/state_button"));
        EXPECT_GT(Count(state, [](const engine::Pixel& p) { return Green(p) || Orange(p); }),
                  state.area() / 8)
            << "mission row " << i;
    }

    Tap(panel->FindChild("tabs/shop_tab"));
    RunFrames(90);
    Draw("festival_shop_tab");
    int affordable = 0, short_ = 0;
    for (int32_t i = 0; i < content->rectTransform()->childCount(); ++i) {
        engine::SceneObject* row = content->rectTransform()->GetChild(i)->sceneObject();
        engine::SceneObject* buy = row->FindChild("shop_layout/buy_button");
        if (buy == nullptr || !buy->activeInHierarchy()) continue;
        const bool live = buy->GetComponent<engine::Button>()->interactable();
        const Box box = BoxOf(buy);
        const bool orange = Count(box, Orange) > box.area() / 8;
        EXPECT_EQ(orange, live) << "shop row " << i << " looks " << (orange ? "live" : "greyed");
        ++(live ? affordable : short_);
    }
    EXPECT_GT(affordable, 0);
    EXPECT_GT(short_, 0) << "the 60-egg card back with 50 eggs";

    // The week over, the Monthly event takes the Festival's place.
    ui()->ClosePanel<MFestivalPanel>();
    RunFrames(30);
    a.setFirstOpenFestivalDateTime(engine::DateTime(int64_t{637134336000000000}));
    ui()->OpenPanel<MMonthlyPanel>();
    const auto monthly = V::Panel<MMonthlyPanel>();
    ASSERT_TRUE(RunUntilReal([&] { return monthly && monthly->isOpened(); }, 20));
    RunFrames(60);
    Draw("monthly_level_tab");
    engine::SceneObject* page = monthly->sceneobject()->FindChild("pages/level_page");
    const Box energy = BoxOf(page->FindChild("coin_bg/icon"));
    EXPECT_GT(Count(energy, Green), energy.area() / 16) << "the energy picture";
    const Box monthlyPlay = BoxOf(page->FindChild("play_button"));
    EXPECT_GT(Count(monthlyPlay, Green), monthlyPlay.area() / 8);
}

// The pass in its season with four steps reached: on the track the free rewards' claims are
// orange and the paid ones grey without the paid tier; the challenges' Go buttons green; the
// perks' values in green ink; the paid-tier offer's pay button orange.
TEST_F(GameScreensTest, ThePassTabsAndItsOfferAsAPlayerSeesThem) {
    engine::Clock::Pin(engine::DateTime(2026, 12, 30, 12));
    ASSERT_NO_FATAL_FAILURE(LaunchToHome(12));
    V::ArchiveModule<MArchiveModule>()->ModifyItemNum(10020, 185, false);
    ui()->OpenPanel<MZuvuNotePanel>();
    const auto pass = V::Panel<MZuvuNotePanel>();
    ASSERT_TRUE(RunUntilReal([&] { return pass && pass->isOpened(); }, 20));
    engine::SceneObject* panel = pass->sceneobject();
    RunFrames(60);
    Draw("zuvu_note_rewards");
    const auto firstClaim = [&](const char* row) {
        engine::SceneObject* list =
            panel->FindChild(std::string("pages/reward_page/scroll_gift/content/") + row);
        EXPECT_NE(list, nullptr) << row;
        if (list == nullptr || list->rectTransform()->childCount() == 0) return Box{};
        return BoxOf(list->rectTransform()->GetChild(0)->sceneObject()->FindChild("bottom/claim"));
    };
    const Box free = firstClaim("low");
    EXPECT_GT(Count(free, Orange), free.area() / 8) << "a reached free reward's claim";
    const Box paid = firstClaim("high");
    EXPECT_LT(Count(paid, Orange), paid.area() / 16) << "a paid reward without the paid tier";

    Tap(panel->FindChild("tabs/challenge_tab"));
    RunFrames(60);
    Draw("zuvu_note_challenges");
    engine::SceneObject* daily = panel->FindChild("pages/tasks_page/scroll_daily/content");
    ASSERT_GT(daily->rectTransform()->childCount(), 0);
    const Box go =
        BoxOf(daily->rectTransform()->GetChild(0)->sceneObject()->FindChild("content/to_do/button"));
    EXPECT_GT(Count(go, [](const engine::Pixel& p) { return Green(p) || Orange(p); }), go.area() / 8);
    const Box drop = BoxOf(panel->FindChild("pages/tasks_page/water/icon"));
    EXPECT_GT(Count(drop, [](const engine::Pixel& p) { return p.b > 150 && p.b > p.r + 40; }),
              drop.area() / 16);

    Tap(panel->FindChild("tabs/perks_tab"));
    RunFrames(60);
    Draw("zuvu_note_perks");
    EXPECT_GT(Count(BoxOf(panel->FindChild("pages/perk_page/expert/value")),
                    [](const engine::Pixel& p) { return p.g > p.r + 30 && p.g > p.b + 30; }),
              20)
        << "the value in green ink";

    ui()->OpenPanel<MZuvuNoteExpertSalePanel>();
    const auto offer = V::Panel<MZuvuNoteExpertSalePanel>();
    ASSERT_TRUE(RunUntilReal([&] { return offer && offer->isOpened(); }, 20));
    RunFrames(60);
    Draw("zuvu_note_offer");
    const Box pay = BoxOf(offer->sceneobject()->FindChild("frame/pay_button"));
    EXPECT_GT(Count(pay, Orange), pay.area() / 8);
}

// A new player's first tutorial step over the dealt board: the dim darkens the board around the
// hole, the hand card inside it shows as it is, and the bubble beside it holds its text.
TEST_F(GameScreensTest, TheTutorialsFirstStepDimsTheBoardAroundItsHole) {
    MGuideModule::archiveAllAtLaunch = false;
    ASSERT_TRUE(StartFirstLevel());
    const auto guide = V::Panel<MGuidePanel>();
    ASSERT_TRUE(RunUntil([&] { return guide && guide->currentDyData && !guide->entering(); }, 300));
    ASSERT_EQ(guide->currentDyData->key(), 10001);
    RunFrames(60);
    Draw("tutorial_first_step");
    MGuideView* v = guide->guideView();
    const Box hole = BoxOf(v->mask_rect->sceneObject());
    const Box hand = BoxOf(guide->currentDyData->hightLightTarget()->sceneObject());
    EXPECT_TRUE(hole.x0 <= hand.x0 && hole.y0 <= hand.y0 && hole.x1 >= hand.x1 && hole.y1 >= hand.y1)
        << "the hole takes in the whole hand card";
    EXPECT_GT(Count(hand, Paper), hand.area() / 16) << "the hand card is clear inside the hole";
    const Box bubble = BoxOf(v->top_bubble_rect->sceneObject());
    EXPECT_LT(bubble.y1, hand.y0 + 10) << "the bubble stands above the card";
    EXPECT_GT(Count(bubble, Paper), bubble.area() / 16);
    EXPECT_GT(Count(bubble, DarkInk), 20) << "its text has ink";
    // The board outside the hole, with the dim and without it.
    const Box board{0, 0, target->width(), hole.y0 - 200};
    const auto brightness = [&](const Box& box) {
        long sum = 0;
        for (int y = box.y0; y < box.y1; y += 8)
            for (int x = box.x0; x < box.x1; x += 8) {
                const engine::Pixel p = target->PixelAt(x, y);
                sum += p.r + p.g + p.b;
            }
        return sum;
    };
    const long dimmed = brightness(board);
    v->mask_fader->setAlpha(0);
    Draw("tutorial_first_step_undimmed");
    EXPECT_LT(dimmed * 10, brightness(board) * 7) << "the dim darkens the board by half";
}

}  // namespace
}  // namespace Lurix
