// Farm buildings built and evolved with stars: creates their records, re-raises their events,
// repairs saved records against the task chain at start-up and keeps the income bonus that
// complete buildings give to the crops of their area.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Event.h"
#include "framework/core/VModule.h"
#include "game/base/records/HomeRecords.h"

namespace Lurix {

class MArchiveModule;

class MBuildingModule : public VModule {
    ENGINE_TYPE(MBuildingModule, VModule)

    using Record = MBuildingDynamicData::Ptr;

    engine::Event<Record> onBuildingUnchain;
    engine::Event<Record> onBuildRequest;
    engine::Event<Record> onBuildStart;
    engine::Event<Record> onBuildSpeedUp;
    engine::Event<Record> onBuildFinish;
    // Raised when a building reaches its last level, after its bonus is counted.
    engine::Event<Record> onBuildComplete;

    void Initialize() override;
    void DoDestroy() override;
    // Launch step, after the task module's: repairs the saved buildings against their tasks,
    // hooks the relays and counts the bonus of complete buildings.
    virtual void InitAfterSheetLoadComplete();

    // Creates the record of a building that has none, at level 0 without request.
    void UnchainBuilding(int32_t buildingKey);
    // Null while the building has no record.
    Record GetBuildingData(int32_t buildingKey) const;
    // The summed bonus of the complete buildings of that area; 0 without one.
    float GetAreaAddation(int32_t sceneKey, int32_t areaKey) const;
    float GetSceneAddation(int32_t sceneKey) const;

    // The error line of a building whose level disagrees with its tasks.
    static std::string RepairMessage(int32_t buildingKey, int32_t level, int32_t expected);

  private:
    // The record tells its steps through the relays below.
    friend class MBuildingDynamicData;

    MAllBuildingDynamicData* Store() const;
    void HookRelays(const Record& record);
    void UnhookRelays(const Record& record);
    void AddAddition(const Record& record);
    void RepairAgainstTasks(const Record& record, const std::vector<MTaskDynamicData::Ptr>& tasks);

    void RelayRequest(Record record) { onBuildRequest(record); }
    void RelayStart(Record record) { onBuildStart(record); }
    void RelaySpeedUp(Record record) { onBuildSpeedUp(record); }
    void RelayFinish(Record record) { onBuildFinish(record); }
    void RelayComplete(Record record);

    std::weak_ptr<MArchiveModule> _archive;
    // scene key -> area key -> summed addition of the complete buildings there.
    std::map<int32_t, std::map<int32_t, float>> _scene2Area2AddationDict;
};

}  // namespace Lurix
