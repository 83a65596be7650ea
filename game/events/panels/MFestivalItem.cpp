// The Festival panel's rows and its flying egg.
#include "game/events/panels/MFestivalItem.h"

#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "game/base/records/EventMissions.h"
#include "game/events/panels/MFestivalPanel.h"
#include "game/events/tables/FestivalSheetData.h"

namespace Lurix {

// Adapts a Festival mission or shop offer to the common event row. The constructor copies the
// sheet row's fields into the inherited _mission or _shop and then has the base build the row. The
// Panel... hooks carry the row's events back to the Festival panel and do nothing if the
// constructor found no panel. The flying egg reports to the same panel at its end, so that the egg
// count can roll.
ENGINE_TYPE_DEFINE(MFestivalItem, "Lurix.MFestivalItem")
ENGINE_TYPE_DEFINE(MFestivalEggItem, "Lurix.MFestivalEggItem")

MFestivalItem::MFestivalItem(engine::SceneObject* parent, std::shared_ptr<VRowData> data, bool isShop,
                             std::shared_ptr<MFestivalMissionDynamicData> record)
    : MEventItem(kTemplateName, parent),
      _mission_dynamic_data(std::move(record)),
      _festivalPanel(V::Panel<MFestivalPanel>()) {
    if (isShop) {
        // Data of another row type makes the cast null, and _shop then keeps its default values.
        _shopData = std::dynamic_pointer_cast<Festival_shopRowData>(data);
        if (_shopData) _shop = {_shopData->key, _shopData->item, _shopData->itemType, _shopData->needItem};
    } else {
        _missionData = std::dynamic_pointer_cast<Festival_missionRowData>(data);
        if (_missionData)
            _mission = {_missionData->key,    _missionData->type,  _missionData->param,
                        _missionData->reward, _missionData->title, _missionData->desc};
    }
    // Build runs last, when _shop or _mission is filled and virtual calls reach this class's
    // overrides, which they would not from the base constructor. It gets the member because the
    // record parameter was moved from above.
    Build(isShop, _mission_dynamic_data);
}

const VPanel* MFestivalItem::panel() const {
    return _festivalPanel.get();
}

int32_t MFestivalItem::currencyItem() const {
    return static_cast<int32_t>(EItem::FESTIVAL_ITEM);
}

void MFestivalItem::PanelShowLevels() {
    if (_festivalPanel) _festivalPanel->OnClickRebornQuest();
}

void MFestivalItem::PanelFlyCurrency(const engine::Vector3& worldPos) {
    if (_festivalPanel) _festivalPanel->ObtainEggAnim(this, worldPos);
}

void MFestivalItem::PanelRefreshBadges() {
    if (_festivalPanel) _festivalPanel->SetShopButtonWarn();
}

void MFestivalItem::PanelAfterPay() {
    if (_festivalPanel) _festivalPanel->UpdateItemShopButtonStatus();
}

void MFestivalItem::PanelAfterGoods() {
    if (!_festivalPanel) return;
    _festivalPanel->UpdateEggNum();
    _festivalPanel->SetShopButtonWarn();
}

MFestivalEggItem::MFestivalEggItem(engine::SceneObject* parent, engine::Vector2 startPos,
                                   engine::Vector2 endPos, float flightTime)
    : MEventFlyItem(kTemplateName, parent, startPos, endPos, flightTime, [] {
          // The panel is looked up when the callback runs, so the flight holds no pointer to it.
          if (const auto panel = V::Panel<MFestivalPanel>()) panel->RollItemNum();
      }) {}

}  // namespace Lurix
