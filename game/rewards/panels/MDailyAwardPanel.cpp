// The daily bonus dialog.
#include "game/rewards/panels/MDailyAwardPanel.h"

#include <any>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/device/Analytics.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VEventTriggerListener.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MTools.h"
#include "game/base/SoundKey.h"
#include "game/monetisation/MSaleModule.h"
#include "game/rewards/tables/Daily_awardSheetData.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Runs the dialog from a staged entrance to a delayed payout. DoStart wires each built view once,
// Open sets the amount and plays the entrance, and a press on collect schedules first the payment
// and then the closing. Delayed steps may outlive the panel, so they test a weak pointer before
// touching it, and the payment works from its own copy of the amount and a weak archive pointer.
// Close leads back to the home panel.
ENGINE_TYPE_DEFINE(DailyAwardView, "Lurix.DailyAwardView")
ENGINE_TYPE_DEFINE(MDailyAwardPanel, "Lurix.MDailyAwardPanel")
ENGINE_TYPE_DEFINE(Daily_awardRowData, "Lurix.Daily_awardRowData")
ENGINE_TYPE_DEFINE(Daily_awardSheetData, "Lurix.Daily_awardSheetData")

namespace {

using ItemChange = engine::Delegate<void(EItem, int32_t, int32_t)>;

constexpr const char* kGoldenOpen = "<font=\"english\" material=\"english-golden\">";
constexpr const char* kGoldenClose = "</font>";
// One letter for each entry of title_text_array. DoStart indexes both with the same i, so a change
// of length must be made in both.
constexpr const char kTitleLetters[] = "DAILYBONUS";

// Changes only the height and keeps x; a null rect is ignored.
void SetLocalY(engine::RectTransform* rect, float y) {
    if (!rect) return;
    engine::Vector2 at = rect->anchoredPosition();
    at.y = y;
    rect->setAnchoredPosition(at);
}

}  // namespace

void DailyAwardView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_canvas, coin_bg_rect, coin_text, coin_rect, coin_contentsizefitter,
                title_parent_rect, a_label, b_label, c_label, d_label, e_label, f_label, g_label, h_label,
                i_label, j_label, coin_image, coin_text_label, collect_button, collect_rect, collect_label,
                effect_box_rect, effect_box_animator, effect_twinkling_star_transform, effect_flash_transform,
                effect_light_rect);
}

void MDailyAwardPanel::DoStart() {
    MPanel::DoStart();
    DailyAwardView* built = GetView<DailyAwardView>();
    // Open calls DoStart too, so a view that is already wired must return here, or its button
    // would be hooked up again. A newly built view passes and is wired afresh.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    _saleModule = V::Module<MSaleModule>();
    _archive = V::ArchiveModule<MArchiveModule>();
    DailyAwardView& v = *_view;
    MDialogTools::OnClick(v.collect_button, this, &MDailyAwardPanel::OnClickBgButton);
    if (v.collect_button && v.collect_rect) {
        VEventTriggerListener::AddPressScale(v.collect_button->sceneObject(), 0.85f,
                                             v.collect_rect->sceneObject());
    }
    // The handles are places in the word, not letters: a_label shows D, b_label A, and j_label the
    // final S.
    const engine::Handle<engine::Text>* letters[] = {&v.a_label, &v.b_label, &v.c_label, &v.d_label,
                                                     &v.e_label, &v.f_label, &v.g_label, &v.h_label,
                                                     &v.i_label, &v.j_label};
    for (size_t i = 0; i < title_text_array.size(); ++i) {
        title_text_array[i] = letters[i]->get();
        if (title_text_array[i]) {
            title_text_array[i]->setText(std::string(kGoldenOpen) + kTitleLetters[i] + kGoldenClose);
        }
    }
    MDialogTools::SetLabel(v.collect_label, kCollectText);
}

void MDailyAwardPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // Makes sure _view and _archive are set before the lines below use them.
    DoStart();
    // The pointer form of any_cast gives null instead of throwing when the first argument is not
    // exactly an int32_t; the award is then 0, as it is with no arguments.
    const int32_t* coins = args.empty() ? nullptr : std::any_cast<int32_t>(&args.front());
    awardNum = coins ? *coins : 0;
    if (_view) {
        DailyAwardView& v = *_view;
        MDialogTools::Show(v.bg_canvas, true);
        MTools::NotFrameAppearBG(v.bg_image.get());
        MDialogTools::SetText(v.coin_text_label,
                              std::string(kGoldenOpen) +
                                  MTools::CoinArtTestConversion(MTools::CoinTextConversion(awardNum)) +
                                  kGoldenClose);
        // The size the bar keeps when the fitter below is switched off. A balance of 999999 (six
        // digits) leaves the fitter on, 1000000 turns it off.
        if (v.coin_rect) v.coin_rect->setSizeDelta({240, 88});
        const int32_t owned = _archive ? _archive->GetItemNum(EItem::GOLD) : 0;
        // Seven digits and more would outgrow the bar: it keeps its size and the label shrinks.
        if (v.coin_contentsizefitter) v.coin_contentsizefitter->setEnabled(std::to_string(owned).size() < 7);
        MDialogTools::SetText(v.coin_text, MTools::CoinTextConversion(owned));
    }
    Listen(true);
    MDialogTools::CloseHome();
    OpenAnim();
}

// Subscribes to or drops the archive's item changes. A call for the state it is already in does
// nothing, so Close and DoDestroy can both switch it off.
void MDailyAwardPanel::Listen(bool on) {
    if (on == _listening || !_archive) return;
    _listening = on;
    _goldSubscription.Reset();
    if (on)
        _goldSubscription = engine::Subscription(_archive, _archive->onItemChange,
                                                 ItemChange::Bind(this, &MDailyAwardPanel::OnGoldChange));
}

// Puts the animated widgets in their starting state, then schedules the steps, all timed from this
// call: letters at 0.3 seconds, title up at 2.0, box at 2.5, collect button at 3.0, coin bar at
// 3.5. The reset is needed because an earlier opening leaves the widgets in their end state.
void MDailyAwardPanel::OpenAnim() {
    if (!_view) return;
    DailyAwardView& v = *_view;
    const std::weak_ptr<VLogic> alive = weak_from_this();
    // The steps use a raw this, so the weak pointer is tested when the delay ends, before the step
    // runs. Steps added to the timeline should go through this helper.
    const auto later = [alive](float delay, std::function<void()> step) {
        engine::Tweens::DelayedCall(delay, [alive, step = std::move(step)] {
            if (!alive.expired()) step();
        });
    };
    SetLocalY(v.coin_bg_rect.get(), 75);
    if (v.title_parent_rect) v.title_parent_rect->setAnchoredPosition({0, 0});
    for (engine::Text* letter : title_text_array) {
        if (letter) letter->transform()->setLocalScale(engine::Vector3::zero());
    }
    if (v.effect_box_rect) v.effect_box_rect->setLocalScale(engine::Vector3::zero());
    if (v.coin_image) v.coin_image->setColor({1, 1, 1, 0});
    if (v.coin_text_label) v.coin_text_label->setColor({1, 1, 1, 0});
    MDialogTools::Show(v.collect_button, false);
    MDialogTools::Show(v.effect_light_rect, false);
    MDialogTools::Show(v.effect_flash_transform, false);
    MDialogTools::Show(v.effect_twinkling_star_transform, false);
    if (v.bg_image) {
        MDialogTools::Show(v.bg_image, true);
        engine::Color c = v.bg_image->color();
        c.a = 0.2f;
        v.bg_image->setColor(c);
        engine::UiTweens::Fade(v.bg_image.get(), 0.8f, 0.3f);
    }
    later(0.3f, [this] {
        for (size_t i = 0; i < title_text_array.size(); ++i) {
            if (!title_text_array[i]) continue;
            // Letter i waits another i * 0.1 seconds. The last one, i = 9, starts 0.3 + 0.9 = 1.2
            // seconds after opening and lands at 1.4, before the title moves up at 2.0.
            engine::Tweens::Scale(title_text_array[i]->transform(), 1.0f, 0.2f)
                ->SetEase(engine::Ease::OutBounce)
                .SetDelay(static_cast<float>(i) * 0.1f);
        }
    });
    later(2.0f, [this] {
        if (_view && _view->title_parent_rect)
            engine::Tweens::AnchorPosY(_view->title_parent_rect.get(), 300, 0.3f);
    });
    later(2.5f, [this, alive] {
        if (!_view || !_view->effect_box_rect) return;
        engine::Tweens::Scale(_view->effect_box_rect.get(), 1.0f, 0.5f)
            ->SetEase(engine::Ease::OutBounce)
            .OnComplete([this, alive] {
                // The completion runs half a second after its step, outside the test made by the
                // helper, so it needs its own check of the panel and the view.
                if (!alive.expired() && _view) MDialogTools::Show(_view->effect_light_rect, true);
            });
    });
    later(3.0f, [this] {
        if (!_view) return;
        // The button is hidden until now, so the award cannot be collected while the box is still
        // growing.
        MDialogTools::Show(_view->collect_button, true);
        MTools::ButtonAppear(_view->collect_rect.get(), 0.25f);
        MDialogTools::Show(_view->effect_flash_transform, true);
        MDialogTools::Show(_view->effect_twinkling_star_transform, true);
    });
    later(3.5f, [this] {
        if (_view && _view->coin_bg_rect) engine::Tweens::AnchorPosY(_view->coin_bg_rect.get(), -75, 0.25f);
    });
}

void MDailyAwardPanel::OnClickBgButton() {
    // An interactable button is the condition for paying. The press turns that off below before
    // scheduling anything, so further presses during the delays end here.
    if (!_view || !_view->collect_button || !_view->collect_button->interactable()) return;
    DailyAwardView& v = *_view;
    MTools::ButtonDisappear(v.collect_rect.get(), 0.25f);
    if (v.collect_button) v.collect_button->setInteractable(false);
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
    if (v.effect_box_animator) v.effect_box_animator->SetTrigger("Click");
    // The award belongs to the press: it is paid and stamped even if the panel goes first.
    const std::weak_ptr<VLogic> alive = weak_from_this();
    const std::weak_ptr<MArchiveModule> archive = _archive;
    // Copied at the press, since another Open would overwrite awardNum before the delay ends.
    const int32_t coins = awardNum;
    // The raw this serves only the fade-in of the coins, behind the alive test; everything after
    // that block uses the captured copies.
    engine::Tweens::DelayedCall(kPaySeconds, [this, alive, archive, coins] {
        if (!alive.expired() && _view) {
            if (_view->coin_image) engine::UiTweens::ColorTo(_view->coin_image.get(), {1, 1, 1, 1}, 0.25f);
            if (_view->coin_text_label)
                engine::UiTweens::ColorTo(_view->coin_text_label.get(), {1, 1, 1, 1}, 0.25f);
        }
        if (const auto a = archive.lock()) a->ModifyItemNum(EItem::GOLD, coins, false);
        if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kCoin);
        engine::Analytics::ResourceEvent(engine::ResourceFlow::Source, "Gold", static_cast<float>(coins),
                                         "Reward", "DailyReward");
        // Runs 0.5 + 1.5 = 2 seconds after the press. The closing comes first and does not depend
        // on the archive; SaveAll comes last so that the new stamp and count are part of the save.
        engine::Tweens::DelayedCall(kCloseSeconds, [archive] {
            if (const auto ui = V::UIModule()) ui->ClosePanel<MDailyAwardPanel>();
            if (const auto a = archive.lock()) {
                a->setLastGetDailyAwardTime(a->currentLocalDT());
                a->setReceiveDailyAwardTime(a->ReceiveDailyAwardTime() + 1);
                a->SaveAll();
            }
        });
    });
}

void MDailyAwardPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    if (_view) MDialogTools::Show(_view->effect_light_rect, false);
    Listen(false);
    // Tested before MPanel::Close, while isOpened still tells whether the dialog was up. Closing
    // one that is not open, or closing during loading or while another screen stands in for home,
    // does not bring up the home panel.
    if (!MDialogTools::InLoading() && isOpened() && !MHomeScreen::ScreenInPlaceOfHome()) {
        if (const auto ui = V::UIModule()) ui->OpenPanel(MHomeScreen::PanelType());
    }
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MDailyAwardPanel::Closed() {
    MHomeScreen::WakePopUps();
    // The dim layer switched on in Open goes off here, not in Close.
    if (_view) MDialogTools::Show(_view->bg_canvas, false);
    MPanel::Closed();
}

void MDailyAwardPanel::DoUpdate() {
    MPanel::DoUpdate();
    if (!isOpened() || !engine::Input::GetKeyDown(engine::Key::Back)) return;
    const auto ui = V::UIModule();
    // Takes the back key only while this dialog is on top, so a press meant for a panel above it
    // does not close this one.
    if (ui && ui->IsPanelOnTop(this, true, nullptr, false)) OnKeydownBackspace();
}

// Covers a panel destroyed without being closed; after a normal Close the call changes nothing.
void MDailyAwardPanel::DoDestroy() {
    Listen(false);
    MPanel::DoDestroy();
}

}  // namespace Lurix
