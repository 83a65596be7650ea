// A load made of weighted batches run one after another; its progress is the sum of the batches'
// weighted progress and reads 1 only in the step in which LoadComplete runs.
#pragma once

#include <memory>
#include <vector>

#include "framework/core/VLogic.h"
#include "framework/resources/VBatchLoader.h"

namespace Lurix {

enum class EWMultBatchLoaderState { Waiting = 0, Loading = 1, Complete = 2 };

const char* ToString(EWMultBatchLoaderState state);

class VMultBatchLoader : public VLogic {
    ENGINE_TYPE(VMultBatchLoader, VLogic)

    VMultBatchLoader() = default;

    void DoUpdate() override;
    // From Waiting only.
    virtual bool Enter();
    // Called once, in the step after every batch finished.
    virtual void LoadComplete() {}

    // Offers a bundle to the batch being run.
    void AddBundle(const std::shared_ptr<VBundle>& bundle);

    float progress() const { return _progress; }
    EWMultBatchLoaderState currentState() const { return _currentState; }
    const std::shared_ptr<VBatchLoader>& currentBatch() const { return _currentBatch; }
    const std::vector<std::shared_ptr<VBatchLoader>>& allBatchLoader() const { return _allBatchLoader; }

  protected:
    void AddBatchLoader(const std::shared_ptr<VBatchLoader>& loader);

  private:
    std::vector<std::shared_ptr<VBatchLoader>> _allBatchLoader;
    EWMultBatchLoaderState _currentState = EWMultBatchLoaderState::Waiting;
    std::shared_ptr<VBatchLoader> _currentBatch;
    float _progress = 0;
};

}  // namespace Lurix
