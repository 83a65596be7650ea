// The result of an event level: an empty frame whose content is the skin of the saved event type,
// a win layout (the coins earned, continue) or a loss layout (quit, stay).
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

class MActivityModule;
class MArchiveModule;
class MIntestitialAdModule;

class MActivityWinFailPanel : public MPanel {
    ENGINE_TYPE(MActivityWinFailPanel, MPanel)

    static constexpr const char* kTemplateName = "activity_win_fail_panel";

    MActivityWinFailPanel() : MPanel(kTemplateName) {}

    void DoStart() override;
    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void OpenActivityPanel();
    void Close(bool direct = false, bool releaseAtlasWhenClosed = false) override;
    void Closed() override;
    // A win waits for its continue; a loss closes as stay does, without its sound and event.
    void OnKeydownBackspace() override;

    bool isWin() const { return _isWin; }
    const std::shared_ptr<MPoolUIComponent>& winFailComponent() const { return _winFailComponent; }

  private:
    engine::Handle<ActivityWinFailView> _view;
    std::shared_ptr<MArchiveModule> _archiveModule;
    std::shared_ptr<MIntestitialAdModule> _intestitialAdModule;
    std::shared_ptr<MActivityModule> _activityModule;
    std::shared_ptr<MPoolUIComponent> _winFailComponent;
    bool _isWin = false;
};

// The result skin, shared by both events; the Christmas one switches its object on first.
class MActivityWinFailComponent : public MPoolUIComponent {
    ENGINE_TYPE(MActivityWinFailComponent, MPoolUIComponent)

    static constexpr int32_t kMsgText = 102811;
    static constexpr int32_t kQuitText = 102812;
    static constexpr int32_t kStayText = 102813;
    static constexpr int32_t kContinueText = 102814;

    void Open(bool isWin);
    void WinOpenAnim();
    void OnClickWinQuitButton();
    void OnClickLossQuitButton();
    void OnClickCloseButton();
    void DoDestroy() override;

    WinFailView* view() const { return _view.get(); }

  protected:
    MActivityWinFailComponent(const std::string& templateName, engine::SceneObject* parent);
    virtual bool activatesFirst() const { return false; }

  private:
    engine::Handle<WinFailView> _view;
    std::shared_ptr<MArchiveModule> _archiveModule;
    std::shared_ptr<MIntestitialAdModule> _intestitialAdModule;
    std::vector<engine::Subscription> _clickSubscriptions;
};

class MValentineWinFailComponent : public MActivityWinFailComponent {
    ENGINE_TYPE(MValentineWinFailComponent, MActivityWinFailComponent)
    static constexpr const char* kTemplateName = "valentine_win_fail_component";
    explicit MValentineWinFailComponent(engine::SceneObject* parent)
        : MActivityWinFailComponent(kTemplateName, parent) {}
};

class MChristmasWinFailComponent : public MActivityWinFailComponent {
    ENGINE_TYPE(MChristmasWinFailComponent, MActivityWinFailComponent)
    static constexpr const char* kTemplateName = "christmas_win_fail_component";
    explicit MChristmasWinFailComponent(engine::SceneObject* parent)
        : MActivityWinFailComponent(kTemplateName, parent) {}

  protected:
    bool activatesFirst() const override { return true; }
};

}  // namespace Lurix
