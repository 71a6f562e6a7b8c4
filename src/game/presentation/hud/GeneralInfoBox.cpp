/*
 * Writes a general's name and description into two labels, shows or hides the box, and can put
 * back the texts captured in Start.
 */
#include "game/presentation/hud/GeneralInfoBox.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace tf::game {

TF_DEFINE_COMPONENT(GeneralInfoBox)

void GeneralInfoBox::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("infoBox", infoBox);
    v("title", title);
    v("desc", desc);
    v("defaultText", defaultText);
    v("defaultDesc", defaultDesc);
}

void GeneralInfoBox::DeclareOperations(OpTable<GeneralInfoBox>& t) {
    t.Add("TurnOn", &GeneralInfoBox::TurnOn);
    t.Add("TurnOff", &GeneralInfoBox::TurnOff);
    t.Add("ClearAndReset", &GeneralInfoBox::ClearAndReset);
}

void GeneralInfoBox::Start() {
    // Read once, at start-up: a text set through SetInfo before this point would be taken as the
    // default, and a reset would bring that one back.
    if (Label* l = title.Get()) defaultText = l->Text();
    if (Label* l = desc.Get()) defaultDesc = l->Text();
}

void GeneralInfoBox::SetInfo(const std::string& generalName, const std::string& generalInfo) {
    if (Label* l = title.Get()) l->SetText(generalName);
    if (Label* l = desc.Get()) l->SetText(generalInfo);
}

void GeneralInfoBox::TurnOn() {
    if (GameObject* box = infoBox.Get()) box->SetActive(true);
}

void GeneralInfoBox::TurnOff() {
    if (GameObject* box = infoBox.Get()) box->SetActive(false);
}

void GeneralInfoBox::ClearAndReset() {
    SetInfo(defaultText, defaultDesc);
}

// Changes the description alone; the name stays until SetInfo or ClearAndReset replaces it.
void GeneralInfoBox::SetNewDescription(const std::string& newMessage) {
    if (Label* l = desc.Get()) l->SetText(newMessage);
}

} // namespace tf::game
