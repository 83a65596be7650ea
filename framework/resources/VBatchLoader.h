// One weighted batch of a multi-batch load: it runs its load action, follows the bundles that
// action requested until they finish, then runs an initialisation step of its own.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/core/VLogic.h"

namespace Lurix {

class VBundle;

class VBatchLoader : public VLogic {
    ENGINE_TYPE(VBatchLoader, VLogic)
    using LoadAction = engine::Delegate<void()>;

    // A batch made without an action needs no start.
    VBatchLoader(float totalProgress, LoadAction assetParseDelegate);

    void DoUpdate() override;

    virtual float progress() const;
    // Runs the load action once; bundles requested meanwhile join the batch.
    virtual void StartLoad();
    virtual void AddBundle(const std::shared_ptr<VBundle>& bundle);
    virtual float loadProgress() const { return _loadProgress; }
    virtual void InitAsset() {}
    virtual float initProgress() const { return 1.0f; }
    virtual void LoadComplete() {}

    float totalProgress() const { return _totalProgress; }
    const LoadAction& loadAction() const { return _loadAction; }
    bool complete() const { return _doneComplete; }
    const std::vector<std::shared_ptr<VBundle>>& bundleList() const { return _bundleList; }

  private:
    float _totalProgress;
    LoadAction _loadAction;
    float _loadProgress = 0;
    std::shared_ptr<VBundle> _updateBundle;
    bool _beginAdd = false;
    std::vector<std::shared_ptr<VBundle>> _bundleList;
    bool _doneInitAsset = false;
    bool _doneComplete = false;
};

}  // namespace Lurix
