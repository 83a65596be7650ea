// The task panel's row for when no task is left to show: more is coming.
#pragma once

#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class MComingSoonItem : public MPoolUIComponent {
    ENGINE_TYPE(MComingSoonItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "coming_soon_item";
    static constexpr int32_t kText = 100308;

    explicit MComingSoonItem(engine::SceneObject* parent);
};

}  // namespace Lurix
