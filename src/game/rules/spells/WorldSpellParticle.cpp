/*
 * Moves a spell particle and settles what its first contact does. Setup fixes the side, AimDown
 * can give a direction, and Update moves the particle while flying is true. OnTriggerEnter2D sorts
 * contacts by layer into HitObject or HitGround, and both end the flight, switch the collider off
 * and schedule removal. Subclasses replace single steps and reuse the protected helpers.
 */
#include "game/rules/spells/WorldSpellParticle.h"
#include "game/rules/core/DataRanges.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene2d/Renderer.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/SoundCues.h"
#include "game/rules/spells/BaseSpell.h"
#include "game/rules/units/BaseUnit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(WorldSpellParticle)

namespace {
// A hit with addRandomnessDamage adds a uniform random float from this range.
constexpr float kWorldSpellRandomDamageLow = 3;
constexpr float kWorldSpellRandomDamageHigh = 18;
} // namespace

void WorldSpellParticle::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("damage", damage, ranges::kDamage);
    v("addRandomnessDamage", addRandomnessDamage);
    v("spawnSounds", spawnSounds);
    v("hitSounds", hitSounds);
    v("speed", speed, ranges::kSpeed);
    v("speedIncrease", speedIncrease, ranges::kFactor);
    v("groundLayer", groundLayer);
    v("velocity", velocity, ranges::kMotion);
    v("flying", flying);
    v("parentSpell", parentSpell);
    v("enemyLayer", enemyLayer);
}

// Sets no velocity: until AimDown is called the particle keeps the one in its field, zero by
// default.
void WorldSpellParticle::Setup(bool isAI, BaseSpell* newParentSpell) {
    parentSpell = newParentSpell;
    gameObject().SetLayer(isAI ? kAIParticleLayer : kPlayerParticleLayer);
    // The AI's particles look for units on layer 8, the player's for units on layer 9.
    enemyLayer = isAI ? 8 : 9;
}

void WorldSpellParticle::Update() {
    if (!flying) return;
    float dt = Time::DeltaTime();
    transform().SetPosition(transform().position() + velocity * dt);
    // The growth compounds and takes effect from the next frame: at velocity 10, speedIncrease 0.5
    // and a frame of 0.1 seconds, this frame moves 1 unit and the velocity becomes 10.5.
    velocity *= 1 + speedIncrease * dt;
}

void WorldSpellParticle::OnTriggerEnter2D(Collider2D& other) {
    GameObject& hit = other.gameObject();
    GameObject& root = hit.transform().root().gameObject();
    // The root's layer decides, as the collider may sit on a child of the unit. A particle stuck
    // in a unit has that unit as its root too, so comparing the collider's own layer keeps
    // particles of the same side from taking it for the unit.
    if (hit.layer() != gameObject().layer() && root.layer() == enemyLayer)
        HitObject(root);
    else if (root.layer() == groundLayer)
        HitGround(hit);
}

void WorldSpellParticle::HitGround(GameObject&) {
    PlayImpactSound();
    DisableCollider();
    RemovePhysicsBody();
    flying = false;
    world()->Destroy(&gameObject(), kRemoveAfterHit);
}

const AudioClipRef* WorldSpellParticle::PickSound(const std::vector<AudioClipRef>& clips) const {
    // Null means silence: the callers play nothing when the list is empty.
    if (clips.empty()) return nullptr;
    return &CosmeticRandom::Current().Pick(clips); // only heard: off the match's numbers
}

void WorldSpellParticle::PlayImpactSound() {
    if (const AudioClipRef* clip = PickSound(hitSounds))
        SoundCues::PlayWorldSound(*clip, transform().position());
}

void WorldSpellParticle::PlayImpactSound(float volume) {
    if (const AudioClipRef* clip = PickSound(hitSounds))
        SoundCues::PlayWorldSound(*clip, transform().position(), volume);
}

void WorldSpellParticle::PlaySpawnSound() {
    if (const AudioClipRef* clip = PickSound(spawnSounds))
        SoundCues::PlayWorldSound(*clip, transform().position());
}

void WorldSpellParticle::PlaySpawnSound(float volume) {
    if (const AudioClipRef* clip = PickSound(spawnSounds))
        SoundCues::PlayWorldSound(*clip, transform().position(), volume);
}

void WorldSpellParticle::AddRandomness() {
    if (addRandomnessDamage)
        damage += Random::Current().Range(kWorldSpellRandomDamageLow, kWorldSpellRandomDamageHigh);
}

void WorldSpellParticle::DamageTarget(GameObject& target) {
    if (BaseUnit* unit = target.GetComponent<BaseUnit>())
        unit->TakeWorldDamage(static_cast<int>(damage), parentSpell.Get());
    else
        Log::Info("Couldn't give damage to object: " + target.name);
}

void WorldSpellParticle::HitObject(GameObject& objectHit) {
    PlayImpactSound();
    // Must come before DamageTarget, which reads the stored damage: 20 plus a draw of 7.9 gives
    // 27.9, dealt as 27.
    AddRandomness();
    DamageTarget(objectHit);
    // The object stays for another 1.5 seconds; with its collider still on it could touch and hurt
    // a second unit.
    DisableCollider();
    RemovePhysicsBody();
    flying = false;
    world()->Destroy(&gameObject(), kRemoveAfterHit);
}

void WorldSpellParticle::StickInObject(GameObject& objectHit) {
    transform().SetParent(&objectHit.transform(), true);
    Renderer* target = objectHit.GetComponent<Renderer>();
    // The particle is already attached here; without a Renderer on the target just its drawing
    // order stays unchanged.
    if (!target) {
        Log::Info("Sprite Renderer on object not found");
        return;
    }
    if (Renderer* own = GetComponent<Renderer>()) {
        own->sortingLayer = target->sortingLayer;
        own->sortingOrder = target->sortingOrder - 1;
    }
}

void WorldSpellParticle::DisableCollider() {
    if (Collider2D* c = GetComponent<Collider2D>()) c->SetEnabled(false);
}

void WorldSpellParticle::RemovePhysicsBody() {
    // Destroys the body component alone; the object itself remains until its own removal.
    if (Rigidbody2D* body = GetComponent<Rigidbody2D>()) world()->Destroy(body);
}

void WorldSpellParticle::AimDown(float angle) {
    // Angle 0 gives theta 180, sine 0 and cosine -1, so the velocity is (0, -speed). Angle 10
    // gives about (-0.17, -0.98) times speed, a tilt towards negative x.
    float theta = (angle + 180) * kDeg2Rad;
    velocity = Vec3{std::sin(theta), std::cos(theta), 0} * speed;
    Vec3 e = transform().localEulerAngles();
    // Turns the local x axis along the flight, given an unrotated parent: angle 0 gives -90,
    // straight down, and angle 10 gives -100, matching the tilted velocity.
    e.z = -(angle + 90);
    transform().SetLocalEulerAngles(e);
}

} // namespace tf::game
