// Synchronous scene objects.
#include "framework/resources/VSyncSceneObject.h"

#include "engine/object/Transform.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/resources/VMultInstancePool.h"
#include "framework/resources/VTransformPool.h"

namespace Lurix {

// Chooses a source for the scene object in the constructor, remembers which one it was, and uses
// that record in DoDestroy to return the object to the right pool. Pooled objects pass through
// Prepare, which resets them and sets _prepared. Constructed then repeats the naming once the
// final type is known.
ENGINE_TYPE_DEFINE(VSyncSceneObject, "Lurix.VSyncSceneObject")

VSyncSceneObject::VSyncSceneObject(std::string syncBundlePath_, std::shared_ptr<VMultInstancePool> syncPool_)
    : _syncPool(std::move(syncPool_)), _syncBundlePath(std::move(syncBundlePath_)) {
    const std::string poolName = _syncPool ? std::string(_syncPool->GetType().name()) : std::string();
    engine::SceneObject* object = nullptr;
    if (_syncPool) {
        if (_syncBundlePath.empty()) {
            V::LogError("需要指定从 " + poolName + " 内存池,获取资源的地址……");
        } else {
            object = _syncPool->GetInstance(_syncBundlePath);
        }
    } else if (_syncBundlePath.empty()) {
        // With neither pool nor path the Transform pool supplies an empty object. It ignores the
        // path it is given, so the empty string passed on does no harm.
        if (const auto transforms = V::Pool<VTransformPool>()) {
            object = transforms->GetInstance(_syncBundlePath);
            _fromTransformPool = object != nullptr;
        }
    } else {
        V::LogError(_syncBundlePath + " 需要指定获取对象的内存池……");
    }
    // Each failed branch above ends here, so a pool with an empty path logs two errors.
    // _sceneobject stays empty and Prepare is not run.
    if (!object) {
        V::LogError("需要使用 " + poolName + " 预加载 " + _syncBundlePath);
        return;
    }
    _sceneobject = object;
    Prepare();
}

VSyncSceneObject::VSyncSceneObject(engine::SceneObject* specifySceneObject)
    : _specifySceneObject(specifySceneObject) {
    if (specifySceneObject) {
        // Returning before Prepare leaves _prepared false, so an object passed in gets no new
        // name, pose or layer from this class.
        _sceneobject = specifySceneObject;
        return;
    }
    if (const auto transforms = V::Pool<VTransformPool>()) {
        _sceneobject = transforms->GetInstance("");
        _fromTransformPool = static_cast<bool>(_sceneobject);
    }
    if (_sceneobject) Prepare();
}

void VSyncSceneObject::Prepare() {
    engine::SceneObject* o = _sceneobject.get();
    // A constructor sees only its own class: Constructed names the object after the final one.
    o->setName(name());
    _prepared = true;
    // A pooled copy can still carry the pose and layer of its last use, so they are reset at each
    // handout.
    o->transform()->setPosition(engine::Vector3::zero());
    o->transform()->setRotation(engine::Quaternion::identity());
    o->transform()->setLocalScale(engine::Vector3::one());
    VTools::SetLayer(o, 0, true);
}

void VSyncSceneObject::Constructed() {
    if (_prepared && _sceneobject) _sceneobject->setName(name());
    VSceneObject::Constructed();
}

void VSyncSceneObject::DoDestroy() {
    if (!isDestroyed()) {
        // An object passed in is skipped here and merely forgotten below, because it belongs to
        // the caller.
        if (engine::SceneObject* o = _sceneobject.get(); o && !_specifySceneObject) {
            // The same test as in the constructor: pool and path both set means the copy came from
            // _syncPool.
            if (_syncPool && !_syncBundlePath.empty()) {
                _syncPool->RetrieveInstance(o, false);
            } else if (_fromTransformPool) {
                if (const auto transforms = V::Pool<VTransformPool>()) transforms->RetrieveInstance(o, false);
            }
        }
        _sceneobject.reset();
        _specifySceneObject.reset();
    }
    VSceneObject::DoDestroy();
}

}  // namespace Lurix
