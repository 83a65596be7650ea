// The pass's paid-tier offer: product 70001 for real money, until one day before the window of
// the first-open day ends. Every way of closing it returns to the pass screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"
#include "game/shell/MPanel.h"

namespace Lurix {

class ProductRowData;

class ZuvuNoteExpertSaleView : public VView {
    ENGINE_TYPE(ZuvuNoteExpertSaleView, VView)

    engine::Handle<engine::Text> title_label;
    engine::Handle<engine::Text> msg_label;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Button> pay_button;
    engine::Handle<engine::Image> pay_image;
    engine::Handle<engine::Text> pay_text_label;
    engine::Handle<engine::Text> time_label;
    engine::Handle<engine::Text> time_end_label;

  protected:
    void BindFields() override {
        VView::BindFields();
        Bind("title_label", title_label);
        Bind("msg_label", msg_label);
        Bind("close_button", close_button);
        Bind("pay_button", pay_button);
        Bind("pay_image", pay_image);
        Bind("pay_text_label", pay_text_label);
        Bind("time_label", time_label);
        Bind("time_end_label", time_end_label);
    }
};

class MZuvuNoteExpertSalePanel : public MPanel {
    ENGINE_TYPE(MZuvuNoteExpertSalePanel, MPanel)

    static constexpr int32_t kTitleText = 104036;
    static constexpr int32_t kMessageText = 104035;
    static constexpr int32_t kEndedText = 104037;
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
    bool _subscribed = false;
};

}  // namespace Lurix
