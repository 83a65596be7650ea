// The level scene.
#include "game/play/MGamingScene.h"

#include "engine/platform/Application.h"
#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/play/MPlayGame.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MGamingScene, "Lurix.MGamingScene")

void MGamingScene::DoStart() {
    MScene::DoStart();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return;
    // A player whose next level is already 2 or higher is stamped with -1, not with the running
    // version.
    if (archive->firstEnterGamingSceneVersionName.empty())
        archive->firstEnterGamingSceneVersionName =
            archive->nextLevel() >= 2 ? std::string("-1") : engine::Application::version();
    // Zero ticks mean that no date was stored yet.
    if (archive->firstEnterGamingSceneDateTime().ticks() == 0)
        archive->setFirstEnterGamingSceneDateTime(archive->currentLocalDT());
}

void MGamingScene::DoDestroy() {
    // The panels close while the play still exists; the base scene ends last. The hook may be
    // unset.
    if (closeScreens) closeScreens();
    MPlayGame::DestroyGame();
    MScene::DoDestroy();
}

}  // namespace Lurix
