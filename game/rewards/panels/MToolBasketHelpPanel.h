// The tool basket's help page. Opened with [bool]: true from the basket's information panel, to
// which a tap returns; false from the strip of the level entry dialog, to which a tap returns.
#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"
#include "game/base/MPanel.h"

namespace Lurix {

class ToolBasketHelpView : public VView {
    ENGINE_TYPE(ToolBasketHelpView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::Text> title_label;
    engine::Handle<engine::Text> text_1_label;
    engine::Handle<engine::Text> to_continue_label;
    engine::Handle<engine::Text> text_2_label;

  protected:
    void BindFields() override;
};

class MToolBasketHelpPanel : public MPanel {
    ENGINE_TYPE(MToolBasketHelpPanel, MPanel)

    static constexpr int32_t kTitleText = 102407;
    static constexpr int32_t kText1 = 102408;
    static constexpr int32_t kText2 = 102409;
    static constexpr int32_t kContinueText = 102410;

    MToolBasketHelpPanel() : MPanel("tool_basket_help_panel") {}

    void DoStart() override;
    void DoUpdate() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Closed() override;
    // Back to where the page was opened from.
    void OnBgBtnClick();
    void OnKeydownBackspace() override { OnBgBtnClick(); }

  private:
    engine::Handle<ToolBasketHelpView> _view;
    // The next fade of the continue label shows it (else hides it).
    bool b = false;
    bool _isToolBasketPanel = false;
};

}  // namespace Lurix
