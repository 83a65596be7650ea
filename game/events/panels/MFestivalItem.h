// One row of the Festival panel's lists: a mission of the current chapter (icon, title,
// description, progress bar and state button; the claim) or an offer of the egg shop (goods,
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
class MFestivalPanel;
class MFestivalMissionDynamicData;
class Festival_missionRowData;
class Festival_shopRowData;

class MFestivalItem : public MPoolUIComponent {
    ENGINE_TYPE(MFestivalItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "festival_item";

    // With isShop, data is a Festival_shop row and record is null; otherwise data is the
    // record's Festival_mission row.
    MFestivalItem(engine::SceneObject* parent, std::shared_ptr<VRowData> data, bool isShop,
                  std::shared_ptr<MFestivalMissionDynamicData> record);

    // The row turns back to its front (the panels call it during their entrance animation).
    void OnClickTaskButton();
    // The buy button stops taking presses (the price is no longer reached).
    void SetButtonUnEnable();
    void DoDestroy() override;

    const std::shared_ptr<Festival_missionRowData>& missionData() const { return _missionData; }
    const std::shared_ptr<Festival_shopRowData>& shopData() const { return _shopData; }

  private:
    std::shared_ptr<Festival_missionRowData> _missionData;
    std::shared_ptr<Festival_shopRowData> _shopData;
    std::shared_ptr<MFestivalMissionDynamicData> _mission_dynamic_data;
};

// The egg that flies from a claimed row to the missions page's egg count.
class MFestivalEggItem : public MPoolUIComponent {
    ENGINE_TYPE(MFestivalEggItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "festival_egg_item";

    MFestivalEggItem(engine::SceneObject* parent, engine::Vector2 startPos, engine::Vector2 endPos,
                     float flightTime);
};

}  // namespace Lurix
