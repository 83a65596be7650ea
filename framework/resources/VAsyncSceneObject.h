// A scene object that also loads a content object from an instance pool and keeps it as a child
// of its bound object. At most one request a frame, for the last path asked; a copy that arrives
// for a path no longer wanted, or after destruction, goes straight back to the pool.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/resources/VSyncSceneObject.h"

namespace Lurix {

class VAsyncSceneObject : public VSyncSceneObject {
    ENGINE_TYPE(VAsyncSceneObject, VSyncSceneObject)

  public:
    // Raised when the content is dropped for another load and when new content has arrived.
    engine::Event<VAsyncSceneObject*> onAsyncSceneObjectUpdate;

    engine::SceneObject* asyncSceneObject() const { return _asyncSceneObject.get(); }
    std::shared_ptr<VMultInstancePool> pool() const override { return _asyncAssetPool; }
    const std::string& asyncBundlePath() const { return _asyncBundlePath; }

    void DoUpdate() override;
    void DoDestroy() override;

  protected:
    // Without a pool the content comes from the template pool.
    VAsyncSceneObject(engine::SceneObject* specifyParentSceneObject,
                      std::shared_ptr<VMultInstancePool> asyncAssetPool_);

    virtual void CleanSceneObject();
    virtual void InitSceneObject();
    // An empty path reloads the current one; the same path again does nothing unless forced.
    void LoadSceneObject(const std::string& shortPath, bool forceUpdate);

    std::string _asyncBundlePath;
    engine::Handle<engine::SceneObject> _asyncSceneObject;
    std::shared_ptr<VMultInstancePool> _asyncAssetPool;
    bool _requestAsyncLoad = false;

  private:
    void OnArrived(const std::string& path, engine::SceneObject* copy);
};

}  // namespace Lurix
