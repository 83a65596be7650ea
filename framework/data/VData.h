// A saved record that names a row of table K by its key; the row is looked up on first read.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Fields.h"
#include "framework/core/V.h"

namespace Lurix {

template <class K, class R>
class VData {
  public:
    VData() = default;
    explicit VData(int32_t key_) : _key(key_) {}
    virtual ~VData() = default;

    int32_t key() const { return _key; }
    // Row _key of the default table of K, kept after the first read (null when missing).
    const std::shared_ptr<R>& row() const {
        if (!_row) _row = V::SheetData<K>("")->GetRowData(_key, false);
        return _row;
    }

    int32_t _key = 0;
    ENGINE_FIELDS(VData, _key)

  private:
    mutable std::shared_ptr<R> _row;
};

}  // namespace Lurix
