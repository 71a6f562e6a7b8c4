/*
 * Keeps a base's damage as a growing deficit against a maximum that depends on the team's age, and
 * decides what its fall means. TakeDamage leads to Death once the deficit reaches the maximum;
 * Death either releases the general or goes on to EndGame, which raises didDie.
 */
#include "game/rules/units/DoorUnit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/SoundCues.h"
#include "game/rules/core/Team.h"

namespace tf::game {

TF_DEFINE_COMPONENT(DoorUnit)

void DoorUnit::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("isDead", isDead);
    v("deathMusic", deathMusic);
    v("generalEnteringBattle", generalEnteringBattle);
    v("maxHpPerAge", maxHpPerAge, ranges::kHealth);
    v("currentHealthDeficit", currentHealthDeficit);
}

// Ages count from 1, so age 1 reads entry 0. An empty list answers 0, which makes the first hit of
// zero or more fell the base.
int DoorUnit::MaxHealth() const {
    if (maxHpPerAge.empty()) return 0;
    const Team* t = team.Get();
    int index = t ? t->CurrentAge() - 1 : 0;
    // The data holds one entry per age (checked when the match data loads).
    index = std::clamp(index, 0, static_cast<int>(maxHpPerAge.size()) - 1);
    return maxHpPerAge[static_cast<size_t>(index)];
}

void DoorUnit::TakeDamage(float damageDealt, BaseUnit* sender) {
    int d = static_cast<int>(damageDealt);
    currentHealthDeficit += d;
    if (Team* side = team.Get(); side && side->ShowsDamageText())
        if (GameSettings* settings = GameSettings::Instance(); settings && settings->showDamageText)
            side->AskDamageText({DamageTextRequest::Kind::Damage, d, transform().position(), false, isAI()});
    int max = MaxHealth();
    if (currentHealthDeficit >= max) {
        // With a maximum of 500 and a deficit of 480, a hit of 35.9 counts as 35 and the sum 515
        // is cut to 500, so CurrentHealth reads 0 when Death runs.
        currentHealthDeficit = max;
        Death(sender);
    }
    didTakeDamage(this, d);
}

// May leave the deficit at the maximum with isDead still false; the next TakeDamage then triggers
// the fall.
void DoorUnit::TakeDamageMisc(float damageDealt) {
    int d = static_cast<int>(damageDealt);
    currentHealthDeficit = std::min(currentHealthDeficit + d, MaxHealth());
    didTakeDamage(this, d);
}

void DoorUnit::Death(BaseUnit* killerUnit) {
    (void)killerUnit;
    // A fallen base still takes hits, and each one reaches Death again because the deficit stays
    // at the maximum.
    if (isDead) return;
    isDead = true;
    if (GlobalVariables::IsGeneralsMode() && isAI()) {
        // The general enters the battlefield; the match ends only at its death (ForceEndGame).
        Team* t = team.Get();
        if (Component* ai = t ? t->aiController.Get() : nullptr)
            ai->CallOperation("ReleaseTheGeneral");
        else
            Log::Warning("DoorUnit: the AI's base fell in generals mode but the AI side has no aiController");
        if (generalEnteringBattle) SoundCues::PlayUISound(generalEnteringBattle);
        return;
    }
    EndGame();
}

// Goes around Death because isDead is already true after the fall in generals mode, and Death
// would return early.
void DoorUnit::ForceEndGame() {
    EndGame();
}

void DoorUnit::EndGame() {
    if (deathMusic) SoundCues::PlayEndGameSound(deathMusic);
    didDie(this);
}

} // namespace tf::game
