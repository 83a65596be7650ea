// The transit scene batch.
#include "framework/resources/VEmptySceneBatchLoader.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "framework/core/VDefine.h"

namespace Lurix {

// Loads the transit scene as a batch of its own, with an empty load action because InitAsset
// starts the work itself. Progress follows the scene operation and is held just short of 1 until
// that scene is the active one.
ENGINE_TYPE_DEFINE(VEmptySceneBatchLoader, "Lurix.VEmptySceneBatchLoader")

namespace {

std::string FileStem(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    const size_t dot = name.find_last_of('.');
    // "a/b/Empty.unity" gives "Empty"; a name whose only dot comes first, such as ".unity", is
    // kept whole.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

}  // namespace

VEmptySceneBatchLoader::VEmptySceneBatchLoader(float totalProgress)
    : VBatchLoader(totalProgress, LoadAction()), _sceneName(FileStem(VDefine::TransitScene)) {}

void VEmptySceneBatchLoader::InitAsset() {
    _asyncOperation = engine::SceneLoad::LoadBuildSceneAsync(std::string(VDefine::TransitScene));
}

float VEmptySceneBatchLoader::initProgress() const {
    if (!_asyncOperation) return 1.0f;
    if (!_asyncOperation->isDone()) return std::clamp(_asyncOperation->progress(), 0.0f, 1.0f);
    const engine::Scene* active = engine::ActiveScene();
    // A finished load is not yet a switched scene, so 0.99 keeps the batch open until the active
    // scene bears the expected name.
    return active != nullptr && active->name() == _sceneName ? 1.0f : 0.99f;
}

void VEmptySceneBatchLoader::LoadComplete() {
    _asyncOperation.reset();
}

}  // namespace Lurix
