// The base of the game's pooled UI components: the template is named by its short name under the
// UI project's components.
#pragma once

#include <string>

#include "framework/ui/VPoolUIComponent.h"

namespace Lurix {

class MPoolUIComponent : public VPoolUIComponent {
    ENGINE_TYPE(MPoolUIComponent, VPoolUIComponent)

    MPoolUIComponent(const std::string& templateName, engine::SceneObject* parent);
};

}  // namespace Lurix
