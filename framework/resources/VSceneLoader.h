// A scene switch as four batches: the transit scene, what must be there before the scene
// (PreLoad), the scene bundle with its scene, and what comes after (PostLoad: pool and bundle
// collection, then the scene bundle is let go while its scene stays).
#pragma once

#include <string>

#include "framework/resources/VMultBatchLoader.h"

namespace Lurix {

class VSceneLoader : public VMultBatchLoader {
    ENGINE_TYPE(VSceneLoader, VMultBatchLoader)

    explicit VSceneLoader(std::string sceneBundlePath);

    void LoadComplete() override;
    virtual void PreLoad() {}
    virtual void PostLoad();

    const std::string& sceneBundlePath() const { return _sceneBundlePath; }

  protected:
    void LoadScene();

  private:
    std::string _sceneBundlePath;
};

// A plain scene loader; nothing in the game uses it.
class VSingleSceneLoader : public VSceneLoader {
    ENGINE_TYPE(VSingleSceneLoader, VSceneLoader)
    using VSceneLoader::VSceneLoader;
};

}  // namespace Lurix
