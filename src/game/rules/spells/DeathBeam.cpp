/*
 * Runs a beam through three states held in currentAction: descent, sweep and ascent, each frame of
 * Update moving it by one of them. Start picks the side, height, first state and collision layers
 * from the caster's team, so Setup must come before it. Damage does not come from Update but from
 * trigger contacts, which are narrowed down to the root object of an enemy unit before HitObject
 * deals the blow.
 */
#include "game/rules/spells/DeathBeam.h"
#include "game/rules/core/DataRanges.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/rules/core/SoundCues.h"
#include "game/rules/spells/WorldSpellParticle.h"
#include "game/rules/units/BaseUnit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(DeathBeam)

namespace {
constexpr float kRandomDamageLow = 3;
constexpr float kRandomDamageHigh = 18;
} // namespace

void DeathBeam::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("damage", damage, ranges::kDamage);
    v("addRandomnessDamage", addRandomnessDamage);
    v("speed", speed, ranges::kSpeed);
    v("heightDifference", heightDifference, ranges::kOffset);
    v("sideDifference", sideDifference, ranges::kOffset);
    v("dropSpeed", dropSpeed, ranges::kSpeed);
    v("inAirBeam", inAirBeam);
    v("onGroundBeam", onGroundBeam);
    v("ourRenderer", ourRenderer);
    v("spawnSound", spawnSound);
    v("impactSound", impactSound);
    v("despawnSound", despawnSound);
    v("hitUnitSound", hitUnitSound);
    v("delayHeight", delayHeight, ranges::kOffset);
    v("currentAction", currentAction);
    v("lastHitRoot", lastHitRoot);
    v("enemyLayer", enemyLayer);
}

void DeathBeam::Awake() {
    if (!ourRenderer) ourRenderer = GetComponent<SpriteRenderer>();
}

void DeathBeam::Start() {
    bool isAI = CasterIsAI();
    ShowSprite(inAirBeam);
    currentAction = delayHeight > 0 ? CurrentAction::PoweringUp : CurrentAction::Active;
    // With a span from -20 to 20 and sideDifference 4, the player's beam starts at x -24 and the
    // AI's at 24; each sweeps to the other's starting point.
    float x = isAI ? max.x + sideDifference : min.x - sideDifference;
    float y = delayHeight > 0 ? delayHeight : GroundLevel();
    // The position has to be set before the spawn sound, because PlayAtBeam plays at the
    // transform's current place.
    transform().SetPosition(Vec3{x, y, 0});
    PlayAtBeam(spawnSound);
    gameObject().SetLayer(isAI ? WorldSpellParticle::kAIParticleLayer
                               : WorldSpellParticle::kPlayerParticleLayer);
    // The AI's beam looks for the player's units on layer 8, the player's beam for the AI's units
    // on layer 9.
    enemyLayer = isAI ? 8 : 9;
}

void DeathBeam::MovementRight() {
    Vec3 p = transform().position();
    p.x += speed * Time::DeltaTime();
    transform().SetPosition(p);
    // A last step beyond the limit is not pulled back; the beam rises from the x it has reached.
    if (p.x >= max.x + sideDifference) {
        PlayAtBeam(despawnSound);
        ShowSprite(inAirBeam);
        currentAction = CurrentAction::PoweringDown;
    }
}

void DeathBeam::MovementLeft() {
    Vec3 p = transform().position();
    p.x -= speed * Time::DeltaTime();
    transform().SetPosition(p);
    if (p.x <= min.x - sideDifference) {
        PlayAtBeam(despawnSound);
        ShowSprite(inAirBeam);
        currentAction = CurrentAction::PoweringDown;
    }
}

void DeathBeam::Update() {
    float dt = Time::DeltaTime();
    Vec3 p = transform().position();
    switch (currentAction) {
    case CurrentAction::PoweringUp:
        p.y -= dropSpeed * dt;
        // The height is clamped so that a long frame cannot push the beam below ground. From 55
        // down to a ground level of -3 at dropSpeed 5, the descent takes 11.6 seconds.
        if (p.y < GroundLevel()) {
            p.y = GroundLevel();
            PlayAtBeam(impactSound);
            ShowSprite(onGroundBeam);
            currentAction = CurrentAction::Active;
        }
        transform().SetPosition(p);
        break;
    case CurrentAction::Active:
        // The movement methods read and write the position themselves. Writing the local p back in
        // this state, as the other two do, would undo the step.
        if (CasterIsAI())
            MovementLeft();
        else
            MovementRight();
        break;
    case CurrentAction::PoweringDown:
        p.y += dropSpeed * dt;
        transform().SetPosition(p);
        // Where delayHeight is at or below ground level, the first rising frame already removes
        // the beam.
        if (p.y >= delayHeight) world()->Destroy(&gameObject());
        break;
    }
}

void DeathBeam::OnTriggerEnter2D(Collider2D& other) {
    GameObject& hit = other.gameObject();
    if (hit.layer() == gameObject().layer()) return;
    GameObject& root = hit.transform().root().gameObject();
    if (root.layer() != enemyLayer) return;
    // A unit may have several colliders under one root; contacts with the same root in a row count
    // as one hit.
    if (lastHitRoot.Get() == &root) return;
    lastHitRoot = &root;
    HitObject(root);
}

void DeathBeam::HitObject(GameObject& objectHit) {
    PlayAtBeam(hitUnitSound);
    float d = damage;
    if (addRandomnessDamage) d += Random::Current().Range(kRandomDamageLow, kRandomDamageHigh);
    if (BaseUnit* unit = objectHit.GetComponent<BaseUnit>())
        unit->TakeWorldDamage(static_cast<int>(d), this);
    else
        Log::Info("Couldn't give damage to object: " + objectHit.name);
}

void DeathBeam::PlayAtBeam(const AudioClipRef& clip) {
    if (!clip) return;
    SoundCues::PlayWorldSound(clip, transform().position());
}

void DeathBeam::ShowSprite(const std::string& sprite) {
    if (SpriteRenderer* r = ourRenderer.Get()) r->SetSprite(sprite);
}

} // namespace tf::game
