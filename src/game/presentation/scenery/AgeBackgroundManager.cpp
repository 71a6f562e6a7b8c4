/*
 * Switches between seven scenery objects and passes spell effects on to them by operation name.
 * NewAge records the age in currentAge, which StartSpellBackgroundEffect then uses to choose its
 * target. Age six is split off: the cast skips it, and StartAge6SpellEffect addresses that object
 * directly, whatever the current age.
 */
#include "game/presentation/scenery/AgeBackgroundManager.h"

#include "engine/core/Log.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"

namespace tf::game {

TF_DEFINE_COMPONENT(AgeBackgroundManager)

namespace {
// The age whose effect the bomber plane starts at the end of its flight instead of the cast.
constexpr int kPlaneAge = 6;
// Answered by the effect handler on each age's scenery object.
constexpr const char* kStartEffectOperation = "StartSpellEffect";
} // namespace

void AgeBackgroundManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("team", team);
    v("Age1", Age1);
    v("Age2", Age2);
    v("Age3", Age3);
    v("Age4", Age4);
    v("Age5", Age5);
    v("Age6", Age6);
    v("Age7", Age7);
    v("currentAge", currentAge, ranges::kAge);
}

void AgeBackgroundManager::DeclareOperations(OpTable<AgeBackgroundManager>& t) {
    t.Add("NewAge", &AgeBackgroundManager::NewAge);
    t.Add("StartSpellBackgroundEffect", &AgeBackgroundManager::StartSpellBackgroundEffect);
    t.Add("StartAge6SpellEffect", &AgeBackgroundManager::StartAge6SpellEffect);
}

GameObject* AgeBackgroundManager::AgeObject(int age) const {
    const Ref<GameObject>* ages[] = {&Age1, &Age2, &Age3, &Age4, &Age5, &Age6, &Age7};
    // Ages count from 1 and the array from 0, so age 3 reads index 2. Ages such as 0 or 8 give
    // null, as does an unset object, and callers test for that.
    if (age < 1 || age > 7) return nullptr;
    return ages[age - 1]->Get();
}

void AgeBackgroundManager::NewAge(int age) {
    // An age outside 1 to 7 matches no object, so all the scenery is hidden and later casts find
    // nothing to start.
    for (int a = 1; a <= 7; ++a)
        if (GameObject* scenery = AgeObject(a)) scenery->SetActive(a == age);
    currentAge = age;
}

void AgeBackgroundManager::Awake() {
    // Without a team nothing is subscribed, and the scenery changes only when NewAge is called
    // from elsewhere.
    if (Team* side = team.Get())
        side->didAttemptUpgradeAgeDelegate.Add(this, [this](UpgradeAgeResult result, Team* t) {
            // Failed attempts are reported through the same delegate, so the result has to be
            // checked first.
            if (result == UpgradeAgeResult::SuccessfullyUpgraded && t) NewAge(t->CurrentAge());
        });
}

void AgeBackgroundManager::StartSpellBackgroundEffect(bool isAI) {
    Log::Info("Trying to start cast for age: " + ToText(currentAge));
    // An AI cast passes only when the opponent is Hades. StartAge6SpellEffect makes no such
    // exception.
    if (isAI && GlobalVariables::opponent != GlobalVariables::AIOpponent::Hades) {
        Log::Info("AI Can't have background effect");
        return;
    }
    if (currentAge == kPlaneAge) return;
    if (GameObject* scenery = AgeObject(currentAge)) scenery->SendOperation(kStartEffectOperation);
}

void AgeBackgroundManager::StartAge6SpellEffect(bool isAI) {
    if (isAI) {
        Log::Info("AI Can't have background effect");
        return;
    }
    if (GameObject* scenery = AgeObject(kPlaneAge)) scenery->SendOperation(kStartEffectOperation);
}

} // namespace tf::game
