// Multi-batch loads.
#include "framework/resources/VMultBatchLoader.h"

#include <algorithm>

#include "framework/core/V.h"

namespace Lurix {

// Runs a list of batches one at a time and adds up their progress. Batches are added while
// Waiting, Enter switches to Loading, and repeated DoUpdate calls carry the load through Complete
// back to Waiting. The sum has to reach 1 for the load to move on to Complete.
ENGINE_TYPE_DEFINE(VMultBatchLoader, "Lurix.VMultBatchLoader")

const char* ToString(EWMultBatchLoaderState state) {
    switch (state) {
        case EWMultBatchLoaderState::Waiting:
            return "Waiting";
        case EWMultBatchLoaderState::Loading:
            return "Loading";
        case EWMultBatchLoaderState::Complete:
            return "Complete";
    }
    return "";
}

// Null and already listed batches are ignored silently; a shared load action or a total above 1 is
// logged and refused. With 0.5 and 0.3 listed, another 0.3 would make 1.1 and is not added.
void VMultBatchLoader::AddBatchLoader(const std::shared_ptr<VBatchLoader>& loader) {
    if (_currentState != EWMultBatchLoaderState::Waiting) {
        V::LogError(std::string(ToString(_currentState)) + " 状态下不能再追加加载请求," +
                    (loader ? loader->GetType().fullName() : std::string("null")));
        return;
    }
    if (!loader ||
        std::find(_allBatchLoader.begin(), _allBatchLoader.end(), loader) != _allBatchLoader.end()) {
        return;
    }
    float sum = loader->totalProgress();
    for (const auto& listed : _allBatchLoader) {
        if (listed->loadAction() == loader->loadAction()) {
            V::LogError("重复的加载需求!");
            return;
        }
        sum += listed->totalProgress();
    }
    if (sum > 1.0f) {
        V::LogError("总进度大于1,当前不可追加下载任务!");
        return;
    }
    _allBatchLoader.push_back(loader);
}

bool VMultBatchLoader::Enter() {
    if (_currentState != EWMultBatchLoaderState::Waiting) return false;
    _currentState = EWMultBatchLoaderState::Loading;
    return true;
}

void VMultBatchLoader::AddBundle(const std::shared_ptr<VBundle>& bundle) {
    if (_currentBatch) _currentBatch->AddBundle(bundle);
}

void VMultBatchLoader::DoUpdate() {
    switch (_currentState) {
        case EWMultBatchLoaderState::Complete:
            _allBatchLoader.clear();
            _currentBatch.reset();
            _progress = 1.0f;
            // The state is still Complete here, so an override that calls Enter gets false and one
            // that adds a batch is refused. The switch to Waiting follows, while progress stays at
            // 1 until the next load is updated.
            LoadComplete();
            _currentState = EWMultBatchLoaderState::Waiting;
            return;
        case EWMultBatchLoaderState::Waiting:
            return;
        case EWMultBatchLoaderState::Loading:
            break;
    }
    if (_currentBatch) {
        if (_currentBatch->complete()) {
            // Clearing the finished batch here lets the loop below start the next one in the same
            // step.
            _currentBatch.reset();
        } else {
            _currentBatch->DoUpdate();
        }
    }
    _progress = 0;
    // Batches added by a load action are not allowed (the state is Loading), so the list is stable.
    for (size_t i = 0; i < _allBatchLoader.size(); ++i) {
        const auto batch = _allBatchLoader[i];
        if (!_currentBatch && !batch->complete()) {
            // Set before StartLoad so that bundles offered through AddBundle during that call
            // reach this batch. It also stops the loop from starting a second one.
            _currentBatch = batch;
            batch->StartLoad();
        }
        _progress += batch->progress();
    }
    if (_progress >= 1.0f) {
        _currentState = EWMultBatchLoaderState::Complete;
        // Held below 1 for one step, so whoever waits for exactly 1 sees it after LoadComplete has
        // run.
        _progress = 0.99f;
    }
}

}  // namespace Lurix
