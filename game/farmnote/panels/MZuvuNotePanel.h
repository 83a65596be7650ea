// The pass screen. It stands in for the home panel while open: its close button and the back
// key return home, and it closes and returns home on its own once the pass window has ended.
#pragma once

#include <cstdint>

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"
#include "game/shell/MPanel.h"

namespace Lurix {

class ZuvuNoteView : public VView {
    ENGINE_TYPE(ZuvuNoteView, VView)

    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Text> novice_expert_text_label;

  protected:
    void BindFields() override {
        VView::BindFields();
        Bind("close_button", close_button);
        Bind("novice_expert_text_label", novice_expert_text_label);
    }
};

class MZuvuNotePanel : public MPanel {
    ENGINE_TYPE(MZuvuNotePanel, MPanel)

    static constexpr int32_t kNoviceText = 104001;
    static constexpr int32_t kExpertText = 104002;
    // The window is tested once in this many frames.
    static constexpr int32_t kCheckFrames = 30;

    MZuvuNotePanel() : MPanel("zuvu_note_panel") {}

    ZuvuNoteView* view() const { return _view.get(); }

    void DoStart() override;
    void DoUpdate() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool releaseAtlasWhenClosed = false) override;
    // The back key acts as the close button: the home panel this screen closed opens again.
    void OnKeydownBackspace() override { OnClickCloseButton(); }
    void OnClickCloseButton();

  private:
    void LeaveToHome();

    engine::Handle<ZuvuNoteView> _view;
    bool _started = false;
};

}  // namespace Lurix
