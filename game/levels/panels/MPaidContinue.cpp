// The paid continue of the result panels.
#include "game/levels/panels/MPaidContinue.h"

#include <memory>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/assets/AssetTypes.h"
#include "engine/device/Analytics.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MTools.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/levels/panels/LevelPanelTools.h"
#include "game/levels/panels/MBalanceLossPanel.h"
#include "game/levels/panels/MBalanceWinPanel.h"
#include "game/levels/panels/MGameBgPanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/monetisation/panels/MIncentiveVideoWindowPanel.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/play/MPlayGame.h"
#include "game/rewards/panels/MLevelRewardPanel.h"
#include "game/shell/panels/MLoadingPanel.h"

namespace Lurix {

namespace {

// A result panel's member paying through the view's `button` beside its to_map_button. The view
// is looked up again at each callback: they do nothing once the panel or its view is gone.
template <class View>
MPaidContinue::Member ResultMember(VPanel& panel, std::function<View*()> viewOf,
                                   engine::Handle<engine::Button> View::*button,
                                   engine::Handle<engine::Transform> videoFrom) {
    MPaidContinue::Member member;
    member.owner = &panel;
    // Without a view the three transforms stay empty; FlyTicket then draws nothing, but the
    // payment and the start still go through.
    if (View* view = viewOf()) {
        if (view->ticket_icon) member.ticketFrom = view->ticket_icon->transform();
        member.videoFrom = std::move(videoFrom);
        if (view->*button) member.button = (view->*button)->transform();
    }
    const std::weak_ptr<VLogic> self = panel.weak_from_this();
    // The expiry test must come first: the viewOf made by Retry and NextLevel holds a plain
    // reference to the panel, so calling it after the panel is gone would read freed memory.
    const auto live = [self, viewOf]() -> View* { return self.expired() ? nullptr : viewOf(); };
    member.setInteractable = [live, button](bool on) {
        View* view = live();
        if (view == nullptr) return;
        if (view->*button) (view->*button)->setInteractable(on);
        if (view->to_map_button) view->to_map_button->setInteractable(on);
    };
    member.showPress = [live] {
        if (View* view = live(); view && view->press_effect) view->press_effect->SetActive(true);
    };
    member.showTicketEffect = [live] {
        if (View* view = live()) LevelPanelTools::ShowEffect(view->ticket_effect, true);
    };
    return member;
}

// The last step of the ticket, coin and video ways. A retry is counted only while the
// interstitials are opened, and before the panels change.
void Start(bool retry) {
    if (retry) {
        const auto ads = V::Module<MIntestitialAdModule>();
        const auto archive = V::ArchiveModule<MArchiveModule>();
        if (ads && archive && ads->IsAdOpened())
            archive->setIntestitialGameRetryNum(archive->intestitialGameRetryNum() + 1);
    }
    MPaidContinue::StartNextPlay();
}

// One ticket flies from a widget to the member's button.
void FlyTicket(const MPaidContinue::Member& member, const engine::Handle<engine::Transform>& from) {
    VPanel* panel = member.owner;
    // With any of these missing the flight is skipped, but AfterFlight still waits its full time,
    // so the play starts just as late.
    if (panel == nullptr || panel->isDestroyed() || panel->camera() == nullptr || !from || !member.button)
        return;
    MTools::PlayFlyTicketEffect(MPaidContinue::ScreenPoint(*panel, from.get()),
                                MPaidContinue::ScreenPoint(*panel, member.button.get()),
                                panel->rectTransform(), panel, panel->camera(), engine::Vector3(-180, 210, 0),
                                engine::Vector3(180, -210, 0));
}

// The ticket flies to the button; the play starts once it has landed.
void AfterFlight(const MPaidContinue::Member& member, const engine::Handle<engine::Transform>& from,
                 std::function<void()> then) {
    // Both buttons go off before the wait begins, so a second tap cannot pay again. The play
    // starts after 1.5 + 1.0 = 2.5 seconds: the flight, then the press effect.
    if (member.setInteractable) member.setInteractable(false);
    FlyTicket(member, from);
    engine::Tweens::DelayedCall(
        MPaidContinue::kFlySeconds,
        [member, then = std::move(then)] {
            if (member.showPress) member.showPress();
            engine::Tweens::DelayedCall(
                MPaidContinue::kPressSeconds,
                [member, then] {
                    // Runs even if the panel has gone meanwhile, since the ticket is already
                    // spent. The buttons come back on afterwards, in case the view is still there.
                    then();
                    if (member.setInteractable) member.setInteractable(true);
                },
                true);
        },
        true);
}

}  // namespace

// Reads the play MPlayGame still holds, so ask before StartNextPlay: closing MPlayPanel destroys
// that play. Without a play or a level row the price is 0.
int32_t MPaidContinue::Price() {
    const auto game = MPlayGame::current();
    const auto row = game ? game->levelRowData() : nullptr;
    return row ? row->entranceTicket : 0;
}

std::pair<std::string, std::string> MPaidContinue::Cost(int32_t tickets, int32_t price, bool groupedPrice) {
    // The text is what one play costs, not the balance: 3 tickets still show "1", while 0 tickets
    // and an ungrouped price of 1500 show "1500" beside the coin.
    if (tickets > 0) return {"img_ticket_1", "1"};
    return {"img_coin", groupedPrice ? MTools::CoinTextConversion(price) : std::to_string(price)};
}

void MPaidContinue::ShowCost(const VPanel& panel, engine::Image* image, engine::Text* text,
                             const std::pair<std::string, std::string>& cost) {
    if (image != nullptr) {
        engine::Sprite* sprite = panel.GetSprite(cost.first);
        // An unknown sprite name clears the image rather than leaving the previous cost's picture.
        image->setSprite(sprite ? sprite->uiSprite() : nullptr);
    }
    if (text != nullptr) text->setText(cost.second);
}

engine::Vector3 MPaidContinue::ScreenPoint(const VPanel& panel, const engine::Transform* widget) {
    engine::Camera* camera = panel.camera();
    if (camera == nullptr || widget == nullptr) return engine::Vector3::zero();
    return camera->WorldToScreenPoint(widget->position());
}

// The owner is checked when the time is up, not when the step is scheduled, and the weak pointer
// does not keep it alive. A step whose owner has died is dropped silently.
void MPaidContinue::After(const std::weak_ptr<VLogic>& owner, float seconds, std::function<void()> step) {
    engine::Tweens::DelayedCall(
        seconds,
        [owner, step = std::move(step)] {
            if (!owner.expired()) step();
        },
        true);
}

// Tries the ways in a fixed order and stops at the first that works. It returns before the play
// starts for a ticket, whose start waits for the flight, and for a video, whose start waits for
// the watched callback; coins start the play within the call.
EContinuePay MPaidContinue::Click(const Member& member) {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto ui = V::UIModule();
    // Shop here only says that nothing was paid; no panel is opened.
    if (!archive || !ui) return EContinuePay::Shop;
    const int32_t price = Price();
    const bool retry = member.retry;
    if (archive->GetItemNum(EItem::TICKET) > 0) {
        // Taken before the flight, so the payment does not depend on the panel living through the
        // animation.
        archive->ModifyItemNum(EItem::TICKET, -1, false);
        engine::Analytics::ResourceEvent(engine::ResourceFlow::Sink, "Ticket", 1, "LevelEntry",
                                         "TicketLevelEntry");
        // AfterFlight only schedules the start and returns, so the strip's effect below runs while
        // the ticket is in the air.
        AfterFlight(member, member.ticketFrom, [retry] { Start(retry); });
        if (member.showTicketEffect) member.showTicketEffect();
        return EContinuePay::Ticket;
    }
    // An exact balance is enough: 500 coins at a price of 500 pay and leave 0.
    if (archive->GetItemNum(EItem::GOLD) >= price) {
        archive->ModifyItemNum(EItem::GOLD, -price, false);
        engine::Analytics::ResourceEvent(engine::ResourceFlow::Sink, "Gold", static_cast<float>(price),
                                         "LevelEntry", "LevelEntry");
        Start(retry);
        return EContinuePay::Coins;
    }
    const auto videos = V::Module<MIncentiveVideoModule>();
    // Videos are asked for only when nextLevel is 4 or more; at 3, or without the module, the
    // offer stays empty and the click falls through to the shop.
    const auto offer =
        archive->nextLevel() > 3 && videos ? videos->PopUpTypeVideo(kTicketVideo) : std::nullopt;
    if (offer) {
        const std::vector<int32_t> award = offer->award;
        // Runs long after Click has returned, so it owns copies of the member and the award, and
        // looks the archive and the UI up again.
        std::function<void()> watched = [member, award, retry] {
            // The award is read as an item id followed by an amount. The size is tested before the
            // first entry is read, and an award that is not tickets is logged and grants nothing.
            if (award.size() < 2 || award[0] != static_cast<int32_t>(EItem::TICKET)) {
                V::LogError("incentive_video数据表可能有问题");
                return;
            }
            const auto live = V::ArchiveModule<MArchiveModule>();
            if (!live) return;
            if (const auto window = V::UIModule()) window->ClosePanel<MIncentiveVideoWindowPanel>();
            // The whole award is granted and one ticket is then taken for this play: an award of 2
            // adds 2, takes 1 and leaves 1 to keep.
            live->ModifyItemNum(EItem::TICKET, award[1], false);
            engine::Analytics::ResourceEvent(engine::ResourceFlow::Source, "Ticket",
                                             static_cast<float>(award[1]), "IncentiveAds", "RetryAdsReward");
            engine::Analytics::DesignEvent("Incentive_Ads_Watched:IA_Interface:Retry_Ticket_1");
            live->ModifyItemNum(EItem::TICKET, -1, false);
            // The ticket has already left the archive; only its sink event and the start wait for
            // the flight.
            AfterFlight(member, member.videoFrom, [retry] {
                engine::Analytics::ResourceEvent(engine::ResourceFlow::Sink, "Ticket", 1, "LevelEntry",
                                                 "TicketLevelEntry");
                Start(retry);
            });
        };
        std::function<void()> confirm = [] {
            engine::Analytics::DesignEvent("Incentive_Ads_Clicked:IA_Interface:Retry_Ticket_1");
        };
        ui->OpenPanel<MIncentiveVideoWindowPanel>(
            false, nullptr,
            VArgs{kTicketVideo, award, offer->information, offer->value, offer->path, std::move(watched),
                  std::move(confirm), offer->group});
        engine::Analytics::DesignEvent("Incentive_Ads_Show:IA_Interface:Retry_Ticket_1");
        // Says that the offer is on screen, not that it was watched: nothing has been granted or
        // spent yet.
        return EContinuePay::Video;
    }
    ui->OpenPanel<MShopPanel>(false, nullptr, VArgs{member.owner});
    // Counts the clicks that end in the shop because neither tickets, coins nor a video could
    // serve.
    archive->setEntryShopPassive(archive->EntryShopPassive() + 1);
    return EContinuePay::Shop;
}

// Clears the old level away before the next one loads. Callers must have finished with the current
// play, as it does not outlast this call.
void MPaidContinue::StartNextPlay() {
    const auto ui = V::UIModule();
    if (!ui) return;
    ui->ClosePanel<MGamingPanel>();
    ui->ClosePanel<MBalanceLossPanel>();
    ui->ClosePanel<MBalanceWinPanel>();
    ui->ClosePanel<MLevelRewardPanel>();
    ui->ClosePanel<MGameBgPanel>();
    ui->ClosePanel<MBalanceLossPanel>(true);
    // MPlayPanel's Close destroys the play and drops its card views, so the next board starts from
    // nothing.
    ui->ClosePanel<MPlayPanel>(true);
    // Set before the loading panel opens, so the flag is already in place for it.
    if (const auto levels = RequiredModule<MLevelModule>()) levels->isGoToGame = true;
    ui->OpenPanel<MGameBgPanel>();
    ui->OpenPanel<MLoadingPanel>();
}

MPaidContinue::Member MPaidContinue::Retry(MBalanceLossPanel& panel) {
    engine::Handle<engine::Transform> videoFrom;
    // After a video the ticket flies from the card; without a view the start point stays empty.
    if (const BalanceLossView* view = panel.lossView()) videoFrom = view->card;
    Member member = ResultMember<BalanceLossView>(
        panel, [&panel] { return panel.lossView(); }, &BalanceLossView::retry_button, videoFrom);
    // Makes Start count this play as a retry; NextLevel leaves the flag false.
    member.retry = true;
    return member;
}

MPaidContinue::Member MPaidContinue::NextLevel(MBalanceWinPanel& panel) {
    engine::Handle<engine::Transform> videoFrom;
    if (const BalanceWinView* view = panel.winView()) {
        // The earned area is preferred as the start point, then the earned value's text; with
        // neither, no ticket is drawn after a video.
        if (view->earned_area) {
            videoFrom = view->earned_area;
        } else if (view->earned_value_text) {
            videoFrom = view->earned_value_text->transform();
        }
    }
    return ResultMember<BalanceWinView>(
        panel, [&panel] { return panel.winView(); }, &BalanceWinView::next_level_button, videoFrom);
}

}  // namespace Lurix
