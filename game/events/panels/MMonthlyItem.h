// One row of the Monthly panel's lists: a mission of the current chapter (icon, title,
// description, progress bar and state button; the claim) or an offer of the seed shop (goods,
// price and the purchase). The panel decides which rows exist and in which order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "game/shell/MPoolUIComponent.h"

namespace Lurix {

class VRowData;
class MArchiveModule;
class MMonthlyPanel;
class MMonthlyMissionDynamicData;
class Monthly_missionRowData;
class Monthly_shopRowData;

class MMonthlyItem : public MPoolUIComponent {
    ENGINE_TYPE(MMonthlyItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "monthly_item";

    // With isShop, data is a Monthly_shop row and record is null; otherwise data is the
    // record's Monthly_mission row.
    MMonthlyItem(engine::SceneObject* parent, std::shared_ptr<VRowData> data, bool isShop,
                  std::shared_ptr<MMonthlyMissionDynamicData> record);

    // The row turns back to its front (the panels call it during their entrance animation).
    void OnClickTaskButton();
    // The buy button stops taking presses (the price is no longer reached).
    void SetButtonUnEnable();
    void DoDestroy() override;

    const std::shared_ptr<Monthly_missionRowData>& missionData() const { return _missionData; }
    const std::shared_ptr<Monthly_shopRowData>& shopData() const { return _shopData; }

  private:
    std::shared_ptr<Monthly_missionRowData> _missionData;
    std::shared_ptr<Monthly_shopRowData> _shopData;
    std::shared_ptr<MMonthlyMissionDynamicData> _mission_dynamic_data;
};

// The seed that flies from a claimed row to the missions page's seed count.
class MMonthlyEnergyItem : public MPoolUIComponent {
    ENGINE_TYPE(MMonthlyEnergyItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "monthly_energy_item";

    MMonthlyEnergyItem(engine::SceneObject* parent, engine::Vector2 startPos, engine::Vector2 endPos,
                     float flightTime);
};

}  // namespace Lurix
