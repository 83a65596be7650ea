// Runs a batch loader under the game machine: the state hands the loader to the scene-loading
// module, reports its progress inside the state's window, enters the scene logic once the
// loader finished, and refuses to be left before that.
#pragma once

#include <memory>

#include "framework/resources/VProgressState.h"

namespace Lurix {

class VMultBatchLoader;
class VScene;

class LoadingStateArgs final : public VProgressStateArgs {
  public:
    LoadingStateArgs(std::shared_ptr<VMultBatchLoader> loader_, std::shared_ptr<VScene> scene_,
                     CompleteCallback cb, float progressStart, float progressEnd);
    LoadingStateArgs(std::shared_ptr<VMultBatchLoader> loader_, CompleteCallback cb, float progressStart,
                     float progressEnd);
    LoadingStateArgs(std::shared_ptr<VMultBatchLoader> loader_, std::shared_ptr<VScene> scene_);

    std::shared_ptr<VMultBatchLoader> loader;
    std::shared_ptr<VScene> scene;
};

class VLoadingState : public VProgressState {
    ENGINE_TYPE(VLoadingState, VProgressState)

    explicit VLoadingState(VGameMachine* machine) : VProgressState(machine) {}

    bool DoEnter(const std::shared_ptr<VState>& preState,
                 const std::shared_ptr<VStateArgs>& stateArgs) override;
    void DoUpdate() override;
    bool DoLeave(const std::shared_ptr<VState>& nextState) override;
    float progress() const override;

    const std::shared_ptr<LoadingStateArgs>& loadingStateArgs() const { return _loadingStateArgs; }
    bool loaderStarted() const { return _startloader; }

  private:
    bool LoaderFinished() const;

    std::shared_ptr<LoadingStateArgs> _loadingStateArgs;
    bool _startloader = false;
};

}  // namespace Lurix
