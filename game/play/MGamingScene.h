// A level played in a scene of its own. Levels are played in panels over the home scene, so no
// switch makes one; the loading screens still tell it apart from the home scene. Leaving it ends
// the live play.
#pragma once

#include "game/base/MScene.h"

namespace Lurix {

class MGamingScene : public MScene {
    ENGINE_TYPE(MGamingScene, MScene)

    using MScene::MScene;

    // Stamps the first entry's version and date when they are still unset.
    void DoStart() override;
    // Closes the level's panels at once and tears the play down.
    void DoDestroy() override;

    // How the level's panels close at once: set by them, which the scene does not know.
    static inline void (*closeScreens)() = nullptr;
};

}  // namespace Lurix
