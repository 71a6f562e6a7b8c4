/*
 * Launches a projectile level under a very weak pull and replaces it with an effect when it
 * strikes something. Setup records the side along with damage and sender, because SpawnEffect
 * needs it later to place the effect. Both endings hide the sprite, spawn the effect and delay the
 * object's removal.
 */
#include "game/rules/units/Fireball.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tf::game {

TF_DEFINE_COMPONENT(Fireball)

namespace {
constexpr float kFireballHeadStartFrames = 2;
constexpr float kFireballGravity = 0.1f; // world units per second squared
constexpr float kEffectAhead = 1;        // world units towards the enemy
constexpr float kGroundEffectTurn = 45;  // degrees about the view axis for an effect on the ground
constexpr float kFireballRemainsLifetime = 4;
} // namespace

void Fireball::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("hitParticleEffect", hitParticleEffect);
    v("AI", AI);
}

void Fireball::Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed) {
    damage = _damage;
    sender = newSender;
    AI = isAI;
    LaunchLevel(isAI, _speed, kFireballHeadStartFrames);
}

void Fireball::Update() {
    Super::Update();
    if (flying) ApplyGravity(kFireballGravity, Time::DeltaTime());
}

// Answers null when no template is set, so HitGround must test the result before turning the
// effect.
GameObject* Fireball::SpawnEffect() {
    const GameObject* e = hitParticleEffect.Get();
    if (!e) return nullptr;
    Vec3 p = transform().position();
    // The AI's side faces smaller x: a ball at x 12 puts its effect at 11 for the AI and at 13 for
    // the player.
    p.x += AI ? -kEffectAhead : kEffectAhead;
    return world()->Instantiate(*e, p, transform().rotation());
}

void Fireball::HitObject(Transform& objectHit) {
    // Keeps a ball that has already hit from spawning a second effect.
    if (hitObject) return;
    Super::HitObject(objectHit);
    HideSprite();
    SpawnEffect();
    world()->Destroy(&gameObject(), kFireballRemainsLifetime);
}

void Fireball::HitGround(Transform& objectHit) {
    Super::HitGround(objectHit);
    HideSprite();
    if (GameObject* effect = SpawnEffect()) effect->transform().SetEulerAngles({0, 0, kGroundEffectTurn});
    world()->Destroy(&gameObject(), kFireballRemainsLifetime);
}

} // namespace tf::game
