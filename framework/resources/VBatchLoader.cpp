// Batch steps.
#include "framework/resources/VBatchLoader.h"

#include <algorithm>

#include "framework/resources/VBundle.h"

namespace Lurix {

// StartLoad runs the action once, and AddBundle takes bundles only during that call. DoUpdate then
// drops finished bundles until none is left, calls InitAsset, and in a later update calls
// LoadComplete once initProgress reads 1. A batch whose action has not been started stays where it
// is.
ENGINE_TYPE_DEFINE(VBatchLoader, "Lurix.VBatchLoader")

VBatchLoader::VBatchLoader(float totalProgress, LoadAction assetParseDelegate)
    : _totalProgress(totalProgress), _loadAction(std::move(assetParseDelegate)) {}

float VBatchLoader::progress() const {
    // A half-loaded batch with weight 0.4 and the default initProgress counts 0.5 * 1 * 0.4 = 0.2.
    return loadProgress() * initProgress() * _totalProgress;
}

void VBatchLoader::StartLoad() {
    if (!_loadAction) return;
    _beginAdd = true;
    // The action may add batches or bundles; run a copy and forget it first.
    const LoadAction action = std::move(_loadAction);
    _loadAction = LoadAction();
    action();
    _beginAdd = false;
}

void VBatchLoader::AddBundle(const std::shared_ptr<VBundle>& bundle) {
    if (!_beginAdd || !bundle) return;
    if (std::find(_bundleList.begin(), _bundleList.end(), bundle) != _bundleList.end()) return;
    _bundleList.push_back(bundle);
}

void VBatchLoader::DoUpdate() {
    VLogic::DoUpdate();
    if (_loadAction) return;
    if (_loadProgress != 1.0f) {
        // The mean over the bundles still loading: it can fall when one finishes.
        float sum = 0;
        for (size_t i = 0; i < _bundleList.size();) {
            _updateBundle = _bundleList[i];
            const float p = _updateBundle->progress();
            // With bundles at 0.9 and 0.5 the mean is 0.7; once the first reaches 1 it leaves the
            // list and the mean reads 0.5.
            if (p == 1.0f) {
                _bundleList.erase(_bundleList.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                sum += p;
                ++i;
            }
        }
        _updateBundle.reset();
        // An empty list means done, which also avoids dividing by zero; an action that adds no
        // bundle is loaded on the first update.
        _loadProgress = _bundleList.empty() ? 1.0f : sum / static_cast<float>(_bundleList.size());
    }
    if (_doneInitAsset) {
        if (!_doneComplete && initProgress() == 1.0f) {
            _doneComplete = true;
            LoadComplete();
        }
        return;
    }
    if (loadProgress() == 1.0f) {
        _doneInitAsset = true;
        InitAsset();
    }
}

}  // namespace Lurix
