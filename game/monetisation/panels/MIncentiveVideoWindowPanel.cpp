// The video offer window.
#include "game/monetisation/panels/MIncentiveVideoWindowPanel.h"

#include <any>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/monetisation/QVADArgs.h"
#include "game/monetisation/panels/IncentiveVideoWindowPanelView.h"
#include "game/monetisation/panels/MLoadAdPanel.h"

namespace Lurix {

// Offers a rewarded video and hands the choice on. Open unpacks the positional arguments into
// fields, fills the message and icon and reports a "show" event; the confirm handler later
// forwards the same fields to MLoadAdPanel, which plays the ad. The reward action is never run
// here, just passed along.
ENGINE_TYPE_DEFINE(MIncentiveVideoWindowPanel, "Lurix.MIncentiveVideoWindowPanel")

namespace {

// any_cast matches the exact stored type, so an entry stored as a string literal does not read as
// std::string. A missing or differently typed entry gives T{}: 0, an empty list, an empty string
// or an empty action.
template <class T>
T Arg(const VArgs& args, size_t i) {
    if (i >= args.size()) return T{};
    if (const auto* v = std::any_cast<T>(&args[i])) return *v;
    return T{};
}

}  // namespace

IncentiveVideoWindowPanelView* MIncentiveVideoWindowPanel::view() const {
    return _view.get();
}

void MIncentiveVideoWindowPanel::DoStart() {
    MPanel::DoStart();
    IncentiveVideoWindowPanelView* built = GetView<IncentiveVideoWindowPanelView>();
    // A repeated start with the same view stops here; otherwise the click handlers would be added
    // twice and run twice per tap.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    using Click = engine::Delegate<void()>;
    if (_view->close_button)
        _view->close_button->onClick += Click::Bind(this, &MIncentiveVideoWindowPanel::OnCloseBtnClick);
    if (_view->confirm_button)
        _view->confirm_button->onClick += Click::Bind(this, &MIncentiveVideoWindowPanel::OnConfirmBtnClick);
    if (_view->title_text) _view->title_text->setText(VTools::GetLanguageText(kTitleText));
    if (_view->confirm_text) _view->confirm_text->setText(VTools::GetLanguageText(kConfirmText));
}

void MIncentiveVideoWindowPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    _adKey = Arg<int32_t>(args, 0);
    _award = Arg<std::vector<int32_t>>(args, 1);
    const auto information = Arg<int32_t>(args, 2);
    _value = Arg<int32_t>(args, 3);
    const auto icon = Arg<std::string>(args, 4);
    _callback = Arg<std::function<void()>>(args, 5);
    _clickCallback = Arg<std::function<void()>>(args, 6);
    _group = Arg<int32_t>(args, 7);
    if (_view && _view->msg_text) _view->msg_text->setText(VTools::GetLanguageText(information));
    if (_view && _view->award_icon_image) {
        engine::Sprite* sprite = icon.empty() ? nullptr : GetSprite(icon);
        _view->award_icon_image->setSprite(sprite != nullptr ? sprite->uiSprite() : nullptr);
        // Without a sprite the image is switched off, so an icon from an earlier opening does not
        // linger.
        _view->award_icon_image->setEnabled(sprite != nullptr);
    }
    if (const auto statistics = V::Module<MStatisticsModule>())
        statistics->SendAdEvent(QVADType::TYPE_VIDEO, _adKey, "show");
}

void MIncentiveVideoWindowPanel::OnCloseBtnClick() {
    if (const auto ui = V::UIModule()) ui->ClosePanel<MIncentiveVideoWindowPanel>();
}

void MIncentiveVideoWindowPanel::OnConfirmBtnClick() {
    if (_clickCallback) _clickCallback();
    const auto ui = V::UIModule();
    if (!ui) return;
    ui->ClosePanel<MIncentiveVideoWindowPanel>();
    // The final 0 asks for a rewarded video. Five entries mean no failure action, so a video
    // closed early runs nothing for the caller.
    ui->OpenPanel<MLoadAdPanel>(false, nullptr, VArgs{_adKey, _value, _callback, _group, 0});
}

}  // namespace Lurix
