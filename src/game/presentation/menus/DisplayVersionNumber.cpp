/*
 * Writes the application's version into a label once, on Awake.
 */
#include "game/presentation/menus/DisplayVersionNumber.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace tf::game {

TF_DEFINE_COMPONENT(DisplayVersionNumber)

void DisplayVersionNumber::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("label", label);
}

void DisplayVersionNumber::Awake() {
    // A label set in the data wins; the lookup is a fallback, and with neither present nothing is
    // written.
    if (!label) label = gameObject().GetComponent<Label>();
    if (Label* text = label.Get()) text->SetText(Application::Version() + "   ");
}

} // namespace tf::game
