// Farm area loader.
#include "game/home/MHomeLoader.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MHomeLoader, "Lurix.MHomeLoader")

MHomeLoader::MHomeLoader(const SceneRowData* row) : VSceneLoader(row ? row->path : std::string()), _row(row) {}

}  // namespace Lurix
