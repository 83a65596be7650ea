// The combo lamp.
#include "game/play/effects/ComboItem.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(ComboItemView, "Lurix.ComboItemView")
ENGINE_TYPE_DEFINE(ComboItem, "Lurix.ComboItem")

void ComboItemView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(light_image, glow);
}

ComboItem::ComboItem(engine::SceneObject* parent, ComboItemType type)
    : MPoolUIComponent(component_name, parent), _type(type) {
    _view = GetView<ComboItemView>();
}

void ComboItem::ChangeState(bool isCompleted) {
    // The light's object stays active; its alpha alone carries the state that lit() reads back.
    if (_view && _view->light_image) _view->light_image->setAlpha(isCompleted ? 1.0f : 0.0f);
}

bool ComboItem::lit() const {
    // No separate flag is kept, so a lamp whose image is not bound counts as unlit.
    return _view && _view->light_image && _view->light_image->alpha() > 0;
}

void ComboItem::LightAnim() {
    if (!_view || !_view->glow) return;
    // Switched off first, because activating a glow that is already active would not restart it.
    _view->glow->SetActive(false);
    _view->glow->SetActive(true);
}

}  // namespace Lurix
