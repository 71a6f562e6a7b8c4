#pragma once
// GunUnit: fires instant shots. Each shot event of the attack clip ("Attack") hits currentTarget directly
// with its share of one blow (attackEventsPerAnim shots per animation); a muzzle flash and the shell
// particles go with it. No projectile flies.
#include <string>
#include <vector>

#include "game/rules/units/Unit.h"

namespace tf {
class ParticleSystem;
}

namespace tf::game {

class GunUnit : public Unit {
    TF_COMPONENT(GunUnit, Unit)
public:
    int baseDamage = 0;
    int damageVariant = 0;
    int attackEventsPerAnim = 1; // shot events per animation; raised to 1 at initialization when below
    float attackDistance = 10;   // before range research
    float attackSpeed = 1;
    float minAttackVariation = -1;
    float maxAttackVariation = 1;
    int numberOfAttacks = 1;
    Ref<GameObject> attackParticles; // carried, not used
    Ref<ParticleSystem> bulletShellParticles;
    Ref<GameObject> muzzleAnimation; // template of the muzzle flash
    Ref<GameObject> barrel;
    bool muzzleExistInWorld = false; // the flash stays where it was fired instead of riding on the barrel
    bool playShotSoundOnce = false;  // one shot sound for the whole attack
    std::vector<Clip> deathSounds, heavyDeathThudSounds, lightDeathThudSounds, idleSounds, attackSounds,
        preAttackSounds;
    // Only attackSoundVolume is applied; the others are carried.
    float deathSoundVolume = 1, heavyDeathThudSoundVolume = 1, lightDeathThudSoundVolume = 1,
          idleSoundVolume = 1, attackSoundVolume = 1, preAttackSoundVolume = 1;
    std::vector<Ref<GameObject>> damageEffects;
    float spatterHeightDifference = 0;
    float spatterWidthDifference = 0;

    void VisitFields(FieldVisitor& v) override;

    void Start() override;
    void SetUnitData() override;
    void HandleAttack(BaseUnit* target, float targetDistance) override;
    void StartMeleeAttackAnimation() override;
    void Attack() override;
    using Unit::Attack;
    void PrepareAttack() override { PlaySound(preAttackSounds); }
    void TakeDamage(float damageDealt, BaseUnit* sender) override;
    void OnDeath() override;
    void StartIdling(bool isAttacking) override;
    void DeathThudStrong() override { PlaySound(heavyDeathThudSounds); }
    void DeathThudWeak() override { PlaySound(lightDeathThudSounds); }
    std::string GetDPS() override;
    std::string DisplayAttackDamage() const override;
    float DisplayMaxAttackRange() const override { return attackDistance; }
};

} // namespace tf::game
