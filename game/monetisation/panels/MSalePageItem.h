// One sale offer on the sale panel: its pack in one of six layouts by the number of items, the
// discount tag, the former and the current price, the time left with its bar, buy and close.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class SalePageItemView;
class SaleRowData;
class MSalePanel;

class MSalePageItem : public MPoolUIComponent {
    ENGINE_TYPE(MSalePageItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "sale_page_item";
    static constexpr int32_t kTagText = 101218;
    static constexpr int32_t kCheckFrames = 30;

    MSalePageItem(engine::SceneObject* parent, std::shared_ptr<SaleRowData> data, int64_t closeTime,
                  int64_t beginTime, bool isList);

    void DoUpdate() override;
    void DoDestroy() override;
    void OnClickBuy();
    void OnClickClose();

    // The layout shown for that many slots (0 when none): 1 and 2 without a frame, 3 to 6 framed.
    static std::string LayoutName(int32_t itemNumber);
    // The item slots of a pack, in order: its whole [key, count] entries, then the Festival
    // item (an empty entry) while the Festival is open.
    static std::vector<std::vector<int32_t>> Slots(const SaleRowData& row, bool festivalOpen);
    // With three slots the top one is the coins entry (first, else second, else the third).
    static size_t TopOfThree(const std::vector<std::vector<int32_t>>& slots);
    static std::string ItemSprite(int32_t key);

    int32_t itemNumber() const { return _item_number; }
    const std::shared_ptr<SaleRowData>& data() const { return _cur_data; }
    SalePageItemView* view() const;
    // Whole seconds to the offer's close time (negative once past).
    int64_t Remaining() const;

  private:
    void Fill();
    void FillSlot(engine::Image* icon, engine::Text* label, const std::vector<int32_t>& entry,
                  bool nativeSize);
    std::string SlotText(const std::vector<int32_t>& entry) const;

    engine::Handle<SalePageItemView> _view;
    std::shared_ptr<SaleRowData> _cur_data;
    int64_t _close_time = 0;
    int64_t _begin_time = 0;
    int32_t _item_number = 0;
    std::shared_ptr<MSalePanel> _panel;
    std::vector<engine::Subscription> _clickSubscriptions;
};

}  // namespace Lurix
