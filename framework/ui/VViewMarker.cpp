// View marker: its template properties and its copy into cloned trees.
#include "framework/ui/VViewMarker.h"

#include "engine/assets/ComponentProperties.h"
#include "engine/core/LogOnce.h"
#include "engine/object/CloneMap.h"
#include "engine/object/SceneObject.h"

namespace Lurix {

// Registers a reader that turns a template's JSON into a list of names and a parallel list of
// object references, which Find searches when a view binds its fields. Paths are resolved once,
// against the root handed to the reader, so a later lookup only compares names. Cloning copies the
// names and maps the references in the same order, so that entry i of one list still belongs to
// entry i of the other.
ENGINE_TYPE_DEFINE(VViewMarker, "Lurix.VViewMarker")

namespace {

// {"className": "...", "fields": {"name": "path/from/root", ...}} or the two parallel lists
// "fieldNameList" and "fieldValueList". A path that names no object leaves a null reference.
[[maybe_unused]] const bool kProperties = [] {
    // Runs during static initialisation, so the reader is registered without a call from
    // elsewhere.
    engine::ComponentProperties::Register(
        VViewMarker::StaticType(),
        [](engine::Component& component, const engine::Json& properties, engine::SceneObject& root) {
            auto& marker = static_cast<VViewMarker&>(component);
            const auto resolve = [&root](const engine::Json& value) -> engine::Object* {
                if (!value.is_string()) return nullptr;
                const std::string path = value.get<std::string>();
                if (path.empty() || path == ".") return &root;
                engine::SceneObject* found = root.FindChild(path);
                if (found == nullptr) {
                    // The key joins root and path, so two different missing paths in one template
                    // are reported separately.
                    engine::LogOnce::Error(root.name() + "|" + path,
                                           "the view marker of " + root.name() + " names " + path +
                                               ", which its template does not hold");
                }
                return found;
            };
            if (properties.contains("className") && properties["className"].is_string()) {
                marker.className = properties["className"].get<std::string>();
            }
            if (properties.contains("fields") && properties["fields"].is_object()) {
                for (const auto& [name, value] : properties["fields"].items()) {
                    // Both JSON forms append to the same lists. If a template gives both, these
                    // entries come first and win in Find over a later equal name.
                    marker.fieldNameList.push_back(name);
                    marker.fieldValueList.emplace_back(resolve(value));
                }
            }
            if (properties.contains("fieldNameList") && properties["fieldNameList"].is_array()) {
                const engine::Json& names = properties["fieldNameList"];
                const engine::Json empty = engine::Json::array();
                const engine::Json& values =
                    properties.contains("fieldValueList") && properties["fieldValueList"].is_array()
                        ? properties["fieldValueList"]
                        : empty;
                for (size_t i = 0; i < names.size(); ++i) {
                    // The value at the same index is skipped too: names [a, 5, b] with values [x,
                    // y, z] give a the object at x and b the object at z.
                    if (!names[i].is_string()) continue;
                    marker.fieldNameList.push_back(names[i].get<std::string>());
                    // A name without a value still gets a null entry, which keeps the lists
                    // equally long.
                    marker.fieldValueList.emplace_back(i < values.size() ? resolve(values[i]) : nullptr);
                }
            }
        });
    return true;
}();

}  // namespace

// Null stands both for an unknown name and for a recorded reference that is null.
engine::Object* VViewMarker::Find(std::string_view fieldName) const {
    for (size_t i = 0; i < fieldNameList.size() && i < fieldValueList.size(); ++i) {
        if (fieldNameList[i] == fieldName) return fieldValueList[i].get();
    }
    return nullptr;
}

void VViewMarker::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    engine::Component::CloneInto(copy, map);
    auto& target = static_cast<VViewMarker&>(copy);
    target.className = className;
    target.fieldNameList = fieldNameList;
    target.fieldValueList.clear();
    for (const auto& value : fieldValueList) target.fieldValueList.push_back(map.Map(value));
}

}  // namespace Lurix
