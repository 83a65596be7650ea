// The loading state.
#include "framework/resources/VLoadingState.h"

#include "engine/assets/Asset.h"
#include "framework/core/V.h"
#include "framework/resources/VMultBatchLoader.h"
#include "framework/resources/VScene.h"
#include "framework/resources/VSceneLoadModule.h"
#include "framework/resources/VSceneLoader.h"
#include "framework/resources/VSceneModule.h"

namespace Lurix {

// Takes a loader out of the state's arguments, hands it to the scene-loading module in the first
// update after entry, then polls its progress until it reads exactly 1. DoEnter stores the
// arguments, which the other methods read; DoUpdate starts the loader and sets the final phase;
// DoLeave keeps the state in place while a loader is unfinished.
ENGINE_TYPE_DEFINE(VLoadingState, "Lurix.VLoadingState")

LoadingStateArgs::LoadingStateArgs(std::shared_ptr<VMultBatchLoader> loader_, std::shared_ptr<VScene> scene_,
                                   CompleteCallback cb, float progressStart, float progressEnd)
    : VProgressStateArgs(std::move(cb), progressStart, progressEnd),
      loader(std::move(loader_)),
      scene(std::move(scene_)) {}

LoadingStateArgs::LoadingStateArgs(std::shared_ptr<VMultBatchLoader> loader_, CompleteCallback cb,
                                   float progressStart, float progressEnd)
    : LoadingStateArgs(std::move(loader_), nullptr, std::move(cb), progressStart, progressEnd) {}

// With no window given, loader progress passes through unscaled from 0 to 1, and no completion
// callback is set.
LoadingStateArgs::LoadingStateArgs(std::shared_ptr<VMultBatchLoader> loader_, std::shared_ptr<VScene> scene_)
    : LoadingStateArgs(std::move(loader_), std::move(scene_), nullptr, 0, 1) {}

// Arguments of another type, or without a loader, are reported through DoComplete as a failure.
// The arguments are stored after the base class accepts the entry, so a refusal there leaves the
// previous ones in place.
bool VLoadingState::DoEnter(const std::shared_ptr<VState>& preState,
                            const std::shared_ptr<VStateArgs>& stateArgs) {
    auto args = std::dynamic_pointer_cast<LoadingStateArgs>(stateArgs);
    if (!args || !args->loader) {
        V::LogError("Loading状态参数异常，无法进入Loading!");
        DoComplete(stateArgs, false);
        return false;
    }
    if (!VProgressState::DoEnter(preState, stateArgs)) return false;
    _loadingStateArgs = std::move(args);
    engine::Asset::UnloadUnused();
    _startloader = false;
    return true;
}

// The exact comparison works because VMultBatchLoader assigns the literal 1.0f when it completes
// and holds 0.99 until then.
bool VLoadingState::LoaderFinished() const {
    return _loadingStateArgs && _loadingStateArgs->loader && _loadingStateArgs->loader->progress() == 1.0f;
}

void VLoadingState::DoUpdate() {
    VProgressState::DoUpdate();
    if (phase() != EStatePhase::Doing || !_loadingStateArgs) return;
    const auto& loader = _loadingStateArgs->loader;
    if (!_startloader) {
        _startloader = true;
        const auto module = V::SceneLoaderModule();
        if (!module || !module->EnterLoading(loader, _loadingStateArgs->args)) {
            V::LogError("进入 " + loader->GetType().fullName() + " 失败……");
            // A refused loader never reaches 1; the state ends with a break rather than holding
            // the game machine for ever.
            SetPhase(EStatePhase::Break);
            // Must follow the log line, since loader is a reference to this same pointer. With it
            // null, DoLeave no longer waits and progress() gives 0.
            _loadingStateArgs->loader.reset();
        }
        return;
    }
    if (loader->progress() != 1.0f) return;
    SetPhase(EStatePhase::Complete);
    if (!_loadingStateArgs->scene) return;
    if (std::dynamic_pointer_cast<VSceneLoader>(loader)) {
        if (const auto scenes = V::SceneMudule()) scenes->EnterScene(_loadingStateArgs->scene);
    } else {
        V::LogError("只有使用WSceneLoader加载的资源才可以进入VScene……");
    }
}

bool VLoadingState::DoLeave(const std::shared_ptr<VState>& nextState) {
    if (_loadingStateArgs && _loadingStateArgs->loader && !LoaderFinished()) return false;
    if (!VProgressState::DoLeave(nextState)) return false;
    _startloader = false;
    return true;
}

// Maps the loader's progress into the window: with a window of 0.2 to 0.6, a loader at 0.5 gives
// 0.2 + 0.5 * 0.4 = 0.4.
float VLoadingState::progress() const {
    if (!_loadingStateArgs || !_loadingStateArgs->loader) return 0;
    return progressStart() + _loadingStateArgs->loader->progress() * (progressEnd() - progressStart());
}

}  // namespace Lurix
