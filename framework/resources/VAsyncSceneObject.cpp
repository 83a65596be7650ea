// Asynchronous scene objects.
#include "framework/resources/VAsyncSceneObject.h"

#include "engine/object/Transform.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/resources/VMultInstancePool.h"
#include "framework/resources/VPools.h"

namespace Lurix {

// Swaps pooled content under a bound scene object without making the caller wait. LoadSceneObject
// drops the present content and records the wanted path, the next DoUpdate turns that into one
// pool request, and the callback hands the copy to OnArrived, which keeps it only while its path
// is still the wanted one. The stored path therefore decides both what is requested and whether an
// arrival counts.
ENGINE_TYPE_DEFINE(VAsyncSceneObject, "Lurix.VAsyncSceneObject")

VAsyncSceneObject::VAsyncSceneObject(engine::SceneObject* specifyParentSceneObject,
                                     std::shared_ptr<VMultInstancePool> asyncAssetPool_)
    : VSyncSceneObject(specifyParentSceneObject),
      _asyncAssetPool(asyncAssetPool_ ? std::move(asyncAssetPool_)
                                      : std::shared_ptr<VMultInstancePool>(V::templatePool())) {}

void VAsyncSceneObject::LoadSceneObject(const std::string& shortPath, bool forceUpdate) {
    if (shortPath == _asyncBundlePath && !forceUpdate) return;
    if (_asyncSceneObject) {
        CleanSceneObject();
        onAsyncSceneObjectUpdate(this);
    }
    if (!shortPath.empty()) _asyncBundlePath = shortPath;
    // Only a flag is set here, so several calls before the next update end in a single request for
    // the path stored last.
    if (!_asyncBundlePath.empty()) _requestAsyncLoad = true;
}

void VAsyncSceneObject::DoUpdate() {
    VSyncSceneObject::DoUpdate();
    if (!_requestAsyncLoad || isDestroyed()) return;
    // Cleared before the request, so a load asked for while the callback runs stays pending for
    // the next update.
    _requestAsyncLoad = false;
    if (!_asyncAssetPool) return;
    // The callback holds weak pointers only, so a pending load keeps neither this object nor the
    // pool alive.
    const std::weak_ptr<VLogic> weak = weak_from_this();
    // The pool outlives nothing here: a copy whose requester has gone is given back to it.
    const std::weak_ptr<VMultInstancePool> pool = _asyncAssetPool;
    _asyncAssetPool->GetInstance(
        _asyncBundlePath, [weak, pool](const std::string& path, engine::SceneObject* copy, const VArgs&) {
            auto self = std::static_pointer_cast<VAsyncSceneObject>(weak.lock());
            if (self) {
                self->OnArrived(path, copy);
            } else if (auto p = pool.lock(); p && copy) {
                p->RetrieveInstance(copy, false);
            }
        });
}

void VAsyncSceneObject::OnArrived(const std::string& path, engine::SceneObject* copy) {
    if (isDestroyed() || path != _asyncBundlePath) {
        if (copy && _asyncAssetPool) _asyncAssetPool->RetrieveInstance(copy, false);
        return;
    }
    _asyncSceneObject = copy;
    if (!_asyncSceneObject) return;
    InitSceneObject();
    onAsyncSceneObjectUpdate(this);
}

void VAsyncSceneObject::InitSceneObject() {
    engine::SceneObject* content = _asyncSceneObject.get();
    engine::SceneObject* bound = sceneobject();
    if (!content || !bound) return;
    VTools::SetLayer(content, bound->layer(), true);
    content->SetParent(bound, true);
    // Local values are relative to the parent, so they are set only after SetParent.
    content->transform()->setLocalPosition(engine::Vector3::zero());
    content->transform()->setLocalRotation(engine::Quaternion::identity());
    content->transform()->setLocalScale(engine::Vector3::one());
}

void VAsyncSceneObject::CleanSceneObject() {
    if (engine::SceneObject* content = _asyncSceneObject.get(); content && _asyncAssetPool) {
        _asyncAssetPool->RetrieveInstance(content, false);
    }
    _asyncSceneObject.reset();
    // Forgetting the path lets the same one be loaded again without forceUpdate.
    _asyncBundlePath.clear();
}

void VAsyncSceneObject::DoDestroy() {
    if (!isDestroyed()) {
        onAsyncSceneObjectUpdate.Clear();
        if (_asyncSceneObject) CleanSceneObject();
    }
    VSyncSceneObject::DoDestroy();
}

}  // namespace Lurix
