// The social-login award: coins paid once for a bound account. Connect runs the sign-in; collect
// pays the table's award with a fly of coins. The panel manager does not register it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/EItem.h"
#include "game/base/MPanel.h"

namespace Lurix {

class FacebookAwardPanelView;
class MArchiveModule;
class MFBModule;

class MFacebookAwardPanel : public MPanel {
    ENGINE_TYPE(MFacebookAwardPanel, MPanel)

    static constexpr int32_t kAwardRow = 10001;
    static constexpr int32_t kTitleText = 101401;
    static constexpr int32_t kMessageText = 101402;
    static constexpr int32_t kConnectText = 101403;
    static constexpr int32_t kCollectText = 101404;
    static constexpr int32_t kWarningText = 101405;
    static constexpr float kPayDelay = 0.5f;

    MFacebookAwardPanel() : MPanel("facebook_award_panel") {}

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool releaseAtlasWhenClosed = false) override;
    void DoDestroy() override;

    void OnClickConnectButton();
    void OnClickCollectButton();
    void OnClickCloseButton();

    int32_t awardCoin() const { return _award_coin; }
    FacebookAwardPanelView* view() const { return _view.get(); }

  private:
    void OnItemChange(EItem key, int32_t oldNum, int32_t newNum);
    // The coin counter rolls from one amount to the other.
    void RollCoins(int32_t oldNum, int32_t newNum);
    void OnFacebookConnectedSuccess();
    // Connect while unbound, collect once bound.
    void ShowButtons(bool bound);
    void Listen(bool on);

    engine::Handle<FacebookAwardPanelView> _view;
    std::weak_ptr<MFBModule> _fbModule;
    std::weak_ptr<MArchiveModule> _archive;
    int32_t _award_coin = 0;
    bool _listening = false;
    // On the archive's items and the login's success while open.
    std::vector<engine::Subscription> _subscriptions;
    // The collect tap's own grant, whose counter rolls only when the coins land.
    bool _grantingAtTap = false;
};

}  // namespace Lurix
