#pragma once
// RangedUnit: fires a projectile when the clip's "Attack" event fires. The range grows with the side's range
// research for its type (Support). The projectile flies and hits on its own; the shot needs no target.
#include <string>
#include <vector>

#include "game/rules/units/Unit.h"

namespace tf::game {

class RangedUnit : public Unit {
    TF_COMPONENT(RangedUnit, Unit)
public:
    int baseDamage = 0;
    int damageVariant = 0;
    float rangedAttackDistance = 1; // before range research
    float attackSpeed = 1;          // the animation "attackSpeed", exactly
    float minAttackVariation = -10; // carried, not used by this kind
    float maxAttackVariation = 18;
    int numberOfAttacks = 1;
    Ref<GameObject> projectile;        // template with a Projectile component
    Ref<GameObject> initialSpawnPoint; // the muzzle
    float projectileSpeed = 0;
    Ref<GameObject> attackEffect; // created at the muzzle with each shot
    std::vector<Clip> deathSounds, heavyDeathThudSounds, lightDeathThudSounds, idleSounds, rangedAttackSounds,
        preRangedAttackSounds;
    // Only rangedSoundVolume is applied; the others are carried.
    float deathSoundVolume = 1, heavyDeathThudSoundVolume = 1, lightDeathThudSoundVolume = 1,
          idleSoundVolume = 1, rangedSoundVolume = 1, preRangedSoundVolume = 1;
    std::vector<Ref<GameObject>> damageEffects;
    float spatterHeightDifference = 0;
    float spatterWidthDifference = 0;

    void VisitFields(FieldVisitor& v) override;

    // Unit's initialization, then the scale again and the projectile template scaled like the unit.
    void Start() override;
    void SetUnitData() override;
    void HandleAttack(BaseUnit* target, float targetDistance) override;
    void StartRangedAttackAnimation() override;
    void Attack() override;
    using Unit::Attack;
    // Creates the projectile at the muzzle, sets it up with the shared damage, puts it on the side's layer.
    virtual void FireProjectile();
    void PrepareAttack() override { PlaySound(preRangedAttackSounds); }
    void TakeDamage(float damageDealt, BaseUnit* sender) override;
    void OnDeath() override;
    // As Unit's, but "speed" is zeroed even during an attack.
    void StartIdling(bool isAttacking) override;
    void DeathThudStrong() override { PlaySound(heavyDeathThudSounds); }
    void DeathThudWeak() override { PlaySound(lightDeathThudSounds); }
    std::string GetDPS() override;
    std::string DisplayAttackDamage() const override;
    float DisplayMaxAttackRange() const override { return rangedAttackDistance; }

protected:
    // Creates the projectile and calls its Setup with `damage`; null without a template or muzzle.
    GameObject* LaunchProjectile(float damage);
};

} // namespace tf::game
