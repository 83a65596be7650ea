// The screen between two boards, and the final summary of an event level.
#include "game/levels/panels/MChangeLayoutPanel.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MTools.h"
#include "game/base/SoundKey.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/levels/panels/LevelPanelTools.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/monetisation/panels/MLoadAdPanel.h"
#include "game/play/MPlayGame.h"

namespace Lurix {

// Shows one of two screens on the same panel. Open makes the choice and keeps it in _nextBoard,
// which Opened and Closed then follow. Between boards, Opened closes the panel after a short wait
// and Closed has the play load the next layout. For the final summary, Opened fills in the totals
// and reveals the rest in timed steps, a press on the button closes the panel, and Closed leads an
// event ladder back to its own panel.
ENGINE_TYPE_DEFINE(ChangeLayoutView, "Lurix.ChangeLayoutView")
ENGINE_TYPE_DEFINE(MChangeLayoutPanel, "Lurix.MChangeLayoutPanel")

void ChangeLayoutView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, great_banner, well_done_banner, bottom_image, bottom_button, left_effect,
                right_effect, item_lines, coin_text, item_icon, item_text, continue_text);
}

using Tools = LevelPanelTools;

// The index must already have moved past the cleared board when this is asked: with three layouts,
// 2 means one is still to come and 3 means the level is finished. A missing play or level row also
// counts as finished.
bool MChangeLayoutPanel::IsNextBoard() {
    const auto game = MPlayGame::current();
    const auto row = game ? game->levelRowData() : nullptr;
    return row && game->levelLayoutIndex() < static_cast<int32_t>(row->layout.size());
}

void MChangeLayoutPanel::DoStart() {
    MPanel::DoStart();
    ChangeLayoutView* built = GetView<ChangeLayoutView>();
    // Open calls DoStart again, so this returns early for a view that is already bound. Otherwise
    // each opening would add the click handler once more.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    if (_view->bottom_button) {
        _view->bottom_button->onClick +=
            engine::Delegate<void()>::Bind(this, &MChangeLayoutPanel::OnClickCloseButton);
    }
}

void MChangeLayoutPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    DoStart();
    if (args.size() == 1) {
        // The pointer form of any_cast gives null for another type instead of throwing, and the
        // stored count then stays as it was.
        if (const int32_t* items = std::any_cast<int32_t>(&args.front())) _festival_item_num = *items;
    }
    _continueTextCouldFlash = false;
    // Asked once per opening and kept, so that Opened and Closed act on the same answer even if
    // the play's index changes in between.
    _nextBoard = IsNextBoard();
    if (!_view) return;
    Tools::Show(_view->left_effect, false);
    Tools::Show(_view->right_effect, false);
    Tools::Show(_view->well_done_banner, !_nextBoard);
    Tools::Show(_view->bottom_image, !_nextBoard);
    Tools::Show(_view->great_banner, _nextBoard);
    if (_nextBoard) return;
    Tools::Show(_view->item_lines, false);
    // Locked until the last timed step of InitEndParam, so that an early press cannot close the
    // summary before the ad check has run.
    if (_view->bottom_button) _view->bottom_button->setInteractable(false);
    Tools::SetLanguageText(_view->continue_text, kContinueText);
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kLevelWin);
}

void MChangeLayoutPanel::Opened() {
    MPanel::Opened();
    std::weak_ptr<VLogic> weak = weak_from_this();
    if (_nextBoard) {
        // The panel may be gone when the wait ends, so the callback holds only a weak pointer and
        // closes it through the UI module.
        engine::Tweens::DelayedCall(
            kBannerSeconds,
            [weak] {
                if (weak.expired()) return;
                if (const auto ui = V::UIModule()) ui->ClosePanel<MChangeLayoutPanel>();
            },
            true);
        return;
    }
    InitEndParam();
}

void MChangeLayoutPanel::InitEndParam() {
    if (!_view) return;
    const auto game = MPlayGame::current();
    const int32_t coins = game ? game->totalBalanceGold() : 0;
    Tools::SetText(_view->coin_text, MTools::CoinArtTestConversion(MTools::CoinTextConversion(coins)));
    Tools::SetText(_view->item_text,
                   MTools::CoinArtTestConversion(MTools::CoinTextConversion(_festival_item_num)));
    Tools::Show(_view->left_effect, true);
    Tools::Show(_view->right_effect, true);
    const auto monthly = V::Module<MMonthlyModule>();
    const auto festival = V::Module<MFestivalModule>();
    // Monthly is asked first and so wins when both events are open. With neither open the icon
    // keeps its sprite.
    if (monthly && monthly->monthlyIsOpen()) {
        Tools::SetSprite(_view->item_icon.get(), this, "img_seed");
    } else if (festival && festival->festivalIsOpen()) {
        Tools::SetSprite(_view->item_icon.get(), this, "img_egg");
    }
    std::weak_ptr<VLogic> weak = weak_from_this();
    // Wraps a step so that it runs only while the panel and its view exist, which lets the steps
    // use _view without testing it. The weak pointer has to be tested first, since isDestroyed()
    // already needs a living panel.
    auto later = [this, weak](float seconds, std::function<void()> step) {
        engine::Tweens::DelayedCall(
            seconds,
            [this, weak, step = std::move(step)] {
                if (!weak.expired() && !isDestroyed() && _view) step();
            },
            true);
    };
    // The steps are timed from the same moment, not one after another: the item lines at 0.2 s,
    // the blinking text and the ad check at 0.3 s, the button at 0.4 s.
    later(0.2f, [this] { Tools::Show(_view->item_lines, true); });
    later(0.3f, [this] {
        _continueTextCouldFlash = true;
        const auto ads = V::Module<MIntestitialAdModule>();
        if (!ads) return;
        if (ads->IsAdOpened()) {
            // This completion is added to the count before the trigger is checked, so the check
            // comes after the archive is up to date.
            if (const auto archive = V::ArchiveModule<MArchiveModule>())
                archive->setIntestitialFestivalGameCompletedNum(
                    archive->intestitialFestivalGameCompletedNum() + 1);
        }
        if (ads->CheckIntestitialIsTriggle(EIntestitial::FestivalComplete)) {
            if (const auto ui = V::UIModule()) {
                ui->OpenPanel<MLoadAdPanel>(false, nullptr,
                                            VArgs{ads->GetIntestitialKey(EIntestitial::FestivalComplete), 0,
                                                  std::function<void()>(), 0, 1});
            }
        }
    });
    later(0.4f, [this] {
        if (_view->bottom_button) _view->bottom_button->setInteractable(true);
    });
}

void MChangeLayoutPanel::DoUpdate() {
    MPanel::DoUpdate();
    // The flag is set only by the summary's 0.3 s step, so nothing blinks between boards.
    if (_continueTextCouldFlash && _view) Tools::Blink(_view->continue_text, b, kBlinkFrames);
}

void MChangeLayoutPanel::OnClickCloseButton() {
    if (const auto ui = V::UIModule()) ui->ClosePanel<MChangeLayoutPanel>();
}

void MChangeLayoutPanel::Closed() {
    MPanel::Closed();
    const auto ui = V::UIModule();
    if (_nextBoard) {
        if (const auto gaming = ui ? ui->GetPanel<MGamingPanel>() : nullptr) gaming->SetProgressText();
        // The play may have ended while the banner was up, so it is fetched afresh and tested
        // before a layout is loaded into it.
        if (const auto game = MPlayGame::current(); game && !game->isDestroyed()) game->LoadNextLayout();
        return;
    }
    const auto levels = V::Module<MLevelModule>();
    // Without the level module the ladder counts as AllLevels, and the panel then closes without
    // opening another.
    const ELevel ladder = levels ? levels->e_level : ELevel::AllLevels;
    if (!ui || (ladder != ELevel::FestivalLevels && ladder != ELevel::MonthlyLevels)) return;
    LevelPanelTools::BackToEventPanel(ladder);
}

}  // namespace Lurix
