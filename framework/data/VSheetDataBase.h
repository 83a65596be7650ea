// What every config table offers without knowing its row class: its asset name, its rows as
// VRowData, its column list, its JSON asset form, and the run-time cell parsers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "framework/data/VBaseLists.h"
#include "framework/data/VRowData.h"

namespace Lurix {

// A colour of four bytes, white unless a cell says otherwise.
struct VColor32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    bool operator==(const VColor32&) const = default;
};

class VSheetDataBase : public engine::Reflected {
    ENGINE_TYPE(VSheetDataBase, engine::Reflected)

    ~VSheetDataBase() override = default;

    // The asset's own name ("AllLevels", "product_A", "Item").
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    virtual const engine::TypeInfo& rowType() const = 0;
    virtual size_t rowCount() const = 0;
    virtual std::shared_ptr<VRowData> rowAt(size_t index) const = 0;
    // A new row of the row class, not yet in the table.
    virtual std::shared_ptr<VRowData> NewRow() const = 0;
    // Appends a row; false when it is not of the row class.
    virtual bool AppendRow(std::shared_ptr<VRowData> row) = 0;

    // The row class's columns in field order, "key" first.
    virtual std::vector<std::string> columnNames() const = 0;
    virtual bool HasColumn(std::string_view column) const = 0;
    // Sets one column of a row from its cell text, strictly (VCellText); false with the reason.
    virtual bool SetCell(VRowData& row, std::string_view column, std::string_view text,
                         std::string& error) const = 0;

    // Replaces the rows with those of a JSON array of row objects (read tolerantly).
    virtual void ReadRows(const engine::Json& rows) = 0;
    virtual engine::Json WriteRows() const = 0;

    // The asset form: {"type": full class name, "name": asset name, "rows": [...]}.
    engine::Json ToJson() const;
    // A new table of the class the JSON names, holding its rows. Null, with the reason in error,
    // when the JSON is not a table asset or names a class that is not a registered table class.
    static std::shared_ptr<VSheetDataBase> FromJson(const engine::Json& asset, std::string* error = nullptr);

    // Run-time cell parsers. A separator string is a set of characters, any of which separates.
    // They never fail: what does not convert gives the type's default.
    virtual uint8_t GetByte(std::string_view cell) const;
    virtual int32_t GetInt32(std::string_view cell) const;
    virtual float GetFloat(std::string_view cell) const;
    virtual bool GetBoolean(std::string_view cell) const;
    virtual std::string GetString(std::string_view cell) const;
    virtual engine::Vector2 GetVector2(std::string_view cell, std::string_view separators) const;
    virtual engine::Vector3 GetVector3(std::string_view cell, std::string_view separators) const;
    virtual std::vector<BaseIntList> GetIntListList(std::string_view cell, std::string_view groupSeparators,
                                                    std::string_view separators) const;
    engine::Vector4 GetVector4(std::string_view cell, std::string_view separators) const;
    engine::Color GetColor(std::string_view cell, std::string_view separators) const;
    VColor32 GetColor32(std::string_view cell, std::string_view separators) const;
    std::vector<uint8_t> GetByteList(std::string_view cell, std::string_view separators) const;
    std::vector<int32_t> GetIntList(std::string_view cell, std::string_view separators) const;
    std::vector<float> GetFloatList(std::string_view cell, std::string_view separators) const;
    std::vector<bool> GetBoolList(std::string_view cell, std::string_view separators) const;
    std::vector<std::string> GetStringList(std::string_view cell, std::string_view separators) const;
    std::vector<engine::Vector2> GetVector2List(std::string_view cell, std::string_view itemSeparators,
                                                std::string_view separators) const;
    std::vector<engine::Vector3> GetVector3List(std::string_view cell, std::string_view itemSeparators,
                                                std::string_view separators) const;
    std::vector<engine::Vector4> GetVector4List(std::string_view cell, std::string_view itemSeparators,
                                                std::string_view separators) const;
    std::vector<engine::Color> GetColorList(std::string_view cell, std::string_view itemSeparators,
                                            std::string_view separators) const;
    std::vector<VColor32> GetColor32List(std::string_view cell, std::string_view itemSeparators,
                                         std::string_view separators) const;
    std::vector<BaseByteList> GetByteListList(std::string_view cell, std::string_view groupSeparators,
                                              std::string_view separators) const;
    std::vector<BaseFloatList> GetFloatListList(std::string_view cell, std::string_view groupSeparators,
                                                std::string_view separators) const;
    std::vector<BaseBoolList> GetBoolListList(std::string_view cell, std::string_view groupSeparators,
                                              std::string_view separators) const;
    std::vector<BaseStringList> GetStringListList(std::string_view cell, std::string_view groupSeparators,
                                                  std::string_view separators) const;

  protected:
    void LogDuplicateKey(int32_t key) const;
    void LogMissingRow(int64_t key) const;
    // Rows whose cells were of the wrong kind or out of range (they kept their defaults): how
    // many, and the first one's index and columns.
    void LogBadRows(size_t count, size_t firstRow, const std::vector<std::string>& columns) const;

  private:
    std::string _name;
};

}  // namespace Lurix
