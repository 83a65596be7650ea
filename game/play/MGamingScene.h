// A level played in a scene of its own. Levels are played in panels over the home scene, so no
// switch makes one; the loading screens still tell it apart from the home scene.
#pragma once

#include "game/shell/MScene.h"

namespace Lurix {

class MGamingScene : public MScene {
    ENGINE_TYPE(MGamingScene, MScene)

    using MScene::MScene;
};

}  // namespace Lurix
