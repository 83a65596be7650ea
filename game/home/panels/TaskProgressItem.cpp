// One step mark of a task row.
#include "game/home/panels/TaskProgressItem.h"

#include "game/home/panels/TaskPanelView.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Shows or hides the check on one step mark, keeping the state in the image itself and not in a
// field.
ENGINE_TYPE_DEFINE(TaskProgressItem, "Lurix.TaskProgressItem")

TaskProgressItem::TaskProgressItem(engine::SceneObject* parent) : MPoolUIComponent(kTemplateName, parent) {}

void TaskProgressItem::SetChecked(bool checked) {
    if (auto* view = GetView<TaskProgressItemView>()) MDialogTools::Show(view->check_image, checked);
}

// Reads the image's own active flag, so a hidden parent does not change the answer; without a view
// it is false.
bool TaskProgressItem::checked() const {
    auto* view = GetView<TaskProgressItemView>();
    return view && view->check_image && view->check_image->sceneObject()->activeSelf();
}

}  // namespace Lurix
