#pragma once
// MeleeUnit: strikes the enemy in front of it. The attack starts when the target is within
// meleeAttackDistance (and more than 1 away); the blow lands when the attack clip's "Attack" event fires,
// on the target the attack was started against.
#include <string>
#include <vector>

#include "game/rules/units/Unit.h"

namespace tf::game {

class MeleeUnit : public Unit {
    TF_COMPONENT(MeleeUnit, Unit)
public:
    int baseDamage = 0;            // lowest damage of a blow before research
    int damageVariant = 0;         // random extra damage, 0 to damageVariant - 1
    float meleeAttackDistance = 5; // attack when the target distance is above 1 and at most this
    float attackSpeed = 1;         // base value of the animation "attackSpeed"
    float minAttackVariation = -1; // per attack, "attackSpeed" gets a random min..max / 100 added
    float maxAttackVariation = 1;
    int numberOfAttacks = 1;                  // attack animation variants; each attack picks one
    Ref<GameObject> attackEffect;             // created at the target at the moment of the blow
    Ref<GameObject> preAttackEffect;          // created at the wind-up
    Ref<GameObject> preAttackEffectTransform; // where the wind-up effect appears, attached to it
    std::vector<Clip> deathSounds, heavyDeathThudSounds, lightDeathThudSounds, idleSounds, meleeAttackSounds,
        preMeleeAttackSounds;
    std::vector<Ref<GameObject>> damageEffects; // hit reactions; one at random per hit
    Ref<GameObject> bloodSpawnPoint;            // where hit reactions appear
    float bloodVariation = 0;                   // random spread of the hit reaction position
    Ref<GameObject> deathEffect;                // created at death

    void VisitFields(FieldVisitor& v) override;

    void SetUnitData() override;
    void HandleAttack(BaseUnit* target, float targetDistance) override;
    void StartMeleeAttackAnimation() override;
    void PrepareAttack() override;
    void Attack() override;
    using Unit::Attack;
    void TakeDamage(float damageDealt, BaseUnit* sender) override;
    void OnDeath() override;
    void HandleWalking(Unit* friendlyInFront, float FIFDistance, float FIFStopSpace,
                       float targetDistance) override;
    void DeathThudStrong() override { PlaySound(heavyDeathThudSounds); }
    void DeathThudWeak() override { PlaySound(lightDeathThudSounds); }
    std::string GetDPS() override;
    std::string DisplayAttackDamage() const override;
    float DisplayMaxAttackRange() const override { return meleeAttackDistance; }
};

} // namespace tf::game
