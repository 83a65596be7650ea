#include "game/events/panels/MFestivalItem.h"

#include "game/events/EventMissions.h"
#include "game/events/tables/FestivalSheetData.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MFestivalItem, "Lurix.MFestivalItem")
ENGINE_TYPE_DEFINE(MFestivalEggItem, "Lurix.MFestivalEggItem")

MFestivalItem::MFestivalItem(engine::SceneObject* parent, std::shared_ptr<VRowData> data, bool isShop,
                       std::shared_ptr<MFestivalMissionDynamicData> record)
    : MPoolUIComponent(kTemplateName, parent), _mission_dynamic_data(std::move(record)) {
    if (isShop) {
        _shopData = std::dynamic_pointer_cast<Festival_shopRowData>(data);
    } else {
        _missionData = std::dynamic_pointer_cast<Festival_missionRowData>(data);
    }
}

void MFestivalItem::OnClickTaskButton() {}

void MFestivalItem::SetButtonUnEnable() {}

void MFestivalItem::DoDestroy() { MPoolUIComponent::DoDestroy(); }

MFestivalEggItem::MFestivalEggItem(engine::SceneObject* parent, engine::Vector2, engine::Vector2, float)
    : MPoolUIComponent(kTemplateName, parent) {}

}  // namespace Lurix
