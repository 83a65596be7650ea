// The schedule service of the timed features: one saved open record per Activity_open row,
// unlocked for good once its main level is passed or its farm task finished (silently at launch,
// with onActivityFuncOpen during play), and the row's master switch. Each feature reads its schedule from
// its record's row and keeps its own period; the two time tests here run on the local clock.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/time/Time.h"
#include "framework/core/VModule.h"
#include "game/events/MActivityOpenTrack.h"

namespace Lurix {

class MArchiveModule;
class MActivityOpenDynamicData;

enum class EActivityOpenFunc : int32_t {
    None = 0,
    TurnTable = 1,
    ToolBasket = 2,
    Christmas = 3,
    Valentine = 4,
    Festival = 5,
    Monthly = 6,
    ZuvuNote = 7,
    SuperLottery = 8,
};

class MActivityOpenModule : public VModule {
    ENGINE_TYPE(MActivityOpenModule, VModule)

  public:
    MActivityOpenModule();
    ~MActivityOpenModule() override;

    // Raised when a locked row unlocks during play, after its record is marked, with its func.
    engine::Event<EActivityOpenFunc> onActivityFuncOpen;

    void Initialize() override;
    // Launch step: a record for every row, unlocks of what already holds, tracks for the rest.
    virtual void InitAfterArchiveLoaded();
    void DoDestroy() override;

    // Unlocked and switched on. Tests no time window; false before the launch step.
    bool IsOpen(EActivityOpenFunc func) const;
    // The record of func, locked or not; null when no row has that func.
    std::shared_ptr<MActivityOpenDynamicData> GetOpenData(EActivityOpenFunc func) const;
    // The index of today's day of week (0 Sunday .. 6 Saturday) in the row's deadline list: -1 for
    // an empty list (or no record), the list's count when today is not listed.
    int32_t WeekDeadlineType(const std::shared_ptr<MActivityOpenDynamicData>& record) const;
    // Whether now lies in [date_time, date_time + totalTime seconds), in whole seconds truncated
    // toward zero: a start under a second ahead counts as now.
    bool IsInTime(int64_t totalTime, engine::DateTime date_time) const;

    size_t trackCount() const { return _key2TrackDict.size(); }

  private:
    bool ConditionHolds(MActivityOpenDynamicData& record) const;
    void Index(const std::shared_ptr<MActivityOpenDynamicData>& record);
    void Track_onTrigger(MActivityOpenTrack* track);

    std::shared_ptr<MArchiveModule> _archive;
    std::unordered_map<EActivityOpenFunc, std::shared_ptr<MActivityOpenDynamicData>> _func2DataDict;
    std::unordered_map<int32_t, std::shared_ptr<MActivityOpenDynamicData>> _key2DataDict;
    // Ordered by row key, so tracks are made and released in a fixed order.
    std::map<int32_t, std::shared_ptr<MActivityOpenTrack>> _key2TrackDict;
    // The trigger handler on each tracker, by the same key.
    std::map<int32_t, engine::Subscription> _trackSubscriptions;
};

}  // namespace Lurix
