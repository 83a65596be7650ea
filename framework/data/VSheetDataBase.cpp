// Config tables without their row class: JSON asset form, run-time cell parsers, index messages.
#include "framework/data/VSheetDataBase.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>

#include "engine/core/Log.h"
#include "framework/data/VCellText.h"

namespace Lurix {

// Turns the text of config cells into numbers, vectors, colours and lists, and carries a table to
// and from its JSON asset form. List parsers cut a cell into items and hand each to the matching
// single-value parser, so an item converts by the same rules alone or in a list. Vectors and
// colours read their components through GetFloat, and number text that does not convert becomes 0
// instead of stopping the parse. FromJson creates the class named in the JSON and leaves the rows
// to its ReadRows, as ToJson leaves them to WriteRows.
ENGINE_TYPE_DEFINE(VRowData, "Lurix.VRowData")
ENGINE_TYPE_DEFINE(VSheetDataBase, "Lurix.VSheetDataBase")

namespace {

// Every part, empty ones included (vectors read an empty part as 0).
std::vector<std::string_view> SplitAll(std::string_view text, std::string_view separators) {
    // The parts are views into text, so the caller's text must outlive them. "1,,2" cut at ","
    // gives "1", "" and "2", and an empty text gives one empty part rather than none.
    std::vector<std::string_view> parts;
    size_t start = 0;
    // i runs one step past the last character so that the final part is pushed too; the size test
    // comes first, which keeps text[i] from being read at that step.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::vector<std::string_view> SplitSkipEmpty(std::string_view text, std::string_view separators) {
    // Positions are not kept here: "1,,3" gives two parts and the 3 moves to index 1. A part
    // holding just spaces is not empty and stays.
    std::vector<std::string_view> parts = SplitAll(text, separators);
    std::erase_if(parts, [](std::string_view p) { return p.empty(); });
    return parts;
}

// Each non-empty item of the cell, parsed by parse.
template <class Parse>
auto MapItems(std::string_view cell, std::string_view itemSeparators, Parse&& parse) {
    // The element type is whatever parse returns, without reference or const, so GetByte yields a
    // vector of bytes and GetVector2 a vector of Vector2.
    std::vector<std::decay_t<decltype(parse(std::string_view{}))>> out;
    for (const auto item : SplitSkipEmpty(cell, itemSeparators)) out.push_back(parse(item));
    return out;
}

template <class N>
bool ToNumber(std::string_view cell, N& out) {
    cell = VCellText::Trim(cell);
    // std::from_chars does not accept a leading plus sign, so one is dropped first and "+5" reads
    // as 5.
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    if (cell.empty()) return false;
    const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), out);
    // The number must fill the whole cell: "12abc" stops at "a" and is refused, as is "1.5" read
    // as an integer. In both cases out already holds the leading digits, so callers must check the
    // result before using it. A value too large for N is refused through ec.
    return ec == std::errc() && end == cell.data() + cell.size();
}

// Up to n components through GetFloat; missing ones keep fallback.
template <size_t n>
std::array<float, n> Components(const VSheetDataBase& sheet, std::string_view cell,
                                std::string_view separators, float fallback) {
    std::array<float, n> values;
    values.fill(fallback);
    // SplitAll would turn an empty cell into one empty part, and the first component would then be
    // 0 instead of fallback; an empty colour cell would lose its red.
    if (cell.empty()) return values;
    const auto parts = SplitAll(cell, separators);
    // The fallback covers components beyond the last part, not empty parts. With n = 4 and
    // fallback 1, "0.5,,0.2" gives 0.5, 0, 0.2, 1. Parts beyond n are ignored.
    for (size_t i = 0; i < n && i < parts.size(); ++i) values[i] = sheet.GetFloat(parts[i]);
    return values;
}

template <class Wrapper, class Parse>
std::vector<Wrapper> ListList(std::string_view cell, std::string_view groupSeparators,
                              std::string_view separators, Parse parse) {
    std::vector<Wrapper> groups;
    // Empty groups vanish, but a group made up of separators alone still yields a wrapper with an
    // empty list: "1,2;,;3" cut at ";" and "," gives {1,2}, {} and {3}.
    for (const std::string_view group : SplitSkipEmpty(cell, groupSeparators)) {
        Wrapper wrapper;
        for (const std::string_view part : SplitSkipEmpty(group, separators))
            wrapper.list.push_back(parse(part));
        groups.push_back(std::move(wrapper));
    }
    return groups;
}

}  // namespace

engine::Json VSheetDataBase::ToJson() const {
    engine::Json out = engine::Json::object();
    // The name is that of the table's own class, which FromJson needs to create the same class
    // again.
    out["type"] = GetType().fullName();
    out["name"] = _name;
    out["rows"] = WriteRows();
    return out;
}

std::shared_ptr<VSheetDataBase> VSheetDataBase::FromJson(const engine::Json& asset, std::string* error) {
    auto fail = [&](std::string reason) -> std::shared_ptr<VSheetDataBase> {
        // error is optional and is written on failure alone, so a caller must judge success by the
        // returned pointer.
        if (error) *error = std::move(reason);
        return nullptr;
    };
    if (!asset.is_object()) return fail("a table asset is a JSON object");
    const auto type = asset.find("type");
    if (type == asset.end() || !type->is_string()) return fail("the table asset has no \"type\"");
    const engine::TypeInfo* info = engine::TypeInfo::Find(type->get<std::string>());
    // The null test must stay first because the other two use info. CanCreate is asked before
    // Create so that a class that cannot be instantiated ends in an error message.
    if (!info || !info->IsSubclassOf(VSheetDataBase::StaticType()) || !info->CanCreate()) {
        return fail("\"" + type->get<std::string>() + "\" is not a table class");
    }
    auto table = std::dynamic_pointer_cast<VSheetDataBase>(info->Create());
    if (!table) return fail("\"" + type->get<std::string>() + "\" is not a table class");
    const auto name = asset.find("name");
    // A missing or non-string name is no failure; the table keeps the name it was created with.
    if (name != asset.end() && name->is_string()) table->setName(name->get<std::string>());
    const auto rows = asset.find("rows");
    // Without "rows" the table is returned as created. The value's kind is not checked here, so
    // ReadRows has to cope with one that is not an array.
    if (rows != asset.end()) table->ReadRows(*rows);
    return table;
}

void VSheetDataBase::LogDuplicateKey(int32_t key) const {
    engine::Log::Error(GetType().fullName() + ",数据表包含重复ID项目,ID " + std::to_string(key));
}

void VSheetDataBase::LogBadRows(size_t count, size_t firstRow,
                                const std::vector<std::string>& columns) const {
    std::string names;
    for (const auto& column : columns) names += (names.empty() ? "" : ",") + column;
    engine::Log::Error(GetType().fullName() + " " + _name + ": " + std::to_string(count) +
                       " rows with cells of the wrong kind or out of range (first: row " +
                       std::to_string(firstRow) + ", columns " + names + "); they keep their defaults");
}

void VSheetDataBase::LogMissingRow(int64_t key) const {
    engine::Log::Warning("can't fing id:" + std::to_string(key) + " in staticdata:" + GetType().fullName());
}

uint8_t VSheetDataBase::GetByte(std::string_view cell) const {
    // Parsing into 32 bits lets the range test see the real value: "300" gives 0, where a plain
    // cast to a byte would give 44.
    int32_t value = 0;
    return ToNumber(cell, value) && value >= 0 && value <= 255 ? static_cast<uint8_t>(value) : 0;
}

int32_t VSheetDataBase::GetInt32(std::string_view cell) const {
    int32_t value = 0;
    // ToNumber may have stored leading digits before refusing, so its result, not value, decides:
    // "12abc" gives 0 and not 12.
    return ToNumber(cell, value) ? value : 0;
}

float VSheetDataBase::GetFloat(std::string_view cell) const {
    float value = 0;
    // std::from_chars accepts "inf" and "nan" as floats; the isfinite test turns them into 0, so
    // they do not reach the vectors and colours built on this method.
    return ToNumber(cell, value) && std::isfinite(value) ? value : 0.0f;
}

bool VSheetDataBase::GetBoolean(std::string_view cell) const {
    // A comparison of text, not of numbers: the empty cell and exactly "0" are false, and anything
    // else is true, "00" and " 0" included.
    return !cell.empty() && cell != "0";
}

std::string VSheetDataBase::GetString(std::string_view cell) const {
    return std::string(cell);
}

engine::Vector2 VSheetDataBase::GetVector2(std::string_view cell, std::string_view separators) const {
    // Missing components are 0, so "3" gives (3, 0).
    const auto c = Components<2>(*this, cell, separators, 0.0f);
    return {c[0], c[1]};
}

engine::Vector3 VSheetDataBase::GetVector3(std::string_view cell, std::string_view separators) const {
    const auto c = Components<3>(*this, cell, separators, 0.0f);
    return {c[0], c[1], c[2]};
}

engine::Vector4 VSheetDataBase::GetVector4(std::string_view cell, std::string_view separators) const {
    const auto c = Components<4>(*this, cell, separators, 0.0f);
    return {c[0], c[1], c[2], c[3]};
}

engine::Color VSheetDataBase::GetColor(std::string_view cell, std::string_view separators) const {
    // Missing channels are 1: "0.5" gives (0.5, 1, 1, 1), and an empty cell gives opaque white.
    auto c = Components<4>(*this, cell, separators, 1.0f);
    for (float& v : c) v = std::clamp(v, 0.0f, 1.0f);
    return {c[0], c[1], c[2], c[3]};
}

VColor32 VSheetDataBase::GetColor32(std::string_view cell, std::string_view separators) const {
    const auto c = Components<4>(*this, cell, separators, 255.0f);
    // Clamping comes before the cast because converting a float outside the byte's range is
    // undefined behaviour. The cast drops the fraction, so "127.9" gives 127, while "300" gives
    // 255.
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)); };
    return {byte(c[0]), byte(c[1]), byte(c[2]), byte(c[3])};
}

std::vector<uint8_t> VSheetDataBase::GetByteList(std::string_view cell, std::string_view separators) const {
    // An item that does not convert becomes 0 and keeps its place, while an empty one is dropped:
    // "1,x,,3" gives 1, 0, 3.
    return MapItems(cell, separators, [this](std::string_view part) { return GetByte(part); });
}

std::vector<int32_t> VSheetDataBase::GetIntList(std::string_view cell, std::string_view separators) const {
    return MapItems(cell, separators, [this](std::string_view part) { return GetInt32(part); });
}

std::vector<float> VSheetDataBase::GetFloatList(std::string_view cell, std::string_view separators) const {
    return MapItems(cell, separators, [this](std::string_view part) { return GetFloat(part); });
}

std::vector<bool> VSheetDataBase::GetBoolList(std::string_view cell, std::string_view separators) const {
    return MapItems(cell, separators, [this](std::string_view part) { return GetBoolean(part); });
}

std::vector<std::string> VSheetDataBase::GetStringList(std::string_view cell,
                                                       std::string_view separators) const {
    // Each string is a copy, so the result does not depend on the cell's text staying alive.
    // Spaces around an item are kept.
    return MapItems(cell, separators, [this](std::string_view part) { return GetString(part); });
}

std::vector<engine::Vector2> VSheetDataBase::GetVector2List(std::string_view cell,
                                                            std::string_view itemSeparators,
                                                            std::string_view separators) const {
    // The cell is cut at itemSeparators first, so these must not share a character with
    // separators, or a vector would be torn apart. "1,2;3,4" with ";" and "," gives (1, 2) and (3,
    // 4).
    return MapItems(cell, itemSeparators,
                    [&](std::string_view item) { return GetVector2(item, separators); });
}

std::vector<engine::Vector3> VSheetDataBase::GetVector3List(std::string_view cell,
                                                            std::string_view itemSeparators,
                                                            std::string_view separators) const {
    return MapItems(cell, itemSeparators,
                    [&](std::string_view item) { return GetVector3(item, separators); });
}

std::vector<engine::Vector4> VSheetDataBase::GetVector4List(std::string_view cell,
                                                            std::string_view itemSeparators,
                                                            std::string_view separators) const {
    return MapItems(cell, itemSeparators,
                    [&](std::string_view item) { return GetVector4(item, separators); });
}

std::vector<engine::Color> VSheetDataBase::GetColorList(std::string_view cell,
                                                        std::string_view itemSeparators,
                                                        std::string_view separators) const {
    // Defaults and clamping apply to each item by itself: "1,0,0;0.5" gives opaque red and (0.5,
    // 1, 1, 1).
    return MapItems(cell, itemSeparators, [&](std::string_view item) { return GetColor(item, separators); });
}

std::vector<VColor32> VSheetDataBase::GetColor32List(std::string_view cell, std::string_view itemSeparators,
                                                     std::string_view separators) const {
    return MapItems(cell, itemSeparators,
                    [&](std::string_view item) { return GetColor32(item, separators); });
}

std::vector<BaseIntList> VSheetDataBase::GetIntListList(std::string_view cell,
                                                        std::string_view groupSeparators,
                                                        std::string_view separators) const {
    // GetInt32 is virtual and called through this, so a subclass that overrides it changes nested
    // lists as well.
    return ListList<BaseIntList>(cell, groupSeparators, separators, [this](auto p) { return GetInt32(p); });
}

std::vector<BaseByteList> VSheetDataBase::GetByteListList(std::string_view cell,
                                                          std::string_view groupSeparators,
                                                          std::string_view separators) const {
    return ListList<BaseByteList>(cell, groupSeparators, separators, [this](auto p) { return GetByte(p); });
}

std::vector<BaseFloatList> VSheetDataBase::GetFloatListList(std::string_view cell,
                                                            std::string_view groupSeparators,
                                                            std::string_view separators) const {
    return ListList<BaseFloatList>(cell, groupSeparators, separators, [this](auto p) { return GetFloat(p); });
}

std::vector<BaseBoolList> VSheetDataBase::GetBoolListList(std::string_view cell,
                                                          std::string_view groupSeparators,
                                                          std::string_view separators) const {
    return ListList<BaseBoolList>(cell, groupSeparators, separators,
                                  [this](auto p) { return GetBoolean(p); });
}

std::vector<BaseStringList> VSheetDataBase::GetStringListList(std::string_view cell,
                                                              std::string_view groupSeparators,
                                                              std::string_view separators) const {
    return ListList<BaseStringList>(cell, groupSeparators, separators,
                                    [this](auto p) { return GetString(p); });
}

}  // namespace Lurix
