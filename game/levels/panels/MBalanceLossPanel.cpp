// The level-lost screen.
#include "game/levels/panels/MBalanceLossPanel.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/device/Analytics.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MRateModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/levels/panels/LevelPanelTools.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPaidContinue.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/monetisation/MSaleModule.h"
#include "game/monetisation/panels/MLoadAdPanel.h"
#include "game/play/MPlayGame.h"
#include "game/play/MPlaySettlement.h"
#include "game/shell/panels/MLoadingPanel.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

// Runs the level-lost screen from opening to close. Open fills the labels, subscribes to the
// archive's item changes, starts a timed entrance and then has MPlaySettlement record the loss.
// The entrance is a set of delayed steps on one clock, and the step at 2.3 seconds runs the sale
// and interstitial checks just before the buttons appear. The ladder decides the ways on: Festival
// and Monthly levels get no retry button and leave to their own panel, the others leave through
// MLoadingPanel. Closing drops the subscriptions first, so later ticket or gold changes no longer
// reach the labels.
ENGINE_TYPE_DEFINE(MBalanceLossPanel, "Lurix.MBalanceLossPanel")

namespace {

const engine::Vector2 kCoinTextSize{240, 66.5f};
const engine::Vector3 kCardAngles{0, 0, -1080};

// Without the level module the screen acts as on AllLevels, so the retry is offered and the map
// button goes through MLoadingPanel.
ELevel Ladder() {
    const auto levels = V::Module<MLevelModule>();
    return levels ? levels->e_level : ELevel::AllLevels;
}

bool IsEvent(ELevel ladder) {
    return ladder == ELevel::FestivalLevels || ladder == ELevel::MonthlyLevels;
}

using PanelTools::Show;

// Opens nothing unless the ad module's own check passes for this placement. The key given to the
// ad panel is looked up from the same placement, so the two cannot drift apart.
void Interstitial(EIntestitial placement) {
    const auto ads = V::Module<MIntestitialAdModule>();
    const auto ui = V::UIModule();
    if (!ads || !ui || !ads->CheckIntestitialIsTriggle(placement)) return;
    ui->OpenPanel<MLoadAdPanel>(false, nullptr,
                                MLoadAdPanel::Args(ads->GetIntestitialKey(placement), 0, nullptr, 0, 1));
}

}  // namespace

// Steps capture a bare this, so the panel is handed over with them as a weak pointer, which can
// tell whether it still exists without keeping it alive.
void MBalanceLossPanel::After(float seconds, std::function<void()> step) {
    MPaidContinue::After(weak_from_this(), seconds, std::move(step));
}

std::vector<std::string> MBalanceLossPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    list.push_back(MUIModule::GetUIAssetShortPath("effect_fly_ticket", EUIAsset::Component));
    return list;
}

void MBalanceLossPanel::DoStart() {
    MPanel::DoStart();
    BalanceLossView* built = GetView<BalanceLossView>();
    // A view that is already held has its buttons bound. Binding it again would add a second
    // handler to the same onClick, and one tap would then act twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    using Click = engine::Delegate<void()>;
    if (_view->to_map_button)
        _view->to_map_button->onClick += Click::Bind(this, &MBalanceLossPanel::OnClickToMapButton);
    if (_view->retry_button)
        _view->retry_button->onClick += Click::Bind(this, &MBalanceLossPanel::OnClickRetryButton);
    if (_view->collected_label) _view->collected_label->setText(VTools::GetLanguageText(100704));
    if (_view->to_map_text) _view->to_map_text->setText(VTools::GetLanguageText(100706));
}

void MBalanceLossPanel::Subscribe(bool on) {
    // Clearing comes first whichever way the switch goes, so a second Open without a Close leaves
    // one pair of handlers and not two. With on false nothing is added, which makes this the
    // unsubscribe as well.
    _itemChanges.clear();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive || !on) return;
    using Change = engine::Delegate<void(EItem, int32_t, int32_t)>;
    _itemChanges.emplace_back(archive, archive->onItemChange,
                              Change::Bind(this, &MBalanceLossPanel::OnTicketChange));
    _itemChanges.emplace_back(archive, archive->onItemChange,
                              Change::Bind(this, &MBalanceLossPanel::OnGoldChange));
}

void MBalanceLossPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // DoStart binds the clicks and writes the fixed labels, so it is run here if there is no view
    // yet. The view can still be null afterwards, which is why the code below tests it again.
    if (!_view) DoStart();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto game = MPlayGame::current();
    const ELevel ladder = Ladder();
    const int32_t collected = game ? game->totalBalanceGold() : 0;
    const int32_t tickets = archive ? archive->GetItemNum(EItem::TICKET) : 0;
    if (_view) {
        if (_view->bg_image) MTools::NotFrameAppearBG(_view->bg_image.get());
        if (_view->coin_text_area) _view->coin_text_area->setSizeDelta(kCoinTextSize);
        if (_view->coin_text && archive)
            _view->coin_text->setText(MTools::CoinTextConversion(archive->GetItemNum(EItem::GOLD)));
        if (_view->ticket_text) _view->ticket_text->setText(std::to_string(tickets));
        if (_view->collected_value)
            _view->collected_value->setText("<font=\"english\" material=\"english-sliver\">" +
                                            MTools::CoinTextConversion(collected) + "</font>");
        if (_view->retry_text)
            _view->retry_text->setText(
                VTools::GetLanguageText(ladder == ELevel::ExpertLevels ? 102602 : 100707));
        const auto [sprite, text] = MPaidContinue::Cost(tickets, MPaidContinue::Price(), true);
        // With 3 tickets on a main level the strip shows. With 0 tickets, or on a Festival or
        // Monthly level, where no retry button appears, it stays hidden.
        Show(_view->ticket_strip, tickets > 0 && !IsEvent(ladder));
        MPaidContinue::ShowCost(*this, _view->cost_image.get(), _view->cost_text.get(), {sprite, text});
    }
    Subscribe(true);
    OpenAnim();
    engine::Analytics::ResourceEvent(engine::ResourceFlow::Source, "Gold", static_cast<float>(collected),
                                     "LevelReward", "LevelLose");
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kLevelLoss);
    if (const auto gaming = V::Panel<MGamingPanel>()) gaming->ResetVideoOffers();
    // What this opening writes is the play's settlement's, saved there.
    MPlaySettlement::RecordLossScreen();
}

// Puts the widgets in their starting state, then schedules the entrance. The delays count from
// this call and not from the step before: title at 0.3 seconds, card at 1.0, cloth at 1.5, label
// at 2.0, coins at 2.3, buttons at 2.5. Moving one step leaves the others where they are, so
// overlaps have to be checked by hand.
void MBalanceLossPanel::OpenAnim() {
    if (!_view) return;
    // Both strips start at these heights and slide to -75 in the last step. Only y is set; x stays
    // as the layout has it.
    if (_view->coin_area) _view->coin_area->setAnchoredPosition({_view->coin_area->anchoredPosition().x, 85});
    if (_view->ticket_strip)
        _view->ticket_strip->setAnchoredPosition({_view->ticket_strip->anchoredPosition().x, 75});
    if (_view->card) _view->card->setLocalScale(engine::Vector3(0, 0, 1));
    // Only x is zero, so the cloth opens sideways at its full height.
    if (_view->cloth) _view->cloth->setLocalScale(engine::Vector3(0, 1, 1));
    for (engine::UiGraphic* graphic : std::initializer_list<engine::UiGraphic*>{
             _view->collected_label.get(), _view->coin_image.get(), _view->collected_value.get()}) {
        if (graphic) graphic->setColor(engine::Color(1, 1, 1, 0));
    }
    Show(_view->retry_rect, false);
    Show(_view->to_map_rect, false);
    Show(_view->title, false);
    if (_view->bg_image) {
        const engine::Color c = _view->bg_image->color();
        _view->bg_image->setColor(engine::Color(c.r, c.g, c.b, 0.2f));
        engine::UiTweens::Fade(_view->bg_image.get(), 0.8f, 0.3f);
    }
    After(0.3f, [this] { Show(_view->title, true); });
    After(1.0f, [this] {
        if (!_view->card) return;
        engine::Tweens::Scale(_view->card.get(), 1, 0.5f)->SetEase(engine::Ease::OutBounce);
        // The shortest way to three turns back is no turn at all: the card only settles upright
        // from whatever angle it had, and then stands at the three turns exactly.
        const engine::Handle<engine::RectTransform> card = _view->card;
        engine::Tweens::LocalRotate(_view->card.get(), kCardAngles, 0.5f, engine::RotateMode::Fast)
            ->OnComplete([card] {
                // The callback holds the card's handle and not the panel, and tests it, because
                // the card may be gone when the tween completes.
                if (card) card->setLocalEulerAngles(kCardAngles);
            });
    });
    // Starts as the card's tweens end: 1.0 plus their 0.5 seconds.
    After(1.5f, [this] {
        if (_view->cloth)
            engine::Tweens::Scale(_view->cloth.get(), engine::Vector3(1, 1, 1), 0.5f)
                ->SetEase(engine::Ease::OutBounce);
    });
    After(2.0f, [this] {
        if (_view->collected_label) engine::UiTweens::Fade(_view->collected_label.get(), 1, 0.25f);
    });
    After(2.3f, [this] {
        if (_view->coin_image) engine::UiTweens::Fade(_view->coin_image.get(), 1, 0.25f);
        if (_view->collected_value) engine::UiTweens::Fade(_view->collected_value.get(), 1, 0.25f);
        SaleAndInterstitial();
    });
    After(2.5f, [this] {
        const bool event = IsEvent(Ladder());
        // The map button appears on each ladder. The back key is overridden to do nothing on this
        // panel, so on an event ladder this button is the way out.
        Show(_view->to_map_rect, true);
        if (_view->to_map_rect) MTools::ButtonAppear(_view->to_map_rect.get(), 0.25f);
        if (!event) {
            Show(_view->retry_rect, true);
            if (_view->retry_rect) MTools::ButtonAppear(_view->retry_rect.get(), 0.25f);
        }
        if (_view->coin_area) engine::Tweens::AnchorPosY(_view->coin_area.get(), -75, 0.25f);
        if (_view->ticket_strip) engine::Tweens::AnchorPosY(_view->ticket_strip.get(), -75, 0.25f);
    });
}

// Open has the loss recorded right after scheduling the entrance, and this step runs 2.3 seconds
// later, so ConstantFail() is read after that record.
void MBalanceLossPanel::SaleAndInterstitial() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto ads = V::Module<MIntestitialAdModule>();
    if (!archive) return;
    const ELevel ladder = Ladder();
    if (IsEvent(ladder)) {
        // The count goes up before the check below, so a check that reads it includes this level.
        // It stands still while ads are not open.
        if (ads && ads->IsAdOpened())
            archive->setIntestitialFestivalGameCompletedNum(archive->intestitialFestivalGameCompletedNum() +
                                                            1);
        Interstitial(EIntestitial::FestivalComplete);
    }
    // A Monthly level stops here. A Festival level goes on, so it passes through the sale check
    // and the ordinary level count as well as its own.
    if (ladder == ELevel::MonthlyLevels) return;
    if (const auto sales = V::Module<MSaleModule>()) {
        sales->JudgeSaleOrNot(2, {archive->ConstantFail()}, 2);
        if (const auto row = sales->JudgeOpenSalePanel())
            sales->OpenSalePanel(row, ESalePanelOpenType::AutoPopUp);
    }
    if (ads && ads->IsAdOpened())
        archive->setIntestitialGameCompletedNum(archive->intestitialGameCompletedNum() + 1);
    if (const auto rate = V::Module<MRateModule>()) rate->ClearWinNum();
    Interstitial(EIntestitial::LevelComplete);
}

// Both item handlers hear changes of any item kind, so each one first drops the kinds that are not
// its own.
void MBalanceLossPanel::OnGoldChange(EItem key, int32_t old, int32_t current) {
    if (key != EItem::GOLD || !_view || !_view->coin_text) return;
    if (_view->coin_text_area) _view->coin_text_area->setSizeDelta(kCoinTextSize);
    MTools::CoinTextRollAnim(_view->coin_text.get(), old, current, 0.5f, 25);
}

void MBalanceLossPanel::OnTicketChange(EItem key, int32_t, int32_t num) {
    if (key != EItem::TICKET || !_view) return;
    if (_view->ticket_text)
        engine::UiTweens::TextTo(_view->ticket_text.get(), std::to_string(num), 0.25f, true);
    Show(_view->ticket_strip, true);
    // The price switches straight to one ticket, without asking MPaidContinue::Cost as Open does.
    MPaidContinue::ShowCost(*this, _view->cost_image.get(), _view->cost_text.get(), {"img_ticket_1", "1"});
}

void MBalanceLossPanel::OnClickToMapButton() {
    LevelPanelTools::PlayClick();
    const ELevel ladder = Ladder();
    if (IsEvent(ladder)) {
        LevelPanelTools::BackToEventPanel(ladder);
    } else if (const auto ui = V::UIModule()) {
        ui->OpenPanel<MLoadingPanel>();
    }
}

void MBalanceLossPanel::OnClickRetryButton() {
    MPaidContinue::Click(MPaidContinue::Retry(*this));
}

void MBalanceLossPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    // Dropped before the base class starts to close, so an item change that arrives during the
    // close does not start a tween on this view.
    Subscribe(false);
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MBalanceLossPanel::Closed() {
    if (_view) {
        // Open does not reset these two effects, so they are hidden here or the next opening could
        // begin with one still showing.
        LevelPanelTools::ShowEffect(_view->ticket_effect, false);
        LevelPanelTools::ShowEffect(_view->press_effect, false);
    }
    MPanel::Closed();
}

}  // namespace Lurix
