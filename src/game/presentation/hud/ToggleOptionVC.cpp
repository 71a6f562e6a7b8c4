/*
 * Shows an on/off setting and asks for the opposite value when pressed. A press leaves state as it
 * is, so a second press before UpdateToggleState is called asks for the same value again.
 */
#include "game/presentation/hud/ToggleOptionVC.h"

#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ToggleOptionVC)

void ToggleOptionVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("titleLabel", titleLabel);
    v("onStateImage", onStateImage);
    v("offStateImage", offStateImage);
    v("state", state);
}

void ToggleOptionVC::DeclareOperations(OpTable<ToggleOptionVC>& t) {
    t.Add("UpdateToggleState", &ToggleOptionVC::UpdateToggleState);
    t.Add("OnButtonPressed", &ToggleOptionVC::OnButtonPressed);
}

void ToggleOptionVC::LayoutWith(const std::string& title, bool initialState) {
    if (Label* label = titleLabel.Get()) label->SetText(Utf8::ToUpper(title));
    // Goes through UpdateToggleState so that state and pictures agree from the start. It does not
    // raise didToggleOption, so laying out a row asks for no change.
    UpdateToggleState(initialState);
}

void ToggleOptionVC::UpdateToggleState(bool newState) {
    state = newState;
    if (Image* on = onStateImage.Get()) on->gameObject().SetActive(newState);
    if (Image* off = offStateImage.Get()) off->gameObject().SetActive(!newState);
}

void ToggleOptionVC::OnButtonPressed() {
    didToggleOption.Raise(this, !state);
}

} // namespace tf::game
