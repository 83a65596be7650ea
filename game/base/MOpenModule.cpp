// Feature unlocks by level or task.
#include "game/base/MOpenModule.h"

#include <vector>

#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MOpenTrack.h"
#include "game/base/records/ShellRecords.h"
#include "game/base/tables/OpenSheetData.h"

namespace Lurix {

// Pairs the rows of the Open table with saved records and keeps track of which are open.
// InitAfterArchiveLoaded indexes the records by function and by row key, opens those whose
// condition holds and puts a track on the rest; a track's trigger reaches OnTrigger, which opens
// the record and raises onFuncOpen. The store and both dictionaries share the same record objects,
// so opening one needs no update of the dictionaries.
ENGINE_TYPE_DEFINE(MOpenModule, "Lurix.MOpenModule")

MOpenModule::MOpenModule() = default;
MOpenModule::~MOpenModule() = default;

void MOpenModule::Initialize() {
    VModule::Initialize();
    _archive = V::ArchiveModule<MArchiveModule>();
}

void MOpenModule::InitAfterArchiveLoaded() {
    if (!_archive) return;
    auto& store = _archive->openData;
    // Only a pass with an empty dictionary reads the save; a later call goes on to the rows, where
    // emplace leaves existing entries alone.
    if (func2DataDict.empty()) {
        std::vector<std::shared_ptr<MOpenDynamicData>> gone;
        for (const auto& record : store.dynamicDataList) {
            // If two saved records carry one key, only the one the store's lookup returns is
            // taken.
            if (!record || store.GetData(record->key()) != record) continue;
            const auto& row = record->row();
            if (!row) {
                // Removal waits until the loop is over, since deleting from the list being walked
                // could break the iteration.
                gone.push_back(record);
                continue;
            }
            // The first row of a function answers for it.
            func2DataDict.emplace(static_cast<EOpenFunc>(row->func), record);
            key2DataDict.emplace(record->key(), record);
        }
        // Rows taken out of the table drop out of the save.
        for (const auto& record : gone) store.DelData(record);
    }

    for (const auto& row : V::SheetData<OpenSheetData>()->rows()) {
        if (!row) continue;
        auto record = store.GetData(row->key);
        if (!record) {
            record = std::make_shared<MOpenDynamicData>(row);
            store.AddData(record);
        }
        func2DataDict.emplace(static_cast<EOpenFunc>(row->func), record);
        key2DataDict.emplace(row->key, record);
        if (!record->isOpen() && ConditionHolds(*record)) record->Open();
        // The count check keeps a repeated call from replacing a live track's subscription.
        if (record->isOpen() || key2TrackDict.count(row->key)) continue;
        auto track = std::make_shared<MOpenTrack>(record);
        _trackSubscriptions[row->key] =
            engine::Subscription(track, track->onTrigger,
                                 engine::Delegate<void(MOpenTrack*)>::Bind(this, &MOpenModule::OnTrigger));
        key2TrackDict.emplace(row->key, std::move(track));
    }
}

bool MOpenModule::ConditionHolds(MOpenDynamicData& record) const {
    const auto& row = record.row();
    return row && MUnlockTrack::ConditionHolds(row->condition, row->parameter, _archive.get());
}

void MOpenModule::ReadAgain() {
    if (key2DataDict.empty()) InitAfterArchiveLoaded();
    for (const auto& [key, record] : key2DataDict) {
        // Written straight to the field, so a record can close as well as open and onFuncOpen
        // stays silent.
        if (record) record->_isOpen = ConditionHolds(*record);
    }
}

bool MOpenModule::IsOpen(EOpenFunc func) const {
    const auto it = func2DataDict.find(func);
    return it != func2DataDict.end() && it->second && it->second->isOpen();
}

void MOpenModule::OnTrigger(MOpenTrack* track) {
    const auto& record = track ? track->dyData() : nullptr;
    // A track stays in its map after firing, so a further trigger for an open record ends here.
    if (!record || record->isOpen()) return;
    // Opened before the event is raised, so handlers find the record already open.
    record->Open();
    const auto& row = record->row();
    onFuncOpen.Invoke(row ? static_cast<EOpenFunc>(row->func) : EOpenFunc::None);
}

void MOpenModule::DoDestroy() {
    // The handlers are bound to this module, so they are dropped before the tracks are destroyed.
    _trackSubscriptions.clear();
    for (const auto& [key, track] : key2TrackDict) track->DoDestroy();
    key2TrackDict.clear();
    VModule::DoDestroy();
}

}  // namespace Lurix
