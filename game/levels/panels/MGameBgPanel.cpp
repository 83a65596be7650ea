// The background behind a level's board.
#include "game/levels/panels/MGameBgPanel.h"

#include "engine/object/SceneObject.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MGameBgPanel, "Lurix.MGameBgPanel")

void MGameBgPanel::showBackgroud() {
    if (!sceneobject()) return;
    if (engine::SceneObject* background = sceneobject()->FindChild("background")) background->SetActive(true);
}

}  // namespace Lurix
