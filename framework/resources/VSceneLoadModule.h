// Runs the scene loaders, the launch loader among them: the loader entered last is a child of
// this module, so its step runs in the module's update.
#pragma once

#include <memory>

#include "framework/core/VArgs.h"
#include "framework/core/VModule.h"

namespace Lurix {

class VLaunchLoader;
class VMultBatchLoader;

class VSceneLoadModule : public VModule {
    ENGINE_TYPE(VSceneLoadModule, VModule)

    VSceneLoadModule();
    // A null loader is replaced by a new one.
    explicit VSceneLoadModule(std::shared_ptr<VLaunchLoader> launchLoader_);

    // Leaves the current scene and makes the loader current; true too when it already runs.
    bool EnterLoading(const std::shared_ptr<VMultBatchLoader>& loader, const VArgs& args_ = {});

    void DoLateUpdate() override;
    void DoDestroy() override;

    const std::shared_ptr<VLaunchLoader>& launchLoader() const { return _launchLoader; }
    const std::shared_ptr<VMultBatchLoader>& currentLoader() const { return _currentLoader; }

  private:
    std::shared_ptr<VLaunchLoader> _launchLoader;
    std::shared_ptr<VMultBatchLoader> _currentLoader;
};

}  // namespace Lurix
