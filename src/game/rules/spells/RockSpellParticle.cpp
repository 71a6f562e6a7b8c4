/*
 * Lets a rock fall at a random tilt and turns its landing into an explosion. Setup plays the spawn
 * sound, takes over the caster's side and aims; the inherited Update moves the rock until the
 * trigger reports ground. HitGround then passes the rock's damage, enemy layer and parent spell on
 * to the blast, which does the hurting.
 */
#include "game/rules/spells/RockSpellParticle.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/spells/BaseSpell.h"
#include "game/rules/units/ExplosionDamage.h"

namespace tf::game {

TF_DEFINE_COMPONENT(RockSpellParticle)

namespace {
// The impact sound is louder the lower the rock lands: + (kLoudHeight - height) / kLoudPerUnit.
constexpr float kLoudHeight = 11;
constexpr float kLoudPerUnit = 20;
} // namespace

void RockSpellParticle::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("angleVariance", angleVariance, ranges::kAngle);
    v("explosion", explosion);
    v("spawnSoundVolume", spawnSoundVolume, ranges::kShare);
    v("impactSoundVolume", impactSoundVolume, ranges::kShare);
}

void RockSpellParticle::Setup(bool isAI, BaseSpell* newParentSpell) {
    PlaySpawnSound(spawnSoundVolume);
    WorldSpellParticle::Setup(isAI, newParentSpell);
    AimDown(Random::Current().Range(-angleVariance, angleVariance));
}

void RockSpellParticle::OnTriggerEnter2D(Collider2D& other) {
    GameObject& hit = other.gameObject();
    // Unlike in the base class there is no branch for enemy units, so touching one does not stop
    // the rock.
    if (hit.transform().root().gameObject().layer() == groundLayer) HitGround(hit);
}

void RockSpellParticle::HitGround(GameObject&) {
    Vec3 at = transform().position();
    // Landing at y = 1 adds (11 - 1) / 20 = 0.5, so the default 0.5 becomes 1.0; above y = 11 the
    // term is negative and the sound gets quieter.
    PlayImpactSound(impactSoundVolume + (kLoudHeight - at.y) / kLoudPerUnit);
    if (const GameObject* tmpl = explosion.Get()) {
        GameObject* blast = world()->Instantiate(*tmpl, at, Quat::Identity());
        if (ExplosionDamage* area = blast->GetComponent<ExplosionDamage>())
            area->Setup(enemyLayer, damage, parentSpell.Get());
        else
            Log::Error("RockSpellParticle: explosion '" + tmpl->name + "' has no ExplosionDamage");
    } else {
        Log::Error("RockSpellParticle '" + gameObject().name + "' has no explosion template");
    }
    DisableCollider();
    flying = false;
    // No delay as in the base class: the blast is created without the rock as its parent, so it
    // does not go with it.
    world()->Destroy(&gameObject());
}

} // namespace tf::game
