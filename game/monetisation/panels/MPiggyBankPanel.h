// The piggy bank: the saved coins against the stage's minimum and maximum, the bank's state with
// its pig, the time left of the saving period, the price, and the buy and help buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/MPanel.h"

namespace Lurix {

class PiggyBankPanelView;
class MArchiveModule;
class MPiggyModule;

class MPiggyBankPanel : public MPanel {
    ENGINE_TYPE(MPiggyBankPanel, MPanel)

    static constexpr int32_t kTitleText = 101901;
    static constexpr int32_t kNotReadyText = 101902;
    static constexpr int32_t kReadyText = 101903;
    static constexpr int32_t kFullText = 101904;
    static constexpr int32_t kCheckFrames = 30;

    MPiggyBankPanel() : MPanel("piggy_bank_panel") {}

    void DoStart() override;
    void DoUpdate() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Opened() override;
    void Closed() override;
    void OnKeydownBackspace() override;

    void Refresh();
    void OnClickClose();
    void OnClickQuestion();
    void OnClickBuy();
    // The period's label: HHhMMmSSs under a day, else DDdHHhMMm.
    static std::string PeriodText(int64_t seconds);
    // The pig of a stage and state ("" for a stage without one).
    static std::string PigSprite(int32_t stage, int32_t state);
    static std::string BackSprite(int32_t stage, int32_t state);

    PiggyBankPanelView* view() const;

  private:
    engine::Handle<PiggyBankPanelView> _view;
    std::shared_ptr<MArchiveModule> _archive;
    std::shared_ptr<MPiggyModule> _piggyModule;
    // On the piggy module's count-down end while the panel is open.
    engine::Subscription _countDownSubscription;
};

}  // namespace Lurix
