/*
 * Adds a rising difficulty to the general's script by running a second clock ahead of each base
 * step. That clock moves only while the base state machine calls GeneralUpdateActions, so the
 * speech and the fight after the general's entry do not count.
 */
#include "game/rules/ai/GeneralsAIDynamicDifficulty.h"

#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(GeneralsAIDynamicDifficulty)

void GeneralsAIDynamicDifficulty::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("maxDifficulty", maxDifficulty);
    v("upgradeTime", upgradeTime, ranges::kInterval);
    v("upgradeTimeMultiplier", upgradeTimeMultiplier, ranges::kFactor);
    v("elapsedUpgradeTime", elapsedUpgradeTime);
}

std::vector<std::string> GeneralsAIDynamicDifficulty::DataFields() const {
    std::vector<std::string> fields = Super::DataFields();
    // The elapsed clock is run-time state and stays off the list.
    fields.insert(fields.end(), {"maxDifficulty", "upgradeTime", "upgradeTimeMultiplier"});
    return fields;
}

bool GeneralsAIDynamicDifficulty::StepRise(float dt, float& elapsed, float& upgradeTime, float multiplier,
                                           GlobalVariables::Difficulty maxDifficulty) {
    elapsed += dt;
    if (elapsed < upgradeTime) return false;
    GlobalVariables::JumpDifficulty(maxDifficulty);
    // Restarts from 0 without the overshoot, so one call gives at most one rise. With a wait of 10
    // and a multiplier of 0.5, the rises come after 10, then 5, then 2.5 seconds.
    elapsed = 0;
    upgradeTime *= multiplier;
    return true;
}

void GeneralsAIDynamicDifficulty::GeneralUpdateActions() {
    StepRise(Time::DeltaTime(), elapsedUpgradeTime, upgradeTime, upgradeTimeMultiplier, maxDifficulty);
    Super::GeneralUpdateActions();
}

} // namespace tf::game
