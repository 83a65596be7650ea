// The tool basket's help page.
#include "game/rewards/panels/MToolBasketHelpPanel.h"

#include <any>

#include "engine/anim/Tweens.h"
#include "engine/time/Time.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MPanelSlots.h"
#include "game/base/MTools.h"
#include "game/rewards/panels/MToolBasketPanel.h"

namespace Lurix {

// Shows a page of fixed texts that a tap on its background leaves. DoStart wires and labels a
// newly built view, Open remembers which panel led here, and the tap handler uses that to choose
// where to go back to. While the page is open DoUpdate keeps the continue label fading out and in,
// and Closed restores it.
ENGINE_TYPE_DEFINE(ToolBasketHelpView, "Lurix.ToolBasketHelpView")
ENGINE_TYPE_DEFINE(MToolBasketHelpPanel, "Lurix.MToolBasketHelpPanel")

void ToolBasketHelpView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, title_label, text_1_label, to_continue_label, text_2_label);
}

void MToolBasketHelpPanel::DoStart() {
    MPanel::DoStart();
    ToolBasketHelpView* built = GetView<ToolBasketHelpView>();
    // Open calls this too, so a view that is already wired stops here; otherwise one tap would run
    // the handler twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    using Click = engine::Delegate<void()>;
    if (_view->bg_button) _view->bg_button->onClick += Click::Bind(this, &MToolBasketHelpPanel::OnBgBtnClick);
    const auto set = [](const engine::Handle<engine::Text>& label, int32_t key) {
        if (label) label->setText(VTools::GetLanguageText(key));
    };
    set(_view->title_label, kTitleText);
    set(_view->text_1_label, kText1);
    set(_view->text_2_label, kText2);
    set(_view->to_continue_label, kContinueText);
}

void MToolBasketHelpPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    DoStart();
    // The pointer form of any_cast gives null for anything but an exact bool, so a missing or
    // other-typed argument counts as false.
    const bool* fromPanel = args.empty() ? nullptr : std::any_cast<bool>(&args.front());
    _isToolBasketPanel = fromPanel != nullptr && *fromPanel;
    if (_view) MTools::NotFrameAppearBG(_view->bg_image.get());
    if (const auto ui = V::UIModule()) ui->ClosePanel(MHomeScreen::PanelType());
}

void MToolBasketHelpPanel::DoUpdate() {
    MPanel::DoUpdate();
    if (!isOpened() || !_view || !_view->to_continue_label || engine::Time::frameCount() % 70 != 0) return;
    // The continue label blinks: a one-second fade each way, starting by fading out.
    const std::weak_ptr<VLogic> alive = weak_from_this();
    // A fade may outlast the panel, so the weak pointer is tested before b is touched.
    engine::UiTweens::Fade(_view->to_continue_label.get(), b ? 1.0f : 0.0f, 1)->OnComplete([this, alive] {
        if (!alive.expired()) b = !b;
    });
}

void MToolBasketHelpPanel::Closed() {
    if (_view && _view->to_continue_label) {
        // The running fade is stopped first, or it would compete with the short one to full
        // opacity.
        engine::Tweens::Kill(_view->to_continue_label.get());
        engine::UiTweens::Fade(_view->to_continue_label.get(), 1, 0.1f);
    }
    MPanel::Closed();
}

void MToolBasketHelpPanel::OnBgBtnClick() {
    const auto ui = V::UIModule();
    if (!ui) return;
    ui->ClosePanel<MToolBasketHelpPanel>();
    if (_isToolBasketPanel) {
        ui->OpenPanel<MToolBasketPanel>();
    } else {
        // With the slot empty, the tap only closes the page.
        if (MPanelSlots::gameEntry) ui->OpenPanel(*MPanelSlots::gameEntry);
    }
}

}  // namespace Lurix
