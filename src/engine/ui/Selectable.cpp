/*
 * Turns pointer flags and interactability into what a graphic shows. Handlers and setters change a
 * flag or field and then call ApplyState, which works the state out afresh and writes the tint
 * and, on an Image, the sprite override. Nothing is remembered about the last state shown, so
 * repeating the call each frame gives the same result.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace tf {

TF_DEFINE_COMPONENT(Selectable)

void Selectable::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("interactable", interactable);
    v("transition", transition);
    v("targetGraphic", targetGraphic);
    v("colors", colors);
    v("sprites", sprites);
}

// Drops both pointer flags, so the object does not come back pressed or highlighted when OnEnable
// applies the state again.
void Selectable::OnDisable() {
    pressed_ = inside_ = false;
    ApplyState();
}

void Selectable::SetInteractable(bool on) {
    interactable = on;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return interactable && (!HasGameObject() || CanvasGroup::AllowsInteraction(gameObject()));
}

void Selectable::SetPressedSprite(const std::string& name) {
    sprites.pressed = name;
    ApplyState();
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return HasGameObject() ? GetComponent<Graphic>() : nullptr;
}

// The order of the checks is the priority. A pointer that leaves while held clears only inside_,
// so the state stays Pressed until the release.
SelectableState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectableState::Disabled;
    if (pressed_) return SelectableState::Pressed;
    if (inside_) return SelectableState::Highlighted;
    return SelectableState::Normal;
}

void Selectable::ApplyState() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    const SelectableState s = CurrentState();
    if (transition == SelectableTransition::ColorTint) {
        const Color tint = s == SelectableState::Disabled      ? colors.disabled
                           : s == SelectableState::Pressed     ? colors.pressed
                           : s == SelectableState::Highlighted ? colors.highlighted
                                                               : colors.normal;
        g->SetStateTint(tint);
    } else {
        // White clears a tint left over from ColorTint if the transition is changed at run time.
        g->SetStateTint(Color::White());
    }
    if (auto* img = dynamic_cast<Image*>(g)) {
        std::string swap;
        if (transition == SelectableTransition::SpriteSwap) {
            swap = s == SelectableState::Disabled      ? sprites.disabled
                   : s == SelectableState::Pressed     ? sprites.pressed
                   : s == SelectableState::Highlighted ? sprites.highlighted
                                                       : std::string();
        }
        // Written in each transition mode, so leaving SpriteSwap also replaces the sprite it had
        // set.
        img->SetOverrideSprite(swap);
    }
}

void Selectable::OnPointerDown(PointerData& data) {
    pressed_ = true;
    // The state is applied before the event is raised, so listeners already see the new one.
    ApplyState();
    onPointerDown.Raise(data);
}

void Selectable::OnPointerUp(PointerData& data) {
    pressed_ = false;
    ApplyState();
    onPointerUp.Raise(data);
}

void Selectable::OnPointerEnter(PointerData& data) {
    inside_ = true;
    ApplyState();
    onPointerEnter.Raise(data);
}

void Selectable::OnPointerExit(PointerData& data) {
    inside_ = false;
    ApplyState();
    onPointerExit.Raise(data);
}

} // namespace tf
