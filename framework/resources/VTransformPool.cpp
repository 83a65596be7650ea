// The transform pool.
#include "framework/resources/VTransformPool.h"

#include "framework/core/VDefine.h"

namespace Lurix {

// Replaces the path in each call with one fixed key and lets the base pools do the work. The
// constructor files the empty template under that same key, so no load has to come first.
// VSyncSceneObject relies on this when it asks for an instance with an empty path.
ENGINE_TYPE_DEFINE(VTransformPool, "Lurix.VTransformPool")

VTransformPool::VTransformPool() : VMultInstancePool("Transform") {
    const std::string& path = VDefine::SCENEOBJECT_POOL_ASSET();
    // The template hangs under the pool's asset root and is filed with a use count of zero, as no
    // copy has been handed out yet.
    engine::SceneObject* empty = engine::SceneObject::Create(path, _assetRoot.get());
    FileAsset(path, empty);
    SetUseCount(path, 0);
}

void VTransformPool::PreLoadAsset(const std::string&, LoadCallBack callBack, VArgs args) {
    VNoneInstancePool::PreLoadAsset(VDefine::SCENEOBJECT_POOL_ASSET(), std::move(callBack), std::move(args));
}

void VTransformPool::PreInstances(const std::string&, uint32_t count, LoadCallBack callBack, VArgs args) {
    VMultInstancePool::PreInstances(VDefine::SCENEOBJECT_POOL_ASSET(), count, std::move(callBack),
                                    std::move(args));
}

engine::SceneObject* VTransformPool::GetInstance(const std::string&) {
    return VMultInstancePool::GetInstance(VDefine::SCENEOBJECT_POOL_ASSET());
}

void VTransformPool::GetInstance(const std::string&, InstanceCallBack callBack, VArgs callBackParams) {
    VMultInstancePool::GetInstance(VDefine::SCENEOBJECT_POOL_ASSET(), std::move(callBack),
                                   std::move(callBackParams));
}

void VTransformPool::UnLoadAsset(const std::string&) {
    VMultInstancePool::UnLoadAsset(VDefine::SCENEOBJECT_POOL_ASSET());
}

// An unforced collection does nothing at all, which keeps the template and its idle copies.
void VTransformPool::GC(bool forceAll) {
    if (forceAll) VMultInstancePool::GC(true);
}

}  // namespace Lurix
