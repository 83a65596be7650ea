// The base of the view components on panel and component templates: a view holds references to
// its template's widgets. Which widget is which comes from the template's marker (names and
// objects), so a template stays data and its view class is code: a view class lists its fields
// by name in BindFields.
#pragma once

#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"

namespace Lurix {

class VViewMarker;

class VView : public engine::Component {
    ENGINE_TYPE(VView, engine::Component)

    // Fills the fields from the marker on this object (none: the fields stay as they are).
    void BindFromMarker();

  protected:
    virtual void BindFields() {}

    // The marker's reference of that name as T: the object itself, or its T component when T
    // is a component type; null when the name is not recorded or does not fit.
    template <class T>
    void Bind(std::string_view name, engine::Handle<T>& field) {
        field = Resolve<T>(Lookup(name));
    }

  private:
    engine::Object* Lookup(std::string_view name) const;

    template <class T>
    static T* Resolve(engine::Object* value) {
        if (auto* exact = dynamic_cast<T*>(value)) return exact;
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            if (auto* object = dynamic_cast<engine::SceneObject*>(value)) return object->GetComponent<T>();
            if (auto* component = dynamic_cast<engine::Component*>(value)) {
                return component->sceneObject() ? component->sceneObject()->GetComponent<T>() : nullptr;
            }
        } else if constexpr (std::is_same_v<T, engine::SceneObject>) {
            if (auto* component = dynamic_cast<engine::Component*>(value)) return component->sceneObject();
        }
        return nullptr;
    }

    VViewMarker* _marker = nullptr;
};

// A view with a mask image; no panel uses it.
class MaskPanelView : public VView {
    ENGINE_TYPE(MaskPanelView, VView)

    engine::Handle<engine::Image> mask_image;

  protected:
    void BindFields() override { Bind("mask_image", mask_image); }
};

}  // namespace Lurix
