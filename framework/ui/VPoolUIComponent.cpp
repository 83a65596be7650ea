// Pooled UI component: taking the copy, resetting it under its parent, giving it back.
#include "framework/ui/VPoolUIComponent.h"

#include <algorithm>

#include "engine/assets/AssetTypes.h"
#include "framework/core/V.h"
#include "framework/core/VDefine.h"
#include "framework/resources/VClientSetting.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VSpriteAtlasPool.h"

namespace Lurix {

// Borrows a copy of a template from the component pool for the component's lifetime. The
// constructor takes it, wraps it, places it under the parent and re-binds sprites from atlases
// already loaded, activating it last; RecoverSprites serves atlases that arrive later. DoDestroy
// hands the copy back, so it must run before the component is dropped.
ENGINE_TYPE_DEFINE(VPoolUIComponent, "Lurix.VPoolUIComponent")

VPoolUIComponent::VPoolUIComponent(const std::string& templatePath, engine::SceneObject* parent)
    : _templatePath(templatePath) {
    engine::SceneObject* instance = nullptr;
    if (const auto pool = V::Pool<VComponentPool>()) instance = pool->GetInstance(templatePath);
    // With no pool or no copy this stays false, the component wraps null and DoDestroy returns
    // nothing.
    _fromPool = instance != nullptr;
    Wrap(instance);
    if (instance == nullptr) return;
    if (parent != nullptr) instance->SetLayerRecursively(parent->layer());
    if (instance->parent() != parent) instance->SetParent(parent, true);
    for (VSpriteAtlasCollector* collector : instance->GetComponentsInChildren<VSpriteAtlasCollector>(true)) {
        _spriteAtlasCollectors.emplace_back(collector);
    }
    // A collector of one atlas re-binds at once from that atlas when it is already loaded.
    if (const auto atlases = V::Pool<VSpriteAtlasPool>()) {
        for (const auto& collector : _spriteAtlasCollectors) {
            // Collectors naming several atlases, or none, are left to RecoverSprites.
            if (collector->spriteAtlas.size() != 1) continue;
            // For manifest folder "shop" and atlas "icons" the path is shop, the atlas folder and
            // icons with the suffix, joined by slashes.
            const std::string path = VClientSetting::GetManifestFolderName(templatePath) + "/" +
                                     std::string(VDefine::spriteatlas_asset_folder) + "/" +
                                     collector->spriteAtlas.front() +
                                     std::string(VDefine::SPRITE_ATLAS_SUFFIX);
            if (auto* atlas = atlases->GetAsset<engine::SpriteAtlas>(path)) {
                collector->RecoverSprites(atlas);
                // Pairs with GetAsset above, as the component keeps no record of the atlas to
                // return later.
                atlases->RetrieveAsset(atlas);
            }
        }
    }
    if (engine::RectTransform* rect = _recttransform.get()) {
        // A reused copy may carry the placement of its last use, so this follows the parenting and
        // precedes activation.
        rect->setAnchoredPosition(engine::Vector2(0, 0));
        rect->setLocalScale(engine::Vector3(1, 1, 1));
        rect->setLocalEulerAngles(engine::Vector3());
        instance->SetActive(true);
    }
}

void VPoolUIComponent::RecoverSprites(engine::SpriteAtlas* atlas) {
    if (atlas == nullptr) return;
    for (const auto& collector : _spriteAtlasCollectors) {
        if (!collector) continue;
        const auto& names = collector->spriteAtlas;
        // The atlas name must equal a listed name exactly, including case.
        if (std::find(names.begin(), names.end(), atlas->name()) != names.end())
            collector->RecoverSprites(atlas);
    }
}

void VPoolUIComponent::DoDestroy() {
    // A copy that goes down with its panel's tree (the entry's end) has nothing to return to.
    if (engine::SceneObject* instance = _sceneobject.get();
        instance != nullptr && _fromPool && !instance->isDestroying()) {
        if (const auto pool = V::Pool<VComponentPool>()) pool->RetrieveInstance(instance, destroyInstance());
    }
    // Cleared after the return, so a repeated call finds no object and can't give the copy back
    // twice.
    _sceneobject = nullptr;
    _recttransform = nullptr;
    _view = nullptr;
    VUIComponent::DoDestroy();
}

}  // namespace Lurix
