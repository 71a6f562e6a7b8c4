#pragma once
// TurretUnit: a gun, catapult or similar weapon mounted on a tower block. It never moves and cannot be
// damaged. Every frame its side's TurretManager hands it the enemy front-line unit (or the enemy base): it
// turns its barrel towards a point 2.34 below the target's health bar, and when the target's front is
// within reach and no attack is running it sets the animation trigger "attack". The attack clip's events
// fire the shot ("Attack"), play the wind-up ("PrepareAttack") and time the attacks ("DPSTimer"); leaving
// the attack state ends the attack (TurretAttackBehaviour calls FinishedAttack).
#include <string>
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "game/rules/units/BaseUnit.h"
#include "game/rules/units/Unit.h"

namespace tf {
class Animator;
}

namespace tf::game {

class TurretProjectile;

class TurretUnit : public BaseUnit {
    TF_COMPONENT(TurretUnit, BaseUnit)
public:
    using AttackingState = Unit::AttackingState;
    using LivingState = Unit::LivingState;

    // --- Designer values of the template ---
    std::string icon; // turret menu picture ("atlas/frame")
    std::string unitName;
    std::string unitDescription;
    int cost = 0;            // gold price
    float scaleSize = 0.65f; // uniform scale of the turret
    int baseDamage = 0;      // a shot: baseDamage + random 0 .. damageVariant - 1, times the turret research
    int damageVariant = 0;
    float attackDistance = 5; // reach in world units, before the turret range research
    float attackSpeed = 1;    // carried only: the attack rate follows the animation
    std::vector<AudioClipRef> attackSounds;
    std::vector<AudioClipRef> preAttackSounds;
    float animationAngle = 0;          // degrees subtracted from the aiming angle to match the artwork
    Ref<GameObject> projectile;        // template of the TurretProjectile to fire
    Ref<GameObject> initialSpawnPoint; // muzzle: where shots start and from where the aim is measured
    float projectileSpeed = 0;         // world units per second given to fired projectiles
    Ref<GameObject> attackEffect;      // muzzle effect created at each shot
    bool rotate = true;                // the barrel turns towards the target
    Ref<GameObject> rotatingObject;    // the part that turns; the turret itself when not set

    // --- Run-time state ---
    float fireAngle = 0; // degrees
    Ref<BaseUnit> currentTarget;
    Vec3 targetLocation{}; // the current aim point
    AttackingState attackingState = AttackingState::Idle;
    LivingState livingState = LivingState::Idle;
    bool startAttack = false; // attack-timing diagnostics (DPSTimer)
    std::vector<float> timeBetweenAttacks;
    float elapsedTime = 0;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<TurretUnit>& t);

    // Initialization before the first frame: scale, projectile template scale, rotating part.
    void Start() override;

    // 0 while free turret building is switched on, otherwise `cost`.
    int Cost() const;
    // trunc(turretSaleRefundRatio x Cost).
    int SellRefundGold() const;
    GameObject& RotatingObject();
    Animator* OurAnimator();

    // The per-frame step with the enemy front-line unit.
    virtual void ActionUpdate(BaseUnit* target);
    // The shot (animation event).
    virtual void Attack();
    // Creates and launches one projectile from the muzzle.
    virtual void FireProjectile();
    // Turns the barrel towards a world point.
    virtual void AngleAtTarget(Vec3 p);
    // The attack state was left.
    virtual void FinishedAttack();
    // The wind-up (animation event).
    virtual void PrepareAttack();
    // Attack-timing diagnostics (animation event), with the messages of the units' timing.
    void DPSTimer();

    // "baseDamage - baseDamage + damageVariant" for the info panel.
    std::string DisplayAttackDamage() const override;
    float DisplayMaxAttackRange() const override { return attackDistance; }

    // The turret research factors of the owning side (1 without research).
    float RangeBonus() const;
    float DamageBonus() const;
    // The current reach: attackDistance x range research.
    float Reach() const { return attackDistance * RangeBonus(); }

protected:
    // A shot's damage: DamageBonus x (baseDamage + random 0 .. damageVariant - 1).
    float RollDamage() const;
    // Creates, aims and launches one projectile from `muzzle` at targetLocation (pulled in to the reach),
    // its flight turned a further `turnRadians` (counter-clockwise on screen) off that line.
    void LaunchFrom(const GameObject* muzzle, float turnRadians = 0);
    // The muzzle effect at `where`, turned as the barrel (the rotating part) is, for either side.
    void SpawnAttackEffect(const GameObject* where);
    // Position of a scene-object field, or the turret's own position when it is not set.
    Vec3 PointOf(const GameObject* o) const;
    // fireAngle from the angle (radians) between `from` and p, then the turn of `part`.
    void ApplyAim(float radians, GameObject& part);

private:
    Ref<Animator> ourAnimator_;
};

} // namespace tf::game
