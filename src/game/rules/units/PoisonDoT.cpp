/*
 * Damages one unit at a fixed interval through its TakeDamage. SetUp fixes the target, sender and
 * damage per tick and schedules the sound; Update then counts elapsedTime down and strikes
 * whenever it reaches zero.
 */
#include "game/rules/units/PoisonDoT.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/SoundCues.h"
#include "game/rules/core/Team.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(PoisonDoT)

namespace {
constexpr float kTickSeconds = 0.5f;
constexpr float kSoundDelay = 0.3f;
constexpr int kStrongerAfterAge = 5; // sides past this age take 2 x their age more per tick
constexpr float kSpecialFactor = 2;
} // namespace

void PoisonDoT::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("poisonedUnit", poisonedUnit);
    v("spellMaster", spellMaster);
    v("poisonAni", poisonAni);
    v("elapsedTime", elapsedTime);
    v("damage", damage, ranges::kDamage);
    v("soundEffect", soundEffect);
}

void PoisonDoT::DeclareOperations(OpTable<PoisonDoT>& t) {
    // Invoke in SetUp finds the method by this name, so both strings must match.
    t.Add("PlaySoundDelay", &PoisonDoT::PlaySoundDelay);
}

void PoisonDoT::SetUp(BaseUnit* attackingUnit, BaseUnit* sender, GameObject* poisonAnimation,
                      AudioClipRef newSE) {
    Unit* unit = attackingUnit ? attackingUnit->gameObject().GetComponent<Unit>() : nullptr;
    poisonedUnit = unit;
    if (unit) {
        const Team* side = unit->team.Get();
        // The age is that of the poisoned unit's side; without a team it counts as 1 and adds
        // nothing.
        int age = side ? side->CurrentAge() : 1;
        if (age > kStrongerAfterAge) damage += 2.0f * static_cast<float>(age);
        // Doubles after the age bonus: from 25, a Special unit at age 6 takes (25 + 12) x 2 = 74
        // per tick, at age 5 only 50.
        if (unit->ourUnitType == GlobalVariables::UnitType::Special) damage *= kSpecialFactor;
    }
    spellMaster = sender;
    poisonAni = poisonAnimation;
    soundEffect = std::move(newSE);
    Invoke("PlaySoundDelay", kSoundDelay);
}

void PoisonDoT::PlaySoundDelay() {
    if (!soundEffect) return;
    SoundCues::PlayWorldSound(soundEffect, transform().position());
}

void PoisonDoT::Update() {
    elapsedTime -= Time::DeltaTime();
    if (elapsedTime > 0) return;
    // Restarts at the full interval rather than adding to the remainder, so a long frame gives one
    // tick, not several.
    elapsedTime = kTickSeconds;
    Unit* unit = poisonedUnit.Get();
    if (!unit) return;
    unit->TakeDamage(damage, spellMaster.Get());
    // Tested after the damage, so a tick that kills the unit can remove the effect in the same
    // frame.
    if (unit->isDead)
        if (GameObject* effect = poisonAni.Get()) world()->Destroy(effect);
}

} // namespace tf::game
