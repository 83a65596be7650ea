// Follows one unfinished task through its building.
#include "game/home/MTaskTrack.h"

#include "framework/core/V.h"
#include "game/home/MBuildingModule.h"
#include "game/home/tables/TaskSheetData.h"

namespace Lurix {

// Carries a building's construction over to the task that waits for it. The constructor subscribes
// to the building module's events, which arrive for other buildings too, so both handlers ask
// IsMine before they start or finish the task record. Without a building module or a record the
// tracker subscribes to nothing and stays idle.
ENGINE_TYPE_DEFINE(MTaskTrack, "Lurix.MTaskTrack")

namespace {
using Handler = engine::Delegate<void(MBuildingDynamicData::Ptr)>;
}

MTaskTrack::MTaskTrack(MTaskDynamicData::Ptr localData) : _localData(std::move(localData)) {
    const auto buildings = V::Module<MBuildingModule>();
    if (!buildings || !_localData) return;
    const auto& row = _localData->row();
    // A task without a building (ID 0) has no construction start to follow, so this handler is
    // left out.
    if (row && row->buildingID != 0)
        _subscriptions.emplace_back(buildings, buildings->onBuildStart,
                                    Handler::Bind(this, &MTaskTrack::OnBuildStart));
    _subscriptions.emplace_back(buildings, buildings->onBuildFinish,
                                Handler::Bind(this, &MTaskTrack::OnBuildFinish));
}

void MTaskTrack::DoDestroy() {
    _subscriptions.clear();
    VLogic::DoDestroy();
}

// A missing record, table row or building counts as no match.
bool MTaskTrack::IsMine(const MBuildingDynamicData::Ptr& building) {
    const auto& row = _localData ? _localData->row() : nullptr;
    return building && row && building->key() == row->buildingID;
}

void MTaskTrack::OnBuildStart(MBuildingDynamicData::Ptr building) {
    if (IsMine(building)) _localData->Start();
}

void MTaskTrack::OnBuildFinish(MBuildingDynamicData::Ptr building) {
    if (!IsMine(building)) return;
    // The finish removes and destroys this tracker; it stays alive until the call returns.
    const auto keep = shared_from_this();
    _localData->Finish();
}

}  // namespace Lurix
