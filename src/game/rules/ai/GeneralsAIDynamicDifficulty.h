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
    // The rise shared by the rising generals: the clock moves on by `dt`; once it reaches `upgradeTime` the
    // difficulty rises one step towards `maxDifficulty`, the clock restarts and the wait is multiplied.
    // Answers whether a rise came in this step.
    static bool StepRise(float dt, float& elapsed, float& upgradeTime, float multiplier,
                         GlobalVariables::Difficulty maxDifficulty);
    std::vector<std::string> DataFields() const override;
};

} // namespace tf::game
