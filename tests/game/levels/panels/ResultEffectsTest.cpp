// The result panels' effects on their timelines: the win panel's fireworks, decoration, medal
// sparkle and the star and coin click effects, each shown and hidden at its step; the cells of
// the picked-up items; the ticket strip's effect as a ticket pays the loss panel's retry.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/levels/panels/MBalanceLossPanel.h"
#include "game/levels/panels/MBalanceWinPanel.h"
#include "game/levels/panels/MExtraAwardItemComponent.h"
#include "game/levels/panels/MExtraAwardItemComponentView.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/play/MPlayGame.h"
#include "game/play/MPlayPolicy.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

// An empty handle counts as not shown, so a view without this effect reads as false rather than
// failing here. activeInHierarchy also takes the parents into account: an effect switched on under
// a hidden parent is still not on.
bool On(const engine::Handle<engine::SceneObject>& effect) {
    return effect && effect->activeInHierarchy();
}

// Stricter than On: the effect must be shown and no particle system below it may have stopped. One
// finished system among several makes the result false, while an effect that is shown but has no
// particle systems counts as playing.
bool Playing(const engine::Handle<engine::SceneObject>& effect) {
    if (!On(effect)) return false;
    for (const auto* system : effect->GetComponentsInChildren<engine::ParticleSystem>())
        if (!system->isPlaying()) return false;
    return true;
}

class ResultEffectsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(StartFirstLevel());
        game = MPlayGame::current();
    }
    // The tests reckon 60 frames to the second. Rounding, rather than cutting off, keeps a float
    // product just under a whole number from losing a frame: 2.6 s is 156 frames.
    void RunSeconds(float seconds) { RunFrames(static_cast<int32_t>(std::lround(seconds * 60))); }
    std::shared_ptr<MPlayGame> game;
};

TEST_F(ResultEffectsTest, TheWinPanelsEffectsComeAndGoAtTheirSteps) {
    game->AdAward(static_cast<int32_t>(EItem::REPERTORY_POKER), 10);
    RunFrames(120);
    MPlayPolicy policy(EPlayPolicy::Greedy, 7);
    // The callback runs one frame whenever the policy asks for it, so the game moves on between
    // its plays. The rest of the test needs a won game, hence the assertion on the outcome.
    ASSERT_TRUE(policy.PlayOut(*game, [this] { RunFrames(1); }).won);
    const auto win = V::Panel<MBalanceWinPanel>();
    ASSERT_TRUE(RunUntil([&] { return win->isOpened(); }));
    const BalanceWinView& w = *win->winView();
    // The step times and expected effects below hold for the ordinary layout, so the test stops
    // here on the expert one.
    ASSERT_FALSE(win->isExpertLayout());
    // The wait of the piggy bank before the timeline.
    const float p = !w.piggy_area->sceneObject()->activeSelf()       ? 0.0f
                    : w.piggy_full_text->sceneObject()->activeSelf() ? 1.5f
                                                                     : 3.0f;
    // Seconds since the panel was seen open, the zero point of the step times below.
    float clock = 0;
    // Takes a time on the panel's clock and runs only what is left up to it: with the clock at
    // 0.05, until(0.1) runs 3 frames. The times must not decrease from call to call, or the frame
    // count turns negative.
    const auto until = [&](float at) {
        RunSeconds(at - clock);
        clock = at;
    };
    // What must be visible once a step has run. The steps fill it by position, so the order of the
    // fields matters; starClick stands for both star effects.
    struct Shown {
        bool fireworks, decoration, iconAnim, coinClick, starClick;
    };
    // A step first moves the clock, and clicks where needed, and is then compared with shown. An
    // ASSERT that fails inside run leaves only that lambda; the comparisons after it still take
    // place.
    struct Step {
        const char* what;
        std::function<void()> run;
        Shown shown;
    };
    // Clock time of the latest click, shared by the lambdas through their reference captures. The
    // coin step sets it and the star step overwrites it. With p = 0 the coin click falls at 4.6
    // and its effect is looked for at 4.7 and again at 6.7, which is also when the star is
    // clicked; the checks after that come at 7.6 and 7.8.
    float clicked = 0;
    const std::vector<Step> steps = {
        {"the fireworks from Open", [&] { until(0.05f); }, {true, p == 0, false, false, false}},
        {"the decoration at P", [&] { until(p + 0.1f); }, {true, true, false, false, false}},
        {"the medal's sparkle at P + 2.5", [&] { until(p + 2.6f); }, {true, true, true, false, false}},
        {"the coin click effect as the coins fly",
         [&] {
             until(p + 4.6f);
             // The handler is called directly, not through a press on the screen, so this makes
             // sure the player could have seen the button by then.
             ASSERT_TRUE(w.get_rect->sceneObject()->activeSelf());
             win->OnClickGetCoin();
             clicked = clock;
             until(clicked + 0.1f);
         },
         {true, true, true, true, false}},
        {"the coin click effect gone after 2 s",
         [&] { until(clicked + 2.1f); },
         {true, true, true, false, false}},
        {"the medal and its sparkle gone as the star flies",
         [&] {
             ASSERT_TRUE(w.surface_rect->sceneObject()->activeSelf());
             win->OnClickSurfaceButton();
             clicked = clock;
             // The landing lies about one second after the click: this check at 0.9 s comes just
             // before it and the next step's, at 1.1 s, just after.
             until(clicked + 0.9f);
         },
         {true, true, false, false, false}},
        {"both star click effects as it lands",
         [&] { until(clicked + 1.1f); },
         {true, true, false, false, true}},
    };
    // The steps build on one another, since the clock and the panel carry over; none can be moved
    // or run alone.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_EQ(Playing(w.fireworks), step.shown.fireworks);
        // For the decoration it is enough to be shown, whereas the fireworks and click effects
        // must have their particles running.
        EXPECT_EQ(On(w.decoration), step.shown.decoration);
        EXPECT_EQ(Playing(w.icon_anim), step.shown.iconAnim);
        EXPECT_EQ(Playing(w.coin_click_effect), step.shown.coinClick);
        EXPECT_EQ(Playing(w.star_click_effect_1), step.shown.starClick);
        EXPECT_EQ(Playing(w.star_click_effect_2), step.shown.starClick);
        EXPECT_FALSE(On(w.light_effect));
    }
    // Home: the loading panel closes the win panel, and its effects go with it.
    ASSERT_TRUE(RunUntilHome());
    // Reaching home does not by itself mean the panel has finished closing, so that is waited for
    // separately before its effects are looked at.
    ASSERT_TRUE(RunUntilClosed(MBalanceWinPanel::StaticType()));
    // activeSelf is read here instead of On: under a closed panel activeInHierarchy could be false
    // merely because of a parent, while this shows that the effect itself was switched off.
    for (const auto* effect : {&w.fireworks, &w.decoration, &w.star_click_effect_1, &w.star_click_effect_2,
                               &w.coin_click_effect, &w.ticket_effect})
        EXPECT_FALSE((*effect)->activeSelf());
}

// Every item a reward card can leave shows its own picture from the win sheet, with its count
// from two up; a sale key shows the sale tag.
TEST_F(ResultEffectsTest, APickedUpItemCellShowsTheItemsIconAndItsCount) {
    ASSERT_TRUE(OpenAndWait(MBalanceWinPanel::StaticType(), true));
    const auto win = V::Panel<MBalanceWinPanel>();
    engine::SceneObject* area = win->winView()->items_area->sceneObject();
    // One cell to build and what it must show. An empty count means that no number is written, as
    // for a single item.
    struct Case {
        int32_t id, num;
        bool isSales;
        const char* sprite;
        const char* count;
    };
    const Case cases[] = {
        {10003, 2, false, "icon_wild", "2"},   {10004, 1, false, "icon_add_five", ""},
        {10005, 3, false, "icon_undo", "3"},   {10006, 1, false, "icon_repertory", ""},
        {10007, 1, false, "icon_ticket", ""},  {10008, 1, false, "icon_level_key", ""},
        {10009, 1, false, "icon_lottery", ""}, {10010, 4, false, "icon_festival", "4"},
        {10012, 1, false, "icon_seed", ""},    {4001, 1, true, "img_offer", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto cell = std::make_shared<MExtraAwardItemComponent>(c.id, c.num, c.isSales, area);
        // The checks below reach through the view, so a missing one ends the test.
        ASSERT_NE(cell->itemView(), nullptr);
        EXPECT_EQ(cell->spriteName(), c.sprite);
        EXPECT_NE(win->GetSprite(c.sprite), nullptr) << "on the win sheet";
        EXPECT_NE(cell->itemView()->icon_image->sprite(), nullptr);
        EXPECT_EQ(cell->itemView()->count_text->text(), c.count);
        // Takes the cell down before the next is built under the same area.
        cell->DoDestroy();
    }
}

TEST_F(ResultEffectsTest, TheTicketStripsEffectPlaysAsATicketPaysTheRetryAndIsGoneWhenClosed) {
    // Plays until the repertory is empty so that the game can be ended. The limit of 200 turns,
    // 4000 frames, keeps a game that gets stuck from looping forever; a turn without a next card
    // just lets frames pass.
    for (int32_t i = 0; i < 200 && game->currentRepertoryCount() > 0; ++i) {
        if (const auto next = game->GetNextHandPoker()) game->OperatePoker(next.get());
        RunFrames(20);
    }
    V::Panel<MGamingPanel>()->OnClickEndGameButton();
    const auto loss = V::Panel<MBalanceLossPanel>();
    ASSERT_TRUE(RunUntil([&] { return loss->isOpened(); }));
    const BalanceLossView& l = *loss->lossView();
    // Lets the panel's opening run on first, so that the check below shows the effect does not
    // come with the opening itself.
    RunSeconds(2.6f);
    EXPECT_FALSE(On(l.ticket_effect)) << "nothing has paid yet";
    const auto archive = V::ArchiveModule<MArchiveModule>();
    // The amount is a change, not a new total: holding 3 tickets gives -2, holding none gives +1,
    // so exactly one is left to pay with whatever the save held.
    archive->ModifyItemNum(EItem::TICKET, 1 - archive->GetItemNum(EItem::TICKET), false);
    loss->OnClickRetryButton();
    // One frame is enough for the effect to start; a longer wait could run into the panel's
    // closing.
    RunFrames(1);
    EXPECT_TRUE(Playing(l.ticket_effect));
    ASSERT_TRUE(RunUntilClosed(MBalanceLossPanel::StaticType()));
    EXPECT_FALSE(l.ticket_effect->activeSelf());
}

}  // namespace
}  // namespace Lurix
