// The batch that switches to the empty transit scene of the application build, so that the old
// scene is gone before the next one loads.
#pragma once

#include <memory>
#include <string>

#include "framework/resources/VBatchLoader.h"

namespace engine {
class SceneLoad;
}

namespace Lurix {

class VEmptySceneBatchLoader : public VBatchLoader {
    ENGINE_TYPE(VEmptySceneBatchLoader, VBatchLoader)

    explicit VEmptySceneBatchLoader(float totalProgress);

    void InitAsset() override;
    float initProgress() const override;
    void LoadComplete() override;

    const std::string& sceneName() const { return _sceneName; }

  private:
    std::shared_ptr<engine::SceneLoad> _asyncOperation;
    std::string _sceneName;
};

}  // namespace Lurix
