#pragma once
// EventSystem: routes the pointer (tf::Input: the mouse, or the first touch, in screen pixels y up) to the UI
// once per frame, in its Update. Among all canvases (ranked as Canvas.h describes: raycastPriority, then
// screen over world, then drawing order) the topmost raycast target under the pointer is hit; its nearest
// PointerHandler up the parent chain gets down, up, click, enter and exit, its nearest DragHandler gets the
// drag events. A click is a press and a release on the same handler without moving beyond the drag
// threshold; once a drag begins, the pressed handler gets its pointer-up and no click.
// Objects in the world with colliders are not routed here: they poll the pointer themselves with a
// physics point query and ask IsPointerOverUI() first.
//
// Focus navigation (gamepad): the d-pad or the left stick moves the focus to the nearest Selectable in that
// direction, and the pad's South button presses the focused one (down, up, click, as a tap would). Every
// screen gets it without code of its own: the candidates are the active, interactable Selectables on
// screen-space canvases that the pointer would hit at their centre, so a dialog on top hides the buttons
// beneath it. The first press (with nothing focused) only focuses the candidate nearest the canvas' centre. A
// frame of `focusFrameWidth` UI units in `focusFrameColor` is drawn around the focused Selectable while the
// pad is in use (Gamepad::InUse) and hidden once the pointer moves.
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerData.h"

#include <vector>

namespace tf {

class Canvas;
class Graphic;
class PointerHandler;
class DragHandler;
class Selectable;

class EventSystem : public Component {
    TF_COMPONENT(EventSystem, Component)
public:
    float dragThreshold = 10.f; // screen pixels; drag handlers may ask for their own
    Color focusFrameColor{1.f, 0.84f, 0.29f, 1.f};
    float focusFrameWidth = 4.f; // UI units of the focused Selectable's canvas

    void VisitFields(FieldVisitor& v) override;
    void Update() override { Process(); }

    // One frame of routing from tf::Input's current state.
    void Process();

    // The topmost pointer target under a screen point, or null.
    Graphic* Raycast(Vec2 screen) const;
    // Whether the pointer is over a UI pointer target now.
    bool IsPointerOverUI() const;
    // The object of the topmost pointer target under the pointer now, or null.
    GameObject* CurrentTarget() const;
    // The pointer as the handlers saw it last.
    const PointerData& Pointer() const { return data_; }

    // Focus navigation (see above). The focused Selectable, or null.
    Selectable* Focused() const;
    void SetFocus(Selectable* s);
    // Selectables that navigation can reach now, in no particular order.
    std::vector<Selectable*> NavigationCandidates() const;
    // The focus frame's object (a child of the focused Selectable), or null when none is shown.
    GameObject* FocusFrame() const;

    // The active EventSystem of the current World, or null.
    static EventSystem* Current();
    // Canvases that take the pointer, best first.
    static std::vector<Canvas*> CanvasesInRaycastOrder(const World& world);

private:
    static Component* FindPointerHandler(GameObject* hit);
    static Component* FindDragHandler(GameObject* hit);
    static PointerHandler* AsPointer(const Ref<Component>& c);
    static DragHandler* AsDrag(const Ref<Component>& c);
    void EndPress();
    void Navigate();
    void PressFocused();
    void ShowFocusFrame(Selectable* on);

    PointerData data_;
    Ref<Component> enterHandler_;
    Ref<Component> pressHandler_;
    Ref<Component> dragHandler_;
    Vec2 lastPosition_;
    bool hasLastPosition_ = false;
    Ref<Graphic> lastHit_; // what the last raycast found (kept while the pointer is still)
    bool raycastDone_ = false;
    Ref<Component> focus_;       // the focused Selectable
    Ref<GameObject> focusFrame_; // its frame
    bool stickHeld_ = false;     // the left stick is out of centre: one move until it returns
};

} // namespace tf
