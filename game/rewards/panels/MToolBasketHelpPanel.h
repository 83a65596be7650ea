// The tool basket's help page. Opened with [bool]: true from the basket's information panel, to
// which a tap returns; false from the strip of the level entry dialog, to which a tap returns.
#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "framework/ui/VView.h"
#include "game/shell/MPanel.h"

namespace Lurix {

class ToolBasketHelpView : public VView {
    ENGINE_TYPE(ToolBasketHelpView, VView)

    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::Button> close_button;

  protected:
    void BindFields() override;
};

class MToolBasketHelpPanel : public MPanel {
    ENGINE_TYPE(MToolBasketHelpPanel, MPanel)

    MToolBasketHelpPanel() : MPanel("tool_basket_help_panel") {}

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    // Back to where the page was opened from.
    void OnBgBtnClick();
    void OnKeydownBackspace() override { OnBgBtnClick(); }

  private:
    engine::Handle<ToolBasketHelpView> _view;
    bool _isToolBasketPanel = false;
};

}  // namespace Lurix
