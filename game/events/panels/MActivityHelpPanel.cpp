// The help of the event ladder.
#include "game/events/panels/MActivityHelpPanel.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/events/MActivityModule.h"
#include "game/events/panels/ActivityViews.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Shows the help as an empty panel plus one component picked by the saved event type. Open creates
// the component under the panel's scene object, and the component's constructor fills its texts
// and starts the blinking line. A tap or the back key ends in OnBgBtnClick, which closes the panel
// and asks for the ladder again. The panel holds the component in _winFailComponent and destroys
// it in Closed.
ENGINE_TYPE_DEFINE(MActivityHelpPanel, "Lurix.MActivityHelpPanel")
ENGINE_TYPE_DEFINE(MActivityHelpComponent, "Lurix.MActivityHelpComponent")
ENGINE_TYPE_DEFINE(MValentineHelpComponent, "Lurix.MValentineHelpComponent")
ENGINE_TYPE_DEFINE(MChristmasHelpComponent, "Lurix.MChristmasHelpComponent")

namespace {

using Click = engine::Delegate<void()>;

}  // namespace

std::vector<std::string> MActivityHelpPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    list.push_back(
        MUIModule::GetUIAssetShortPath(MValentineHelpComponent::kTemplateName, EUIAsset::Component));
    return list;
}

// The base opens first. OpenActivityPanel then needs sceneobject() as the parent and gives up,
// leaving no component, when that is null.
void MActivityHelpPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    OpenActivityPanel();
}

void MActivityHelpPanel::OpenActivityPanel() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive || !sceneobject()) return;
    const EActivityType type = archive->curActivityType();
    std::shared_ptr<MActivityHelpComponent> component;
    switch (type) {
        // Without an event the panel stays empty, and so it does for an unknown type, which is
        // logged as well.
        case EActivityType::None:
            return;
        case EActivityType::Valentine:
            component = std::make_shared<MValentineHelpComponent>(sceneobject());
            break;
        case EActivityType::Christmas:
            component = std::make_shared<MChristmasHelpComponent>(sceneobject());
            break;
        default:
            V::LogError("未定义的活动类型：" + std::to_string(static_cast<int32_t>(type)));
            return;
    }
    AddToDirveList(component);
    _winFailComponent = component;
}

void MActivityHelpPanel::Closed() {
    MPanel::Closed();
    // The component may already have been destroyed by another owner of the shared pointer, so it
    // is asked before DoDestroy is run on it.
    if (_winFailComponent && !_winFailComponent->isDestroyed()) _winFailComponent->DoDestroy();
    _winFailComponent = nullptr;
}

void MActivityHelpPanel::OnKeydownBackspace() {
    // The cast gives null for an empty pointer too, so a panel without content falls through to
    // the base handling of the key.
    if (auto component = std::dynamic_pointer_cast<MActivityHelpComponent>(_winFailComponent)) {
        component->OnBgBtnClick();
        return;
    }
    MPanel::OnKeydownBackspace();
}

MActivityHelpComponent::MActivityHelpComponent(const std::string& templateName, engine::SceneObject* parent)
    : MPoolUIComponent(templateName, parent) {
    _view = GetView<HelpView>();
    if (!_view) return;
    HelpView& v = *_view;
    _clickSubscription = MDialogTools::HeldClick(v.bg_button, this, &MActivityHelpComponent::OnBgBtnClick);
    if (v.title_text) v.title_text->setText(VTools::GetLanguageText(kTitleText));
    if (v.info_1_text) v.info_1_text->setText(VTools::GetLanguageText(kInfo1Text));
    if (v.info_2_text) v.info_2_text->setText(VTools::GetLanguageText(kInfo2Text));
    if (v.continue_text) v.continue_text->setText(VTools::GetLanguageText(kContinueText));
    if (v.bg_image) MTools::NotFrameAppearBG(v.bg_image.get());
    if (v.continue_text) {
        // An earlier fade on this text is killed and the alpha put back to 1, so the blink starts
        // from full opacity. With -1 loops and Yoyo it runs from 1 to 0 and back, one second each
        // way, until something kills it.
        engine::Tweens::Kill(v.continue_text.get());
        v.continue_text->setAlpha(1);
        engine::UiTweens::Fade(v.continue_text.get(), 0.0f, 1.0f)->SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void MActivityHelpComponent::OnBgBtnClick() {
    if (const auto ui = V::UIModule()) ui->ClosePanel<MActivityHelpPanel>();
    if (const auto activity = RequiredModule<MActivityModule>())
        activity->OpenActivityLevelPanel(false, nullptr, {true});
}

void MActivityHelpComponent::DoDestroy() {
    MPoolUIComponent::DoDestroy();
    // Dropping the subscription takes this component's handler off the button, so a later tap
    // cannot reach a destroyed component.
    _clickSubscription.Reset();
    if (!_view) return;
    // The fade has no end of its own and must be stopped here; it is found by the text it runs on.
    if (_view->continue_text) engine::Tweens::Kill(_view->continue_text.get());
}

}  // namespace Lurix
