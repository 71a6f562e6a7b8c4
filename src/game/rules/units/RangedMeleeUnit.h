#pragma once
// RangedMeleeUnit: strikes when close and shoots when farther. Within rangedAttackDistance (no research) it
// attacks: in melee when the target is within meleeAttackDistance + variableDistance, else with a shot. The
// clip's "DealDamage" event does the matching blow (attackType records which animation was started).
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

class RangedMeleeUnit : public Unit {
    TF_COMPONENT(RangedMeleeUnit, Unit)
public:
    enum class AttackType : int { Melee = 0, Ranged = 1 };

    float variableDistance = 1.5f; // melee reach beyond meleeAttackDistance
    int baseDamage = 0;
    int damageVariant = 0;
    float rangedAttackDistance = 1; // the outer limit of both attacks
    float meleeAttackDistance = 5;
    float attackSpeed = 1;
    int numberOfAttacks = 1;
    Ref<GameObject> projectile;
    Ref<GameObject> initialSpawnPoint;
    float projectileSpeed = 0;
    Ref<GameObject> meleeAttackEffect; // carried (the tank uses it)
    Ref<GameObject> rangedAttackEffect;
    std::vector<Clip> deathSounds, heavyDeathThudSounds, lightDeathThudSounds, idleSounds, meleeAttackSounds,
        preMeleeAttackSounds, rangedAttackSounds, preRangedAttackSounds;
    std::vector<Ref<GameObject>> damageEffects;
    Ref<GameObject> bloodSpawnPoint;
    float bloodVariation = 0;
    AttackType attackType = AttackType::Melee; // which animation the current attack started

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<RangedMeleeUnit>& t);

    // Unit's initialization, then the projectile template scaled like the unit.
    void Start() override;
    void HandleAttack(BaseUnit* target, float targetDistance) override;
    void StartMeleeAttackAnimation() override;
    void StartRangedAttackAnimation() override;
    // The blow of "DealDamage": a shot or a strike on currentTarget.
    void Attack(BaseUnit* target) override;
    using Unit::Attack;
    virtual void FireProjectile();
    // Animation event: switches the running attack to the shot.
    void StartRangedAttacking();
    void PrepareAttack() override { PlaySound(preMeleeAttackSounds); }
    void TakeDamage(float damageDealt, BaseUnit* sender) override;
    void OnDeath() override;
    void StartIdling(bool isAttacking) override;
    void DeathThudStrong() override { PlaySound(heavyDeathThudSounds); }
    void DeathThudWeak() override { PlaySound(lightDeathThudSounds); }
    std::string GetDPS() override;
    std::string DisplayAttackDamage() const override;
    float DisplayMaxAttackRange() const override { return rangedAttackDistance; }

protected:
    void RangedBlow();
    // "attackSpeed" of both attacks: attackSpeed + (random -10..18) / 100.
    float VariedAttackSpeed();
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::RangedMeleeUnit::AttackType, {"Melee", 0}, {"Ranged", 1})
