// Component property setters by type.
#include "engine/assets/ComponentProperties.h"

#include <unordered_map>
#include <vector>

#include "engine/object/Objects.h"

namespace engine {
namespace {

// Keeps one setter per type, keyed by the TypeInfo's address, and runs those found along a
// component's type chain. The table is a local static built on first use, so Register also works
// during static initialisation of other files.
std::unordered_map<const TypeInfo*, ComponentProperties::Setter>& setters() {
    static std::unordered_map<const TypeInfo*, ComponentProperties::Setter> map;
    return map;
}

}  // namespace

void ComponentProperties::Register(const TypeInfo& type, Setter setter) {
    setters()[&type] = std::move(setter);
}

bool ComponentProperties::HasSetter(const TypeInfo& type) {
    return setters().count(&type) != 0;
}

bool ComponentProperties::Apply(Component& component, const Json& properties, SceneObject& root) {
    std::vector<const Setter*> chain;
    for (const TypeInfo* type = &component.GetType(); type != nullptr; type = type->base()) {
        const auto it = setters().find(type);
        if (it != setters().end()) chain.push_back(&it->second);
    }
    // The chain was collected from the component's own type up to its bases, so it is run
    // backwards to let a derived setter override its base.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (**it)(component, properties, root);
    return !chain.empty();
}

}  // namespace engine
