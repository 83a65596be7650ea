// The loading bar's view with the templates' decoration.
#include "game/shell/panels/MBaseLoadingPanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MBaseLoadingPanelView, "Lurix.MBaseLoadingPanelView")

void MBaseLoadingPanelView::BindFields() {
    VBaseLoadingPanelView::BindFields();
    Bind("cloud_0", cloud_0);
    Bind("cloud_1", cloud_1);
    Bind("cloud_2", cloud_2);
    Bind("cloud_3", cloud_3);
    Bind("cloud_4", cloud_4);
    Bind("wind_mill", wind_mill);
    Bind("wind_mill_leaf", wind_mill_leaf);
}

}  // namespace Lurix
