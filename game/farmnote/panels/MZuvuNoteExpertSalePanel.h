// The pass's paid-tier offer: product 70001 for real money, until one day before the window of
// the first-open day ends. Every way of closing it returns to the pass screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/MPanel.h"
#include "game/farmnote/panels/ZuvuNoteViews.h"

namespace Lurix {

class ProductRowData;

class MZuvuNoteExpertSalePanel : public MPanel {
    ENGINE_TYPE(MZuvuNoteExpertSalePanel, MPanel)

    static constexpr int32_t kTitleText = 104036;
    static constexpr int32_t kMessageText = 104035;
    static constexpr int32_t kEndedText = 104037;
    static constexpr int32_t kMoreRewardText = 104031;
    static constexpr int32_t kMoreRewardDesText = 104032;
    static constexpr int32_t kUnlockPerksText = 104033;
    static constexpr int32_t kUnlockPerksDesText = 104034;
    static constexpr int32_t kCheckFrames = 30;
    const int32_t product_key = 70001;

    MZuvuNoteExpertSalePanel() : MPanel("zuvu_note_expert_sale_panel") {}

    ZuvuNoteExpertSaleView* view() const { return _view.get(); }
    // The price caption of a product price in dollars.
    static std::string PriceText(float price);

    void DoStart() override;
    void DoUpdate() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool releaseAtlasWhenClosed = false) override;
    void DoDestroy() override;
    void OnClickBuyButton();
    void OnClickCloseButton();
    void OnPurchaseResult(const std::string& result, int32_t key);
    // Shows the offer running or ended.
    void UpdateOfferTime();

  private:
    void StopListening();

    engine::Handle<ZuvuNoteExpertSaleView> _view;
    std::shared_ptr<ProductRowData> _data;
    bool _started = false;
    // On the store's purchase results while open.
    engine::Subscription _purchaseSubscription;
};

}  // namespace Lurix
