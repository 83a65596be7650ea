// The windmill and label of the loading screens.
#include "game/shell/panels/OtherLoadingView.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace Lurix {

// Finds the loading view on an instance, binds its widgets and turns the leaf by one frame's share
// per call.
ENGINE_TYPE_DEFINE(OtherLoadingView, "Lurix.OtherLoadingView")

namespace {
// A full turn takes three seconds; a frame of 0.05 s turns the leaf by -6 degrees.
constexpr float kLeafDegreesPerSecond = -120.0f;
}

OtherLoadingView* OtherLoadingView::FindOn(engine::SceneObject* instance) {
    if (instance == nullptr) return nullptr;
    // Passing true includes inactive children, so a hidden loading screen is found too.
    auto* view = instance->GetComponentInChildren<OtherLoadingView>(true);
    if (view != nullptr) view->BindFromMarker();
    return view;
}

void OtherLoadingView::TurnLeaf() {
    engine::Image* leaf = windMillLeaf_image.get();
    if (leaf == nullptr || leaf->sceneObject() == nullptr) return;
    leaf->sceneObject()->transform()->Rotate(
        engine::Vector3(0, 0, engine::Time::deltaTime() * kLeafDegreesPerSecond));
}

void OtherLoadingView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(windMill_image, windMillLeaf_image, loading_text);
}

}  // namespace Lurix
