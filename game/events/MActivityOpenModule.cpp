// The schedule service of the timed features.
#include "game/events/MActivityOpenModule.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"
#include "game/base/records/EventRecords.h"
#include "game/base/tables/Activity_openSheetData.h"
#include "game/events/MActivityOpenTrack.h"

namespace Lurix {

// Builds, at each launch step, an index of the saved open records by feature and by row key, and
// adds a record for a table row that has none. A row whose condition already holds is unlocked
// there without an event; a row still locked gets a tracker, whose trigger marks the record and
// raises onActivityFuncOpen. Features therefore have to ask IsOpen after that step and listen to
// the event for what comes later. The records belong to the archive's store and are shared with
// the indexes here.
ENGINE_TYPE_DEFINE(MActivityOpenModule, "Lurix.MActivityOpenModule")

MActivityOpenModule::MActivityOpenModule() = default;
MActivityOpenModule::~MActivityOpenModule() = default;

void MActivityOpenModule::Initialize() {
    VModule::Initialize();
    _archive = V::ArchiveModule<MArchiveModule>();
}

void MActivityOpenModule::Index(const std::shared_ptr<MActivityOpenDynamicData>& record) {
    const auto& row = record->row();
    const auto func = static_cast<EActivityOpenFunc>(row->func);
    const auto [it, fresh] = _func2DataDict.emplace(func, record);
    // The tables keep one row per feature; of two, the first answers and the second is a content
    // fault worth a line.
    if (!fresh && it->second != record)
        engine::Log::Error("Activity_open: rows " + std::to_string(it->second->key()) + " and " +
                           std::to_string(record->key()) + " both name func " + std::to_string(row->func) +
                           "; row " + std::to_string(it->second->key()) + " is used");
    _key2DataDict.emplace(record->key(), record);
}

void MActivityOpenModule::InitAfterArchiveLoaded() {
    if (!_archive) return;
    auto& store = _archive->activityOpenData;
    // Indexed afresh from the saved records at every launch step, so an archive read again (a
    // restore from the cloud) is the one answered.
    _func2DataDict.clear();
    _key2DataDict.clear();
    for (const auto& record : store.dynamicDataList) {
        // Skips a null entry, and also a record that the store does not return for its own key, so
        // two saved records with one key are not both indexed.
        if (!record || store.GetData(record->key()) != record) continue;
        // A record whose row left the table stays saved (the row may come back with an update,
        // and its unlock with it) but answers for nothing.
        if (!record->row()) {
            engine::Log::Warning("Activity_open has no row " + std::to_string(record->key()) +
                                 "; its saved open record is kept and not used");
            continue;
        }
        Index(record);
    }

    for (const auto& row : V::SheetData<Activity_openSheetData>()->rows()) {
        if (!row) continue;
        auto record = store.GetData(row->key);
        if (!record) {
            record = std::make_shared<MActivityOpenDynamicData>(row);
            store.AddData(record);
        }
        // Records indexed from the saved list are already present here, so this adds just the ones
        // made above.
        if (!_key2DataDict.count(row->key)) Index(record);
        if (!record->isOpen() && ConditionHolds(*record)) record->Open();
        if (const auto it = _key2TrackDict.find(row->key); it != _key2TrackDict.end()) {
            // A tracker still watching this locked record is kept, so a repeated launch step does
            // not add a second one for the row.
            if (it->second->dyData() == record && !record->isOpen()) continue;
            // The record it watched is gone (the archive was read again) or has unlocked.
            _trackSubscriptions.erase(row->key);
            it->second->DoDestroy();
            _key2TrackDict.erase(it);
        }
        if (record->isOpen()) continue;
        auto track = std::make_shared<MActivityOpenTrack>(record);
        _trackSubscriptions[row->key] = engine::Subscription(
            track, track->onTrigger,
            engine::Delegate<void(MActivityOpenTrack*)>::Bind(this, &MActivityOpenModule::Track_onTrigger));
        _key2TrackDict.emplace(row->key, std::move(track));
    }
}

bool MActivityOpenModule::ConditionHolds(MActivityOpenDynamicData& record) const {
    const auto& row = record.row();
    return row && MUnlockTrack::ConditionHolds(row->condition, row->parameter, _archive.get());
}

bool MActivityOpenModule::IsOpen(EActivityOpenFunc func) const {
    const auto it = _func2DataDict.find(func);
    if (it == _func2DataDict.end() || !it->second || !it->second->isOpen()) return false;
    const auto& row = it->second->row();
    return row && row->open_state;
}

std::shared_ptr<MActivityOpenDynamicData> MActivityOpenModule::GetOpenData(EActivityOpenFunc func) const {
    const auto it = _func2DataDict.find(func);
    return it == _func2DataDict.end() ? nullptr : it->second;
}

int32_t MActivityOpenModule::WeekDeadlineType(const std::shared_ptr<MActivityOpenDynamicData>& record) const {
    const auto& row = record ? record->row() : nullptr;
    if (!row || row->deadline.empty()) return -1;
    const int32_t today = (_archive ? _archive->currentLocalDT() : engine::Clock::LocalNow()).dayOfWeek();
    const auto it = std::find(row->deadline.begin(), row->deadline.end(), today);
    // An unlisted day makes find return end, so the result is the list's size;
    // MActivityModule::InitActivityData turns that into 0 open days.
    return static_cast<int32_t>(it - row->deadline.begin());
}

bool MActivityOpenModule::IsInTime(int64_t totalTime, engine::DateTime date_time) const {
    const engine::DateTime now = _archive ? _archive->currentLocalDT() : engine::Clock::LocalNow();
    // With totalTime 86400, 86399 elapsed seconds are inside and 86400 are outside; a start one
    // second or more ahead gives a negative value and false.
    const int64_t elapsed = MTools::SecondsUntil(now.ticks(), date_time.ticks());
    return elapsed >= 0 && totalTime - elapsed > 0;
}

void MActivityOpenModule::Track_onTrigger(MActivityOpenTrack* track) {
    const auto& record = track ? track->dyData() : nullptr;
    if (!record || record->isOpen()) return;
    // Marked before the event goes out, so a handler that calls IsOpen sees the unlock. The
    // tracker stays in its map until the next launch step, and the isOpen test above stops a
    // second event.
    record->Open();
    const auto& row = record->row();
    onActivityFuncOpen.Invoke(row ? static_cast<EActivityOpenFunc>(row->func) : EActivityOpenFunc::None);
}

void MActivityOpenModule::DoDestroy() {
    // The subscriptions go first, so no trigger reaches this module while the trackers are torn
    // down.
    _trackSubscriptions.clear();
    for (const auto& [key, track] : _key2TrackDict) track->DoDestroy();
    _key2TrackDict.clear();
    VModule::DoDestroy();
}

}  // namespace Lurix
