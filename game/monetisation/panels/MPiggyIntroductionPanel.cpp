// The piggy bank's help.
#include "game/monetisation/panels/MPiggyIntroductionPanel.h"

#include <memory>

#include "engine/anim/Tweens.h"
#include "engine/time/Time.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MTools.h"
#include "game/monetisation/panels/MPiggyBankPanel.h"
#include "game/monetisation/panels/PiggyIntroductionPanelView.h"
#include "game/monetisation/panels/SaleUi.h"

namespace Lurix {

// Builds the help's texts once for each view and keeps its hint blinking while the panel is open.
// Opening closes the home screen and the bank; a tap closes the help and opens home, so the player
// does not land back in the bank. DoUpdate reads the flag b to choose the direction of a fade, and
// b turns only when that fade has run to its end.
ENGINE_TYPE_DEFINE(MPiggyIntroductionPanel, "Lurix.MPiggyIntroductionPanel")

PiggyIntroductionPanelView* MPiggyIntroductionPanel::view() const {
    return _view.get();
}

void MPiggyIntroductionPanel::DoStart() {
    MPanel::DoStart();
    PiggyIntroductionPanelView* built = GetView<PiggyIntroductionPanelView>();
    // A second start with the same view stops here; going on would add OnTap to the button again,
    // and one tap would call it twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    if (_view->bg_button)
        _view->bg_button->onClick += engine::Delegate<void()>::Bind(this, &MPiggyIntroductionPanel::OnTap);
    const std::pair<engine::Handle<engine::Text>*, int32_t> texts[] = {
        {&_view->title_text, 101905},  {&_view->msg_text, 101906},    {&_view->text_1_text, 101907},
        {&_view->text_2_text, 101908}, {&_view->text_3_text, 101909}, {&_view->to_continue_text, 100705}};
    for (const auto& [label, key] : texts) SaleUi::SetText(*label, VTools::GetLanguageText(key));
}

void MPiggyIntroductionPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (_view && _view->bg_image) MTools::NotFrameAppearBG(_view->bg_image.get());
    if (const auto ui = V::UIModule()) {
        ui->ClosePanel(MHomeScreen::PanelType());
        ui->ClosePanel<MPiggyBankPanel>();
    }
}

void MPiggyIntroductionPanel::DoUpdate() {
    MPanel::DoUpdate();
    if (!_view || !_view->to_continue_text || !isOpened() || engine::Time::frameCount() % kBlinkFrames != 0)
        return;
    // The fade ends a second later, when the panel may be gone, so the callback checks the weak
    // pointer before it touches b. With b false the hint fades to 0, b turns true, and the next
    // fade brings it back to 1.
    std::weak_ptr<VLogic> alive = weak_from_this();
    engine::UiTweens::Fade(_view->to_continue_text.get(), b ? 1.0f : 0.0f, 1.0f)->OnComplete([this, alive] {
        if (!alive.expired()) b = !b;
    });
}

void MPiggyIntroductionPanel::OnTap() {
    if (const auto ui = V::UIModule()) {
        ui->ClosePanel<MPiggyIntroductionPanel>();
        ui->OpenPanel(MHomeScreen::PanelType());
    }
}

void MPiggyIntroductionPanel::Closed() {
    if (_view && _view->to_continue_text) {
        // A blink still under way would outlast this fade and leave the hint hidden at the next
        // opening; cut short, it leaves the direction as it was.
        engine::Tweens::Kill(_view->to_continue_text.get());
        engine::UiTweens::Fade(_view->to_continue_text.get(), 1.0f, 0.1f);
    }
    MPanel::Closed();
}

}  // namespace Lurix
