#include "game/rules/core/AgeManager.h"

#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/Team.h"

namespace tf::game {

TF_DEFINE_COMPONENT(AgeManager)

void AgeManager::Evolution::VisitFields(FieldVisitor& v) {
    v("ageManager", ageManager);
    v("expCost", expCost, ranges::kXP);
    v("name", name);
    v("description", description);
    v("icon", icon);
}

int AgeManager::Evolution::ExpCost() const {
    GameSettings* settings = GameSettings::Instance();
    if (settings && settings->allowFreeAgeUp) return 0;
    return expCost;
}

void AgeManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("team", team);
    v("evolutions", evolutions);
    v("currentAge", currentAge, ranges::kAgeIndex);
}

void AgeManager::Awake() {
    for (Evolution& e : evolutions)
        e.ageManager = this;
}

const AgeManager::Evolution& AgeManager::NextEvolution() const {
    // Past the table (an age table shorter than the ages reached) the last entry stands in, so the price
    // test never reads outside the array.
    static const Evolution none;
    if (evolutions.empty()) return none;
    size_t i = static_cast<size_t>(currentAge < 0 ? 0 : currentAge);
    return evolutions[i < evolutions.size() ? i : evolutions.size() - 1];
}

} // namespace tf::game
