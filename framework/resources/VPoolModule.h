// The pool module: finds or makes the "Pool" root object that survives scene loads, creates the
// asset and instance pools in a fixed order, drives them each frame in that order, and collects
// them all at once.
#pragma once

#include <functional>
#include <memory>

#include "engine/object/Objects.h"
#include "framework/core/VModule.h"
#include "framework/resources/VNoneInstancePool.h"

namespace Lurix {

class VPoolModule : public VModule {
    ENGINE_TYPE(VPoolModule, VModule)
    VPoolModule();

    // The pools in their order: manifest, asset, (the config-table pool, added by the table code),
    // shader, transform, sprite atlas, texture, audio, component, panel, template, effect, UI effect.
    void Initialize() override;
    // Registration, and on success the pool joins the drive list.
    bool AddLogic(const std::shared_ptr<VLogic>& logic, bool replaceParent = true) override;

    template <class T>
    std::shared_ptr<T> GetPool() const {
        return GetLogic<T>();
    }
    std::shared_ptr<VNoneInstancePool> GetPool(const engine::TypeInfo& type) const;
    // An ordinary collection of every pool, in registration order.
    void GC();

    engine::SceneObject* poolGroupRoot() const { return _poolGroupRoot.get(); }

  private:
    engine::Handle<engine::SceneObject> _poolGroupRoot;
};

}  // namespace Lurix
