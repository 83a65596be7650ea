// The coin and tool shop: the shop packs of the Product table (keys up to 20000) on two pages, the
// first with the packs marked for it and a tile that opens the second with every pack. Wide items
// carry tools, half-width items coins only. A buy starts the store purchase; the grant is made by
// the purchase fulfilment, and the coin counter follows the item store. A failed purchase shows a
// message box. Opened with the calling panel: the home panel and the in-play screen are closed
// while the shop shows and opened again when it closes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "game/base/EItem.h"
#include "game/base/MPanel.h"
#include "game/base/tables/ProductSheetData.h"

namespace Lurix {

class MArchiveModule;
class MShopFlashItem;
class ShopView;

class MShopPanel : public MPanel {
    ENGINE_TYPE(MShopPanel, MPanel)

    static constexpr int32_t kTitleText = 100901;
    static constexpr int32_t kMoreText = 100907;
    static constexpr int32_t kTagRedText = 100908;
    static constexpr int32_t kTagBlueText = 100909;
    static constexpr int32_t kCellPrefixText = 100911;
    static constexpr int32_t kFailTitleText = 100904;
    static constexpr int32_t kFailMsgText = 100905;
    static constexpr int32_t kFailButtonText = 100906;
    static constexpr float kStaySeconds = 5;

    MShopPanel() : MPanel("shop_panel") {}

    // One page's items in creation order: the row (null for the more tile), whether it is wide,
    // and its row number in the flash wave; rows is the page's row count f.
    struct PageItem {
        std::shared_ptr<const ProductRowData> row;
        bool high = false;
        int32_t currentColNum = 0;
    };
    struct Page {
        std::vector<PageItem> items;
        int32_t rows = 0;
    };
    static Page BuildPage(const std::vector<std::shared_ptr<ProductRowData>>& products, int32_t page);
    static bool IsHigh(const ProductRowData& row);

    // "$ 4.99" (high, with blank) or "$4.99" in the white digits; no trailing zeros.
    static std::string PriceText(float price, bool blank);
    static std::string PriceNumber(float price);

    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void DoStart() override;
    void DoUpdate() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    void DoDestroy() override;

    void OnClickCloseButton();
    void OnGoldChange(EItem key, int32_t old, int32_t current);
    void OnPurchaseResult(const std::string& result, int32_t key);
    void LoadProductItem(int32_t page);
    void OnClickMoreProductButton();
    void OpenAnim(MShopFlashItem* item, int32_t order);

    engine::Event<> OnShopItemLoadOver;
    engine::Event<> OnLoadMoreShopItem;

    const std::vector<std::shared_ptr<MShopFlashItem>>& shopItems() const { return _shop_item_list; }
    int32_t currentPage() const { return _page; }
    float timer() const { return _timer; }
    ShopView* view() const;
    // A sprite of the shop's atlas; null when missing.
    static engine::Sprite* ShopSprite(const std::string& name);

  private:
    void ClearItems();
    // Stacks the two parents in sibling order, high items one a row, low items two.
    void LayOut();
    bool CallerIs(const engine::TypeInfo& type) const;
    // The caller is the in-play screen (see MPanelSlots).
    bool CallerIsGaming() const;

    engine::Handle<ShopView> _view;
    std::shared_ptr<MArchiveModule> _archiveModule;
    std::vector<std::shared_ptr<MShopFlashItem>> _shop_item_list;
    std::vector<engine::Handle<engine::SceneObject>> _effect_shop_list;
    std::vector<engine::Handle<engine::SceneObject>> _effect_flash_list;
    std::map<int32_t, std::shared_ptr<ProductRowData>> _product_data;
    // The calling panel, by type: it may go before the shop does.
    const engine::TypeInfo* _curButtomPanel = nullptr;
    float _timer = 0;
    int32_t _page = 0;
    bool _subscribed = false;
    // On the archive's items and the store's purchase results while open.
    std::vector<engine::Subscription> _subscriptions;
    // The more tile put the low items first.
    bool _lowFirst = false;
};

}  // namespace Lurix
