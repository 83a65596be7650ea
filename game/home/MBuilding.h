// A farm building in the loaded farm scene, as the task chain drives it: starts the next
// level's construction and finishes one whose time is up. Its timeline on screen comes with
// the farm scene.
#pragma once

#include <cstdint>

#include "game/home/HomeRecords.h"

namespace Lurix {

class MBuilding {
  public:
    explicit MBuilding(int32_t buildingKey) : _buildingKey(buildingKey) {}
    virtual ~MBuilding() = default;

    int32_t buildingKey() const { return _buildingKey; }
    // The saved record; null while the building has none.
    MBuildingDynamicData::Ptr data() const;

    // Starts the construction of the next level.
    virtual void Build();
    // Finishes a construction that may be finished now.
    virtual void ManualFinish();

  private:
    int32_t _buildingKey = 0;
};

}  // namespace Lurix
