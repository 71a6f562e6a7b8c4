/*
 * Keeps an on/off value in step with its graphic, its group and its listeners. SetIsOn stores the
 * value, shows the graphic, lets the group switch the others off and reports last. Enabling
 * registers the toggle with its group and disabling removes it.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace tf {

TF_DEFINE_COMPONENT(Toggle)

void Toggle::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("isOn", isOn);
    v("graphic", graphic);
    v("group", group);
    v("onValueChanged", onValueChanged);
}

void Toggle::DeclareOperations(OpTable<Toggle>& t) {
    t.Add("SetIsOn", &Toggle::SetIsOnFromOp);
    t.Add("SetInteractable", &Toggle::SetInteractable);
}

void Toggle::OnEnable() {
    Super::OnEnable();
    if (ToggleGroup* g = group.Get()) {
        g->Register(*this);
        if (isOn) g->NotifyToggleOn(*this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group.Get()) g->Unregister(*this);
    Super::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group.Get()) old->Unregister(*this);
    group = g;
    // An inactive toggle is only stored with its new group here; OnEnable registers it later.
    if (g && IsActiveAndEnabled()) {
        g->Register(*this);
        if (isOn) g->NotifyToggleOn(*this);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn) return;
    ToggleGroup* g = group.Get();
    // The group keeps its last toggle on unless it allows none.
    if (!on && g && !g->allowSwitchOff && g->ActiveToggle() == this && notify) return;
    // Stored before the group and listeners run, so a nested call with the same value returns at
    // the first check.
    isOn = on;
    ShowGraphic();
    // The other toggles report going off before this one reports going on, even when notify is
    // false here.
    if (on && g) g->NotifyToggleOn(*this);
    if (!notify) return;
    UiBinding::InvokeAll(onValueChanged, OpArg(on));
    valueChanged.Raise(on);
}

void Toggle::OnPointerClick(PointerData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

} // namespace tf
