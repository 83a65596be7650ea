// The base of the game's scenes: a scene logic that knows its Scene table row, plays its music when
// it starts and closes the panels that belong to it when it goes.
#pragma once

#include <memory>

#include "framework/resources/VScene.h"
#include "framework/ui/VUIModule.h"
#include "game/base/tables/SceneSheetData.h"

namespace Lurix {

class MScene : public VScene {
    ENGINE_TYPE(MScene, VScene)

    MScene(std::shared_ptr<VSceneLoader> loader, const SceneRowData* rowData);

    const SceneRowData* sceneRowData() const { return _sceneRowData; }

    // The scene the scene module holds now; null when there is none.
    static VScene* CurrentScene();
    // The same when it is a T; null otherwise.
    template <class T>
    static T* Current() {
        return dynamic_cast<T*>(CurrentScene());
    }

    void DoStart() override;
    void DoDestroy() override;

    // Closes the panels that belong to a scene as it goes. The startup sets it, as it alone knows
    // the features' panels.
    static inline void (*closeScenePanels)(VUIModule& ui) = nullptr;

  private:
    // Rows live as long as their table, which stays loaded for the whole run.
    const SceneRowData* _sceneRowData = nullptr;
};

}  // namespace Lurix
