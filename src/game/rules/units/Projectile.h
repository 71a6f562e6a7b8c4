#pragma once
// Projectile: a fired object. The shooter creates it at its muzzle, calls Setup (damage, sender, side, speed)
// and puts it on its side's projectile layer (10 for the player, 11 for the AI); from then on it flies on its
// own and, on its first contact with an enemy unit or a base, delivers its damage through TakeDamage.
// Touching the ground ends the flight without damage. Each kind decides its launch angle, gravity, spin,
// remains and when its object goes; the base class removes nothing, except a projectile that flies off the
// battlefield without touching anything (docs/gameplay.md, "Projectiles that miss everything").
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/rules/units/BaseUnit.h"

namespace tf {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
} // namespace tf

namespace tf::game {

class Projectile : public Component {
    TF_COMPONENT(Projectile, Component)
public:
    // Physics layers of the battlefield.
    static constexpr int kPlayerUnitLayer = 8;
    static constexpr int kPlayerProjectileLayer = 10;
    static constexpr int kGroundLayer = 13;
    static constexpr int kBaseLayer = 12;

    float damage = 0;                    // delivered on a hit, fixed by Setup
    std::vector<AudioClipRef> hitSounds; // one random clip plays at every hit or landing
    Vec3 velocity{};                     // world units per second
    bool flying = true;                  // moves only while set
    bool hitObject = false;              // set by the first damaging hit; no second hit ever damages
    Ref<BaseUnit> sender;                // the shooter, passed on as the damage's sender
    Ref<Rigidbody2D> ourRigidBody;       // the projectile's body (found at initialization)
    Ref<SpriteRenderer> ourRenderer;     // found at initialization; the kinds hide or fade it
    Ref<Collider2D> ourCollider;         // found at initialization and made a trigger
    int groundLayer = kGroundLayer;
    int baseLayer = kBaseLayer;
    int enemyLayer = 0; // 9 for the player's projectiles, 8 for the AI's
    // How far past either base, or below the bases' feet, a projectile that touched nothing may fly before
    // it is removed. Designer value of each template.
    float outOfFieldMargin = 0;

    void VisitFields(FieldVisitor& v) override;

    // Finds the sprite renderer, the body and the collider, and makes the collider a trigger.
    void Awake() override;
    // While flying: position += velocity x frame time; then the off-field test.
    void Update() override;
    // Damage and sender; velocity = the object's right direction x speed; the enemy unit layer of the side.
    // Every kind replaces it.
    virtual void Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed);
    // First enemy unit touched (by the root's layer), else the ground, else any base collider.
    void OnTriggerEnter2D(Collider2D& col) override;
    // Random hit sound, collider off, body removed, flight over. No damage.
    virtual void HitGround(Transform& objectHit);
    // Only the first time: random hit sound, TakeDamage(damage, sender) on the struck BaseUnit, then as
    // HitGround.
    virtual void HitObject(Transform& objectHit);
    // Rides on `objectHit` (becomes its child) and draws just behind its sprite.
    void StickInObject(Transform& objectHit);

    // The enemy unit layer of a side: 9 for the player's side, 8 for the AI's.
    static int EnemyUnitLayer(bool isAI) { return kPlayerUnitLayer + (isAI ? 0 : 1); }
    bool IsAIProjectile() const;

protected:
    // The launch of the angled kinds: theta in degrees from straight down towards the enemy (90 flies
    // level), through MathFunctions' sine-first form; then one head-start move of `headStartFrames` frames.
    void Launch(float thetaDegrees, bool isAI, float _speed, float headStartFrames);
    // The launch of the level kinds (theta 90).
    void LaunchLevel(bool isAI, float _speed, float headStartFrames) {
        Launch(90, isAI, _speed, headStartFrames);
    }
    // Velocity's y drops by g x frame time (call after the move, while flying).
    void ApplyGravity(float g, float dt);
    // Turns by -degreesPerSecond x frame time about the own view axis.
    void Spin(float degreesPerSecond, float dt);
    void HideSprite();
    void PlayHitSound();
    // Collider off, body removed, flight over.
    void StopFlight();

private:
    bool OutOfField();
    bool boundsKnown_ = false;
    float minX_ = 0, maxX_ = 0, minY_ = 0;
};

} // namespace tf::game
