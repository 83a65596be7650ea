// The scene loader of a farm scene: loads the scene of its Scene row and, inside the loading
// screen, makes what the home screen shows in its first frames.
#pragma once

#include "framework/resources/VSceneLoader.h"
#include "game/base/tables/SceneSheetData.h"

namespace Lurix {

class MHomeLoader : public VSceneLoader {
    ENGINE_TYPE(MHomeLoader, VSceneLoader)

    explicit MHomeLoader(const SceneRowData* row);

    const SceneRowData* row() const { return _row; }

    // After the scene and the collection of what the last scene left: the update award dialog
    // when it will be offered, the home panel, the harvest coins, one template of each saved
    // building of this scene and the scene's atlas, so none of them waits once the screen gives way.
    void PostLoad() override;

    // The update award will be offered on this home visit.
    static bool CheckMessageAtlasPreload();

    static constexpr uint32_t kFlyCoins = 50;

  private:
    void PreLoadBuildingTemplates();

    const SceneRowData* _row = nullptr;
};

}  // namespace Lurix
