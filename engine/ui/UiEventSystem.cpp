// Pointer event dispatch.
#include "engine/ui/UiEventSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerRaycaster.h"
#include "engine/world/World.h"

namespace engine {

// Turns each frame's queued input into calls on widget components. One static system serves
// whichever world is current: Current() compares world ids and, for a new world, clears the old
// state and hooks Process() in before each frame. Process() updates canvases and layouts before
// raycasting, then gives pointer events to Dispatch(), which takes the top hit and looks for
// receivers from it upwards. Press, drag and hover state is kept per pointer id between events.
UiEventSystem& UiEventSystem::Current() {
    static UiEventSystem system;
    system.Attach();
    return system;
}

void UiEventSystem::Attach() {
    World* world = World::Current();
    // The id check keeps repeated Current() calls from adding another hook or clearing the
    // selection in the middle of a world.
    if (world == nullptr || world->id() == worldId_) return;
    worldId_ = world->id();
    enabled_ = true;
    selected_.reset();
    pointers_.clear();
    Input::Reset();
    hookId_ = world->AddFrameHook(FramePhase::BeforeFrame, [this] { Process(); });
}

std::vector<RaycastHit> UiEventSystem::RaycastAll(Vector2 screen) const {
    std::vector<RaycastHit> hits;
    for (Canvas* canvas : Canvas::EnabledCanvases()) {
        // Only raycasters on root canvas objects are asked; a nested canvas is skipped here.
        if (!canvas->isRootCanvas()) continue;
        for (const PointerRaycaster* r : canvas->sceneObject()->GetComponents<PointerRaycaster>()) {
            r->Raycast(screen, hits);
        }
    }
    // Hits equal on all three keys keep the order in which the raycasters added them.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.drawIndex > b.drawIndex;
    });
    return hits;
}

void UiEventSystem::SetSelected(SceneObject* object) {
    if (selected_.get() == object) return;
    SceneObject* previous = selected_.get();
    // Stored before the calls, so a handler that asks for the selection sees the new object, and
    // one that selects the same object again returns at once.
    selected_ = object;
    Send<SelectReceiver>(previous, [](SelectReceiver& r) { r.Deselect(); });
    Send<SelectReceiver>(object, [](SelectReceiver& r) { r.Select(); });
}

// Only the click itself is sent, with no down or up and no hit or position filled in. Returns
// false if no receiver is found.
bool UiEventSystem::SendClick(SceneObject* object) {
    SceneObject* target = FindReceiver<PointerClickReceiver>(object);
    PointerEvent event;
    event.pressed = target;
    event.eligibleForClick = true;
    return Send<PointerClickReceiver>(target, [&](PointerClickReceiver& r) { r.PointerClick(event); });
}

void UiEventSystem::Process() {
    Canvas::UpdateAll();
    LayoutGroup::RebuildAll();
    // Taken before the enabled check, so input that arrives while the system is disabled is
    // dropped and not acted on later.
    const std::vector<InputEvent> events = Input::BeginFrame();
    if (!enabled_) return;
    for (const InputEvent& e : events) {
        if (e.kind == InputKind::KeyDown) continue;
        // Without multi-touch only the primary pointer operates the UI.
        if (e.pointerId != 0 && !Input::multiTouchEnabled()) continue;
        Dispatch(e);
    }
    // Runs after the events, so an object selected this frame is told this frame. An inactive
    // object stays selected but isn't told.
    if (SceneObject* selected = selected_.get(); selected != nullptr && selected->activeInHierarchy()) {
        Send<UpdateSelectedReceiver>(selected, [](UpdateSelectedReceiver& r) { r.UpdateSelected(); });
    }
}

// An object counts as hovered when the top hit is it or a descendant. Moving from child A to child
// B of one panel sends exit to A and enter to B, and nothing to the panel. Exits run from the
// innermost object outwards, enters from the outermost inwards.
void UiEventSystem::UpdateHover(PointerState& state, SceneObject* top) {
    std::vector<Handle<SceneObject>> chain;
    for (SceneObject* o = top; o != nullptr; o = o->parent()) chain.emplace_back(o);
    auto contains = [](const std::vector<Handle<SceneObject>>& list, SceneObject* o) {
        return std::any_of(list.begin(), list.end(),
                           [o](const Handle<SceneObject>& h) { return h.get() == o; });
    };
    const std::vector<Handle<SceneObject>> old = std::move(state.hovered);
    state.hovered = chain;
    for (const Handle<SceneObject>& h : old) {
        if (SceneObject* o = h.get(); o != nullptr && !contains(chain, o)) {
            Send<PointerExitReceiver>(o, [&](PointerExitReceiver& r) { r.PointerExit(state.event); });
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (SceneObject* o = it->get(); o != nullptr && !contains(old, o)) {
            Send<PointerEnterReceiver>(o, [&](PointerEnterReceiver& r) { r.PointerEnter(state.event); });
        }
    }
}

void UiEventSystem::Dispatch(const InputEvent& input) {
    // Creates the state on a pointer's first event. References into a std::map stay valid while
    // entries for other pointers are added.
    PointerState& state = pointers_[input.pointerId];
    PointerEvent& event = state.event;
    event.pointerId = input.pointerId;
    event.delta = input.position - event.position;
    event.position = input.position;
    const std::vector<RaycastHit> hits = RaycastAll(input.position);
    event.currentHit = hits.empty() ? RaycastHit{} : hits.front();
    SceneObject* top = event.currentHit.object;

    switch (input.kind) {
        case InputKind::PointerDown: {
            UpdateHover(state, top);
            state.down = true;
            event.pressPosition = input.position;
            event.pressHit = event.currentHit;
            event.eligibleForClick = true;
            event.dragging.reset();
            SetSelected(FindReceiver<SelectReceiver>(top));
            SceneObject* downTarget = FindReceiver<PointerDownReceiver>(top);
            Send<PointerDownReceiver>(downTarget, [&](PointerDownReceiver& r) { r.PointerDown(event); });
            // Remembered for the release, which clicks only if it finds the same object again.
            state.clickTarget = FindReceiver<PointerClickReceiver>(top);
            // A widget that takes clicks but not presses still counts as pressed; without this its
            // release would never click.
            event.pressed = downTarget ? downTarget : state.clickTarget.get();
            state.dragTarget = FindReceiver<DragReceiver>(top);
            break;
        }
        case InputKind::PointerMove: {
            UpdateHover(state, top);
            if (!state.down) break;
            SceneObject* dragTarget = state.dragTarget.get();
            // With a threshold of 10, a press at (100, 100) moved to (106, 108) is exactly 10 away
            // and starts the drag. BeginDrag and the first Drag then both come from this one
            // event.
            if (dragTarget != nullptr && !event.dragging &&
                Vector2::Distance(input.position, event.pressPosition) >= dragThreshold_) {
                event.dragging = dragTarget;
                // A drag taken by an object other than the pressed one ends the press without a click.
                if (SceneObject* pressed = event.pressed.get(); pressed != nullptr && pressed != dragTarget) {
                    Send<PointerUpReceiver>(pressed, [&](PointerUpReceiver& r) { r.PointerUp(event); });
                    event.pressed.reset();
                    event.eligibleForClick = false;
                }
                Send<DragReceiver>(dragTarget, [&](DragReceiver& r) { r.BeginDrag(event); });
            }
            if (SceneObject* dragging = event.dragging.get()) {
                Send<DragReceiver>(dragging, [&](DragReceiver& r) { r.Drag(event); });
            }
            break;
        }
        case InputKind::PointerUp: {
            if (!state.down) break;
            state.down = false;
            SceneObject* pressed = event.pressed.get();
            Send<PointerUpReceiver>(pressed, [&](PointerUpReceiver& r) { r.PointerUp(event); });
            // Looked up afresh under the release point, so sliding off a button before letting go
            // gives no click. A drag by the pressed object itself doesn't rule the click out.
            SceneObject* clickTarget = FindReceiver<PointerClickReceiver>(top);
            if (pressed != nullptr && event.eligibleForClick && clickTarget != nullptr &&
                clickTarget == state.clickTarget.get()) {
                Send<PointerClickReceiver>(clickTarget,
                                           [&](PointerClickReceiver& r) { r.PointerClick(event); });
            }
            if (SceneObject* dragging = event.dragging.get()) {
                Send<DragReceiver>(dragging, [&](DragReceiver& r) { r.EndDrag(event); });
            }
            event.pressed.reset();
            event.dragging.reset();
            event.eligibleForClick = false;
            // A lifted touch leaves whatever it was over.
            UpdateHover(state, nullptr);
            // state and event refer into this entry, so nothing may use them after the erase.
            pointers_.erase(input.pointerId);
            break;
        }
        case InputKind::KeyDown:
            break;
    }
}

}  // namespace engine
