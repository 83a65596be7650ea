// One row of the Festival panel's lists: a mission of the current chapter (icon, title,
// description, progress bar and state button; the claim) or an offer of the egg shop (goods,
// price and the purchase). The panel decides which rows exist and in which order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "game/events/panels/MEventItem.h"

namespace Lurix {

class VRowData;
class MArchiveModule;
class MFestivalPanel;
class MFestivalMissionDynamicData;
class Festival_missionRowData;
class Festival_shopRowData;

class MFestivalItem : public MEventItem {
    ENGINE_TYPE(MFestivalItem, MEventItem)

    static constexpr const char* kTemplateName = "festival_item";
    static constexpr const char* kShopSource = "EasterEgg";

    // With isShop, data is a Festival_shop row and record is null; otherwise data is the
    // record's Festival_mission row.
    MFestivalItem(engine::SceneObject* parent, std::shared_ptr<VRowData> data, bool isShop,
                  std::shared_ptr<MFestivalMissionDynamicData> record);

    const std::shared_ptr<Festival_missionRowData>& missionData() const { return _missionData; }
    const std::shared_ptr<Festival_shopRowData>& shopData() const { return _shopData; }
    MFestivalMissionDynamicData* missionRecord() const { return _mission_dynamic_data.get(); }

  protected:
    const VPanel* panel() const override;
    int32_t currencyItem() const override;
    const char* shopSource() const override { return kShopSource; }
    void PanelShowLevels() override;
    void PanelFlyCurrency(const engine::Vector3& worldPos) override;
    void PanelRefreshBadges() override;
    void PanelAfterPay() override;
    void PanelAfterGoods() override;

  private:
    std::shared_ptr<Festival_missionRowData> _missionData;
    std::shared_ptr<Festival_shopRowData> _shopData;
    std::shared_ptr<MFestivalMissionDynamicData> _mission_dynamic_data;
    std::shared_ptr<MFestivalPanel> _festivalPanel;
};

// The egg that flies from a claimed row to the missions page's egg count.
class MFestivalEggItem : public MEventFlyItem {
    ENGINE_TYPE(MFestivalEggItem, MEventFlyItem)

    static constexpr const char* kTemplateName = "festival_egg_item";

    MFestivalEggItem(engine::SceneObject* parent, engine::Vector2 startPos, engine::Vector2 endPos,
                     float flightTime);
};

}  // namespace Lurix
