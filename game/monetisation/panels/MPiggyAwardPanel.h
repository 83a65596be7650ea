// The piggy award: the pig of the bought stage and the player's coins; 4.5 s after it opens the
// bought coins are paid and the bank moves on a stage, whether or not the panel is still open.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/EItem.h"
#include "game/base/MPanel.h"

namespace Lurix {

class PiggyAwardPanelView;
class MArchiveModule;

class MPiggyAwardPanel : public MPanel {
    ENGINE_TYPE(MPiggyAwardPanel, MPanel)

    static constexpr float kPayoutSeconds = 4.5f;
    static constexpr float kCloseAfterPayoutSeconds = 0.1f;

    MPiggyAwardPanel() : MPanel("piggy_award_panel") {}

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Opened() override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    void Closed() override;

    void OnGoldChange(EItem key, int32_t old, int32_t now);
    static std::string PigSprite(int32_t stage);
    // A payout is scheduled and has not run yet.
    static bool payoutPending() { return _payoutPending; }

    PiggyAwardPanelView* view() const;

  private:
    engine::Handle<PiggyAwardPanelView> _view;
    std::shared_ptr<MArchiveModule> _archive;
    // On the archive's items while open.
    engine::Subscription _goldSubscription;
    // One payout at a time for the whole game: the delayed call outlives the panel.
    static inline bool _payoutPending = false;
};

}  // namespace Lurix
