// The schedule service of the timed features.
#include "game/events/MActivityOpenModule.h"

#include <charconv>

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/events/tables/Activity_openSheetData.h"
#include "game/levels/tables/LevelSheetData.h"
#include "game/shell/MArchiveModule.h"
#include "game/shell/MTools.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MActivityOpenModule, "Lurix.MActivityOpenModule")
ENGINE_TYPE_DEFINE(Activity_openRowData, "Lurix.Activity_openRowData")
ENGINE_TYPE_DEFINE(Activity_openSheetData, "Lurix.Activity_openSheetData")

void MActivityOpenModule::InitAfterArchiveLoaded() {
    const auto pool = V::Pool<VSheetDataPool>();
    const auto table = pool ? pool->GetSheet<Activity_openSheetData>({}) : nullptr;
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!table || !archive) return;
    for (const auto& row : table->rows()) {
        auto record = std::make_shared<MActivityOpenRecord>(row->key);
        record->_rowData = row;
        int32_t key = 0;
        const auto [end, ec] =
            std::from_chars(row->parameter.data(), row->parameter.data() + row->parameter.size(), key);
        if (row->condition == 1 && ec == std::errc()) {
            const auto levels = pool->GetSheet<LevelSheetData>("AllLevels");
            const auto level = levels ? levels->GetRowData(key, false) : nullptr;
            if (level && level->index < archive->nextLevel()) record->Open();
        }
        _func2DataDict[row->func] = record;
    }
}

bool MActivityOpenModule::IsOpen(EActivityOpenFunc func) const {
    const auto record = GetOpenData(func);
    return record && record->isOpen() && record->row() && record->row()->open_state;
}

std::shared_ptr<MActivityOpenRecord> MActivityOpenModule::GetOpenData(EActivityOpenFunc func) const {
    const auto found = _func2DataDict.find(static_cast<int32_t>(func));
    return found == _func2DataDict.end() ? nullptr : found->second;
}

int32_t MActivityOpenModule::WeekDeadlineType(const std::shared_ptr<MActivityOpenRecord>& record) const {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!record || !record->row() || record->row()->deadline.empty() || !archive) return -1;
    const auto& days = record->row()->deadline;
    const int32_t today = archive->currentLocalDT().dayOfWeek();
    for (size_t i = 0; i < days.size(); ++i) {
        if (days[i] == today) return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(days.size());
}

bool MActivityOpenModule::IsInTime(int32_t totalTime, engine::DateTime date_time) const {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return false;
    const int32_t elapsed = MTools::SecondsUntil(archive->currentLocalDT().ticks(), date_time.ticks());
    return elapsed >= 0 && static_cast<int64_t>(totalTime) - elapsed > 0;
}

}  // namespace Lurix
