// One step mark of a task row: ticked once its step is done.
#pragma once

#include "engine/object/Handle.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class TaskProgressItemView;

class TaskProgressItem : public MPoolUIComponent {
    ENGINE_TYPE(TaskProgressItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "task_progress_item";

    explicit TaskProgressItem(engine::SceneObject* parent);

    void SetChecked(bool checked);
    bool checked() const;
};

}  // namespace Lurix
