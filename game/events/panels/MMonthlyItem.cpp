#include "game/events/panels/MMonthlyItem.h"

#include "game/events/EventMissions.h"
#include "game/events/tables/MonthlySheetData.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MMonthlyItem, "Lurix.MMonthlyItem")
ENGINE_TYPE_DEFINE(MMonthlyEnergyItem, "Lurix.MMonthlyEnergyItem")

MMonthlyItem::MMonthlyItem(engine::SceneObject* parent, std::shared_ptr<VRowData> data, bool isShop,
                       std::shared_ptr<MMonthlyMissionDynamicData> record)
    : MPoolUIComponent(kTemplateName, parent), _mission_dynamic_data(std::move(record)) {
    if (isShop) {
        _shopData = std::dynamic_pointer_cast<Monthly_shopRowData>(data);
    } else {
        _missionData = std::dynamic_pointer_cast<Monthly_missionRowData>(data);
    }
}

void MMonthlyItem::OnClickTaskButton() {}

void MMonthlyItem::SetButtonUnEnable() {}

void MMonthlyItem::DoDestroy() { MPoolUIComponent::DoDestroy(); }

MMonthlyEnergyItem::MMonthlyEnergyItem(engine::SceneObject* parent, engine::Vector2, engine::Vector2, float)
    : MPoolUIComponent(kTemplateName, parent) {}

}  // namespace Lurix
