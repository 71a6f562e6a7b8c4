/*
 * Writes a key and its value into the two labels of a row, skipping a label that is not linked.
 */
#include "game/presentation/hud/UnitInfoKeyValuePairVC.h"

#include "engine/ui/Label.h"

namespace tf::game {

TF_DEFINE_COMPONENT(UnitInfoKeyValuePairVC)

void UnitInfoKeyValuePairVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("keyLabel", keyLabel);
    v("valueLabel", valueLabel);
}

void UnitInfoKeyValuePairVC::UpdateWith(const std::string& key, const std::string& val) {
    if (Label* l = keyLabel.Get()) l->SetText(key);
    if (Label* l = valueLabel.Get()) l->SetText(val);
}

} // namespace tf::game
