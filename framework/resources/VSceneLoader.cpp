// Scene loaders.
#include "framework/resources/VSceneLoader.h"

#include "framework/core/V.h"
#include "framework/resources/VEmptySceneBatchLoader.h"
#include "framework/resources/VLoadModule.h"
#include "framework/resources/VPoolModule.h"

namespace Lurix {

// Builds a scene switch from four weighted batches that the base class holds in the order they are
// added. The middle steps call back into this object, so a subclass shapes the switch by
// overriding PreLoad or PostLoad. The scene bundle's path ties the load step to its release in
// PostLoad.
ENGINE_TYPE_DEFINE(VSceneLoader, "Lurix.VSceneLoader")
ENGINE_TYPE_DEFINE(VSingleSceneLoader, "Lurix.VSingleSceneLoader")

VSceneLoader::VSceneLoader(std::string sceneBundlePath) : _sceneBundlePath(std::move(sceneBundlePath)) {
    // 0.1 + 0.1 + 0.65 + 0.15 is exactly 1 in single precision.
    AddBatchLoader(std::make_shared<VEmptySceneBatchLoader>(0.1f));
    // A pointer to a virtual method is bound, so the subclass's override runs even though the base
    // constructor binds it.
    AddBatchLoader(
        std::make_shared<VBatchLoader>(0.1f, VBatchLoader::LoadAction::Bind(this, &VSceneLoader::PreLoad)));
    // The batches before this one carry 0.2 of the weight, and with the scene the sum is 0.85.
    AddBatchLoader(std::make_shared<VBatchLoader>(
        0.65f, VBatchLoader::LoadAction::Bind(this, &VSceneLoader::LoadScene)));
    AddBatchLoader(
        std::make_shared<VBatchLoader>(0.15f, VBatchLoader::LoadAction::Bind(this, &VSceneLoader::PostLoad)));
}

void VSceneLoader::LoadComplete() {
    VMultBatchLoader::LoadComplete();
}

void VSceneLoader::LoadScene() {
    // The main asset of a scene bundle is its scene, loaded in place of all open scenes.
    if (const auto load = V::LoadModule()) load->GetBundle(_sceneBundlePath, [](VBundle*) {});
}

void VSceneLoader::PostLoad() {
    // Pools come before bundles, so a bundle that a pool lets go here can still fall into the
    // collection below.
    if (const auto pools = V::PoolModule()) pools->GC();
    const auto load = V::LoadModule();
    if (!load) return;
    load->GCUnUseBundle();
    // The scene bundle is given back after the general pass and then collected by its own path.
    load->UnUseBundle(_sceneBundlePath, true);
    load->GCUnUseBundle(_sceneBundlePath);
}

}  // namespace Lurix
