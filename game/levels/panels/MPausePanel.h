// The overlay a level shows when the application comes back from the background: one tap on it
// (or the back key, or a tap on the tutorial's overlay) closes it and brings back the in-play
// screen.
#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"
#include "game/base/MPanel.h"

namespace Lurix {

class PauseView : public VView {
    ENGINE_TYPE(PauseView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::Text> message_text;
    engine::Handle<engine::Text> continue_text;

  protected:
    void BindFields() override;
};

class MPausePanel : public MPanel {
    ENGINE_TYPE(MPausePanel, MPanel)

    static constexpr int32_t kMessageText = 100609;
    static constexpr int32_t kContinueText = 100610;
    static constexpr int32_t kBlinkFrames = 70;

    MPausePanel() : MPanel("pause_panel") {}

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void UpdateLevels(int32_t level) override;
    void DoUpdate() override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    void Closed() override;

    void OnBgBtnClick();

  private:
    engine::Handle<PauseView> _view;
    bool b = false;
};

}  // namespace Lurix
