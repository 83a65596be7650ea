// Saved records of the game shell inside the player archive: items held, card backs owned and
// feature-unlock records.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Fields.h"
#include "game/base/records/MDynamicData.h"

namespace Lurix {

class ItemRowData;
class OpenRowData;

// One item count of the item store.
class MItemData {
  public:
    MItemData() = default;
    MItemData(int32_t key_, int32_t num) : _key(key_), _num(num) {}
    int32_t key() const { return _key; }
    int32_t num() const { return _num; }
    void setNum(int32_t value) { _num = value; }
    // The Item row of the key, looked up on first read and kept; null (with the table's
    // warning) while the table has no such row.
    const std::shared_ptr<ItemRowData>& row();

    int32_t _key = 0;
    // Any value: the store does not keep it at or above 0.
    int32_t _num = 0;
    ENGINE_FIELDS(MItemData, _key, _num)

  private:
    // Not saved.
    std::shared_ptr<ItemRowData> _row;
};

// One card back and whether it is owned.
class MPokerBackStyleData {
  public:
    MPokerBackStyleData() = default;
    MPokerBackStyleData(int32_t key_, bool isHave) : _key(key_), _isHave(isHave) {}
    int32_t key() const { return _key; }
    bool isHave() const { return _isHave; }
    void setIsHave(bool value) { _isHave = value; }

    int32_t _key = 0;
    bool _isHave = false;
    ENGINE_FIELDS(MPokerBackStyleData, _key, _isHave)
};

// The saved unlock of one Open row: closed when made, opened once and never closed again.
class MOpenDynamicData : public MDynamicData {
  public:
    using MDynamicData::MDynamicData;
    explicit MOpenDynamicData(std::shared_ptr<OpenRowData> row);

    // The Open row of the key, looked up until found; null when the table has none.
    const std::shared_ptr<OpenRowData>& row();
    bool isOpen() const { return _isOpen; }
    void Open() { _isOpen = true; }

    bool _isOpen = false;
    ENGINE_FIELDS_DERIVED(MOpenDynamicData, MDynamicData, _isOpen)

  private:
    std::shared_ptr<OpenRowData> _row;
};
class MAllOpenDynamicData : public MAllDynamicData<MOpenDynamicData> {};

}  // namespace Lurix
