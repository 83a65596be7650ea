// The social sign-in succeeded: a notice that the flow ended, closed by either of its buttons.
#pragma once

#include <cstdint>

#include "engine/object/Handle.h"
#include "game/base/MPanel.h"

namespace Lurix {

class FacebookConnectedSuccessView;

class MFacebookConnectedSuccessPanel : public MPanel {
    ENGINE_TYPE(MFacebookConnectedSuccessPanel, MPanel)

    static constexpr int32_t kTitleText = 100228;
    static constexpr int32_t kButtonText = 100220;

    MFacebookConnectedSuccessPanel() : MPanel("facebook_connected_success_panel", 2000) {}

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool releaseAtlasWhenClosed = false) override;

    void OnClickCloseButton();

  private:
    engine::Handle<FacebookConnectedSuccessView> _view;
};

}  // namespace Lurix
