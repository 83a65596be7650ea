// The property hook through which templates set component fields. Each component type that a
// template can configure registers one setter; applying runs the setters of the component's
// type and of its bases, base first, so a widget inherits its base's properties. Setters run
// once the whole tree is built, so they can resolve paths to other objects of the template.
#pragma once

#include <functional>

#include "engine/core/Fields.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Component;
class SceneObject;

class ComponentProperties {
  public:
    // component, its "properties" object, the template's root (for FindChild of referenced paths).
    using Setter = std::function<void(Component& component, const Json& properties, SceneObject& root)>;

    // Replaces any setter registered for the type.
    static void Register(const TypeInfo& type, Setter setter);
    static bool HasSetter(const TypeInfo& type);
    // Runs the setters along the type chain; false when no type on it has one.
    static bool Apply(Component& component, const Json& properties, SceneObject& root);
};

}  // namespace engine
