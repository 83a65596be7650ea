// The widgets of the thanks: the same parts as the rating question (dim and frame, title, message,
// the yes button and the close button), under a view name of its own for its template.
#pragma once

#include "game/shell/panels/NewRatePanelView.h"

namespace Lurix {

class RateThanksPanelView : public NewRatePanelView {
    ENGINE_TYPE(RateThanksPanelView, NewRatePanelView)
};

}  // namespace Lurix
