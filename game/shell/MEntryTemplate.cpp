// The entry object.
#include "game/shell/MEntryTemplate.h"

#include "engine/object/Objects.h"
#include "engine/ui/UI.h"
#include "engine/scene/Scenes.h"
#include "framework/core/VDefine.h"
#include "framework/core/VLaunchManager.h"
#include "game/shell/MEntry.h"

namespace Lurix {

engine::SceneObject* BuildEntryObject() {
    auto* entryObject = engine::SceneObject::Create("Lurix");
    auto* cameraObject = engine::SceneObject::Create("UICamera", entryObject);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(9.6f);
    auto* canvasObject = engine::SceneObject::CreateUI(std::string(VDefine::UI_CANVAS_NAME), entryObject);
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->setScaleMode(engine::UiScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1080, 1920});
    scaler->setMatchWidthOrHeight(1);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->setRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(camera);
    // The entry last: it finds its template canvas when its modules are made.
    entryObject->AddComponent<MEntry>();
    return entryObject;
}

engine::SceneObject* StartGame() {
    auto* launcherObject = engine::SceneObject::Create("Launcher");
    engine::KeepAcrossScenes(launcherObject);
    auto* launcher = launcherObject->AddComponent<VLaunchManager>();
    launcher->setEntryFactory(BuildEntryObject);
    return launcherObject;
}

}  // namespace Lurix
