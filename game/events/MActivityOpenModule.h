// The schedule service of the timed features.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/time/Time.h"
#include "framework/core/VModule.h"
#include "game/events/EventRecords.h"

namespace Lurix {

enum class EActivityOpenFunc : int32_t {
    None = 0,
    TurnTable = 1,
    ToolBasket = 2,
    Christmas = 3,
    Valentine = 4,
    Festival = 5,
    Monthly = 6,
    ZuvuNote = 7,
    SuperLottery = 8
};

class Activity_openRowData;

// A feature's schedule record with its row.
class MActivityOpenRecord : public MActivityOpenDynamicData {
  public:
    using MActivityOpenDynamicData::MActivityOpenDynamicData;
    const std::shared_ptr<Activity_openRowData>& row() const { return _rowData; }
    bool isOpen() const { return _isOpen; }
    void Open() { _isOpen = true; }

    std::shared_ptr<Activity_openRowData> _rowData;
    bool _isOpen = false;
};

class MActivityOpenModule : public VModule {
    ENGINE_TYPE(MActivityOpenModule, VModule)

    // Launch step: indexes the rows and unlocks those whose condition already holds.
    virtual void InitAfterArchiveLoaded();

    bool IsOpen(EActivityOpenFunc func) const;
    std::shared_ptr<MActivityOpenRecord> GetOpenData(EActivityOpenFunc func) const;
    int32_t WeekDeadlineType(const std::shared_ptr<MActivityOpenRecord>& record) const;
    bool IsInTime(int32_t totalTime, engine::DateTime date_time) const;

  private:
    std::unordered_map<int32_t, std::shared_ptr<MActivityOpenRecord>> _func2DataDict;
};

}  // namespace Lurix
