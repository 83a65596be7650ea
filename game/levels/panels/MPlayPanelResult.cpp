// The board's start and end: the tool-basket award that flies in before the first move, the
// grants of a won level and its result panel, and the per-level state reset when the board closes.
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/device/Analytics.h"
#include "engine/ui/Canvas.h"
#include "framework/core/V.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MLevelModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/SoundKey.h"
#include "game/events/panels/MActivityWinFailPanel.h"
#include "game/levels/panels/MBalanceWinPanel.h"
#include "game/levels/panels/MChangeLayoutPanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/play/MPlayGame.h"
#include "game/rewards/MToolBasketModule.h"
#include "game/rewards/tables/Tool_basketSheetData.h"

namespace Lurix {

namespace {

// Runs the two ends of a level on the board. When the panel starts watching a play, it subscribes
// to the play's end and either marks the play ready at once or schedules the basket's cards as
// delayed calls, the last of which marks it ready. A reported win is granted first, then answered
// with a result panel chosen by ladder, and then the in-play panel is closed. The delayed steps
// hold the play weakly and run only while it is still the current one.
constexpr float kBasketShowSeconds = 3;
constexpr float kCardStepSeconds = 0.3f;
// A little longer than the card step, so that ready comes after the last card's slot: with 5 cards
// x ends at 17, the slots end at 5.1 s and the play is ready at 5.44 s.
constexpr float kReadyStepSeconds = 0.32f;

ELevel Ladder() {
    const auto levels = V::Module<MLevelModule>();
    return levels ? levels->e_level : ELevel::AllLevels;
}

// Runs step after seconds of unscaled time, only while game is still the live play.
void AfterWhilePlaying(float seconds, const std::weak_ptr<MPlayGame>& game,
                       std::function<void(MPlayGame&)> step) {
    engine::Tweens::DelayedCall(
        seconds,
        [game, step = std::move(step)] {
            // The waiting call does not keep the play alive. The step is dropped when the play was
            // freed, destroyed or replaced by another one in the meantime.
            const auto live = game.lock();
            if (!live || live->isDestroyed() || live != MPlayGame::current()) return;
            step(*live);
        },
        true);
}

}  // namespace

// Each call first lets go of the earlier play, so calling it twice never leaves two handlers;
// switching off, or having no live play, ends there.
void MPlayPanel::WatchPlay(bool on) {
    using Over = engine::Delegate<void(bool)>;
    _watchSubscription.Reset();
    _watched.reset();
    const auto game = MPlayGame::current();
    if (!on || !game) return;
    _watchSubscription =
        engine::Subscription(game, game->onGameWillOver, Over::Bind(this, &MPlayPanel::OnGameWillOver));
    _watched = game;
    // Cleared before the choice below; exactly one path sets it again, either AddToolBasketAward
    // or the else branch.
    game->setIsToolBasketSendReward(false);
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto basket = V::Module<MToolBasketModule>();
    if (archive && archive->toolBasketLevel() > 1 && basket && basket->ToolBasketIsOpen()) {
        AddToolBasketAward();
    } else {
        game->setIsToolBasketSendReward(true);
    }
}

void MPlayPanel::AddToolBasketAward() {
    const auto game = MPlayGame::current();
    const auto basket = V::Module<MToolBasketModule>();
    const auto row = basket ? basket->GetToolBasketData() : nullptr;
    if (!game) return;
    // Without a row for the saved step there is nothing to give: the play is ready at once.
    if (!row) {
        game->setIsToolBasketSendReward(true);
        return;
    }
    if (_view && _view->tool_basket_image) {
        engine::Sprite* sprite = GetSprite(row->image);
        _view->tool_basket_image->setSprite(sprite ? sprite->uiSprite() : nullptr);
    }
    const std::weak_ptr<MPlayGame> weak = game;
    const std::weak_ptr<VLogic> self = weak_from_this();
    // The call holds a raw this, so self is tested before _view is touched: the panel can be gone
    // while the play is still live.
    AfterWhilePlaying(kBasketShowSeconds, weak, [this, self](MPlayGame&) {
        if (self.expired() || !_view || !_view->tool_basket_area) return;
        if (_view->tool_basket_canvas) {
            _view->tool_basket_canvas->setOverrideSorting(true);
            _view->tool_basket_canvas->setSortingOrder(MDefine::CollectPokerOrderStart);
        }
        _view->tool_basket_area->sceneObject()->SetActive(true);
        if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kBasket);
    });
    // Slot 12 is 3.6 s, so the first card leaves 0.6 s after the basket appears. Entries of 2 and
    // 3 cards start at 3.6 s and 4.2 s and leave x at 17.
    float x = 12;
    for (const auto& entry : row->reward) {
        // An entry needs an item and a count. A skipped entry, here or by its item below, takes no
        // slots.
        if (entry.list.size() < 2) continue;
        const int32_t item = entry.list[0];
        const int32_t count = entry.list[1];
        if (item != static_cast<int32_t>(EItem::WILD_POKER) &&
            item != static_cast<int32_t>(EItem::REPERTORY_POKER))
            continue;
        const bool wild = item == static_cast<int32_t>(EItem::WILD_POKER);
        AfterWhilePlaying(kCardStepSeconds * x, weak, [count, wild](MPlayGame& live) {
            live.AddToolBasketAwardRepertoryPoker(count, wild);
        });
        if (const auto stats = V::Module<MStatisticsModule>()) {
            const auto archive = V::ArchiveModule<MArchiveModule>();
            const int32_t step = archive ? archive->toolBasketLevel() - 1 : 0;
            stats->SendResourceEvent("tools_basket", std::to_string(step), item, count, {});
        }
        x += static_cast<float>(count);
    }
    engine::Analytics::DesignEvent("Operation_Event:ToolsKit:Claimed_" + std::to_string(row->level - 1));
    // Scheduled even when no entry gave cards: x is then still 12 and the play is ready after 3.84
    // s.
    AfterWhilePlaying(kReadyStepSeconds * x, weak, [](MPlayGame& live) {
        live.setIsToolBasketSendReward(true);
        if (const auto gaming = V::Panel<MGamingPanel>()) gaming->CheckVideo();
    });
}

void MPlayPanel::OnGameWillOver(bool isWin) {
    if (!isWin) return;
    const auto game = MPlayGame::current();
    if (!game) return;
    const ELevel ladder = Ladder();
    // The grant has to come first, because its result carries the numbers the festival and monthly
    // panels are opened with.
    const MLevelGrantResult granted = game->settlement().GrantWin(ladder);
    OpenResultPanel(granted.festival, granted.monthly);
    if (const auto ui = V::UIModule()) ui->ClosePanel<MGamingPanel>();
}

void MPlayPanel::OpenResultPanel(int32_t festival, int32_t monthly) {
    const auto ui = V::UIModule();
    if (!ui) return;
    switch (Ladder()) {
        case ELevel::AllLevels:
        case ELevel::ExpertLevels:
            ui->OpenPanel<MBalanceWinPanel>();
            break;
        case ELevel::ActivityLevels:
            ui->OpenPanel<MActivityWinFailPanel>(false, nullptr, VArgs{true});
            break;
        case ELevel::FestivalLevels:
            ui->OpenPanel<MChangeLayoutPanel>(false, nullptr, VArgs{festival});
            break;
        case ELevel::MonthlyLevels:
            ui->OpenPanel<MChangeLayoutPanel>(false, nullptr, VArgs{monthly});
            break;
    }
}

void MPlayPanel::Closed() {
    // Skipped when there is no in-play panel to reset; the base class finishes the closing
    // afterwards.
    if (const auto gaming = V::Panel<MGamingPanel>()) gaming->ResetLevelState();
    MPanel::Closed();
}

}  // namespace Lurix
