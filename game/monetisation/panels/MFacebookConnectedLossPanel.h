// The social sign-in failed: a notice that the flow ended, closed by either of its buttons.
#pragma once

#include <cstdint>

#include "engine/object/Handle.h"
#include "game/base/MPanel.h"

namespace Lurix {

class FacebookConnectedLossView;

class MFacebookConnectedLossPanel : public MPanel {
    ENGINE_TYPE(MFacebookConnectedLossPanel, MPanel)

    static constexpr int32_t kTitleText = 100229;
    static constexpr int32_t kButtonText = 100226;

    MFacebookConnectedLossPanel() : MPanel("facebook_connected_loss_panel", 2000) {}

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool releaseAtlasWhenClosed = false) override;

    void OnClickCloseButton();

  private:
    engine::Handle<FacebookConnectedLossView> _view;
};

}  // namespace Lurix
