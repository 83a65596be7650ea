// The entry object.
#include "game/shell/MEntryTemplate.h"

#include <string>

#include "engine/object/Objects.h"
#include "engine/ui/UI.h"
#include "engine/assets/Bundle.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/core/V.h"
#include "framework/resources/VSpriteAtlasCollector.h"
#include "framework/core/VDefine.h"
#include "framework/core/VLaunchManager.h"
#include "game/shell/MEntry.h"

namespace Lurix {

namespace {

// The first loading panel comes with the entry, in place under its canvas object, because it
// opens before any folder manifest is loaded (a bundle asked for then would be taken for its
// folder's manifest). Its sprites come later with the atlases, so the copy keeps no collector.
void AddFirstLoadingPanel(engine::SceneObject* entryObject) {
    const std::string name = "first_loading_panel";
    const std::string file = engine::Application::streamingAssetsPath() +
                             "/android/zuvu_ui/assets/vbundles/uipanels/" + name + ".prefab";
    std::string error;
    const auto bundle = engine::Bundle::Open(file, &error);
    if (!bundle) {
        V::LogError("首个加载界面的模板无法读取 " + file + " " + error);
        return;
    }
    if (auto* tmpl = dynamic_cast<engine::SceneObject*>(bundle->LoadAsset(name))) {
        auto* holder = engine::SceneObject::CreateUI(name + "_canvas", entryObject);
        engine::SceneObject* copy = engine::Object::Instantiate(tmpl, holder);
        copy->setName(name);
        for (auto* collector : copy->GetComponentsInChildren<VSpriteAtlasCollector>(true)) {
            engine::Object::DestroyImmediate(collector);
        }
    }
    bundle->Unload(true);
}

}  // namespace

engine::SceneObject* BuildEntryObject() {
    return BuildEntryObject(MEntry::StaticType());
}

engine::SceneObject* BuildEntryObject(const engine::TypeInfo& entryType) {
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
    AddFirstLoadingPanel(entryObject);
    // The entry last: it finds its template canvas when its modules are made.
    if (!entryType.Is(MEntry::StaticType()) || entryObject->AddComponent(entryType) == nullptr) {
        V::LogError("入口类型无效 " + entryType.fullName());
    }
    return entryObject;
}

engine::SceneObject* StartGame() {
    auto* launcherObject = engine::SceneObject::Create("Launcher");
    engine::KeepAcrossScenes(launcherObject);
    auto* launcher = launcherObject->AddComponent<VLaunchManager>();
    launcher->setEntryFactory([] { return BuildEntryObject(); });
    return launcherObject;
}

}  // namespace Lurix
