// The rating question: yes opens the store page and ends the flow, close offers to write to
// support instead.
#pragma once

#include "engine/object/Handle.h"
#include "game/base/MPanel.h"

namespace Lurix {

class NewRatePanelView;

class MNewRatePanel : public MPanel {
    ENGINE_TYPE(MNewRatePanel, MPanel)

    static constexpr int32_t kTitleText = 101601;
    static constexpr int32_t kMessageText = 101602;
    static constexpr int32_t kYesText = 101604;

    MNewRatePanel() : MPanel("new_rate_panel") {}

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;

    void OnClickYesButton();
    void OnClickCloseButton();

  private:
    // Closing into the next dialog of the rating, which takes the home screen's place at once:
    // opening the home screen in between would wake its pop-up queue under that dialog.
    void CloseInto(const engine::TypeInfo& next);

    engine::Handle<NewRatePanelView> _view;
    bool _leadsOn = false;
};

}  // namespace Lurix
