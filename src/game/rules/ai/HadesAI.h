#pragma once
// HadesAI: the lord of the underworld's controller. His match grows harder while his script runs (the rise of
// GeneralsAIDynamicDifficulty) and his army comes from every age: each unit's age is drawn from a weight
// table (Step1 ... Step5, entry i the weight in percent of age i + 1), and each rise moves on to the next
// table. When his hero enters the field he opens the fight with the age-2 spell.
#include <array>
#include <vector>

#include "game/rules/ai/GeneralsAIScript.h"

namespace tf::game {

class HadesAI : public GeneralsAIScript {
    TF_COMPONENT(HadesAI, GeneralsAIScript)
public:
    static constexpr int kAges = 7;
    static constexpr int kOpeningSpellAge = 2;
    using AgeWeights = std::vector<float>; // kAges weights in percent

    AgeWeights Step1 = AgeWeights(kAges, 0);
    AgeWeights Step2 = AgeWeights(kAges, 0);
    AgeWeights Step3 = AgeWeights(kAges, 0);
    AgeWeights Step4 = AgeWeights(kAges, 0);
    AgeWeights Step5 = AgeWeights(kAges, 0);
    std::vector<AgeWeights> Steps; // the five tables in order, filled at set-up
    int stepNumber = 0;            // index of the table in use
    AgeWeights currentStep;        // the table in use
    GlobalVariables::Difficulty maxDifficulty = GlobalVariables::Difficulty::Insane;
    float upgradeTime = 10;
    float upgradeTimeMultiplier = 1;
    float elapsedUpgradeTime = 0;

    void VisitFields(FieldVisitor& v) override;
    void Setup(GameManager* newGM, TurretManager* newTM, Team* newTeam, bool canSpawn) override;
    // The rise (and the next table), then the base script step.
    void GeneralUpdateActions() override;
    // The base draw from the current event's mix, the unit of the type from PickAnAge's age.
    void CreateUnit() override;
    // The age-2 spell on his own side as his hero enters.
    void BonusEffects() override;
    // An age, 1 to 7, drawn from currentStep; 1 when the table's weights do not reach the drawn number.
    int PickAnAge() const;
    // The same draw for a given number in [0, 100].
    static int PickAnAge(const AgeWeights& table, float r);
    std::vector<std::string> DataFields() const override;
    // The base checks, then each table: seven weights, none below 0, and a rise time above 0.
    void Validate(const std::string& file, const std::string& path, int maxSpot) const override;
};

} // namespace tf::game
