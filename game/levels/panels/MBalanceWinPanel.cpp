// The level-won screen.
#include "game/levels/panels/MBalanceWinPanel.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MGuideDesign.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/base/tables/Piggy_bankSheetData.h"
#include "game/levels/panels/LevelPanelTools.h"
#include "game/levels/panels/MExtraAwardItemComponent.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPaidContinue.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/monetisation/MPiggyModule.h"
#include "game/monetisation/panels/MLoadAdPanel.h"
#include "game/monetisation/tables/Incentive_videoSheetData.h"
#include "game/play/MPlayGame.h"
#include "game/play/MPlaySettlement.h"
#include "game/shell/panels/MLoadingPanel.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

// Runs the level-won screen from opening to departure. Open picks one of two layouts by whether
// the archive says all levels are complete, then delayed steps show the piggy bank and the
// picked-up items, the title, the score and the coin buttons. Taking the coins, plain or doubled,
// leads through PlayCoinAnim, whose end brings up the way on: a tap on the surface in the ordinary
// layout, the map and next-level buttons in the expert one. mPlayGame is held from Open to Closed
// because the delayed steps read the play's totals from it. The coin and star labels start below
// the archive's counts, and the animations bring them up.
ENGINE_TYPE_DEFINE(MBalanceWinPanel, "Lurix.MBalanceWinPanel")

namespace {

constexpr float kButtonSeconds = 0.5f;
constexpr float kCoinEffectSeconds = 2;
constexpr int32_t kFlyCoins = 6;
// The coins that drop into the piggy bank as it comes in.
constexpr int32_t kPiggyCoins = 5;
constexpr float kPiggyCoinsAt = 0.3f;
constexpr int32_t kFlashFrames = 70;
const engine::Vector2 kCoinTextSize{240, 66.5f};
constexpr float kItemStep = 130;

using PanelTools::Archive;
using PanelTools::Play;
using PanelTools::Show;

// Reads 0 when there is no archive, so callers do not have to test for it.
int32_t Count(EItem item) {
    const auto archive = Archive();
    return archive ? archive->GetItemNum(item) : 0;
}

// The graphic's own colour (the template's tint) with that alpha.
void SetAlpha(engine::UiGraphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    const engine::Color c = graphic->color();
    graphic->setColor(engine::Color(c.r, c.g, c.b, alpha));
}

std::string Golden(int32_t coins) {
    return "<font=\"english\" material=\"english-golden\"> " + MTools::CoinTextConversion(coins) + " </font>";
}

}  // namespace

// Splits the total into a combo part and a base part that add up to it exactly, since the base is
// what remains. Combo coins of 30 in a total of 100 give 30 and 70. If the combo coins reach or
// pass the total, the base would be zero or negative, so the combo becomes the share r of the
// total, cut to a whole number: 120 in a total of 101 with r at 0.5 gives 50 and 51. A total of 0
// gives 0 and 0 when the combo is 0.
std::pair<int32_t, int32_t> MBalanceWinPanel::ScoreSplit(int32_t comboCoins, int32_t total, float r) {
    int32_t combo = comboCoins;
    if (combo >= total) combo = static_cast<int32_t>(static_cast<float>(total) * r);
    return {combo, total - combo};
}

std::vector<std::string> MBalanceWinPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    // The base class's entries stay in the list. The item template is among the additions because
    // ShowPiggyAndGetItem builds its item cells while the panel is opening.
    for (const char* effect :
         {"effect_fly_star", MExtraAwardItemComponent::kTemplateName, "effect_fly_ticket"})
        list.push_back(MUIModule::GetUIAssetShortPath(effect, EUIAsset::Component));
    return list;
}

engine::Vector3 MBalanceWinPanel::ScreenPoint(const engine::Transform* widget) const {
    return MPaidContinue::ScreenPoint(*this, widget);
}

void MBalanceWinPanel::After(float seconds, std::function<void()> step) {
    MPaidContinue::After(weak_from_this(), seconds, std::move(step));
}

void MBalanceWinPanel::DoStart() {
    MPanel::DoStart();
    BalanceWinView* built = GetView<BalanceWinView>();
    // Open may call this again, so a view that is already bound is left alone. Otherwise one tap
    // on a button would run its handler twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    using Click = engine::Delegate<void()>;
    if (_view->surface_button)
        _view->surface_button->onClick += Click::Bind(this, &MBalanceWinPanel::OnClickSurfaceButton);
    if (_view->to_map_button)
        _view->to_map_button->onClick += Click::Bind(this, &MBalanceWinPanel::OnClickToMapButton);
    if (_view->next_level_button)
        _view->next_level_button->onClick += Click::Bind(this, &MBalanceWinPanel::OnClickNextLevelButton);
    if (_view->get_button) _view->get_button->onClick += Click::Bind(this, &MBalanceWinPanel::OnClickGetCoin);
    if (_view->double_button)
        _view->double_button->onClick += Click::Bind(this, &MBalanceWinPanel::OnClickDoubleCoin);
    // The labels are optional parts of the view, so a missing one is skipped and the rest are
    // still written.
    const auto set = [](const engine::Handle<engine::Text>& text, int32_t key) {
        if (text) text->setText(VTools::GetLanguageText(key));
    };
    set(_view->level_clear_text, 100703);
    set(_view->title_text, 100703);
    set(_view->continue_text, 100705);
    set(_view->piggy_title_text, 101911);
    set(_view->piggy_full_text, 100709);
    set(_view->to_map_text, 100706);
    set(_view->next_level_text, 102602);
    set(_view->combo_title_text, 100710);
    set(_view->base_title_text, 100711);
    set(_view->earned_title_text, 100712);
    set(_view->get_text, 100713);
    set(_view->double_text, 100714);
    if (_view->piggy_plus_text)
        _view->piggy_plus_text->setText("<font=\"english\" material=\"english-new\">+</font>");
}

void MBalanceWinPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (!_view) DoStart();
    mPlayGame = MPlayGame::current();
    // Coins can be taken once per opening. PlayCoinAnim sets this flag, and both the plain and the
    // doubled way test it.
    _coinsTaken = false;
    const auto archive = Archive();
    if (_view && _view->bg_image) MTools::NotFrameAppearBG(_view->bg_image.get());
    if (archive) {
        _ticketChange.Reset();  // off before on: the handler goes to the end, as a new one
        _ticketChange = engine::Subscription(
            archive, archive->onItemChange,
            engine::Delegate<void(EItem, int32_t, int32_t)>::Bind(this, &MBalanceWinPanel::OnTicketChange));
    }
    if (_view && _view->ticket_text) _view->ticket_text->setText(std::to_string(Count(EItem::TICKET)));
    if (_view) LevelPanelTools::ShowEffect(_view->icon_anim, false);
    const bool isExpert = ChooseLayout();
    // The labels' starting numbers come from the archive here, before RecordWinScreen below writes
    // to it.
    OpenAnim(isExpert);
    if (_view) LevelPanelTools::ShowEffect(_view->fireworks, true);
    if (const auto gaming = V::Panel<MGamingPanel>()) gaming->ResetVideoOffers();
    Play(SoundKey::kLevelWin);
    // What this opening writes is the play's settlement's, saved there.
    _isLevelGetReward = MPlaySettlement::RecordWinScreen(mPlayGame.get());
}

// Returns true for the expert layout. The answer is also kept in _isLevelAllComplete, because
// PlayCoinAnim and OnClickSurfaceButton must follow the same choice later, when the archive may
// already say something else.
bool MBalanceWinPanel::ChooseLayout() {
    // Read before the settlement switches the ladder after the last main level.
    const auto archive = Archive();
    _isLevelAllComplete = archive && archive->isLevelAllComplete();
    if (_isLevelAllComplete) {
        Show(_view ? _view->ticket_strip : engine::Handle<engine::RectTransform>(), Count(EItem::TICKET) > 0);
        // The strip waits at this height until PlayCoinAnim slides it to -75 together with the two
        // buttons.
        if (_view && _view->ticket_strip)
            _view->ticket_strip->setAnchoredPosition({_view->ticket_strip->anchoredPosition().x, 75});
        SetCost();
        return true;
    }
    if (_view) Show(_view->ticket_strip, false);
    return false;
}

void MBalanceWinPanel::SetCost() {
    if (!_view) return;
    MPaidContinue::ShowCost(*this, _view->cost_image.get(), _view->cost_text.get(),
                            MPaidContinue::Cost(Count(EItem::TICKET), MPaidContinue::Price(), false));
}

// The same widgets serve both layouts and later openings, so their places, visibility and alpha
// are set again before anything is scheduled.
void MBalanceWinPanel::OpenAnim(bool isExpert) {
    if (!_view) return;
    const int32_t coins = mPlayGame ? mPlayGame->totalBalanceGold() : 0;
    if (_view->title) {
        _view->title->setAnchoredPosition({0, 0});
        Show(_view->title, false);
    }
    if (_view->level_clear_rect) {
        Show(_view->level_clear_rect, isExpert);
        _view->level_clear_rect->setAnchoredPosition({0, isExpert ? 120.0f : -100.0f});
    }
    if (_view->score_group) {
        Show(_view->score_group, false);
        _view->score_group->setAnchoredPosition({-75, isExpert ? 0.0f : -85.0f});
    }
    Show(_view->medal, !isExpert);
    Show(_view->star_area, !isExpert);
    if (_view->continue_text) _view->continue_text->sceneObject()->SetActive(!isExpert);
    // The surface takes taps only after the coins are taken, so the player cannot leave past the
    // coin buttons.
    if (_view->surface_rect) Show(_view->surface_rect, false);
    Show(_view->expert_area, isExpert);
    Show(_view->to_map_rect, false);
    Show(_view->next_level_rect, false);
    Show(_view->coin_button_area, false);
    Show(_view->get_rect, false);
    Show(_view->double_rect, false);
    SetAlpha(_view->level_clear_text.get(), 0);
    SetAlpha(_view->coin_image.get(), 0);
    SetAlpha(_view->earned_value_text.get(), 0);
    SetAlpha(_view->continue_text.get(), 0);
    for (const auto* effect : {&_view->light_effect, &_view->coin_click_effect, &_view->star_click_effect_1,
                               &_view->star_click_effect_2})
        LevelPanelTools::ShowEffect(*effect, false);
    if (_view->coin_text_area) _view->coin_text_area->setSizeDelta(kCoinTextSize);
    // Shows the balance without this play's coins, which leaves room for the roll in PlayCoinAnim.
    // With a balance of 1200 and 200 coins from the play the label opens at 1000, and a plain take
    // that finds the balance still at 1200 rolls it from 1000 to 1200.
    if (_view->coin_text) _view->coin_text->setText(MTools::CoinTextConversion(Count(EItem::GOLD) - coins));
    // One below the count held, so that the surface tap can raise it: with 7 stars the label opens
    // at 6 and changes to 7 after the star has set off.
    if (_view->star_text) _view->star_text->setText(std::to_string(Count(EItem::STAR) - 1));
    if (_view->bg_image) {
        _view->bg_image->setColor(engine::Color(_view->bg_image->color().r, _view->bg_image->color().g,
                                                _view->bg_image->color().b, 0.2f));
        engine::UiTweens::Fade(_view->bg_image.get(), 0.8f, 0.3f);
    }
    // The later steps are shifted by the piggy bank's time p, and d is the layout's own wait
    // before the score. An ordinary win with a full piggy bank has p at 1.5 and d at 3.5, so the
    // title comes at 1.8 seconds, the score at 5, the coin buttons at 6 and the count at 8. An
    // expert win without a piggy bank has the score at 2.5 seconds and the buttons at 3.5.
    const float p = ShowPiggyAndGetItem();
    const float d = isExpert ? 2.5f : 3.5f;
    After(p, [this, isExpert] {
        if (_view) LevelPanelTools::ShowEffect(_view->decoration, !isExpert);
    });
    After(p + 0.3f, [this] {
        if (!_view || !_view->title) return;
        Show(_view->title, true);
        // This wait starts when the title appears, so the title moves up 2.3 seconds after p. The
        // view is tested again because it may have gone in between.
        After(2, [this] {
            if (_view && _view->title) engine::Tweens::AnchorPosY(_view->title.get(), 350, 0.3f);
        });
    });
    After(p + 2.5f, [this, isExpert] {
        if (!_view) return;
        if (!isExpert) {
            LevelPanelTools::ShowEffect(_view->icon_anim, true);
        } else if (_view->level_clear_text) {
            engine::UiTweens::Fade(_view->level_clear_text.get(), 1, 0.25f);
        }
    });
    After(p + d, [this] { ShowScore(); });
    After(p + d + 1, [this] { ShowCoinButtons(); });
    // The total is read when the step runs and not when it is scheduled. It counts as 0 once
    // Closed has released the play.
    After(p + d + 3,
          [this] { MPlaySettlement::CountWinScreen(mPlayGame ? mPlayGame->totalBalanceGold() : 0); });
}

// Shows the piggy bank and the row of picked-up items, and returns the seconds the rest of the
// entrance has to wait. Only the piggy bank adds to the wait; without one the result is 0, even
// when there are items to show.
float MBalanceWinPanel::ShowPiggyAndGetItem() {
    float wait = 0;
    const auto piggy = V::Module<MPiggyModule>();
    const auto row = piggy ? piggy->currentData() : nullptr;
    if (_view && _view->piggy_image && row) {
        static const char* kPigs[] = {"img_pink_pig_0", "img_gold_pig_0", "img_rainbow_pig_0",
                                      "img_emerald_pig_0", "img_rainbow_pig_0"};
        // Stages count from 1 and the list from 0. A stage outside 1 to 5 leaves the image as it
        // is, and so does a sprite that is not found.
        if (row->stage >= 1 && row->stage <= 5) {
            engine::Sprite* s = GetSprite(kPigs[row->stage - 1]);
            if (s) _view->piggy_image->setSprite(s->uiSprite());
        }
    }
    const auto archive = Archive();
    // amount[1] is the amount at which the piggy bank counts as full, so a row with fewer than two
    // entries shows no piggy bank at all.
    if (_view && piggy && piggy->PiggyIsOpen() && row && archive && row->amount.size() >= 2) {
        Show(_view->piggy_area, true);
        const bool full = archive->PiggyCoinAmount() == row->amount[1];
        Show(_view->piggy_coin_line, !full);
        if (_view->piggy_full_text) _view->piggy_full_text->sceneObject()->SetActive(full);
        if (!full && _view->piggy_coin_text) {
            const int32_t coins = mPlayGame ? mPlayGame->totalBalanceGold() : 0;
            const int32_t piggyGold = mPlayGame ? mPlayGame->piggyGold() : 0;
            // The play's coins times the row's scale, cut to a whole number: 75 coins at a scale
            // of 0.5 make 37.5 and show as 37. The play's piggyGold follows as a second term and
            // is left out when it is 0.
            std::string text =
                "<font=\"english\" material=\"english-new\">" +
                MTools::CoinTextConversion(static_cast<int32_t>(row->scale * static_cast<float>(coins)));
            if (piggyGold != 0) text += " + " + MTools::CoinTextConversion(piggyGold);
            _view->piggy_coin_text->setText(text + "</font>");
            After(kPiggyCoinsAt, [this] {
                if (!_view || !_view->piggy_coin_text || !_view->piggy_image) return;
                MTools::PlayFlyCoinEffect(ScreenPoint(_view->piggy_coin_text->transform()),
                                          ScreenPoint(_view->piggy_image->transform()), rectTransform(), this,
                                          camera(), {-120, 160, 0}, {120, -160, 0}, kPiggyCoins);
            });
        }
        // A full piggy bank takes in no flying coins and so stays for half the time. The area
        // shrinks away in the quarter second after the wait, and the title comes 0.3 seconds after
        // it, so the two do not overlap: with 3.0 the area is gone at 3.25 and the title appears
        // at 3.3.
        wait = full ? 1.5f : 3.0f;
        After(wait, [this] {
            if (_view && _view->piggy_area) engine::Tweens::Scale(_view->piggy_area.get(), 0, 0.25f);
        });
    } else if (_view) {
        Show(_view->piggy_area, false);
    }
    // The picked-up items, already granted.
    if (_view && _view->items_area && mPlayGame) {
        // A salesKey of 0 means there is no sales item. One that is set takes the last place in
        // the row, always with a count of 1.
        const bool any = !mPlayGame->getItemDict().empty() || mPlayGame->salesKey() != 0;
        Show(_view->items_area, any);
        engine::SceneObject* parent = _view->items_area->sceneObject();
        for (const auto& [id, num] : mPlayGame->getItemDict())
            _getItemComponents.push_back(std::make_shared<MExtraAwardItemComponent>(id, num, false, parent));
        if (mPlayGame->salesKey() != 0)
            _getItemComponents.push_back(
                std::make_shared<MExtraAwardItemComponent>(mPlayGame->salesKey(), 1, true, parent));
        // One row, centred.
        const float first = -static_cast<float>(_getItemComponents.size() - 1) * kItemStep / 2;
        // The cells stand 130 apart around the middle: two of them at -65 and 65, three at -130, 0
        // and 130. The row is centred over the whole list, so it relies on Closed having emptied
        // the list after the previous opening.
        for (size_t i = 0; i < _getItemComponents.size(); ++i) {
            if (engine::RectTransform* rect = _getItemComponents[i]->recttransform())
                rect->setAnchoredPosition({first + static_cast<float>(i) * kItemStep, 0});
        }
    }
    return wait;
}

// Fills the three score labels and shows them; it grants nothing. The random share is drawn on
// each call, but ScoreSplit uses it only when the combo coins reach the total, so in that case the
// split differs from one showing to the next.
void MBalanceWinPanel::ShowScore() {
    if (!_view || !mPlayGame) return;
    const int32_t total = mPlayGame->totalBalanceGold();
    const auto [combo, base] =
        ScoreSplit(mPlayGame->totalGameGetGold() + mPlayGame->GetPokerTotalShowBalance(), total,
                   engine::Random::Range(0.4f, 0.6f));
    if (_view->combo_value_text) _view->combo_value_text->setText(Golden(combo));
    if (_view->base_value_text) _view->base_value_text->setText(Golden(base));
    if (_view->earned_value_text) _view->earned_value_text->setText(Golden(total));
    SetAlpha(_view->coin_image.get(), 1);
    SetAlpha(_view->earned_value_text.get(), 1);
    Show(_view->score_group, true);
}

void MBalanceWinPanel::ShowCoinButtons() {
    if (!_view) return;
    Show(_view->coin_button_area, true);
    const auto videos = V::Module<MIncentiveVideoModule>();
    const auto sheet = videos ? videos->usingSheetData() : nullptr;
    const auto row = sheet ? sheet->GetRowData(kDoubleCoinVideo, true) : nullptr;
    // A row can only come from a sheet, and a sheet only from the module, so testing the row is
    // enough before videos is used.
    if (row && videos->CheckIncentiveVideoIsTriggle(*row) && _view->double_rect) {
        Show(_view->double_rect, true);
        MTools::ButtonAppear(_view->double_rect.get(), kButtonSeconds);
    }
    // The plain button depends on no video, so the coins can be taken even when doubling is not on
    // offer.
    if (_view->get_rect) {
        Show(_view->get_rect, true);
        MTools::ButtonAppear(_view->get_rect.get(), kButtonSeconds);
    }
}

void MBalanceWinPanel::OnClickGetCoin() {
    if (_coinsTaken) return;
    PlayCoinAnim();
    // The interstitial waits for the two seconds of the coin effect. The doubled way has no such
    // step, so a player who has just watched a video gets no interstitial from here.
    After(2, [] {
        const auto ads = V::Module<MIntestitialAdModule>();
        const auto ui = V::UIModule();
        if (!ads || !ui || !ads->CheckIntestitialIsTriggle(EIntestitial::LevelComplete)) return;
        ui->OpenPanel<MLoadAdPanel>(
            false, nullptr,
            MLoadAdPanel::Args(ads->GetIntestitialKey(EIntestitial::LevelComplete), 0, nullptr, 0, 1));
    });
}

void MBalanceWinPanel::OnClickDoubleCoin() {
    if (_coinsTaken) return;
    const auto videos = RequiredModule<MIncentiveVideoModule>();
    if (!videos) return;
    // The panel may be gone by the time the video pays out. The callback tests this weak pointer
    // before it uses the bare this it also captures.
    const std::weak_ptr<VLogic> self = weak_from_this();
    // The module opens the ad panel with the row's value and its (possibly remote) group.
    videos->PlayVideo(kDoubleCoinVideo, [this, self] {
        if (!self.expired()) DoubleCoinReward();
    });
}

void MBalanceWinPanel::DoubleCoinReward() {
    // Granted where the rest of the win was: the play's settlement.
    if (!mPlayGame || _coinsTaken || !mPlayGame->settlement().GrantDoubleCoins()) return;
    PlayCoinAnim();
}

void MBalanceWinPanel::PlayCoinAnim() {
    // Set before anything else, even when there is no view, so a second tap during the animation
    // finds the coins already taken.
    _coinsTaken = true;
    if (!_view) return;
    Show(_view->coin_button_area, false);
    if (_view->coin_image && _view->coin_icon) {
        MTools::PlayFlyCoinEffect(ScreenPoint(_view->coin_image->transform()),
                                  ScreenPoint(_view->coin_icon->transform()), rectTransform(), this, camera(),
                                  {-190, -150, 0}, {190, 150, 0}, kFlyCoins);
    }
    Play(SoundKey::kCoin);
    LevelPanelTools::ShowEffect(_view->coin_click_effect, true);
    // Both numbers are fixed now and captured by value, so a balance change in the half second
    // before the roll does not shift where it starts or ends.
    const int32_t coins = Count(EItem::GOLD);
    const int32_t total = mPlayGame ? mPlayGame->totalBalanceGold() : 0;
    After(0.5f, [this, coins, total] {
        if (!_view || !_view->coin_text) return;
        if (_view->coin_text_area) _view->coin_text_area->setSizeDelta(kCoinTextSize);
        MTools::CoinTextRollAnim(_view->coin_text.get(), coins - total, coins, 1.5f, 50);
    });
    After(kCoinEffectSeconds, [this] {
        if (_view) LevelPanelTools::ShowEffect(_view->coin_click_effect, false);
        // Listeners are told even when the view is gone. The view is tested again after the call,
        // since the steps below need it.
        onCoinEffectOver.Invoke();
        if (!_view) return;
        // The expert layout goes on through its two buttons, with the price written afresh from
        // the tickets held now. It returns here, so the surface stays hidden and the continue line
        // never blinks.
        if (_isLevelAllComplete) {
            for (const auto& rect : {_view->to_map_rect, _view->next_level_rect}) {
                Show(rect, true);
                if (rect) MTools::ButtonAppear(rect.get(), 0.25f);
            }
            if (_view->ticket_strip) engine::Tweens::AnchorPosY(_view->ticket_strip.get(), -75, 0.25f);
            SetCost();
            return;
        }
        if (_view->surface_rect) Show(_view->surface_rect, true);
        if (_view->surface_button) _view->surface_button->setInteractable(true);
        if (_view->continue_text) {
            engine::UiTweens::Fade(_view->continue_text.get(), 1, 0.25f);
        }
        // From here on DoUpdate blinks the continue line, until Close clears the flag.
        _continueTextCouldFlash = true;
    });
}

void MBalanceWinPanel::DoUpdate() {
    MPanel::DoUpdate();
    if (_continueTextCouldFlash && _view) LevelPanelTools::Blink(_view->continue_text, b, kFlashFrames);
}

void MBalanceWinPanel::OnClickSurfaceButton() {
    // In the expert layout the two buttons are the way on, so a tap on the surface does nothing
    // there.
    if (_isLevelAllComplete || !_view) return;
    // Leaving takes another second and a half. Without this, further taps in that time would send
    // more stars and open the loading panel again. PlayCoinAnim turns the button back on in the
    // next ordinary win.
    if (_view->surface_button) _view->surface_button->setInteractable(false);
    Play(SoundKey::kButtonClick);
    if (_view->medal && _view->star_icon) {
        MTools::PlayFlyStarEffect(ScreenPoint(_view->medal.get()), ScreenPoint(_view->star_icon->transform()),
                                  rectTransform(), this, camera(), {350, -175, 0}, {-350, 175, 0});
    }
    Show(_view->medal, false);
    Play(SoundKey::kStar);
    // The star count goes up one second after the star sets off, and the panel leaves half a
    // second after that, so the new number is seen.
    After(1, [this] {
        if (_view) {
            LevelPanelTools::ShowEffect(_view->star_click_effect_1, true);
            LevelPanelTools::ShowEffect(_view->star_click_effect_2, true);
        }
        if (_view && _view->star_text)
            engine::UiTweens::TextTo(_view->star_text.get(), std::to_string(Count(EItem::STAR)), 0.25f, true);
        After(0.5f, [this] {
            const auto archive = Archive();
            if (auto* const design = MGuideDesign::Current(); design && archive) {
                // The next level is read before LeaveWinScreen runs. It holds one value, so at
                // most one of the three events is sent, and from 5 on there is none.
                const int32_t next = archive->nextLevel();
                if (next == 2) design->NewDesign(19);
                if (next == 3) design->NewDesign(37);
                if (next == 4) design->NewDesign(65);
            }
            MPlaySettlement::LeaveWinScreen(_isLevelGetReward);
            if (const auto ui = V::UIModule()) ui->OpenPanel<MLoadingPanel>();
        });
    });
}

void MBalanceWinPanel::OnClickToMapButton() {
    Play(SoundKey::kButtonClick);
    if (const auto ui = V::UIModule()) ui->OpenPanel<MLoadingPanel>();
}

void MBalanceWinPanel::OnClickNextLevelButton() {
    MPaidContinue::Click(MPaidContinue::NextLevel(*this));
}

// Other items are ignored. A ticket change shows the strip even if it was hidden at the opening,
// and the price becomes one ticket without a call to SetCost.
void MBalanceWinPanel::OnTicketChange(EItem key, int32_t, int32_t num) {
    if (key != EItem::TICKET || !_view) return;
    if (_view->ticket_text)
        engine::UiTweens::TextTo(_view->ticket_text.get(), std::to_string(num), 0.25f, true);
    Show(_view->ticket_strip, true);
    MPaidContinue::ShowCost(*this, _view->cost_image.get(), _view->cost_text.get(), {"img_ticket_1", "1"});
}

void MBalanceWinPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    if (_view) {
        for (const auto* effect : {&_view->star_click_effect_1, &_view->star_click_effect_2,
                                   &_view->coin_click_effect, &_view->fireworks, &_view->light_effect})
            LevelPanelTools::ShowEffect(*effect, false);
    }
    // The blinking and the ticket handler stop before the base class closes, so neither touches
    // the view while it goes away.
    _continueTextCouldFlash = false;
    _ticketChange.Reset();
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MBalanceWinPanel::Closed() {
    // A cell may already have been destroyed elsewhere, so each is tested before it is destroyed.
    // Emptying the list afterwards keeps old cells out of the next opening's row.
    for (const auto& cell : _getItemComponents) {
        if (!cell->isDestroyed()) cell->DoDestroy();
    }
    _getItemComponents.clear();
    if (_view && _view->surface_rect) Show(_view->surface_rect, false);
    if (_view) {
        for (const auto* effect : {&_view->ticket_effect, &_view->press_effect, &_view->decoration})
            LevelPanelTools::ShowEffect(*effect, false);
    }
    // The entrance shrinks this area to nothing, and showing it again does not restore its size.
    // Without this line the next opening's piggy bank would be there but invisible.
    if (_view && _view->piggy_area) _view->piggy_area->setLocalScale(engine::Vector3::one());
    // Gives up this panel's hold on the play. Steps that still run after this find no play and use
    // 0 or do nothing.
    mPlayGame.reset();
    MPanel::Closed();
}

}  // namespace Lurix
