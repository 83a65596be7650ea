// The transform pool: copies of one empty scene object that needs no bundle, filed under the
// fake short path VDefine::SCENEOBJECT_POOL_ASSET whatever path a caller gives; only a forced
// collection touches its copies, so they survive scene switches.
#pragma once

#include <string>

#include "framework/resources/VMultInstancePool.h"

namespace Lurix {

class VTransformPool : public VMultInstancePool {
    ENGINE_TYPE(VTransformPool, VMultInstancePool)
    VTransformPool();

    void PreLoadAsset(const std::string& shortPath, LoadCallBack callBack, VArgs args = {}) override;
    void PreInstances(const std::string& shortPath, uint32_t count, LoadCallBack callBack,
                      VArgs args = {}) override;
    engine::SceneObject* GetInstance(const std::string& shortPath) override;
    void GetInstance(const std::string& shortPath, InstanceCallBack callBack,
                     VArgs callBackParams = {}) override;
    void GC(bool forceAll) override;
    using VMultInstancePool::GC;

  protected:
    void UnLoadAsset(const std::string& shortPath) override;
    using VMultInstancePool::UnLoadAsset;
};

}  // namespace Lurix
