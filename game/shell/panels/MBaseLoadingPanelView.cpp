// The loading bar's view with the templates' decoration.
#include "game/shell/panels/MBaseLoadingPanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MBaseLoadingPanelView, "Lurix.MBaseLoadingPanelView")

void MBaseLoadingPanelView::BindFields() {
    VBaseLoadingPanelView::BindFields();
    VIEW_FIELDS(wind_mill, wind_mill_leaf);
}

}  // namespace Lurix
