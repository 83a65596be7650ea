// The Festival and Monthly help dialogs.
#include "game/events/panels/MEventHelpPanel.h"

#include <memory>

#include "engine/anim/Tweens.h"
#include "engine/time/Time.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MTools.h"

namespace Lurix {

// Runs the event help dialogs, whose whole background acts as the close button. Open binds the
// view if needed and sets the texts, DoUpdate keeps the continue label blinking by fading it in
// and out, and Closed ends the blink with the label visible again.
ENGINE_TYPE_DEFINE(EventHelpView, "Lurix.EventHelpView")
ENGINE_TYPE_DEFINE(FestivalHelpView, "Lurix.FestivalHelpView")
ENGINE_TYPE_DEFINE(MonthlyHelpView, "Lurix.MonthlyHelpView")
ENGINE_TYPE_DEFINE(MEventHelpPanel, "Lurix.MEventHelpPanel")

void MEventHelpPanel::DoStart() {
    MPanel::DoStart();
    EventHelpView* built = GetView<EventHelpView>();
    // DoStart is also called from Open, so it may run many times. Returning on an unchanged view
    // keeps the background click from being bound twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    using Click = engine::Delegate<void()>;
    if (_view->bg_button) _view->bg_button->onClick += Click::Bind(this, &MEventHelpPanel::OnBgBtnClick);
}

void MEventHelpPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    DoStart();
    if (!_view) return;
    if (_view->bg_button)
        MTools::NotFrameAppearBG(_view->bg_button->sceneObject()->GetComponent<engine::Image>());
    const auto set = [](const engine::Handle<engine::Text>& label, int32_t key) {
        if (label) label->setText(VTools::GetLanguageText(key));
    };
    set(_view->title_label, _titleText);
    set(_view->msg_label, kMessageText);
    set(_view->to_continue_label, kContinueText);
    // Switched off and on, the labels lay out their new texts.
    for (const auto* label : {_view->msg_label.get(), _view->title_label.get()}) {
        if (label == nullptr) continue;
        label->sceneObject()->SetActive(false);
        label->sceneObject()->SetActive(true);
    }
}

void MEventHelpPanel::DoUpdate() {
    MPanel::DoUpdate();
    // Starts one fade each kBlinkFrames frames.
    if (!_view || !_view->to_continue_label || engine::Time::frameCount() % kBlinkFrames != 0) return;
    // The fade may finish after the panel is gone, so the callback tests this weak pointer before
    // touching the member.
    const std::weak_ptr<VLogic> alive = weak_from_this();
    engine::UiTweens::Fade(_view->to_continue_label.get(), b ? 1.0f : 0.0f, kBlinkSeconds)
        ->OnComplete([this, alive] {
            // Flipped on completion, so the next fade goes the opposite way.
            if (!alive.expired()) b = !b;
        });
}

void MEventHelpPanel::Closed() {
    if (_view && _view->to_continue_label) {
        // A blink still running would fight the fade back to full opacity, so it is killed first;
        // otherwise the label could be left half faded.
        engine::Tweens::Kill(_view->to_continue_label.get());
        engine::UiTweens::Fade(_view->to_continue_label.get(), 1, 0.1f);
    }
    MPanel::Closed();
}

void MEventHelpPanel::OnBgBtnClick() {
    if (const auto ui = V::UIModule()) ui->ClosePanel(this, false, nullptr, false);
}

}  // namespace Lurix
