// The task whose construction the speed-up panel shortens: icon, description, progress and the
// time left, refreshed every 30th frame together with the panel's price and video offer.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/object/Handle.h"
#include "game/base/MPoolUIComponent.h"
#include "game/base/records/HomeRecords.h"

namespace Lurix {

class SpeedUpItemView;
class MSpeedUpPanel;

class MSpeedUpItem : public MPoolUIComponent {
    ENGINE_TYPE(MSpeedUpItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "speed_up_item";

    MSpeedUpItem(engine::SceneObject* parent, MBuildingDynamicData::Ptr data, MSpeedUpPanel* panel);

    SpeedUpItemView* itemView() const { return _view.get(); }
    int32_t taskKey() const { return _taskKey; }

    void DoUpdate() override;
    // The 30th-frame step, also run at once by tests.
    void Step();
    void DoDestroy() override;

  private:
    engine::Handle<SpeedUpItemView> _view;
    MBuildingDynamicData::Ptr _buildingData;
    std::weak_ptr<VLogic> _panel;
    int32_t _taskKey = 0;
    int32_t _times = 0;
    bool _haveTimeSlider = false;
};

}  // namespace Lurix
