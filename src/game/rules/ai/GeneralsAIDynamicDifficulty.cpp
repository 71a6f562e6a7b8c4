#include "game/rules/ai/GeneralsAIDynamicDifficulty.h"

#include "engine/core/World.h"

namespace tf::game {

TF_DEFINE_COMPONENT(GeneralsAIDynamicDifficulty)

void GeneralsAIDynamicDifficulty::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("maxDifficulty", maxDifficulty);
    v("upgradeTime", upgradeTime);
    v("upgradeTimeMultiplier", upgradeTimeMultiplier);
    v("elapsedUpgradeTime", elapsedUpgradeTime);
}

std::vector<std::string> GeneralsAIDynamicDifficulty::DataFields() const {
    std::vector<std::string> fields = Super::DataFields();
    fields.insert(fields.end(), {"maxDifficulty", "upgradeTime", "upgradeTimeMultiplier"});
    return fields;
}

void GeneralsAIDynamicDifficulty::GeneralUpdateActions() {
    elapsedUpgradeTime += Time::DeltaTime();
    if (elapsedUpgradeTime >= upgradeTime) {
        GlobalVariables::JumpDifficulty(maxDifficulty);
        elapsedUpgradeTime = 0;
        upgradeTime *= upgradeTimeMultiplier;
    }
    Super::GeneralUpdateActions();
}

} // namespace tf::game
