// One division of the level-reward progress bar.
#include "game/levels/panels/MProgressLine.h"

#include <algorithm>

#include "engine/math/Vector2.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "game/levels/panels/LevelPanelTools.h"

namespace Lurix {

// Builds one cell of an evenly divided bar by anchors alone, so a cell keeps its share when the
// bar changes size.
ENGINE_TYPE_DEFINE(ProgressLineView, "Lurix.ProgressLineView")
ENGINE_TYPE_DEFINE(MProgressLine, "Lurix.MProgressLine")

void ProgressLineView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(mark_image);
}

MProgressLine::MProgressLine(engine::SceneObject* parent, int32_t index, int32_t count)
    : MPoolUIComponent(kTemplateName, parent), _index(index) {
    if (engine::RectTransform* rect = recttransform()) {
        // With count 4 and index 1 the anchors run from 0.25 to 0.5. A count below 1 is taken as
        // 1, which avoids dividing by zero.
        const float share = 1.0f / static_cast<float>(std::max(count, 1));
        rect->setAnchorMin(engine::Vector2(share * static_cast<float>(index), 0));
        rect->setAnchorMax(engine::Vector2(share * static_cast<float>(index + 1), 1));
        // Zero size and offset relative to the anchors make the cell fill its share exactly.
        rect->setSizeDelta(engine::Vector2(0, 0));
        rect->setAnchoredPosition(engine::Vector2(0, 0));
    }
    if (auto* view = GetView<ProgressLineView>()) LevelPanelTools::Show(view->mark_image, index != 0);
}

bool MProgressLine::markShown() const {
    auto* view = GetView<ProgressLineView>();
    // Reads the mark's own active flag, so a hidden parent does not change the answer.
    return view && view->mark_image && view->mark_image->sceneObject()->activeSelf();
}

}  // namespace Lurix
