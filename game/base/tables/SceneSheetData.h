// The Scene table: the farm areas and level scenes, with their bundle path and music.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/VSheetData.h"

namespace Lurix {

class SceneRowData : public VRowData {
    ENGINE_TYPE(SceneRowData, VRowData)

    // The scene bundle's short path.
    std::string path;
    // The Audio row of its music.
    int32_t music = 0;
    // The text key of its name.
    int32_t name = 0;
    int32_t type = 0;

    ENGINE_FIELDS_DERIVED(SceneRowData, VRowData, path, music, name, type)
};

class SceneSheetData : public VSheetData<SceneRowData> {
    ENGINE_TYPE(SceneSheetData, VSheetData<SceneRowData>)
};

}  // namespace Lurix
