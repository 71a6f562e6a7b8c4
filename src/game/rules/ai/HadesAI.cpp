/*
 * Draws each spawned unit's age from a weight table that changes as the match goes on. Setup
 * copies the five loaded tables into Steps and starts on the first. GeneralUpdateActions asks the
 * shared StepRise whether a rise is due and moves currentStep on, and CreateUnit then draws from
 * currentStep through PickAnAge. Validate must have passed for the drawn numbers to be real ages.
 */
#include "game/rules/ai/HadesAI.h"

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/rules/ai/GeneralsAIDynamicDifficulty.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/Team.h"

namespace tf::game {

TF_DEFINE_COMPONENT(HadesAI)

void HadesAI::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("Step1", Step1, ranges::kPercent);
    v("Step2", Step2, ranges::kPercent);
    v("Step3", Step3, ranges::kPercent);
    v("Step4", Step4, ranges::kPercent);
    v("Step5", Step5, ranges::kPercent);
    v("stepNumber", stepNumber);
    v("maxDifficulty", maxDifficulty);
    v("upgradeTime", upgradeTime, ranges::kInterval);
    v("upgradeTimeMultiplier", upgradeTimeMultiplier, ranges::kFactor);
    v("elapsedUpgradeTime", elapsedUpgradeTime);
}

// stepNumber and elapsedUpgradeTime are visited but not demanded here, since they are run-time
// state and not settings.
std::vector<std::string> HadesAI::DataFields() const {
    std::vector<std::string> fields = Super::DataFields();
    fields.insert(fields.end(), {"Step1", "Step2", "Step3", "Step4", "Step5", "maxDifficulty", "upgradeTime",
                                 "upgradeTimeMultiplier"});
    return fields;
}

void HadesAI::Validate(const std::string& file, const std::string& path, int maxSpot) const {
    Super::Validate(file, path, maxSpot);
    const std::pair<const char*, const AgeWeights*> tables[] = {
        {"Step1", &Step1}, {"Step2", &Step2}, {"Step3", &Step3}, {"Step4", &Step4}, {"Step5", &Step5}};
    for (auto& [name, table] : tables) {
        // The length matters because PickAnAge turns an index into an age: an eighth entry could
        // yield age 8.
        if (table->size() != kAges)
            throw DataError(file, path + "/" + name, "seven age weights", std::to_string(table->size()));
        for (size_t i = 0; i < table->size(); ++i)
            if ((*table)[i] < 0)
                throw DataError(file, path + "/" + name + "/" + std::to_string(i), "a weight of at least 0",
                                std::to_string((*table)[i]));
    }
    if (upgradeTime <= 0)
        throw DataError(file, path + "/upgradeTime", "seconds above 0", std::to_string(upgradeTime));
}

void HadesAI::Setup(GameManager* newGM, TurretManager* newTM, Team* newTeam, bool canSpawn) {
    Super::Setup(newGM, newTM, newTeam, canSpawn);
    // These are copies, so a later change to Step1 to Step5 does not reach the draw until Setup
    // runs again.
    Steps = {Step1, Step2, Step3, Step4, Step5};
    stepNumber = 0;
    currentStep = Steps[0];
}

void HadesAI::GeneralUpdateActions() {
    // The rise comes before the base step, so units spawned in the same step already use the new
    // table.
    if (GeneralsAIDynamicDifficulty::StepRise(Time::DeltaTime(), elapsedUpgradeTime, upgradeTime,
                                              upgradeTimeMultiplier, maxDifficulty)) {
        // Stops at the last table: with five, stepNumber stays at 4 however many rises follow.
        if (stepNumber < static_cast<int>(Steps.size()) - 1) ++stepNumber;
        if (stepNumber < static_cast<int>(Steps.size())) currentStep = Steps[static_cast<size_t>(stepNumber)];
        Log::Info("Step: " + std::to_string(stepNumber));
    }
    Super::GeneralUpdateActions();
}

// Walks the running sum until it reaches r. With weights 50, 30, 20 and r = 60, the sum 50 falls
// short and 80 reaches it, giving age 2; r = 50 still gives age 1. If the weights total 90, a draw
// of 95 falls through to age 1.
int HadesAI::PickAnAge(const AgeWeights& table, float r) {
    float sum = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        sum += table[i];
        if (r <= sum) return static_cast<int>(i) + 1;
    }
    return 1;
}

int HadesAI::PickAnAge() const {
    return PickAnAge(currentStep, Random::Current().Range(0.0f, 100.0f));
}

void HadesAI::CreateUnit() {
    // Type and age are two separate draws; when the event yields no unit, no age is drawn and
    // nothing spawns.
    if (const AIUnit* entry = DrawEventUnit()) SpawnNewUnit(entry->unitType, PickAnAge());
}

void HadesAI::BonusEffects() {
    if (Team* t = team.Get()) t->CastAgeSpecificSpell(kOpeningSpellAge);
}

} // namespace tf::game
