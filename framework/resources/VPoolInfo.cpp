// The pool-info component.
#include "framework/resources/VPoolInfo.h"

#include "engine/assets/ComponentProperties.h"

namespace Lurix {

// Static initialization registers a reader that fills loadedPaths from a template's properties,
// and CloneInto carries the three lists over to copies.
ENGINE_TYPE_DEFINE(VPoolInfo, "Lurix.VPoolInfo")

namespace {

// Templates may list paths; the setter doubles as the worked example of the property hook.
[[maybe_unused]] const bool kProperties = [] {
    engine::ComponentProperties::Register(
        VPoolInfo::StaticType(),
        [](engine::Component& component, const engine::Json& properties, engine::SceneObject&) {
            auto& info = static_cast<VPoolInfo&>(component);
            // A missing or non-array value leaves the list alone, while an array replaces it
            // whole: "a", 3, "b" gives "a" and "b", and an empty array clears it.
            if (properties.contains("loadedPaths") && properties["loadedPaths"].is_array()) {
                info.loadedPaths.clear();
                for (const auto& path : properties["loadedPaths"]) {
                    if (path.is_string()) info.loadedPaths.push_back(path.get<std::string>());
                }
            }
        });
    return true;
}();

}  // namespace

void VPoolInfo::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    engine::Component::CloneInto(copy, map);
    auto& target = static_cast<VPoolInfo&>(copy);
    target.loadedPaths = loadedPaths;
    // Copying handles makes the clone refer to the same assets; the assets themselves are not
    // duplicated.
    target.loadedAssets = loadedAssets;
    target.loadingPaths = loadingPaths;
}

}  // namespace Lurix
