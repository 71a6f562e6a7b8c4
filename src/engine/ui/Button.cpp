/*
 * Sends pointer clicks, the "Click" operation and calls from code through one gate that ignores
 * them while the button is inactive, disabled or not interactable.
 */
#include "engine/ui/Button.h"

namespace tf {

TF_DEFINE_COMPONENT(Button)

void Button::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("onClick", onClick);
}

void Button::DeclareOperations(OpTable<Button>& t) {
    t.Add("Click", &Button::Click);
    t.Add("SetInteractable", &Button::SetInteractable);
}

void Button::OnPointerClick(PointerData&) {
    Click();
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    UiBinding::InvokeAll(onClick);
    clicked.Raise();
}

} // namespace tf
