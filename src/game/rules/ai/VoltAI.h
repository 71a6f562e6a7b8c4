#pragma once
// VoltAI: the Voltornator's controller. His match grows harder while his script runs, exactly as
// GeneralsAIDynamicDifficulty's does: every upgradeTime seconds of script time the difficulty rises one step
// up to maxDifficulty, the wait multiplied by upgradeTimeMultiplier after each rise.
#include "game/rules/ai/GeneralsAIScript.h"

namespace tf::game {

class VoltAI : public GeneralsAIScript {
    TF_COMPONENT(VoltAI, GeneralsAIScript)
public:
    GlobalVariables::Difficulty maxDifficulty = GlobalVariables::Difficulty::Insane;
    float upgradeTime = 10;
    float upgradeTimeMultiplier = 1;
    float elapsedUpgradeTime = 0;

    void VisitFields(FieldVisitor& v) override;
    void GeneralUpdateActions() override;
    std::vector<std::string> DataFields() const override;
};

} // namespace tf::game
