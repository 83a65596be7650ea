// Canvas placement and the list of enabled canvases.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/object/DrawnVersion.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

ENGINE_TYPE_DEFINE(Canvas, "Engine.Canvas")

namespace {
std::vector<Canvas*>& CanvasList() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

Canvas* FindParentCanvas(const SceneObject* object) {
    // Most objects above a canvas never held a canvas.
    for (SceneObject* o = object ? object->parent() : nullptr; o != nullptr; o = o->parent()) {
        if (!o->everHeldMarkedComponent()) continue;
        if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && c->enabled()) return c;
    }
    return nullptr;
}

}  // namespace

// Every canvas asks this several times a frame, and at rest the tree does not change.
Canvas* Canvas::ParentCanvas() const {
    if (parentVersion_ != hierarchy::markedVersion) {
        parentCanvas_ = FindParentCanvas(sceneObject());
        parentVersion_ = hierarchy::markedVersion;
    }
    return parentCanvas_;
}

// Asked of every root canvas twice a frame; a scaler added, enabled, disabled or destroyed counts
// as a marked change.
const CanvasScaler* Canvas::Scaler() const {
    if (scalerVersion_ != hierarchy::markedVersion) {
        scaler_ = GetComponent<CanvasScaler>();
        scalerVersion_ = hierarchy::markedVersion;
    }
    return scaler_;
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* parent = c->ParentCanvas()) c = parent;
    return c;
}

Camera* Canvas::renderCamera() {
    Canvas* root = rootCanvas();
    return root->renderMode_ == CanvasRenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera_.get();
}

int32_t Canvas::effectiveSortingOrder() {
    if (overrideSorting_) return sortingOrder_;
    Canvas* parent = ParentCanvas();
    return parent ? parent->effectiveSortingOrder() : sortingOrder_;
}

void Canvas::Place() {
    if (renderMode_ == CanvasRenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rect = sceneObject()->rectTransform();
    if (rect == nullptr) return;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    rect->setAnchorMin({0.5f, 0.5f});
    rect->setAnchorMax({0.5f, 0.5f});
    rect->setPivot({0.5f, 0.5f});
    rect->setSizeDelta({w / scaleFactor_, h / scaleFactor_});

    Camera* camera = renderMode_ == CanvasRenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
    Vector3 position{w / 2, h / 2, 0};
    Quaternion rotation = Quaternion::identity();
    float worldPerUnit = scaleFactor_;
    if (camera != nullptr) {
        const Transform* ct = camera->transform();
        position = ct->position() + ct->forward() * planeDistance_;
        rotation = ct->rotation();
        const float viewHeight =
            camera->orthographic() ? 2 * camera->orthographicSize()
                                   : 2 * planeDistance_ * std::tan(camera->fieldOfView() * 0.5f * kDegToRad);
        worldPerUnit = viewHeight / h * scaleFactor_;
    }
    rect->setRotation(rotation);
    Vector3 parentScale = Vector3::one();
    if (const Transform* parent = rect->parent()) parentScale = parent->lossyScale();
    auto safe = [](float s) { return std::fabs(s) < 1e-12f ? 1.0f : s; };
    rect->setLocalScale({worldPerUnit / safe(parentScale.x), worldPerUnit / safe(parentScale.y),
                         worldPerUnit / safe(parentScale.z)});
    rect->setPosition(position);
}

const std::vector<Canvas*>& Canvas::EnabledCanvases() {
    return CanvasList();
}

bool Canvas::MovedSince(uint64_t moves) const {
    if (const Transform* t = transform(); t != nullptr && t->movedAt() > moves) return true;
    const Camera* camera = renderMode_ == CanvasRenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
    return camera != nullptr && camera->transform()->movedAt() > moves;
}

void Canvas::UpdateAll() {
    // Placing reads the screen, the canvases', scalers' and cameras' settings, whose changes move
    // the drawn count, and where the canvases' parents and cameras stand, whose moves are counted
    // on them: with neither moved since the last pass, every canvas stands where it was placed.
    static uint64_t placedAt = 0, movesAt = 0;
    const std::vector<Canvas*>& canvases = CanvasList();
    if (drawn::version == placedAt && std::none_of(canvases.begin(), canvases.end(), [](const Canvas* c) {
            return c->isRootCanvas() && c->MovedSince(movesAt);
        })) {
        return;
    }
    for (Canvas* c : canvases) {
        if (!c->isRootCanvas()) continue;
        if (const CanvasScaler* scaler = c->Scaler(); scaler && scaler->enabled()) {
            c->setScaleFactor(scaler->ComputeScaleFactor());
        }
        c->Place();
    }
    placedAt = drawn::version;
    movesAt = Transform::moves();
}

void Canvas::Enabled() {
    // Canvases are placed and their layouts rebuilt by the event system's frame step.
    UiEventSystem::Current();
    CanvasList().push_back(this);
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        scaler->Apply();
    Place();
}

void Canvas::Disabled() {
    auto& list = CanvasList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Canvas::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& c = static_cast<Canvas&>(copy);
    c.renderMode_ = renderMode_;
    c.worldCamera_ = map.Map(worldCamera_);
    c.pixelPerfect_ = pixelPerfect_;
    c.sortingOrder_ = sortingOrder_;
    c.overrideSorting_ = overrideSorting_;
    c.planeDistance_ = planeDistance_;
    c.scaleFactor_ = scaleFactor_;
}

}  // namespace engine
