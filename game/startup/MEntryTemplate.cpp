// The entry object.
#include "game/startup/MEntryTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Bundle.h"
#include "engine/object/Objects.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UI.h"
#include "framework/core/V.h"
#include "framework/core/VDefine.h"
#include "framework/core/VLaunchManager.h"
#include "framework/resources/VSpriteAtlasCollector.h"
#include "framework/ui/VUIModule.h"
#include "game/startup/MEntry.h"

namespace Lurix {

namespace {

// Holds the install-package bundles the in-place first loading panel draws with, for as long as
// the panel's copy lives.
class PackageBundles : public engine::Component {
    ENGINE_TYPE(PackageBundles, engine::Component)

  public:
    std::vector<std::shared_ptr<engine::Bundle>> bundles;

  protected:
    void Destroyed() override {
        for (const auto& bundle : bundles) bundle->Unload(true);
        bundles.clear();
    }
};

ENGINE_TYPE_DEFINE(PackageBundles, "Lurix.PackageBundles")

std::shared_ptr<engine::Bundle> OpenPackageBundle(const std::string& shortPath) {
    const std::string file = engine::Application::streamingAssetsPath() + "/android/" + shortPath;
    std::string error;
    auto bundle = engine::Bundle::Open(file, &error);
    if (!bundle) V::LogError("首个加载界面的资源无法读取 " + file + " " + error);
    return bundle;
}

// The first loading panel comes with the entry, in place under its canvas object, because it
// opens before any folder manifest is loaded (a bundle asked for then would be taken for its
// folder's manifest). For the same reason its atlases are read here, straight from the install
// package, and bound at once; the copy then keeps no collector, so the panel asks the pools for none.
void AddFirstLoadingPanel(engine::SceneObject* entryObject) {
    const std::string name = "first_loading_panel";
    const auto bundle = OpenPackageBundle("zuvu_ui/assets/vbundles/uipanels/" + name + ".prefab");
    if (!bundle) return;
    if (auto* tmpl = dynamic_cast<engine::SceneObject*>(bundle->LoadAsset(name))) {
        auto* holder = engine::SceneObject::CreateUI(name + "_canvas", entryObject);
        engine::SceneObject* copy = engine::Object::Instantiate(tmpl, holder);
        copy->setName(name);
        auto* kept = copy->AddComponent<PackageBundles>();
        for (auto* collector : copy->GetComponentsInChildren<VSpriteAtlasCollector>(true)) {
            for (const std::string& atlasName : collector->spriteAtlas) {
                const std::string folder = "zuvu_ui/assets/vbundles/spriteatlas/";
                const auto atlasBundle = OpenPackageBundle(folder + atlasName + ".spriteatlas");
                if (!atlasBundle) continue;
                auto* atlas = dynamic_cast<engine::SpriteAtlas*>(atlasBundle->LoadAsset(atlasName));
                // The atlas carries its sheet.
                if (atlas != nullptr) collector->RecoverSprites(atlas);
                kept->bundles.push_back(atlasBundle);
            }
            engine::Object::DestroyImmediate(collector);
        }
    }
    bundle->Unload(true);
}

// The start screen the launcher shows until the first loading panel of an entry has opened: the
// game's name on the palette's background, built in code since nothing can be loaded yet.
engine::SceneObject* BuildStartScreen(engine::SceneObject* parent) {
    auto* root = engine::SceneObject::CreateUI("start_ui", parent);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->setScaleMode(engine::UiScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1080, 1920});
    scaler->setMatchWidthOrHeight(1);
    auto stretch = [](engine::SceneObject* object) {
        object->rectTransform()->setAnchorMin({0, 0});
        object->rectTransform()->setAnchorMax({1, 1});
        object->rectTransform()->setSizeDelta({0, 0});
    };
    auto* background = engine::SceneObject::CreateUI("background", root);
    stretch(background);
    background->AddComponent<engine::Image>()->setColor(engine::Color(0.08f, 0.1f, 0.14f, 1));
    auto addText = [&](const char* name, const std::string& value, int32_t size, float y) {
        auto* object = engine::SceneObject::CreateUI(name, root);
        object->rectTransform()->setSizeDelta({1000, static_cast<float>(size) * 1.6f});
        object->rectTransform()->setAnchoredPosition({0, y});
        auto* text = object->AddComponent<engine::Text>();
        text->setText(value);
        text->setFontSize(size);
        text->setBold(size > 100);
        text->setAlignment(engine::TextAnchor::MiddleCenter);
        text->setColor(engine::Color(1, 1, 1, 1));
        text->setRaycastTarget(false);
    };
    addText("title", "Zuvu", 180, 160);
    addText("version", engine::Application::version(), 40, -760);
    return root;
}

}  // namespace

engine::SceneObject* BuildEntryObject() {
    return BuildEntryObject(MEntry::StaticType());
}

engine::SceneObject* BuildEntryObject(const engine::TypeInfo& entryType) {
    auto* entryObject = engine::SceneObject::Create("Lurix");
    VUIModule::BuildTemplateCanvas(entryObject);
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
    launcher->setStartUI(BuildStartScreen(launcherObject));
    launcher->OpenStartUI();
    return launcherObject;
}

}  // namespace Lurix
