// Raycasting a canvas: one walk of its tree in drawing order, carrying each level's world
// matrix and rectangle down so that every widget costs one matrix product and one inverse.
#include "engine/ui/PointerRaycaster.h"

#include <cmath>
#include <limits>

#include "engine/math/Matrix4x4.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

// Finds the graphics of one root canvas under a screen point. Raycast checks the canvas and its
// camera, builds the view ray and starts Walk at the canvas object; Visit then goes depth first,
// testing an object's graphics before its children. Matrix, rectangle, sorting order and the
// blocked flag are passed down by value, so a change reaches descendants but not siblings, while
// drawIndex, the graphics buffer and the hit list are shared by the whole walk.
ENGINE_TYPE_DEFINE(PointerRaycaster, "Engine.PointerRaycaster")

struct PointerRaycaster::Walk {
    Vector2 screen;
    Ray ray;
    Camera* camera;
    float cameraDepth;
    std::vector<RaycastHit>& out;
    int32_t drawIndex = 0;
    // One buffer serves every level: Visit has finished with it before it descends, so a child may
    // clear it.
    std::vector<UiGraphic*> graphics;

    // Where the view ray meets the rectangle's plane, in its local space.
    bool LocalPoint(const Matrix4x4& world, Vector2& local, Vector3& worldPoint) const {
        const Matrix4x4 inverse = world.inverse();
        const Vector3 origin = inverse.MultiplyPoint(ray.origin);
        const Vector3 direction = inverse.MultiplyVector(ray.direction);
        // In local space the rectangle lies in the plane z = 0. A ray almost parallel to it has no
        // usable crossing, and dividing by its z would blow up.
        if (std::fabs(direction.z) < 1e-9f) return false;
        const float t = -origin.z / direction.z;
        local = Vector2(origin.x + direction.x * t, origin.y + direction.y * t);
        worldPoint = world.MultiplyPoint(Vector3(local, 0));
        return true;
    }

    void Visit(SceneObject* object, const Matrix4x4& parentWorld, const Rect& parentRect,
               int32_t sortingOrder, bool blocked, bool isRoot) {
        if (!object->activeInHierarchy()) return;
        RectTransform* rect = object->rectTransform();
        Matrix4x4 world;
        Rect own;
        // The root reads its rectangle and matrix from its transform, since Raycast passes only an
        // identity matrix and an empty parent rectangle.
        if (rect != nullptr && isRoot) {
            own = rect->rect();
            world = rect->localToWorldMatrix();
        } else if (rect != nullptr) {
            const Vector2 lo = rect->anchorMin(), hi = rect->anchorMax(), pivot = rect->pivot();
            // Anchors take a fraction of the parent and sizeDelta adds to it: in a parent 200
            // wide, anchors 0 and 1 with sizeDelta -20 give 180. With pivot 0.5 the rectangle then
            // runs from -90 to 90, as its origin is the pivot.
            const Vector2 size = Vector2::Scale(parentRect.size(), hi - lo) + rect->sizeDelta();
            own = Rect(-Vector2::Scale(pivot, size), size);
            const Vector2 reference =
                parentRect.min() + Vector2::Scale(lo + Vector2::Scale(hi - lo, pivot), parentRect.size());
            const Vector3 position(reference + rect->anchoredPosition(), rect->anchoredPosition3D().z);
            const Matrix4x4 local = Matrix4x4::TRS(position, rect->localRotation(), rect->localScale());
            world = parentWorld * local;
        } else {
            const Transform* t = object->transform();
            world = parentWorld * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
        }

        bool clips = false;
        bool cutsOut = false;
        graphics.clear();
        for (int32_t i = 0; i < object->componentCount(); ++i) {
            Component* c = object->GetComponentAt(i);
            if (c == nullptr || c->isDestroyed()) continue;
            if (auto* g = dynamic_cast<UiGraphic*>(c)) {
                // Only collected here and tested after the loop, so a CanvasGroup or Canvas that
                // comes later among the components still affects this graphic.
                graphics.push_back(g);
            } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                if (!group->enabled()) continue;
                blocked = group->ignoreParentGroups() ? !group->blocksRaycasts()
                                                      : (blocked || !group->blocksRaycasts());
            } else if (auto* nested = dynamic_cast<Canvas*>(c); nested != nullptr && !isRoot) {
                // Leaves before any graphic is counted, so a disabled nested canvas drops its
                // whole subtree from hits and drawing order.
                if (!nested->enabled()) return;
                if (nested->overrideSorting()) sortingOrder = nested->sortingOrder();
            } else if (auto* mask = dynamic_cast<Mask*>(c); mask != nullptr && mask->cutOut()) {
                cutsOut = cutsOut || c->enabled();
            } else if (dynamic_cast<Mask*>(c) != nullptr || dynamic_cast<RectMask*>(c) != nullptr) {
                clips = clips || c->enabled();
            }
        }

        Vector2 local;
        Vector3 worldPoint;
        bool haveLocal = false;
        bool localOk = false;
        auto localPoint = [&]() {
            // The inverse is worked out at most once per object, and only if something needs it; a
            // failed crossing is remembered too.
            if (!haveLocal) {
                localOk = LocalPoint(world, local, worldPoint);
                haveLocal = true;
            }
            return localOk;
        };
        for (UiGraphic* g : graphics) {
            if (!g->enabled()) continue;
            // The index is taken before the hit filters, so enabled graphics that cannot be hit
            // still hold their place in the order.
            const int32_t index = drawIndex++;
            if (blocked || !g->raycastTarget() || rect == nullptr) continue;
            if (!localPoint() || !g->HitsLocalPoint(local, own)) continue;
            RaycastHit hit;
            hit.object = object;
            hit.camera = camera;
            hit.cameraDepth = cameraDepth;
            hit.sortingOrder = sortingOrder;
            hit.drawIndex = index;
            hit.screenPosition = screen;
            hit.worldPosition = worldPoint;
            out.push_back(hit);
        }
        // Applied after the object's own graphics, so a mask limits its descendants and not
        // itself. If the ray misses the plane, a clipping mask blocks them and a cut-out one does
        // not. Clipping wins when both are present.
        if ((clips || cutsOut) && rect != nullptr && !blocked) {
            const bool inside = localPoint() && local.x >= own.xMin() && local.x <= own.xMax() &&
                                local.y >= own.yMin() && local.y <= own.yMax();
            // Still walked, so the drawing order counts the clipped widgets too.
            if (clips ? !inside : inside) blocked = true;
        }
        for (int32_t i = 0; i < object->childCount(); ++i) {
            Visit(object->GetChild(i), world, rect != nullptr ? own : Rect(), sortingOrder, blocked, false);
        }
    }
};

void PointerRaycaster::Raycast(Vector2 screen, std::vector<RaycastHit>& out) const {
    Canvas* canvas = GetComponent<Canvas>();
    // Nested canvases are reached by the walk from their root, so starting from them as well would
    // report their widgets twice.
    if (canvas == nullptr || !canvas->enabled() || !canvas->isRootCanvas() || !isActiveAndEnabled()) return;
    Camera* camera = canvas->renderCamera();
    if (camera != nullptr && !camera->isActiveAndEnabled()) return;
    Ray ray;
    if (camera != nullptr) {
        ray = camera->ScreenPointToRay(screen);
    } else {
        ray.origin = {screen.x, screen.y, -1000.0f};
        ray.direction = Vector3::forward();
    }
    // Infinity ranks a canvas without a camera above every finite camera depth.
    const float depth = camera ? camera->depth() : std::numeric_limits<float>::infinity();
    Walk walk{screen, ray, camera, depth, out, 0, {}};
    // The walk never visits objects above the canvas, so the effect of their groups has to be
    // passed in as the starting state.
    const bool blocked = !CanvasGroup::AllowsRaycasts(sceneObject()->parent());
    walk.Visit(sceneObject(), Matrix4x4::identity(), Rect(), canvas->sortingOrder(), blocked, true);
}

}  // namespace engine
