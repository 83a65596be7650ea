// The ad-removal offer (product 60001): title, message, the coins that come with it and the buy
// button with its price, opened from the home screen's no-ads button. The grant of a purchase sets
// isBanAd, adds the coins and shows a box whose button restarts the game; from then on this panel's
// buy only restarts, it never buys again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/MPanel.h"
#include "game/base/tables/ProductSheetData.h"

namespace Lurix {

class BanAdView;
class MArchiveModule;

class MBanAdPanel : public MPanel {
    ENGINE_TYPE(MBanAdPanel, MPanel)

    static constexpr int32_t kTitleText = 102501;
    static constexpr int32_t kMsgText = 102502;
    MBanAdPanel() : MPanel("ban_ad_panel") {}

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    // A panel that goes with its entry (a restart) while open stops listening too.
    void DoDestroy() override;

    void InitLayer();
    void OnClickCloseButton();
    void OnClickBuyButton();
    void OnPurchaseResult(const std::string& result, int32_t key);
    // Closes, opens the home panel without its no-ads button; only reachable through
    // onPurchaseSuccess, which nothing runs.
    void PurchaseSuccess();

    std::function<void()> onPurchaseSuccess;
    int32_t product_key = 60001;

    const std::shared_ptr<ProductRowData>& data() const { return _data; }
    BanAdView* view() const;

  private:
    void RestartIfBought();
    void StopListening();

    engine::Handle<BanAdView> _view;
    std::shared_ptr<MArchiveModule> _archiveModule;
    std::shared_ptr<ProductRowData> _data;
    // On the store's purchase results while open.
    engine::Subscription _purchaseSubscription;
};

}  // namespace Lurix
