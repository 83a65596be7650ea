// The player archive's saved form and its item store.
#include "game/shell/MArchiveModule.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/V.h"
#include "game/farmnote/MZuvuNoteModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MArchiveModule, "Lurix.MArchiveModule")

const engine::FieldList<MArchiveModule>& MArchiveModule::Fields() {
    static const engine::FieldList<MArchiveModule> fields = [] {
        engine::FieldList<MArchiveModule> list;
        list.Inherit(VArchiveModule::Fields());
#define ZUVU_ARCHIVE_FIELD_ADD(kind, type, name, initial, getter, setter) list.Add(#name, &MArchiveModule::name);
        ZUVU_ARCHIVE_MEMBERS(ZUVU_ARCHIVE_FIELD_ADD)
#undef ZUVU_ARCHIVE_FIELD_ADD
        return list;
    }();
    return fields;
}

void MArchiveModule::BuildItemIndex() {
    // The first record of a key wins; the store never writes two of one key.
    for (const auto& record : _itemDataList) {
        if (record) _key2ItemDataDict.emplace(record->key(), record);
    }
}

int32_t MArchiveModule::GetItemNum(int32_t key) {
    if (_key2ItemDataDict.empty()) BuildItemIndex();
    const auto it = _key2ItemDataDict.find(key);
    return it == _key2ItemDataDict.end() ? 0 : it->second->num();
}

void MArchiveModule::AddDailyZuvuNoteCounter(EZuvuNoteTaskDataType index, int32_t n) {
    auto& counters = _currentZuvuNoteDailyTaskStruct._task_data_list;
    const auto i = static_cast<size_t>(index);
    if (counters.size() <= i) counters.resize(i + 1, 0);
    counters[i] += n;
}

void MArchiveModule::ModifyItemNum(int32_t key, int32_t num, bool isInit) {
    if (num == 0) return;
    if (_key2ItemDataDict.empty()) BuildItemIndex();

    std::shared_ptr<MItemData> record;
    int32_t old = 0;
    const auto it = _key2ItemDataDict.find(key);
    if (it != _key2ItemDataDict.end()) {
        record = it->second;
        old = record->num();
        record->setNum(isInit ? num : old + num);
        // A record that reaches 0 goes, unless it is the last one.
        if (record->num() == 0 && _itemDataList.size() > 1) {
            _key2ItemDataDict.erase(it);
            _itemDataList.erase(std::find(_itemDataList.begin(), _itemDataList.end(), record));
        }
    } else if (num > 0) {
        record = std::make_shared<MItemData>(key, num);
        _itemDataList.push_back(record);
        _key2ItemDataDict.emplace(key, record);
    }

    const auto zuvuNote = V::Module<MZuvuNoteModule>();
    if (record && !isInit) {
        onItemChange.Invoke(static_cast<EItem>(key), old, record->num());
        onGuideItemChange.Invoke();
        if (num < 0 && key == static_cast<int32_t>(EItem::GOLD) && zuvuNote &&
            zuvuNote->IsTaskHasTaskType(EZuvuNoteTaskType::UseCoinNum)) {
            zuvuNote->AddZuvuNoteActiveData(EZuvuNoteTaskDataType::UseCoinNum, -num);
            AddDailyZuvuNoteCounter(EZuvuNoteTaskDataType::UseCoinNum, -num);
        }
    }
    if (num < 0 && key == static_cast<int32_t>(EItem::ENERGY) && zuvuNote &&
        zuvuNote->IsTaskHasTaskType(EZuvuNoteTaskType::Energy)) {
        zuvuNote->AddZuvuNoteActiveData(EZuvuNoteTaskDataType::Energy, -num);
        AddDailyZuvuNoteCounter(EZuvuNoteTaskDataType::Energy, -num);
    }
}

}  // namespace Lurix
