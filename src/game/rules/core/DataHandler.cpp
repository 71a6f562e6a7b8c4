/*
 * Holds unit and turret templates grouped by age and finds a unit template by its type. The
 * strings in the VisitFields methods are the data keys, so they must match the data.
 */
#include "game/rules/core/DataHandler.h"

namespace tf::game {

TF_DEFINE_COMPONENT(DataHandler)

void DataHandler::Age::VisitFields(FieldVisitor& v) {
    v("Support", Support);
    v("Infantry", Infantry);
    v("AntiArmor", AntiArmor);
    v("Armored", Armored);
    v("Special", Special);
    v("turrets", turrets);
}

GameObject* DataHandler::Age::UnitOfType(GlobalVariables::UnitType unitType) const {
    using UnitType = GlobalVariables::UnitType;
    switch (unitType) {
    case UnitType::Support:
        return Support.Get();
    case UnitType::Infantry:
        return Infantry.Get();
    case UnitType::AntiArmor:
        return AntiArmor.Get();
    case UnitType::Armor:
        return Armored.Get();
    case UnitType::Special:
        return Special.Get();
    // Types without a unit template end here, so callers must be ready for null.
    default:
        return nullptr;
    }
}

void DataHandler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("ages", ages);
}

} // namespace tf::game
