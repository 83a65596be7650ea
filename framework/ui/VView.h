// The base of the view components on panel and component templates: a view holds references to
// its template's widgets. Which widget is which comes from the template's marker (names and
// objects), so a template stays data and its view class is code: a view class lists its fields
// in BindFields with VIEW_FIELDS, each bound to the reference of its own name.
#pragma once

#include <string_view>

#include "engine/core/ForEach.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"

// VIEW_FIELDS(bg_image, title_text, close_button) in a view's BindFields binds each field to the
// marker's reference named as the field is, so the two cannot differ by a typo. A field whose
// node has another name, or a path, binds with Bind itself.
#define VIEW_FIELDS(...)                                       \
    do {                                                       \
        ENGINE_FOR_EACH(LURIX_VIEW_FIELD_BIND, _, __VA_ARGS__) \
    } while (false)
#define LURIX_VIEW_FIELD_BIND(unused, field) Bind(#field, field);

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
    void BindFields() override { VIEW_FIELDS(mask_image); }
};

}  // namespace Lurix
