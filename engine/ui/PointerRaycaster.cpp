// Raycasting a canvas: a walk of its tree in drawing order.
#include "engine/ui/PointerRaycaster.h"

#include <limits>

#include "engine/object/RectTransform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

ENGINE_TYPE_DEFINE(PointerRaycaster, "Engine.PointerRaycaster")

struct PointerRaycaster::Walk {
    Vector2 screen;
    Camera* camera;
    float cameraDepth;
    std::vector<RaycastHit>& out;
    int32_t drawIndex = 0;

    void Visit(SceneObject* object, int32_t sortingOrder, bool blocked, bool isRoot) {
        if (!object->activeInHierarchy()) return;
        if (!isRoot) {
            if (Canvas* nested = object->GetComponent<Canvas>()) {
                if (!nested->enabled()) return;
                if (nested->overrideSorting()) sortingOrder = nested->sortingOrder();
            }
        }
        for (const CanvasGroup* g : object->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            blocked = g->ignoreParentGroups() ? !g->blocksRaycasts() : (blocked || !g->blocksRaycasts());
        }
        RectTransform* rect = object->rectTransform();
        Vector2 local;
        bool haveLocal = false;
        auto localPoint = [&]() {
            if (!haveLocal && rect != nullptr) {
                haveLocal = RectUtility::ScreenPointToLocalPointInRectangle(*rect, screen, camera, local);
                if (!haveLocal) local = {std::numeric_limits<float>::infinity(), 0};
                haveLocal = true;
            }
            return local;
        };
        for (UiGraphic* g : object->GetComponents<UiGraphic>()) {
            if (!g->enabled()) continue;
            const int32_t index = drawIndex++;
            if (blocked || !g->raycastTarget() || rect == nullptr) continue;
            if (!g->HitsLocalPoint(localPoint())) continue;
            RaycastHit hit;
            hit.object = object;
            hit.camera = camera;
            hit.cameraDepth = cameraDepth;
            hit.sortingOrder = sortingOrder;
            hit.drawIndex = index;
            hit.screenPosition = screen;
            hit.worldPosition = rect->TransformPoint(Vector3(localPoint(), 0));
            out.push_back(hit);
        }
        const Mask* mask = object->GetComponent<Mask>();
        const RectMask* rectMask = object->GetComponent<RectMask>();
        if (((mask && mask->enabled()) || (rectMask && rectMask->enabled())) && rect != nullptr) {
            const Rect r = rect->rect();
            const Vector2 p = localPoint();
            const bool inside = p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
            // Still counted in the drawing order, so sibling indices stay comparable.
            if (!inside) blocked = true;
        }
        for (int32_t i = 0; i < object->childCount(); ++i) Visit(object->GetChild(i), sortingOrder, blocked, false);
    }
};

void PointerRaycaster::Raycast(Vector2 screen, std::vector<RaycastHit>& out) const {
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->enabled() || !canvas->isRootCanvas() || !isActiveAndEnabled()) return;
    Camera* camera = canvas->renderCamera();
    if (camera != nullptr && !camera->isActiveAndEnabled()) return;
    const float depth = camera ? camera->depth() : std::numeric_limits<float>::infinity();
    Walk walk{screen, camera, depth, out};
    const bool blocked = !CanvasGroup::AllowsRaycasts(sceneObject()->parent());
    walk.Visit(sceneObject(), canvas->sortingOrder(), blocked, true);
}

}  // namespace engine
