/*
 * Steps the difficulty up over script time before the inherited AI actions run. The progress lives
 * in the component's own fields, which are passed to the shared StepRise each time
 * GeneralUpdateActions is called.
 */
#include "game/rules/ai/VoltAI.h"

#include "engine/core/World.h"
#include "game/rules/ai/GeneralsAIDynamicDifficulty.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(VoltAI)

void VoltAI::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("maxDifficulty", maxDifficulty);
    v("upgradeTime", upgradeTime, ranges::kInterval);
    v("upgradeTimeMultiplier", upgradeTimeMultiplier, ranges::kFactor);
    v("elapsedUpgradeTime", elapsedUpgradeTime);
}

std::vector<std::string> VoltAI::DataFields() const {
    std::vector<std::string> fields = Super::DataFields();
    // elapsedUpgradeTime is visited above but left out here: it is a running count, not a setting.
    fields.insert(fields.end(), {"maxDifficulty", "upgradeTime", "upgradeTimeMultiplier"});
    return fields;
}

void VoltAI::GeneralUpdateActions() {
    GeneralsAIDynamicDifficulty::StepRise(Time::DeltaTime(), elapsedUpgradeTime, upgradeTime,
                                          upgradeTimeMultiplier, maxDifficulty);
    Super::GeneralUpdateActions();
}

} // namespace tf::game
