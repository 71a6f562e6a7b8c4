/*
 * Forwards a pointer's press and its release to two separate binding lists, ignoring the pointer
 * data, so each moment can be wired on its own.
 */
#include "game/presentation/publisher/PressReleaseBinding.h"

namespace tf::game {

TF_DEFINE_COMPONENT(PressReleaseBinding)

void PressReleaseBinding::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("onDown", onDown);
    v("onUp", onUp);
}

void PressReleaseBinding::OnPointerDown(PointerData&) {
    UiBinding::InvokeAll(onDown);
}

void PressReleaseBinding::OnPointerUp(PointerData&) {
    UiBinding::InvokeAll(onUp);
}

} // namespace tf::game
