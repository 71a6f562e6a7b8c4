/*
 * Registers LayoutElement as a component and passes its three layout settings to field visitors.
 */
#include "engine/ui/LayoutElement.h"

namespace tf {

TF_DEFINE_COMPONENT(LayoutElement)

void LayoutElement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("ignoreLayout", ignoreLayout);
    v("preferredWidth", preferredWidth);
    v("preferredHeight", preferredHeight);
}

} // namespace tf
