// Holders that let one table column keep a list of lists: each wraps one list in its field `list`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace Lurix {

// The template ParseListList in VCellText.cpp fills the member by the name `list` in every holder
// it reads, so the five flat holders must keep that name. Equality compares element by element, so
// {1,2} differs from {2,1}.
struct BaseIntList {
    std::vector<int32_t> list;
    ENGINE_FIELDS(BaseIntList, list)
    bool operator==(const BaseIntList&) const = default;
};

struct BaseStringList {
    std::vector<std::string> list;
    ENGINE_FIELDS(BaseStringList, list)
    bool operator==(const BaseStringList&) const = default;
};

struct BaseFloatList {
    std::vector<float> list;
    ENGINE_FIELDS(BaseFloatList, list)
    bool operator==(const BaseFloatList&) const = default;
};

struct BaseBoolList {
    std::vector<bool> list;
    ENGINE_FIELDS(BaseBoolList, list)
    bool operator==(const BaseBoolList&) const = default;
};

struct BaseByteList {
    std::vector<uint8_t> list;
    ENGINE_FIELDS(BaseByteList, list)
    bool operator==(const BaseByteList&) const = default;
};

// One level deeper: a holder of holders, for three nested lists when a vector of these is used.
// WithTyped in VCellText.cpp does not list it, so VCellText::Parse refuses such a column. It
// declares no operator==, so comparing two of them does not compile.
struct BaseIntListList {
    std::vector<BaseIntList> list;
    ENGINE_FIELDS(BaseIntListList, list)
};

struct BaseStringListList {
    std::vector<BaseStringList> list;
    ENGINE_FIELDS(BaseStringListList, list)
};

struct BaseFloatListList {
    std::vector<BaseFloatList> list;
    ENGINE_FIELDS(BaseFloatListList, list)
};

struct BaseBoolListList {
    std::vector<BaseBoolList> list;
    ENGINE_FIELDS(BaseBoolListList, list)
};

struct BaseByteListList {
    std::vector<BaseByteList> list;
    ENGINE_FIELDS(BaseByteListList, list)
};

}  // namespace Lurix
