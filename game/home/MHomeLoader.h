// The scene loader of a farm area: loads the scene of the area's row and preloads the home panel.
#pragma once

#include "framework/resources/VSceneLoader.h"
#include "game/home/tables/SceneSheetData.h"

namespace Lurix {

class MHomeLoader : public VSceneLoader {
    ENGINE_TYPE(MHomeLoader, VSceneLoader)

    explicit MHomeLoader(const SceneRowData* row);

    const SceneRowData* row() const { return _row; }

    // After the scene and the collection of what the last scene left: the home panel, so it opens
    // without a wait once the loading screen gives way.
    void PostLoad() override;

  private:
    const SceneRowData* _row = nullptr;
};

}  // namespace Lurix
