// The thanks after rating or writing to support.
#pragma once

#include "engine/object/Handle.h"
#include "game/base/MPanel.h"

namespace Lurix {

// Declares a dialog with a single outcome, which swaps places with the home screen on opening and
// closing.
class RateThanksPanelView;

class MRateThanksPanel : public MPanel {
    ENGINE_TYPE(MRateThanksPanel, MPanel)

    static constexpr int32_t kTitleText = 101601;
    static constexpr int32_t kMessageText = 101607;
    static constexpr int32_t kYesText = 101609;

    MRateThanksPanel() : MPanel("rate_thanks_panel") {}

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    // Decides whether the home screen returns, so it applies to closings that do not come from the
    // buttons too.
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    void Closed() override;

    void OnClickCloseButton();

  private:
    engine::Handle<RateThanksPanelView> _view;
};

}  // namespace Lurix
