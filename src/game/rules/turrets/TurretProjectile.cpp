/*
 * Launches a turret's shot, lets it pass its own base and ends it on a hit. Setup has to come
 * first, since it supplies the sender, enemy layer and velocity for the flight. Contacts enter
 * through OnTriggerEnter2D and go on to the base class; the two hit handlers show the effect, hide
 * the sprite and schedule the destruction.
 */
#include "game/rules/turrets/TurretProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/MathFunctions.h"
#include "game/rules/core/Team.h"
#include "game/rules/units/BaseUnit.h"
#include "game/rules/units/DoorUnit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TurretProjectile)

namespace {
constexpr float kRadToDeg = 57.29578f;
// The launch moves the shot this many frames ahead so that it leaves the muzzle at once.
constexpr float kHeadStartFrames = 3;
// Seconds a spent shot stays (its effect plays out), and when it flies on carrying its effect.
constexpr float kSpentLifetime = 1;
constexpr float kFlyOnLifetime = 2;
} // namespace

void TurretProjectile::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("rotationSpeed", rotationSpeed, ranges::kAngularSpeed);
    v("impactEffect", impactEffect);
    v("effectKeepsMomentum", effectKeepsMomentum);
    v("momentumDivision", momentumDivision, ranges::kDivisor);
}

void TurretProjectile::Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed, float radians) {
    // Keeps the division in HitObject away from zero.
    if (momentumDivision == 0) momentumDivision = 1;
    damage = _damage;
    sender = newSender;
    transform().SetLocalEulerAngles({0, 0, radians * kRadToDeg});
    Vec2 v = MathFunctions::GetVelocityAtAngleForTurrets(radians, _speed);
    velocity = {v.x, v.y, 0};
    enemyLayer = EnemyUnitLayer(isAI);
    // The distance follows the frame time: at speed 10 and 0.02 s a frame, the shot starts 0.6
    // units ahead.
    transform().SetPosition(transform().position() + velocity * (Time::DeltaTime() * kHeadStartFrames));
}

void TurretProjectile::OnTriggerEnter2D(Collider2D& col) {
    if (col.gameObject().layer() == baseLayer) {
        BaseUnit* shooter = sender.Get();
        Team* own = shooter ? shooter->team.Get() : nullptr;
        // The own base is recognised by its DoorUnit; another base, or a shot without a sender or
        // team, takes the normal routing.
        if (own && own->spawnBase.Get() == col.gameObject().GetComponent<DoorUnit>()) return;
    }
    Projectile::OnTriggerEnter2D(col);
}

GameObject* TurretProjectile::SpawnImpactEffect(bool attached) {
    const GameObject* effect = impactEffect.Get();
    if (!effect) return nullptr;
    return world()->Instantiate(*effect, transform().position(), transform().rotation(),
                                attached ? &transform() : nullptr);
}

void TurretProjectile::HitObject(Transform& objectHit) {
    if (hitObject) return; // no second hit ever does anything
    Super::HitObject(objectHit);
    HideSprite();
    bool fliesOn = false;
    // The effect is attached so that it travels with the shot. Without one the shot does not fly
    // on, whatever the flag says. With a divisor of 3, a velocity of 12 drops to 4.
    if (SpawnImpactEffect(true) && effectKeepsMomentum) {
        flying = true;
        velocity = velocity / momentumDivision;
        fliesOn = true;
    }
    world()->Destroy(&gameObject(), fliesOn ? kFlyOnLifetime : kSpentLifetime);
}

void TurretProjectile::HitGround(Transform& objectHit) {
    Super::HitGround(objectHit);
    // Unattached, so the effect does not depend on the shot, which is destroyed shortly after.
    SpawnImpactEffect(false);
    HideSprite();
    world()->Destroy(&gameObject(), kSpentLifetime);
}

} // namespace tf::game
