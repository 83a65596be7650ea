// A part of a panel built on one scene object of the UI (list items, cards, reward lines),
// wrapped as a logic; its owner drives and destroys it.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "framework/core/VLogic.h"
#include "framework/ui/VView.h"

namespace Lurix {

class VUIComponent : public VLogic {
    ENGINE_TYPE(VUIComponent, VLogic)

    explicit VUIComponent(engine::SceneObject* gb);

    engine::SceneObject* sceneobject() const { return _sceneobject.get(); }
    engine::RectTransform* recttransform() const { return _recttransform.get(); }
    // The same rectangle transform as a plain transform; null without one.
    engine::Transform* transform() const { return _recttransform.get(); }
    VView* view() const { return _view.get(); }

    template <class T>
    T* GetView() const {
        return dynamic_cast<T*>(_view.get());
    }

  protected:
    VUIComponent() = default;
    // Wraps the object: its own view (ancestors are not searched) and rectangle transform.
    void Wrap(engine::SceneObject* gb);

    engine::Handle<engine::SceneObject> _sceneobject;
    engine::Handle<engine::RectTransform> _recttransform;
    engine::Handle<VView> _view;
};

}  // namespace Lurix
