// A progress line's cell.
#include "game/play/effects/MProgressLine.h"

#include "engine/object/SceneObject.h"

namespace Lurix {

// Builds one cell on its view and keeps no done flag of its own: the fill object's active state is
// the only record, written by SetDone and read back by done().
ENGINE_TYPE_DEFINE(ProgressLineView, "Lurix.ProgressLineView")
ENGINE_TYPE_DEFINE(MProgressLine, "Lurix.MProgressLine")

void ProgressLineView::BindFields() {
    VView::BindFields();
    Bind("mark_image", mark_image);
    Bind("fill_image", fill_image);
}

MProgressLine::MProgressLine(engine::SceneObject* parent, int32_t index)
    : MPoolUIComponent(component_name, parent), _index(index) {
    _view = GetView<ProgressLineView>();
    if (_view && _view->mark_image) _view->mark_image->sceneObject()->SetActive(index != 0);
    // A pooled view may still show the fill of its last use, so each new cell starts undone.
    SetDone(false);
}

void MProgressLine::SetDone(bool done) {
    if (_view && _view->fill_image) _view->fill_image->sceneObject()->SetActive(done);
}

bool MProgressLine::done() const {
    return _view && _view->fill_image && _view->fill_image->sceneObject()->activeSelf();
}

}  // namespace Lurix
