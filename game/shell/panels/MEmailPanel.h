// The offer to write to support, after the rating question was closed.
#pragma once

#include "engine/object/Handle.h"
#include "game/base/MPanel.h"

namespace Lurix {

class EmailPanelView;

class MEmailPanel : public MPanel {
    ENGINE_TYPE(MEmailPanel, MPanel)

    static constexpr int32_t kMessageText = 101603;
    static constexpr int32_t kContactText = 101606;
    static constexpr int32_t kNoText = 101605;

    MEmailPanel() : MPanel("email_panel") {}

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;

    void OnClickContactButton();
    void OnClickNoButton();

  private:
    // Closing into the next dialog of the rating, which takes the home screen's place at once:
    // opening the home screen in between would wake its pop-up queue under that dialog.
    void CloseInto(const engine::TypeInfo& next);

    engine::Handle<EmailPanelView> _view;
    bool _leadsOn = false;
};

}  // namespace Lurix
