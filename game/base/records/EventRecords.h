// Saved records of the timed events inside the player archive.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Fields.h"
#include "game/base/records/EventMissions.h"
#include "game/base/records/MDynamicData.h"

namespace Lurix {

enum class EActivityType : int32_t { None = 0, Christmas = 3, Valentine = 4 };

// The gift packs of the event level screens taken so far.
struct ActivityValentineGiftStruct {
    bool gift_1 = false;
    bool gift_2 = false;
    bool gift_free = false;
    bool gift_3 = false;
    bool gift_4 = false;
    bool gift_free2 = false;
    ENGINE_FIELDS(ActivityValentineGiftStruct, gift_1, gift_2, gift_free, gift_3, gift_4, gift_free2)
};

class Activity_openRowData;

// The saved open record of one Activity_open row: whether the row has unlocked, for good.
class MActivityOpenDynamicData : public MDynamicData {
  public:
    using MDynamicData::MDynamicData;
    explicit MActivityOpenDynamicData(std::shared_ptr<Activity_openRowData> row);

    // The row of the key, looked up until found and then kept; null when the table has none.
    const std::shared_ptr<Activity_openRowData>& row();
    bool isOpen() const { return _isOpen; }
    // Once unlocked, a row never locks again.
    void Open() { _isOpen = true; }

    bool _isOpen = false;
    ENGINE_FIELDS_DERIVED(MActivityOpenDynamicData, MDynamicData, _isOpen)

  private:
    std::shared_ptr<Activity_openRowData> _row;
};
class MAllActOpenDynamicData : public MAllDynamicData<MActivityOpenDynamicData> {};

struct MonthlyShopStruct {
    int32_t data_key = 0;
    int32_t exchange_num = 0;
    int32_t type = 0;
    ENGINE_FIELDS(MonthlyShopStruct, data_key, exchange_num, type)
};
// The Monthly shop's stock of the month, one entry per shop row.
struct MonthlyShopStructList {
    std::vector<MonthlyShopStruct> list;
    // The first entry of the key, or one of three zeros.
    MonthlyShopStruct GetDataByKey(int32_t data_key) const {
        for (const auto& entry : list) {
            if (entry.data_key == data_key) return entry;
        }
        return {};
    }
    void AddMonthlyShopData(int32_t data_key, int32_t exchange_num, int32_t type) {
        list.push_back({data_key, exchange_num, type});
    }
    void ClearMonthlyShopData() { list.clear(); }
    // Replaces the first entry of the same key; nothing without one.
    void SetMonthlyShopData(const MonthlyShopStruct& value) {
        for (auto& entry : list) {
            if (entry.data_key == value.data_key) {
                entry = value;
                return;
            }
        }
    }
    ENGINE_FIELDS(MonthlyShopStructList, list)
};

}  // namespace Lurix
