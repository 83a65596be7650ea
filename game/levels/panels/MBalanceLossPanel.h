// The level-lost screen of the main, expert, Festival and Monthly ladders: the coins the play
// collected (a loss grants nothing), the failure counts and the tool basket back to its first
// step (written and saved by the play's settlement as it opens), the sale and interstitial
// checks, and the ways on: the paid retry or back to the map.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/EItem.h"
#include "game/base/MPanel.h"
#include "game/levels/panels/BalanceLossView.h"

namespace Lurix {

class MBalanceLossPanel : public MPanel {
    ENGINE_TYPE(MBalanceLossPanel, MPanel)

    MBalanceLossPanel() : MPanel("balance_loss_panel") {}

    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    void Closed() override;
    void OnKeydownBackspace() override {}

    void OnClickToMapButton();
    void OnClickRetryButton();
    void OnTicketChange(EItem key, int32_t pre, int32_t num);
    void OnGoldChange(EItem key, int32_t old, int32_t current);
    // The sale and interstitial checks of a finished level.
    void SaleAndInterstitial();

    BalanceLossView* lossView() const { return _view.get(); }

  private:
    void OpenAnim();
    void Subscribe(bool on);
    void After(float seconds, std::function<void()> step);

    engine::Handle<BalanceLossView> _view;
    // The ticket and coin strips' handlers on the archive's item changes while open.
    std::vector<engine::Subscription> _itemChanges;
};

}  // namespace Lurix
