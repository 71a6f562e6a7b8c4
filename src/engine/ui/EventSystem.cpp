/*
 * Turns the mouse pointer and a gamepad into calls on UI components. Process samples the input,
 * finds the graphic under the pointer, and sends enter, exit, press, drag, click and scroll to the
 * nearest handler up the hit object's parent chain. What must last between calls lives in data_
 * and in Ref members, which are looked up again around callbacks because a handler may destroy
 * itself. A press begins at button down and EndPress clears it. Navigate runs last: it moves the
 * focus among the controls a tap could reach and presses the focused one with a copy of the
 * pointer data.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Gamepad.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include "engine/core/FieldRanges.h"
#include <algorithm>
#include <cmath>

namespace tf {

TF_DEFINE_COMPONENT(EventSystem)

void EventSystem::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("dragThreshold", dragThreshold, ranges::kExtent);
    v("focusFrameColor", focusFrameColor);
    v("focusFrameWidth", focusFrameWidth);
}

EventSystem* EventSystem::Current() {
    World* w = World::Current();
    return w ? w->FindObjectOfType<EventSystem>() : nullptr;
}

std::vector<Canvas*> EventSystem::CanvasesInRaycastOrder(const World& world) {
    std::vector<Canvas*> canvases = world.FindObjectsOfType<Canvas>();
    // Only the component's own flag is tested here; a canvas on an inactive object is turned away
    // later by Canvas::Raycast.
    std::erase_if(canvases, [](Canvas* c) { return !c->enabled() || !c->receivesPointer; });
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        if (a->raycastPriority != b->raycastPriority) return a->raycastPriority > b->raycastPriority;
        if (a->InScreenSpace() != b->InScreenSpace()) return a->InScreenSpace();
        // Both canvases are in the same space from here on. Sorting layers count only between
        // world canvases; screen canvases go straight to sortingOrder.
        if (!a->InScreenSpace()) {
            const int la = a->SortingLayerIndex(), lb = b->SortingLayerIndex();
            if (la != lb) return la > lb;
        }
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
        return a->InstanceId() > b->InstanceId(); // drawn later, so on top
    });
    return canvases;
}

Graphic* EventSystem::Raycast(Vec2 screen) const {
    if (!HasGameObject()) return nullptr;
    // The first canvas with a hit ends the search, even if the graphic hit has no handler, so a
    // plain picture on top blocks a button on a canvas behind it.
    for (Canvas* c : CanvasesInRaycastOrder(gameObject().world()))
        if (Graphic* g = c->Raycast(screen)) return g;
    return nullptr;
}

bool EventSystem::IsPointerOverUI() const {
    // Casts anew instead of reading lastHit_, so each call settles the layout of the canvases it
    // tries.
    return Raycast(Input::MousePosition()) != nullptr;
}

GameObject* EventSystem::CurrentTarget() const {
    Graphic* g = Raycast(Input::MousePosition());
    return g ? &g->gameObject() : nullptr;
}

// Walks from the hit object to the root, so a press on a label inside a button reaches the button.
// Disabled handlers are passed over and the search goes on above them; a null `hit` gives null.
Component* EventSystem::FindPointerHandler(GameObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject().Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) return c.get();
    return nullptr;
}

// Searched apart from the pointer handler because the two may sit on different objects, such as a
// button inside a scroll view.
Component* EventSystem::FindDragHandler(GameObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject().Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<DragHandler*>(c.get())) return c.get();
    return nullptr;
}

// Resolves the Ref at the moment of the call, so callers must test the result for null each time.
PointerHandler* EventSystem::AsPointer(const Ref<Component>& c) {
    return dynamic_cast<PointerHandler*>(c.Get());
}

DragHandler* EventSystem::AsDrag(const Ref<Component>& c) {
    return dynamic_cast<DragHandler*>(c.Get());
}

// Forgets the press without telling the handlers; callers send any pointer-up or end of drag
// first. The hover state (enterHandler_, pointerEnter) is kept, since the pointer is still over
// something.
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
    // The first call has no earlier position, so it reports no movement instead of a jump from the
    // origin.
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
    // The kept hit may have been switched off since the last raycast; it then counts as nothing
    // hit, without a new raycast.
    if (hitGraphic && !hitGraphic->IsActiveAndEnabled()) hitGraphic = nullptr;
    GameObject* hit = hitGraphic ? &hitGraphic->gameObject() : nullptr;
    data_.hit = hit;

    // Enter / exit follow the handler under the pointer.
    Component* over = FindPointerHandler(hit);
    if (over != enterHandler_.Get()) {
        // The exit is sent while pointerEnter still names the old object, the enter once it names
        // the new one.
        if (PointerHandler* old = AsPointer(enterHandler_)) old->OnPointerExit(data_);
        enterHandler_ = over;
        data_.pointerEnter = over ? &over->gameObject() : nullptr;
        if (PointerHandler* now = AsPointer(enterHandler_)) now->OnPointerEnter(data_);
    }

    if (Input::GetMouseButtonDown()) {
        // Drops a press whose release was never seen, so the new one starts from a clean state.
        EndPress();
        data_.pressed = true;
        data_.eligibleForClick = true;
        // Set before OnInitializePotentialDrag, which receives data_ and can change this for the
        // current press.
        data_.useDragThreshold = true;
        data_.pressPosition = pos;
        // Movement that led up to the press is not part of a drag.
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
        // A negative value from the handler means it has no threshold of its own, and
        // dragThreshold applies.
        if (drag && drag->DragThresholdPixels() >= 0) threshold = drag->DragThresholdPixels();
        const float moved = Vec2::Distance(pos, data_.pressPosition);
        // Distance is measured from the press point, not from the last call. The `moved > 0` test
        // keeps a threshold of 0 from starting a drag under a still pointer.
        const bool beyond = data_.useDragThreshold ? moved >= threshold && moved > 0 : moved > 0;
        // This lasts until the next press: moving back to the start does not restore the click,
        // and it is lost even where nothing can be dragged.
        if (beyond) data_.eligibleForClick = false;
        if (drag && !data_.dragging && beyond) {
            data_.dragging = true;
            drag->OnBeginDrag(data_);
            // The drag takes the pointer over: the pressed handler is released without a click.
            if (pressHandler_.Get() && pressHandler_.Get() != dragHandler_.Get()) {
                // A component that handles both press and drag does not get here; it keeps the
                // press and gets its pointer-up at the release.
                if (PointerHandler* p = AsPointer(pressHandler_)) p->OnPointerUp(data_);
                pressHandler_ = nullptr;
                data_.pointerPress = nullptr;
            }
            // The first OnDrag follows OnBeginDrag in the same call; later ones are sent only when
            // the pointer has moved.
            drag->OnDrag(data_);
        } else if (drag && data_.dragging && !(data_.delta == Vec2{})) {
            drag->OnDrag(data_);
        }
    }

    if (Input::GetMouseButtonUp() && data_.pressed) {
        // The pointer-up goes out wherever the button is released. The click also needs the press
        // to be still eligible and the handler now under the pointer to be the one pressed, so
        // sliding off a button cancels it.
        if (PointerHandler* p = AsPointer(pressHandler_)) {
            p->OnPointerUp(data_);
            // The handler may have been destroyed by its own pointer-up.
            if (data_.eligibleForClick && pressHandler_.Get() &&
                FindPointerHandler(hit) == pressHandler_.Get())
                if (PointerHandler* again = AsPointer(pressHandler_)) again->OnPointerClick(data_);
        }
        if (data_.dragging)
            if (DragHandler* d = AsDrag(dragHandler_)) d->OnEndDrag(data_);
        // Comes last so that the callbacks above still see the press and drag in data_.
        EndPress();
    }

    // Scrolling goes to the nearest drag handler under the pointer, whether or not a button is
    // held.
    if (!(data_.scrollDelta == Vec2{}))
        if (Component* c = FindDragHandler(hit))
            if (auto* d = dynamic_cast<DragHandler*>(c)) d->OnScroll(data_);

    // Called even without pad input, because it also hides or moves the focus frame.
    Navigate();
}

namespace {

// The centre of a Selectable's rectangle on screen (a screen canvas' world is screen pixels).
bool EventSystemCentre(const Selectable& s, Vec2& centre) {
    const auto* rt = s.gameObject().GetComponent<RectTransform>();
    if (!rt) return false;
    const auto corners = rt->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre even of a rotated
    // rectangle: (100, 40) and (300, 100) give (200, 70).
    centre = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    return true;
}

// The middle of the canvas the first candidate is on (screen pixels), or the origin without candidates.
Vec2 EventSystemScreenMiddle(const std::vector<Selectable*>& candidates) {
    if (candidates.empty()) return {};
    // Relies on the list coming from NavigationCandidates, which admits only objects with a
    // RectTransform on a canvas.
    Canvas* canvas = candidates.front()->gameObject().GetComponent<RectTransform>()->GetCanvas();
    const auto* rt = canvas ? canvas->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!rt) return {};
    const auto corners = rt->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

} // namespace

// Costs one raycast for each Selectable that passes the first tests, and every raycast settles
// layouts, so Navigate calls it only on a direction or submit press.
std::vector<Selectable*> EventSystem::NavigationCandidates() const {
    std::vector<Selectable*> out;
    if (!HasGameObject()) return out;
    for (Selectable* s : gameObject().world().FindObjectsOfType<Selectable>()) {
        if (!s->IsActiveAndEnabled() || !s->IsInteractable()) continue;
        const auto* rt = s->gameObject().GetComponent<RectTransform>();
        Canvas* canvas = rt ? rt->GetCanvas() : nullptr;
        // World canvases are left out because the centre computed below is used directly as a
        // screen point.
        if (!canvas || !canvas->InScreenSpace()) continue;
        Vec2 c;
        if (!EventSystemCentre(*s, c)) continue;
        // Reachable only where a tap at its centre would reach it: visible, on screen, not covered.
        Graphic* g = Raycast(c);
        // The graphic hit may be a child such as a label, so its handler is compared with `s`, not
        // the graphic itself.
        if (g && FindPointerHandler(&g->gameObject()) == static_cast<Component*>(s)) out.push_back(s);
    }
    return out;
}

Selectable* EventSystem::Focused() const {
    return dynamic_cast<Selectable*>(focus_.Get());
}

void EventSystem::SetFocus(Selectable* s) {
    // The focus is remembered even while the pointer is in use and the frame hidden, so the pad
    // can pick it up again.
    focus_ = s;
    ShowFocusFrame(Gamepad::InUse() ? s : nullptr);
}

GameObject* EventSystem::FocusFrame() const {
    GameObject* f = focusFrame_.Get();
    return f && f->activeSelf() ? f : nullptr;
}

void EventSystem::Navigate() {
    Vec2 dir{};
    // When several directions go down in the same call the last test wins: down over up, up over
    // right, right over left.
    if (Gamepad::GetButtonDown(PadButton::DPadLeft)) dir = {-1.f, 0.f};
    if (Gamepad::GetButtonDown(PadButton::DPadRight)) dir = {1.f, 0.f};
    if (Gamepad::GetButtonDown(PadButton::DPadUp)) dir = {0.f, 1.f};
    if (Gamepad::GetButtonDown(PadButton::DPadDown)) dir = {0.f, -1.f};
    const float sx = Gamepad::GetAxis(PadAxis::LeftX), sy = Gamepad::GetAxis(PadAxis::LeftY);
    // The stick counts as one press per push: it must come back to 0.6 or less before it can step
    // again. The stronger axis decides, so (0.7, -0.3) steps right, and a D-pad press takes
    // precedence.
    const bool stickOut = std::max(std::fabs(sx), std::fabs(sy)) > 0.6f;
    if (stickOut && !stickHeld_ && dir == Vec2{})
        dir = std::fabs(sx) > std::fabs(sy) ? Vec2{sx > 0 ? 1.f : -1.f, 0.f} : Vec2{0.f, sy > 0 ? 1.f : -1.f};
    stickHeld_ = stickOut;
    const bool submit = Gamepad::GetButtonDown(PadButton::South);

    Selectable* focus = Focused();
    if (dir == Vec2{} && !submit) {
        // Keep the frame in step with the focus and with who is steering (pad or pointer).
        Selectable* shown = Gamepad::InUse() && focus && focus->IsActiveAndEnabled() ? focus : nullptr;
        GameObject* frame = FocusFrame();
        // Acts only on a mismatch: one of the two is missing, or the frame hangs on another
        // object. When the second test runs with a frame present, `shown` is known to be non-null.
        if ((shown == nullptr) != (frame == nullptr) ||
            (frame && frame->transform().parent() != &shown->gameObject().transform()))
            ShowFocusFrame(shown);
        return;
    }
    const std::vector<Selectable*> candidates = NavigationCandidates();
    // A focus that was destroyed, disabled or covered since the last press is not in the list, and
    // navigation starts over.
    const bool focusReachable =
        focus && std::find(candidates.begin(), candidates.end(), focus) != candidates.end();
    if (!focusReachable) {
        // Start from the candidate nearest the middle of the screen.
        focus = nullptr;
        float best = 0;
        const Vec2 middle = EventSystemScreenMiddle(candidates);
        for (Selectable* s : candidates) {
            Vec2 c;
            EventSystemCentre(*s, c);
            const float d = Vec2::Distance(c, middle);
            if (!focus || d < best) focus = s, best = d;
        }
        // With no candidates `focus` is null here, which clears the focus and hides the frame.
        SetFocus(focus);
        return; // the first press only shows where the focus is
    } else if (!(dir == Vec2{})) {
        Vec2 from;
        EventSystemCentre(*focus, from);
        // The nearest control within 45 degrees of the direction; failing that, within about 63 degrees
        // (twice as far across as along); nothing further aside, so at the end of a row the focus stays put.
        Selectable* next = nullptr;
        bool nextInCone = false;
        float best = 0;
        for (Selectable* s : candidates) {
            if (s == focus) continue;
            Vec2 c;
            EventSystemCentre(*s, c);
            const Vec2 d = c - from;
            // `dir` is a unit axis, so `along` is the distance ahead and `across` the distance
            // aside. Going right, an offset of (100, 30) has along 100, across 30 and score 160;
            // (60, 90) is outside 45 degrees but allowed, with score 240; (40, 90) is dropped
            // because 90 exceeds 80.
            const float along = d.x * dir.x + d.y * dir.y;
            // Leaves out what lies behind or level with the focus.
            if (along <= 1.f) continue;
            const float across = std::fabs(d.x * dir.y - d.y * dir.x);
            if (across > 2.f * along) continue;
            const bool inCone = across <= along;
            const float score = along + 2.f * across; // prefer what lies straight ahead
            // Any control inside the cone beats any outside it, whatever the scores: one 500
            // straight ahead wins over the (60, 90) one with 240. Scores decide only between two
            // of the same kind.
            if (!next || (inCone && !nextInCone) || (inCone == nextInCone && score < best)) {
                next = s;
                best = score;
                nextInCone = inCone;
            }
        }
        if (next) focus = next;
        SetFocus(focus);
    }
    // A direction and submit in the same call move the focus first and then press the new control.
    if (submit && focus) PressFocused();
}

void EventSystem::PressFocused() {
    Selectable* s = Focused();
    if (!s) return;
    Vec2 c;
    EventSystemCentre(*s, c);
    // Works on a copy, so a pad press does not disturb a mouse press, drag or hover in progress.
    PointerData press = data_;
    press.position = press.pressPosition = c;
    press.delta = {};
    press.pressed = true;
    press.eligibleForClick = true;
    press.hit = press.pointerPress = press.pointerEnter = &s->gameObject();
    // Copied because a callback may move the focus; down, up and click must all go to the same
    // component.
    const Ref<Component> handler = focus_;
    if (auto* p = AsPointer(handler)) p->OnPointerDown(press);
    press.pressed = false;
    // Either call may destroy the handler (a button that closes its own screen).
    if (auto* p = AsPointer(handler)) p->OnPointerUp(press);
    if (auto* p = AsPointer(handler)) p->OnPointerClick(press);
    // The press may have closed the screen the control is on, so the frame is hidden now and not
    // at the next Navigate.
    if (focus_.Get() && !focus_.Get()->IsActiveAndEnabled()) ShowFocusFrame(nullptr);
}

void EventSystem::ShowFocusFrame(Selectable* on) {
    GameObject* frame = focusFrame_.Get();
    if (!on) {
        if (frame) frame->SetActive(false);
        return;
    }
    World& world = gameObject().world();
    // The frame is made on first need and then reused, moving from control to control; if its Ref
    // has become null, a new one is made.
    if (!frame) {
        // Four bars stretched along the edges of the focused rectangle; the pointer passes through them.
        frame = world.CreateObject("FocusFrame");
        frame->AddComponent<RectTransform>();
        for (int edge = 0; edge < 4; ++edge) {
            GameObject* bar = world.CreateObject("FocusFrameEdge", &frame->transform());
            bar->AddComponent<RectTransform>();
            Image* img = bar->AddComponent<Image>();
            img->raycastTarget = false;
        }
        focusFrame_ = frame;
    }
    // As a child of the focused object the frame moves with it, and Navigate compares this parent
    // to tell whether the frame is in the right place.
    frame->transform().SetParent(&on->gameObject().transform(), false);
    frame->SetActive(true);
    const float w = focusFrameWidth;
    auto* rt = frame->GetComponent<RectTransform>();
    // Anchors at 0 and 1 stretch the frame over its parent and the size delta is added on top: a
    // 200x60 control with w 3 gets a 206x66 frame.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({2 * w, 2 * w}); // just outside the focused rectangle
    int edge = 0;
    for (Transform* child : frame->transform().Children()) {
        auto* bar = child->gameObject().GetComponent<RectTransform>();
        if (!bar) continue;
        if (auto* img = child->gameObject().GetComponent<Image>()) img->SetColor(focusFrameColor);
        // Bars are told apart only by child order: left, right, top, bottom. A child without a
        // RectTransform does not use up an edge.
        switch (edge++) {
        // Each bar is stretched along its edge and is w thick, with its pivot on that edge so that
        // it grows inwards. It thus fills the margin around the control without covering it.
        case 0:
            bar->SetAnchors({0, 0}, {0, 1});
            bar->SetSizeDelta({w, 0});
            bar->SetPivot({0, 0.5f});
            bar->SetAnchoredPosition({0, 0});
            break;
        case 1:
            bar->SetAnchors({1, 0}, {1, 1});
            bar->SetPivot({1, 0.5f});
            bar->SetSizeDelta({w, 0});
            bar->SetAnchoredPosition({0, 0});
            break;
        case 2:
            bar->SetAnchors({0, 1}, {1, 1});
            bar->SetPivot({0.5f, 1});
            bar->SetSizeDelta({0, w});
            bar->SetAnchoredPosition({0, 0});
            break;
        default:
            bar->SetAnchors({0, 0}, {1, 0});
            bar->SetPivot({0.5f, 0});
            bar->SetSizeDelta({0, w});
            bar->SetAnchoredPosition({0, 0});
            break;
        }
    }
    // Applied at once, after the bars are set, so the new placement does not wait for the next
    // canvas rebuild.
    rt->ApplyLayout();
}

} // namespace tf
