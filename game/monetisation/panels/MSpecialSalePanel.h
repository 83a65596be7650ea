// The special offer: one Sale row with its own count-down kept apart in the archive, its coins,
// both prices and the time left; the buy button starts its purchase and the close button asks
// before the offer is dismissed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "engine/time/Time.h"
#include "game/base/MPanel.h"

namespace Lurix {

class SpecialSalePanelView;
class SaleRowData;
class MArchiveModule;

enum class ESpecialSalePanelOpenType : int32_t { AutoPopup = 0, ActiveClick = 1 };

class MSpecialSalePanel : public MPanel {
    ENGINE_TYPE(MSpecialSalePanel, MPanel)

    static constexpr int32_t kTitleText = 101216;
    static constexpr int32_t kAskTitleText = 101205;
    static constexpr int32_t kAskMsgText = 101206;
    static constexpr int32_t kAskLeaveText = 101207;
    static constexpr int32_t kAskStayText = 100217;
    static constexpr int32_t kCheckFrames = 30;

    MSpecialSalePanel() : MPanel("special_sale_panel") {}

    void DoStart() override;
    void DoUpdate() override;
    // [type, row] for AutoPopup (the offer starts now); [type, row, close ticks] for ActiveClick.
    // The row may come as a Sale row or as its saved copy.
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;

    void OnClickBuy();
    void OnClickClose();
    void OnPurchaseResult(const std::string& result, int32_t key);
    // Hours and minutes of whole seconds: HHhMMm.
    static std::string HoursMinutes(int64_t seconds);

    const std::shared_ptr<SaleRowData>& saleData() const { return _saleData; }
    engine::DateTime closeTime() const { return _closeTime; }
    SpecialSalePanelView* view() const;

  private:
    void ShowTime();

    engine::Handle<SpecialSalePanelView> _view;
    std::shared_ptr<MArchiveModule> _archive;
    ESpecialSalePanelOpenType _openType = ESpecialSalePanelOpenType::ActiveClick;
    std::shared_ptr<SaleRowData> _saleData;
    engine::DateTime _closeTime;
    // On the store's purchase results while open.
    engine::Subscription _purchaseSubscription;
    // The home screen was up when this opened, so closing gives it back.
    bool _reopenHome = false;
};

}  // namespace Lurix
