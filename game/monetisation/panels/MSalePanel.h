// The sale panel: one offer the game or the player opened (its count-down starts), or the list of
// every running offer, each drawn by an offer page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "engine/time/Time.h"
#include "game/base/EItem.h"
#include "game/base/MPanel.h"
#include "game/monetisation/MSaleModule.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace Lurix {

class SalePanelView;
class SaleRowData;
class MArchiveModule;
class MSalePageItem;

class MSalePanel : public MPanel {
    ENGINE_TYPE(MSalePanel, MPanel)

    static constexpr int32_t kTitleText = 101219;
    static constexpr float kPageGap = 30;
    static constexpr float kListTop = 40;

    MSalePanel() : MPanel("sale_panel") {}

    void DoStart() override;
    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    // [row, type]: the single offer; three arguments: the running offers.
    void Open(bool direct = false, const VArgs& args = {}) override;
    // The list's effects are clipped to its bounds once it stands in place.
    void Opened() override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    void DoDestroy() override;

    void OnClickClose();
    void OnGoldChange(EItem key, int32_t old, int32_t now);
    void OnPurchaseResult(const std::string& result, int32_t key);

    const std::shared_ptr<SaleRowData>& currentSaleData() const { return _current_sale_data; }
    void setCurrentSaleData(std::shared_ptr<SaleRowData> row) { _current_sale_data = std::move(row); }
    const std::vector<std::shared_ptr<MSalePageItem>>& pages() const { return _sale_item_list; }
    bool isListView() const { return _isList; }
    SalePanelView* view() const;
    // The list's scroll view, on the particle mask's object.
    engine::ScrollView* scrollView() const;

  private:
    void ClearPages();
    void LayOutList();

    engine::Handle<SalePanelView> _view;
    std::shared_ptr<SaleRowData> _current_sale_data;
    std::shared_ptr<MArchiveModule> _archiveModule;
    ESalePanelOpenType _open_type = ESalePanelOpenType::AutoPopUp;
    int32_t _item_number = 0;
    engine::DateTime _closeTime;
    std::vector<std::shared_ptr<MSalePageItem>> _sale_item_list;
    // On the archive's items and the store's purchase results while open.
    std::vector<engine::Subscription> _subscriptions;
    // The home screen was up when this opened, so closing gives it back.
    bool _reopenHome = false;
    // When the single view's offer began: now for a new one, its saved time for a running one.
    int64_t _beginTicks = 0;
    bool _isList = false;
};

}  // namespace Lurix
