// The help page of the level entry dialog: a tap anywhere leads to the home screen.
#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"
#include "game/base/MPanel.h"

namespace Lurix {

// Declares the help page's widgets and the panel that drives them: the panel fills the view's
// texts and listens to its background button once the view is built, then blinks the continue text
// on updates while it is open.
class GameEntryHelplView : public VView {
    ENGINE_TYPE(GameEntryHelplView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Text> message_text;
    engine::Handle<engine::Text> line1_text;
    engine::Handle<engine::Text> line2_text;
    engine::Handle<engine::Text> line3_text;
    engine::Handle<engine::Text> continue_text;

  protected:
    void BindFields() override;
};

class MGameEntryHelpPanel : public MPanel {
    ENGINE_TYPE(MGameEntryHelpPanel, MPanel)

    static constexpr int32_t kBlinkFrames = 70;

    MGameEntryHelpPanel() : MPanel("game_entry_help_panel") {}

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void DoUpdate() override;
    void Closed() override;

    void OnClickBackground();

  private:
    // Empty until DoStart has found the view; if the panel gets a different view, DoStart binds
    // that one afresh.
    engine::Handle<GameEntryHelplView> _view;
    bool b = false;
};

}  // namespace Lurix
