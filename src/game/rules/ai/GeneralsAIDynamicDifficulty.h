#pragma once
// GeneralsAIDynamicDifficulty: a general whose match grows harder while his script runs: every upgradeTime
// seconds of script time the difficulty rises one step (Easy, Normal, Hard, Insane) until it reaches
// maxDifficulty, and the wait is multiplied by upgradeTimeMultiplier after each rise. A rise affects the AI
// units created afterwards and the passive XP rate, not the general's event durations.
#include "game/rules/ai/GeneralsAIScript.h"

namespace tf::game {

class GeneralsAIDynamicDifficulty : public GeneralsAIScript {
    TF_COMPONENT(GeneralsAIDynamicDifficulty, GeneralsAIScript)
public:
    GlobalVariables::Difficulty maxDifficulty = GlobalVariables::Difficulty::Insane;
    float upgradeTime = 10;          // seconds until the next rise
    float upgradeTimeMultiplier = 1; // applied to upgradeTime after each rise
    float elapsedUpgradeTime = 0;    // seconds since the last rise

    void VisitFields(FieldVisitor& v) override;

    // The rise, then the base script step.
    void GeneralUpdateActions() override;
    std::vector<std::string> DataFields() const override;
};

} // namespace tf::game
