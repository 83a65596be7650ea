// The help of the event ladder: an empty frame whose content is the skin of the saved event type,
// a title, two paragraphs and a blinking line; a tap anywhere goes back to the ladder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/MPanel.h"
#include "game/base/MPoolUIComponent.h"
#include "game/events/panels/ActivityViews.h"

namespace Lurix {

class MActivityHelpPanel : public MPanel {
    ENGINE_TYPE(MActivityHelpPanel, MPanel)

    static constexpr const char* kTemplateName = "activity_help_panel";

    MActivityHelpPanel() : MPanel(kTemplateName) {}

    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void OpenActivityPanel();
    void Closed() override;
    // The back key does what a tap on the help does.
    void OnKeydownBackspace() override;

    const std::shared_ptr<MPoolUIComponent>& helpComponent() const { return _winFailComponent; }

  private:
    std::shared_ptr<MPoolUIComponent> _winFailComponent;
};

class MActivityHelpComponent : public MPoolUIComponent {
    ENGINE_TYPE(MActivityHelpComponent, MPoolUIComponent)

    static constexpr int32_t kTitleText = 102816;
    static constexpr int32_t kInfo1Text = 102817;
    static constexpr int32_t kInfo2Text = 102818;
    static constexpr int32_t kContinueText = 102819;

    void OnBgBtnClick();
    void DoDestroy() override;
    HelpView* view() const { return _view.get(); }

  protected:
    MActivityHelpComponent(const std::string& templateName, engine::SceneObject* parent);

  private:
    engine::Handle<HelpView> _view;
    engine::Subscription _clickSubscription;
};

class MValentineHelpComponent : public MActivityHelpComponent {
    ENGINE_TYPE(MValentineHelpComponent, MActivityHelpComponent)
    static constexpr const char* kTemplateName = "valentine_help_component";
    explicit MValentineHelpComponent(engine::SceneObject* parent)
        : MActivityHelpComponent(kTemplateName, parent) {}
};

class MChristmasHelpComponent : public MActivityHelpComponent {
    ENGINE_TYPE(MChristmasHelpComponent, MActivityHelpComponent)
    static constexpr const char* kTemplateName = "christmas_help_component";
    explicit MChristmasHelpComponent(engine::SceneObject* parent)
        : MActivityHelpComponent(kTemplateName, parent) {}
};

}  // namespace Lurix
