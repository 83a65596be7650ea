// Builds scene objects from template JSON. A node is
//   {"name", "active", "layer", "tag", "rect": bool, "transform": {...},
//    "components": [{"type": "Lurix.X", "enabled": bool, "properties": {...}}], "children": [...]}
// "transform" holds position, rotation (Euler degrees), scale and, for rect nodes, anchorMin,
// anchorMax, pivot, anchoredPosition and sizeDelta, each an array of numbers. Components are
// created by type name from the type registry; their properties go through ComponentProperties.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Fields.h"

namespace engine {

class Scene;
class SceneObject;

class TemplateBuilder {
  public:
    struct Built {
        // The detached scene that holds the tree; it lives as long as the holder keeps it.
        std::shared_ptr<Scene> scene;
        SceneObject* root = nullptr;
    };

    // Node trees deeper than this are refused.
    static constexpr int kMaxDepth = 100;

    // Empty when the node tree is well formed and names only creatable component types, else
    // the first fault with its node path.
    static std::string Validate(const Json& node);
    // The tree in a new detached scene, whose components do not run; root null on a fault (logged).
    static Built BuildDetached(const Json& node, const std::string& sceneName);
    // Roots of a scene asset ({"roots": [nodes]}) built into a live scene.
    static bool BuildInto(Scene& scene, const Json& sceneJson);
};

}  // namespace engine
