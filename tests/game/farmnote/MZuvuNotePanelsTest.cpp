// The pass screen and its offer on the shipped game: the pass screen takes the home panel's
// place, its close button and the back key return home, the end of the window closes it within
// 30 frames; the offer shows its price and time, and every way out of it returns to the pass.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/base/EItem.h"
#include "game/base/tables/Activity_openSheetData.h"
#include "game/events/MActivityOpenModule.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/farmnote/panels/MZuvuNoteChallengeItem.h"
#include "game/farmnote/panels/MZuvuNoteExpertSalePanel.h"
#include "game/farmnote/panels/MZuvuNotePanel.h"
#include "game/farmnote/panels/MZuvuNoteRewardItem.h"
#include "game/farmnote/panels/MZuvuNoteWaterItem.h"
#include "game/farmnote/tables/FarmnoteSheetData.h"
#include "game/shell/panels/MNormalPopupPanel.h"
#include "tests/game/home/HomeFixture.h"

namespace Lurix {
namespace {

using engine::DateTime;

class MZuvuNotePanelsTest : public HomeTest {
  protected:
    // The shipped pass row switched on and unlocked, the clock a day into its window.
    void OpenThePass() {
        for (const auto& row : V::SheetData<Activity_openSheetData>()->rows()) {
            if (row->func != static_cast<int32_t>(EActivityOpenFunc::ZuvuNote)) continue;
            row->open_state = true;
            windowStart = DateTime(row->deadline.at(0), row->deadline.at(1), row->deadline.at(2));
            windowEnd = windowStart.AddDays(row->reset);
        }
        const auto record = V::Module<MActivityOpenModule>()->GetOpenData(EActivityOpenFunc::ZuvuNote);
        ASSERT_NE(record, nullptr);
        record->Open();
        engine::Clock::Pin(windowStart.AddDays(1).AddHours(10));
        ASSERT_TRUE(V::Module<MZuvuNoteModule>()->zuvuNoteIsOpen());
    }
    static std::shared_ptr<MZuvuNotePanel> pass() { return ui()->GetPanel<MZuvuNotePanel>(); }
    static std::shared_ptr<MZuvuNoteExpertSalePanel> offer() {
        return ui()->GetPanel<MZuvuNoteExpertSalePanel>();
    }
    // The pass screen open on the track, with that many water drops.
    void OpenWithDrops(int32_t drops) {
        archive()->ModifyItemNum(EItem::WATER_DROPS, drops - archive()->GetItemNum(EItem::WATER_DROPS),
                                 false);
        ASSERT_TRUE(OpenAndWait(MZuvuNotePanel::StaticType()));
    }
    static std::string SpriteOf(const engine::Handle<engine::Image>& image) {
        return image && image->sprite() ? image->sprite()->name : std::string("(none)");
    }
    template <class T>
    static bool Shown(const engine::Handle<T>& widget) {
        return widget && widget->sceneObject()->activeInHierarchy();
    }
    // The reward item of that step and tier.
    static MZuvuNoteRewardItem* Reward(int32_t key, bool paid) {
        for (const auto& item : pass()->rewardItems()) {
            if (item->rewardData()->key == key && item->isHigh() == paid) return item.get();
        }
        return nullptr;
    }
    void TearDown() override {
        engine::Clock::Reset();
        HomeTest::TearDown();
    }
    DateTime windowStart;
    DateTime windowEnd;
};

TEST_F(MZuvuNotePanelsTest, ThePassTakesTheHomePlaceAndCloseOrBackReturnHome) {
    BootHome();
    OpenThePass();
    archive()->setIsZuvuNoteNewTask(true);
    ASSERT_TRUE(OpenAndWait(MZuvuNotePanel::StaticType()));
    EXPECT_TRUE(RunUntil([] { return home()->isClosed(); }));
    EXPECT_FALSE(archive()->isZuvuNoteNewTask());
    EXPECT_EQ(pass()->view()->novice_expert_text_label->text(), "Novice Notebook");
    pass()->view()->close_button->Press();
    EXPECT_TRUE(RunUntilClosed(MZuvuNotePanel::StaticType()));
    EXPECT_TRUE(RunUntil([] { return home()->isOpened(); }));

    archive()->setIsBumperDoredoz(true);
    ASSERT_TRUE(OpenAndWait(MZuvuNotePanel::StaticType()));
    EXPECT_EQ(pass()->view()->novice_expert_text_label->text(), "Expert Notebook");
    PressBack();
    EXPECT_TRUE(RunUntilClosed(MZuvuNotePanel::StaticType()));
    EXPECT_TRUE(RunUntil([] { return home()->isOpened(); }));
}

TEST_F(MZuvuNotePanelsTest, TheEndOfTheWindowClosesThePassWithin30Frames) {
    BootHome();
    OpenThePass();
    ASSERT_TRUE(OpenAndWait(MZuvuNotePanel::StaticType()));
    RunFrames(40);
    ASSERT_TRUE(pass()->isOpened());
    engine::Clock::Pin(windowEnd);
    RunFrames(30);
    EXPECT_FALSE(pass()->isOpened());
    EXPECT_TRUE(RunUntil([] { return home()->isOpened(); }));
}

TEST_F(MZuvuNotePanelsTest, TheOfferShowsItsPriceAndTimeAndReturnsToThePass) {
    BootHome();
    OpenThePass();
    ASSERT_TRUE(OpenAndWait(MZuvuNoteExpertSalePanel::StaticType()));
    ZuvuNoteExpertSaleView* v = offer()->view();
    EXPECT_EQ(v->pay_text_label->text(), MZuvuNoteExpertSalePanel::PriceText(4.99f));
    EXPECT_EQ(MZuvuNoteExpertSalePanel::PriceText(4.99f),
              "<font=\"english\" material=\"english-white\"><b>$</b> 4.99</font>");
    EXPECT_TRUE(v->time_label->sceneObject()->activeSelf());
    EXPECT_FALSE(v->time_end_label->sceneObject()->activeSelf());
    EXPECT_TRUE(v->pay_button->interactable());
    // First met at 10:00 on the window's second day: the offer runs 28 days less that day's
    // ten hours and one day.
    EXPECT_NEAR(v->time_progress_slider->value(), (26 * 24 + 14) * 100.0f / (28 * 24), 0.01f);
    EXPECT_EQ(v->more_reward_label->text(), "More rewards");
    PressBack();
    EXPECT_TRUE(RunUntilClosed(MZuvuNoteExpertSalePanel::StaticType()));
    EXPECT_TRUE(RunUntil([] { return pass()->isOpened(); }));

    // First opened on the window's second day: the offer runs to the window's end, then ends.
    engine::Clock::Pin(windowEnd.AddSeconds(1));
    ASSERT_TRUE(OpenAndWait(MZuvuNoteExpertSalePanel::StaticType()));
    EXPECT_FALSE(v->pay_button->interactable());
    EXPECT_TRUE(v->time_end_label->sceneObject()->activeSelf());
    EXPECT_FALSE(v->time_label->sceneObject()->activeSelf());
    EXPECT_EQ(SpriteOf(v->pay_image), "btn_gray");
    v->close_button->Press();
    EXPECT_TRUE(RunUntilClosed(MZuvuNoteExpertSalePanel::StaticType()));
    // The pass it reopens finds its window over and returns home.
    EXPECT_TRUE(RunUntil([] { return home()->isOpened() && !pass()->isOpened(); }));
}

TEST_F(MZuvuNotePanelsTest, TheTrackOpensScrolledToTheReachedStepsFromFive) {
    BootHome();
    OpenThePass();
    // 140 drops reach four steps: the track stays where it starts.
    OpenWithDrops(140);
    ZuvuNoteView* v = pass()->view();
    EXPECT_EQ(pass()->tab(), MZuvuNotePanel::ETab::Rewards);
    const float start = v->content_gift_rect->anchoredPosition().x;
    EXPECT_EQ(V::Module<MZuvuNoteModule>()->reload_complete_progress_num, 4);
    EXPECT_EQ(pass()->rewardItems().size(), 20u);
    pass()->view()->close_button->Press();
    ASSERT_TRUE(RunUntilClosed(MZuvuNotePanel::StaticType()));
    // 200 reach five: 5 x (-271) - 720; the track is dragged again half a second later.
    OpenWithDrops(200);
    EXPECT_EQ(V::Module<MZuvuNoteModule>()->reload_complete_progress_num, 5);
    EXPECT_FLOAT_EQ(v->content_gift_rect->anchoredPosition().x, 5 * -271.0f - 720.0f);
    EXPECT_NE(start, v->content_gift_rect->anchoredPosition().x);
    EXPECT_FALSE(v->scroll_gift_rect_scroller->horizontal());
    RunFrames(40);
    EXPECT_TRUE(v->scroll_gift_rect_scroller->horizontal());
    // A tab change builds the track anew: the reached pieces count once per build.
    v->perks_btn_button->Press();
    v->reward_btn_button->Press();
    EXPECT_EQ(V::Module<MZuvuNoteModule>()->reload_complete_progress_num, 5);
    EXPECT_EQ(pass()->rewardItems().size(), 20u);
}

TEST_F(MZuvuNotePanelsTest, RewardItemsShowTheirTierAndTheirClaims) {
    BootHome();
    OpenThePass();
    OpenWithDrops(60);
    // Step 1 is reached: its free reward can be claimed, its paid one leads to the offer.
    MZuvuNoteRewardItem* free1 = Reward(1, false);
    MZuvuNoteRewardItem* paid1 = Reward(1, true);
    ASSERT_TRUE(free1 && paid1);
    EXPECT_TRUE(Shown(free1->view()->claim_button));
    EXPECT_FALSE(Shown(free1->view()->lock_image));
    EXPECT_EQ(SpriteOf(free1->view()->bottom_image), "img_box_blue");
    EXPECT_EQ(free1->view()->item_num_label->text(), "\u00d7200");
    EXPECT_TRUE(Shown(paid1->view()->claim_button));
    EXPECT_EQ(SpriteOf(paid1->view()->claim_image), "btn_green_list_gray");
    EXPECT_TRUE(Shown(paid1->view()->lock_image));
    EXPECT_EQ(SpriteOf(paid1->view()->bottom_image), "img_box_red");
    // Step 3 (90) is not: no claim. Step 4 has no free reward: no box.
    EXPECT_FALSE(Shown(Reward(3, false)->view()->claim_button));
    EXPECT_FALSE(Shown(Reward(4, false)->view()->bottom_image));
    EXPECT_TRUE(Shown(pass()->view()->reward_warn_image));

    // The free claim pays, shows its box and is final.
    const int32_t coins = archive()->GetItemNum(EItem::GOLD);
    free1->view()->claim_button->Press();
    EXPECT_EQ(archive()->GetItemNum(EItem::GOLD), coins + 200);
    EXPECT_FALSE(Shown(free1->view()->claim_button));
    EXPECT_TRUE(archive()->_currentZuvuNoteRewardList.GetDataByKey(1).is_get_low_reward);
    EXPECT_TRUE(RunUntil([] { return ui()->GetPanel<MNormalPopupPanel>()->isOpened(); }));
    ui()->ClosePanel<MNormalPopupPanel>();
    RunFrames(30);

    // Without the paid tier the paid reward's button opens the offer in place of the pass.
    paid1->view()->claim_button->Press();
    EXPECT_TRUE(RunUntil([] { return offer()->isOpened() && pass()->isClosed(); }));
    offer()->view()->close_button->Press();
    EXPECT_TRUE(RunUntil([] { return pass()->isOpened(); }));

    // With it the lock goes and the paid claim pays.
    archive()->setIsBumperDoredoz(true);
    pass()->view()->perks_btn_button->Press();
    pass()->view()->reward_btn_button->Press();
    paid1 = Reward(1, true);
    EXPECT_FALSE(Shown(paid1->view()->lock_image));
    EXPECT_EQ(SpriteOf(paid1->view()->claim_image), "btn_orange_complete");
    const int32_t wild = archive()->GetItemNum(EItem::WILD_POKER);
    paid1->view()->claim_button->Press();
    EXPECT_EQ(archive()->GetItemNum(EItem::WILD_POKER), wild + 1);
    EXPECT_TRUE(archive()->_currentZuvuNoteRewardList.GetDataByKey(1).is_get_high_reward);
}

TEST_F(MZuvuNotePanelsTest, AChallengeClaimFliesADropAndRollsTheCount) {
    BootHome();
    OpenThePass();
    V::Module<MZuvuNoteModule>()->InitZuvuNote();
    const auto& daily = archive()->zuvuNoteDailyTaskData.dynamicDataList;
    ASSERT_GE(daily.size(), 2u);
    daily[1]->Start();
    daily[1]->Complete();
    OpenWithDrops(30);
    ZuvuNoteView* v = pass()->view();
    EXPECT_TRUE(Shown(v->challenge_warn_image));
    v->challenge_btn_button->Press();
    ASSERT_EQ(pass()->tab(), MZuvuNotePanel::ETab::Challenges);
    // The completed challenge comes first, ready to claim; the others go and play.
    MZuvuNoteChallengeItem* first = pass()->challengeItems().front().get();
    ASSERT_EQ(first->record(), daily[1].get());
    EXPECT_EQ(first->view()->to_do_label->text(), "Claim");
    EXPECT_EQ(SpriteOf(first->view()->to_do_image), "btn_orange_complete");
    EXPECT_FLOAT_EQ(first->view()->progress_slider->value(), 1);
    EXPECT_EQ(pass()->challengeItems()[1]->view()->to_do_label->text(), "Go");
    EXPECT_EQ(v->water_progress_cur_num_label->text(), "30");

    const int32_t drops = first->missionData()->reward.at(1);
    first->view()->to_do_button->Press();
    EXPECT_EQ(archive()->GetItemNum(EItem::WATER_DROPS), 30 + drops);
    EXPECT_TRUE(daily[1]->isFinished());
    EXPECT_FALSE(first->view()->to_do_button->interactable());
    EXPECT_FALSE(Shown(v->challenge_warn_image));
    // The drop flies; when it lands the count rolls up to the new total; the item has gone.
    bool flying = false;
    for (const auto& logic : pass()->dirveList())
        flying = flying || std::dynamic_pointer_cast<MZuvuNoteWaterItem>(logic) != nullptr;
    EXPECT_TRUE(flying);
    EXPECT_TRUE(
        RunUntil([&] { return v->water_progress_cur_num_label->text() == std::to_string(30 + drops); }));
    EXPECT_FALSE(first->sceneobject()->activeSelf());
    EXPECT_EQ(pass()->itemOldNum(), 30 + drops);
}

TEST_F(MZuvuNotePanelsTest, PerksReadTheSharesOfTheOwnedPerkItems) {
    BootHome();
    OpenThePass();
    for (const auto& row : V::SheetData<Farmnote_perksSheetData>()->rows()) {
        if (row->needprop == 10019) row->perknum = 15;
    }
    archive()->ModifyItemNum(10019, 1, false);
    ASSERT_TRUE(OpenAndWait(MZuvuNotePanel::StaticType()));
    ZuvuNoteView* v = pass()->view();
    v->perks_btn_button->Press();
    EXPECT_EQ(v->perk_offers_wild_is_unlock_label->text(), "Locked");
    EXPECT_EQ(v->novice_expert_text_label->text(), "Novice Notebook");
    archive()->setIsBumperDoredoz(true);
    archive()->ModifyItemNum(10013, 1, false);
    archive()->ModifyItemNum(10014, 1, false);
    v->perks_btn_button->Press();
    EXPECT_EQ(v->novice_expert_text_label->text(), "Expert Notebook");
    EXPECT_EQ(v->perk_offers_wild_is_unlock_label->text(), "15<b>%</b>");
    // Of two crop perks owned the later one counts.
    EXPECT_EQ(v->perk_expert_is_unlock_label->text(), "20<b>%</b>");
    EXPECT_EQ(v->perk_offers_back_is_unlock_label->text(), "Not yet");
    EXPECT_EQ(v->perk_energetic_is_unlock_label->text(), "Not yet");
}

TEST_F(MZuvuNotePanelsTest, ANewDayShowsTheChallengesTabWithTheNewSet) {
    BootHome();
    OpenThePass();
    ASSERT_TRUE(OpenAndWait(MZuvuNotePanel::StaticType()));
    ZuvuNoteView* v = pass()->view();
    v->perks_btn_button->Press();
    RunFrames(30);
    ASSERT_EQ(pass()->tab(), MZuvuNotePanel::ETab::Perks);
    engine::Clock::Pin(windowStart.AddDays(2).AddSeconds(5));
    RunFrames(31);
    EXPECT_EQ(pass()->tab(), MZuvuNotePanel::ETab::Challenges);
    std::vector<int32_t> shown;
    for (const auto& item : pass()->challengeItems()) {
        if (item->isDaily()) shown.push_back(item->record()->key());
    }
    std::vector<int32_t> drawn;
    for (const auto& record : archive()->zuvuNoteDailyTaskData.dynamicDataList)
        drawn.push_back(record->key());
    EXPECT_EQ(shown, drawn);
    EXPECT_EQ(v->daily_refresh_time_label->text(), "23h59m");
}

TEST_F(MZuvuNotePanelsTest, AfterTheLastChapterTheChapterCountdownHides) {
    BootHome();
    OpenThePass();
    ASSERT_TRUE(OpenAndWait(MZuvuNotePanel::StaticType()));
    ZuvuNoteView* v = pass()->view();
    v->challenge_btn_button->Press();
    EXPECT_TRUE(Shown(v->active_refresh_time_label));
    v->close_button->Press();
    ASSERT_TRUE(RunUntilClosed(MZuvuNotePanel::StaticType()));
    // The last chapter opens three days after the first open.
    engine::Clock::Pin(windowStart.AddDays(5));
    V::Module<MZuvuNoteModule>()->InitZuvuNote();
    ASSERT_TRUE(OpenAndWait(MZuvuNotePanel::StaticType()));
    v->challenge_btn_button->Press();
    EXPECT_FALSE(Shown(v->active_refresh_time_label));
    EXPECT_FALSE(Shown(v->active_refresh_in_label));
}

}  // namespace
}  // namespace Lurix
