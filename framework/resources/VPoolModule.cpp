// The pool module.
#include "framework/resources/VPoolModule.h"

#include "framework/data/VSheetDataPool.h"

#include "engine/scene/Scenes.h"
#include "framework/resources/VManifestPool.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VShaderPool.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "framework/resources/VTransformPool.h"

namespace Lurix {

// The constructor finds or creates the scene object that pools hang their own roots under, and
// Initialize then adds the pools as logics. GC sweeps whichever of the logics are pools.
ENGINE_TYPE_DEFINE(VPoolModule, "Lurix.VPoolModule")

VPoolModule::VPoolModule() {
    engine::SceneObject* root = engine::SceneObject::Find("Pool");
    // An existing object of that name is reused with its flags untouched.
    if (root == nullptr) {
        root = engine::SceneObject::Create("Pool");
        if (root != nullptr) root->setHideFlags(engine::HideFlags::HideInTree);
    }
    // Only an object without a parent is marked to survive scene changes; a nested one shares the
    // fate of its parent.
    if (root != nullptr && root->parent() == nullptr) engine::KeepAcrossScenes(root);
    _poolGroupRoot = root;
}

void VPoolModule::Initialize() {
    VModule::Initialize();
    AddLogic(std::make_shared<VManifestPool>(), true);
    AddLogic(std::make_shared<VAssetPool>(), true);
    AddLogic(std::make_shared<VSheetDataPool>(), true);
    AddLogic(std::make_shared<VShaderPool>(), true);
    AddLogic(std::make_shared<VTransformPool>(), true);
    AddLogic(std::make_shared<VSpriteAtlasPool>(), true);
    AddLogic(std::make_shared<VTexturePool>(), true);
    AddLogic(std::make_shared<VAudioPool>(), true);
    AddLogic(std::make_shared<VComponentPool>(), true);
    AddLogic(std::make_shared<VPanelPool>(), true);
    AddLogic(std::make_shared<VTemplatePool>(), true);
    AddLogic(std::make_shared<VEffectPool>(), true);
    AddLogic(std::make_shared<VUIEffectPool>(), true);
}

bool VPoolModule::AddLogic(const std::shared_ptr<VLogic>& logic, bool replaceParent) {
    // A logic the base refuses must not reach the drive list.
    if (!VModule::AddLogic(logic, replaceParent)) return false;
    AddToDirveList(logic);
    return true;
}

// Null when no logic is found for the type or when the one found is not a pool.
std::shared_ptr<VNoneInstancePool> VPoolModule::GetPool(const engine::TypeInfo& type) const {
    return std::dynamic_pointer_cast<VNoneInstancePool>(GetLogic(type));
}

void VPoolModule::GC() {
    // The list is copied because unloading can run waiting callbacks, and those may add or remove
    // logics.
    const auto logics = allLogicList();
    for (const auto& logic : logics) {
        if (auto pool = std::dynamic_pointer_cast<VNoneInstancePool>(logic); pool && !pool->isDestroyed())
            pool->GC(false);
    }
}

}  // namespace Lurix
