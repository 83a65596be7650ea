// The page of the seven-day panel: the calendar of the cycle's seven days and the video tip.
#pragma once

#include <memory>
#include <vector>

#include "engine/object/Handle.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class MSevenDayLoginRewardItem;
class SevenDayLoginPageItemView;

class MSevenDayLoginPageItem : public MPoolUIComponent {
    ENGINE_TYPE(MSevenDayLoginPageItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "seven_day_login_page_item";
    static constexpr const char* kPageState = "[calendar_bottom][recttransform]";
    static constexpr float kLeaveSeconds = 1.0f;

    explicit MSevenDayLoginPageItem(engine::SceneObject* parent);

    void InitRewardItem();
    // The leaving animation of an ended cycle: the days fade and the page goes 1 s later.
    void PlayPageAnim();
    void SetSortOrder(int32_t order);
    void DoDestroy() override;

    const std::vector<std::shared_ptr<MSevenDayLoginRewardItem>>& sevenDayRewardItem() const {
        return _sevenDayRewardItem;
    }
    SevenDayLoginPageItemView* view() const;

  private:
    engine::Handle<SevenDayLoginPageItemView> _view;
    std::vector<std::shared_ptr<MSevenDayLoginRewardItem>> _sevenDayRewardItem;
};

}  // namespace Lurix
