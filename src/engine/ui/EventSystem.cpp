/*
 * Turns the polled pointer state into enter, exit, press, drag, click and scroll calls on UI
 * components. Process updates one shared PointerData, finds the graphic under the pointer, then
 * climbs its parents to find the handlers. Within a frame, enter and exit are settled before a
 * press, and drags before the release. The press and drag handlers are remembered from the press
 * onwards, so they keep getting events after the pointer has left them. Handlers are kept as Ref
 * and fetched again after callbacks, since a callback may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

#include <algorithm>

namespace tf {

TF_DEFINE_COMPONENT(EventSystem)

void EventSystem::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("dragThreshold", dragThreshold);
}

EventSystem* EventSystem::Current() {
    World* w = World::Current();
    return w ? w->FindObjectOfType<EventSystem>() : nullptr;
}

std::vector<Canvas*> EventSystem::CanvasesInRaycastOrder(const World& world) {
    std::vector<Canvas*> canvases = world.FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](Canvas* c) { return !c->enabled() || !c->receivesPointer; });
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        if (a->raycastPriority != b->raycastPriority) return a->raycastPriority > b->raycastPriority;
        if (a->InScreenSpace() != b->InScreenSpace()) return a->InScreenSpace();
        // Both canvases are in the same space by now; sorting layers matter just between two
        // world-space ones.
        if (!a->InScreenSpace()) {
            const int la = a->SortingLayerIndex(), lb = b->SortingLayerIndex();
            if (la != lb) return la > lb;
        }
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
        return a->InstanceId() > b->InstanceId(); // drawn later, so on top
    });
    return canvases;
}

// The first canvas that reports a hit ends the search, so the ones ranked behind it are not asked.
Graphic* EventSystem::Raycast(Vec2 screen) const {
    if (!HasGameObject()) return nullptr;
    for (Canvas* c : CanvasesInRaycastOrder(gameObject().world()))
        if (Graphic* g = c->Raycast(screen)) return g;
    return nullptr;
}

bool EventSystem::IsPointerOverUI() const {
    return Raycast(Input::MousePosition()) != nullptr;
}

GameObject* EventSystem::CurrentTarget() const {
    Graphic* g = Raycast(Input::MousePosition());
    return g ? &g->gameObject() : nullptr;
}

// Climbs from the hit object, so the nearest object with an active handler wins; on one object the
// first match in component order is taken. Disabled handlers are passed over and the search goes
// on to the parents.
Component* EventSystem::FindPointerHandler(GameObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject().Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) return c.get();
    return nullptr;
}

Component* EventSystem::FindDragHandler(GameObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject().Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<DragHandler*>(c.get())) return c.get();
    return nullptr;
}

// Gives null for an empty reference as well as for a component without the interface, so callers
// need one test.
PointerHandler* EventSystem::AsPointer(const Ref<Component>& c) {
    return dynamic_cast<PointerHandler*>(c.Get());
}

DragHandler* EventSystem::AsDrag(const Ref<Component>& c) {
    return dynamic_cast<DragHandler*>(c.Get());
}

// Sends no events itself: the release path delivers pointer-up and end-drag before calling it. The
// enter handler is left alone, because hovering outlasts the press.
void EventSystem::EndPress() {
    pressHandler_ = nullptr;
    dragHandler_ = nullptr;
    data_.pressed = false;
    data_.dragging = false;
    data_.eligibleForClick = false;
    data_.pointerPress = nullptr;
    data_.pointerDrag = nullptr;
}

void EventSystem::Process() {
    const Vec2 pos = Input::MousePosition();
    // The first frame has no earlier position, so it reports no movement instead of a jump from
    // the origin.
    data_.delta = hasLastPosition_ ? pos - lastPosition_ : Vec2{};
    data_.position = pos;
    data_.scrollDelta = Input::ScrollDelta();
    lastPosition_ = pos;
    hasLastPosition_ = true;

    // The raycast (which lays out every canvas) runs only when the pointer does something: a still pointer
    // keeps what it was over. Headless runs and idle touch screens then cost nothing here.
    const bool pointerActive = !raycastDone_ || Input::GetMouseButtonDown() || Input::GetMouseButton() ||
                               Input::GetMouseButtonUp() || !(data_.delta == Vec2{}) ||
                               !(data_.scrollDelta == Vec2{});
    if (pointerActive) {
        lastHit_ = Raycast(pos);
        raycastDone_ = true;
    }
    Graphic* hitGraphic = lastHit_.Get();
    // The remembered hit may date from an earlier frame, so a graphic switched off since then must
    // stop counting.
    if (hitGraphic && !hitGraphic->IsActiveAndEnabled()) hitGraphic = nullptr;
    GameObject* hit = hitGraphic ? &hitGraphic->gameObject() : nullptr;
    data_.hit = hit;

    // Enter / exit follow the handler under the pointer.
    Component* over = FindPointerHandler(hit);
    // Handlers are compared, not graphics, so moving between two graphics that share one handler
    // sends neither exit nor enter.
    if (over != enterHandler_.Get()) {
        if (PointerHandler* old = AsPointer(enterHandler_)) old->OnPointerExit(data_);
        enterHandler_ = over;
        data_.pointerEnter = over ? &over->gameObject() : nullptr;
        if (PointerHandler* now = AsPointer(enterHandler_)) now->OnPointerEnter(data_);
    }

    if (Input::GetMouseButtonDown()) {
        EndPress();
        data_.pressed = true;
        data_.eligibleForClick = true;
        // Set anew for each press. While true, a drag needs the threshold distance; when false,
        // any movement starts one.
        data_.useDragThreshold = true;
        data_.pressPosition = pos;
        // The travel that brought the pointer here does not belong to the press, so the handlers
        // below see no movement.
        data_.delta = {};
        pressHandler_ = over;
        data_.pointerPress = over ? &over->gameObject() : nullptr;
        if (PointerHandler* p = AsPointer(pressHandler_)) p->OnPointerDown(data_);
        Component* drag = FindDragHandler(hit);
        dragHandler_ = drag;
        data_.pointerDrag = drag ? &drag->gameObject() : nullptr;
        if (DragHandler* d = AsDrag(dragHandler_)) d->OnInitializePotentialDrag(data_);
    }

    if (data_.pressed) {
        DragHandler* drag = AsDrag(dragHandler_);
        float threshold = dragThreshold;
        // Zero is a valid request from the handler; a negative value keeps this component's own
        // threshold.
        if (drag && drag->DragThresholdPixels() >= 0) threshold = drag->DragThresholdPixels();
        const float moved = Vec2::Distance(pos, data_.pressPosition);
        // With a threshold of 10, a distance of 10 is beyond and 9.9 is not. The test for moved >
        // 0 keeps a threshold of 0 from starting a drag under a still pointer.
        const bool beyond = data_.useDragThreshold ? moved >= threshold && moved > 0 : moved > 0;
        // Stays false until the next press, so moving away and back gives no click, even when
        // nothing handles drags.
        if (beyond) data_.eligibleForClick = false;
        if (drag && !data_.dragging && beyond) {
            data_.dragging = true;
            drag->OnBeginDrag(data_);
            // The drag takes the pointer over: the pressed handler is released without a click.
            if (pressHandler_.Get() && pressHandler_.Get() != dragHandler_.Get()) {
                // A component that is both the pressed and the drag handler does not come here; it
                // gets its pointer-up at the release.
                if (PointerHandler* p = AsPointer(pressHandler_)) p->OnPointerUp(data_);
                pressHandler_ = nullptr;
                data_.pointerPress = nullptr;
            }
            drag->OnDrag(data_);
        } else if (drag && data_.dragging && !(data_.delta == Vec2{})) {
            drag->OnDrag(data_);
        }
    }

    if (Input::GetMouseButtonUp() && data_.pressed) {
        // Pointer-up goes to the pressed handler wherever the release happens; the click also
        // needs that handler to be the nearest one above the hit object.
        if (PointerHandler* p = AsPointer(pressHandler_)) {
            p->OnPointerUp(data_);
            // The handler may have been destroyed by its own pointer-up.
            if (data_.eligibleForClick && pressHandler_.Get() &&
                FindPointerHandler(hit) == pressHandler_.Get())
                if (PointerHandler* again = AsPointer(pressHandler_)) again->OnPointerClick(data_);
        }
        if (data_.dragging)
            if (DragHandler* d = AsDrag(dragHandler_)) d->OnEndDrag(data_);
        EndPress();
    }

    if (!(data_.scrollDelta == Vec2{}))
        if (Component* c = FindDragHandler(hit))
            if (auto* d = dynamic_cast<DragHandler*>(c)) d->OnScroll(data_);
}

} // namespace tf
