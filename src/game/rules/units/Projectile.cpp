/*
 * Moves a fired object by its velocity each frame and turns its first valid contact into damage or
 * a landing. Setup or Launch must first provide the velocity and the enemy layer; OnTriggerEnter2D
 * then sorts contacts by layer into HitObject or HitGround, and both end in StopFlight. The flying
 * flag stops movement and the off-field test, while hitObject allows damage only once. Derived
 * kinds extend these methods and decide what becomes of the object afterwards.
 */
#include "game/rules/units/Projectile.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/MathFunctions.h"
#include "game/rules/core/SoundCues.h"
#include "game/rules/core/Team.h"
#include "game/rules/units/BaseUnit.h"
#include "game/rules/units/DoorUnit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(Projectile)

void Projectile::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("damage", damage, ranges::kDamage);
    v("hitSounds", hitSounds);
    v("velocity", velocity, ranges::kMotion);
    v("flying", flying);
    v("hitObject", hitObject);
    v("sender", sender);
    v("ourRigidBody", ourRigidBody);
    v("ourRenderer", ourRenderer);
    v("ourCollider", ourCollider);
    v("groundLayer", groundLayer);
    v("baseLayer", baseLayer);
    v("enemyLayer", enemyLayer);
    v("outOfFieldMargin", outOfFieldMargin, ranges::kDistance);
}

void Projectile::Awake() {
    if (!ourRenderer) ourRenderer = GetComponent<SpriteRenderer>();
    if (!ourRigidBody) ourRigidBody = GetComponent<Rigidbody2D>();
    if (!ourCollider) ourCollider = GetComponent<Collider2D>();
    // Contacts are handled in OnTriggerEnter2D, which needs a trigger collider.
    if (Collider2D* c = ourCollider.Get()) c->SetTrigger(true);
}

void Projectile::Update() {
    if (!flying) return;
    Transform& t = transform();
    t.SetPosition(t.position() + velocity * Time::DeltaTime());
    if (OutOfField()) world()->Destroy(&gameObject());
}

bool Projectile::OutOfField() {
    // The limits are worked out once and kept, so they no longer depend on the shooter still
    // existing.
    if (!boundsKnown_) {
        // The battlefield runs from one base to the other; the shooter's side knows both.
        BaseUnit* shooter = sender.Get();
        Team* own = shooter ? shooter->team.Get() : nullptr;
        Team* other = own ? own->opposingTeam.Get() : nullptr;
        DoorUnit* a = own ? own->spawnBase.Get() : nullptr;
        DoorUnit* b = other ? other->spawnBase.Get() : nullptr;
        // As long as a side or base cannot be found, the projectile counts as inside the field and
        // the lookup is repeated next frame.
        if (!a || !b) return false;
        Vec3 pa = a->transform().position(), pb = b->transform().position();
        // With bases at x = -20 and 20 and a margin of 5, the projectile may fly from -25 to 25.
        minX_ = std::min(pa.x, pb.x) - outOfFieldMargin;
        maxX_ = std::max(pa.x, pb.x) + outOfFieldMargin;
        minY_ = std::min(pa.y, pb.y) - outOfFieldMargin;
        boundsKnown_ = true;
    }
    Vec3 p = transform().position();
    // There is no upper limit, so a high lob is not removed at its peak.
    return p.x < minX_ || p.x > maxX_ || p.y < minY_;
}

void Projectile::Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed) {
    damage = _damage;
    sender = newSender;
    velocity = transform().right() * _speed;
    enemyLayer = EnemyUnitLayer(isAI);
}

bool Projectile::IsAIProjectile() const {
    // Reads the side from the object's layer (11 is the AI), so the shooter must have set that
    // layer; enemyLayer plays no part.
    return gameObject().layer() == kPlayerProjectileLayer + 1;
}

void Projectile::Launch(float thetaDegrees, bool isAI, float _speed, float headStartFrames) {
    // a = s x (theta + 180) in radians, s = +1 for the AI and -1 for the player: the player's projectiles
    // leave with (sin theta, -cos theta), the AI's with (-sin theta, -cos theta).
    float s = isAI ? 1.0f : -1.0f;
    // For theta 90 the player's angle is -270 degrees, giving direction (1, 0), and the AI's is
    // 270, giving (-1, 0). A theta above 90 climbs, one below 90 dives.
    float a = s * (thetaDegrees + 180.0f) * kDeg2Rad;
    Vec2 v = MathFunctions::GetVelocityAtAngle(a, _speed);
    velocity = {v.x, v.y, 0};
    Transform& t = transform();
    // The head start is scaled by the current frame time: at speed 12 and 1/60 s, one frame is 0.2
    // units.
    t.SetPosition(t.position() + velocity * (Time::DeltaTime() * headStartFrames));
    enemyLayer = EnemyUnitLayer(isAI);
}

void Projectile::ApplyGravity(float g, float dt) {
    velocity.y -= g * dt;
}

void Projectile::Spin(float degreesPerSecond, float dt) {
    transform().Rotate({0, 0, -degreesPerSecond * dt}, Space::Self);
}

void Projectile::OnTriggerEnter2D(Collider2D& col) {
    GameObject& other = col.gameObject();
    Transform& root = col.transform().root();
    // Units are recognised by their root's layer, so a hit on a child part counts for the whole
    // unit. Colliders on the projectile's own layer are passed over here even under an enemy root.
    if (other.layer() != gameObject().layer() && root.gameObject().layer() == enemyLayer)
        HitObject(root);
    else if (root.gameObject().layer() == groundLayer)
        HitGround(col.transform());
    else if (other.layer() == baseLayer)
        HitObject(col.transform());
}

void Projectile::PlayHitSound() {
    if (hitSounds.empty()) return;
    // Only heard: off the match's numbers.
    const AudioClipRef& clip = CosmeticRandom::Current().Pick(hitSounds);
    if (!clip) return;
    SoundCues::PlayWorldSound(clip, transform().position());
}

void Projectile::StopFlight() {
    // With the collider off and flying cleared, the object stays where it is; the off-field test
    // no longer runs either, so a stopped projectile must be removed by its kind.
    if (Collider2D* c = ourCollider.Get()) c->SetEnabled(false);
    if (Rigidbody2D* body = ourRigidBody.Get()) world()->Destroy(body);
    flying = false;
}

void Projectile::HitGround(Transform& objectHit) {
    (void)objectHit;
    PlayHitSound();
    StopFlight();
}

void Projectile::HitObject(Transform& objectHit) {
    if (hitObject) return;
    // Set before TakeDamage, so a further contact during that call cannot damage again.
    hitObject = true;
    PlayHitSound();
    // An object without a BaseUnit takes no damage, yet the hit still counts and ends the flight.
    if (BaseUnit* target = objectHit.gameObject().GetComponent<BaseUnit>())
        target->TakeDamage(damage, sender.Get());
    else
        Log::Info("Couldn't give damage to object: " + objectHit.gameObject().name);
    StopFlight();
}

void Projectile::StickInObject(Transform& objectHit) {
    // Attached before the renderer lookup, so the projectile sticks even to an object that has
    // none.
    transform().SetParent(&objectHit, true);
    Renderer* theirs = objectHit.gameObject().GetComponent<Renderer>();
    if (!theirs) {
        Log::Info("Sprite Renderer on object not found");
        return;
    }
    if (SpriteRenderer* ours = ourRenderer.Get()) {
        ours->SetSortingLayer(theirs->sortingLayer);
        // One step lower in the same layer: a target drawn at order 12 puts the projectile at 11.
        ours->sortingOrder = theirs->sortingOrder - 1;
    }
}

void Projectile::HideSprite() {
    if (SpriteRenderer* r = ourRenderer.Get()) r->SetEnabled(false);
}

} // namespace tf::game
