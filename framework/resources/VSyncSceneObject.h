// A scene object that has its object from construction: a copy from an instance pool (its
// template already loaded), an empty object from the Transform pool, or an object passed in.
// Objects from pools go back to their pool on destruction; an object passed in stays its owner's.
#pragma once

#include <memory>
#include <string>

#include "framework/resources/VSceneObject.h"

namespace Lurix {

class VMultInstancePool;

class VSyncSceneObject : public VSceneObject {
    ENGINE_TYPE(VSyncSceneObject, VSceneObject)

  public:
    virtual std::shared_ptr<VMultInstancePool> pool() const { return _syncPool; }
    engine::SceneObject* specifySceneObject() const { return _specifySceneObject.get(); }

    void DoDestroy() override;

  protected:
    VSyncSceneObject(std::string syncBundlePath_, std::shared_ptr<VMultInstancePool> syncPool_);
    explicit VSyncSceneObject(engine::SceneObject* specifySceneObject);
    void Constructed() override;

    std::shared_ptr<VMultInstancePool> _syncPool;
    std::string _syncBundlePath;
    engine::Handle<engine::SceneObject> _specifySceneObject;

  private:
    // Name, origin, no rotation, unit scale, layer 0.
    void Prepare();
    bool _fromTransformPool = false;
    bool _prepared = false;
};

}  // namespace Lurix
