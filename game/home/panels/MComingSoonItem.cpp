// The task panel's coming-soon row.
#include "game/home/panels/MComingSoonItem.h"

#include "game/home/panels/TaskPanelView.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Builds the row from its pooled template and sets its one text by number; without a view the
// label keeps what the template gave it.
ENGINE_TYPE_DEFINE(MComingSoonItem, "Lurix.MComingSoonItem")

MComingSoonItem::MComingSoonItem(engine::SceneObject* parent) : MPoolUIComponent(kTemplateName, parent) {
    if (auto* view = GetView<ComingSoonItemView>()) MDialogTools::SetLabel(view->msg_text, kText);
}

}  // namespace Lurix
