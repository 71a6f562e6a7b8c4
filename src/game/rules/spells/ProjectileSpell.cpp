/*
 * Drops copies of one particle template at random moments and random x positions. Setup draws the
 * first pause; Update adds up frame time and, once the pause is exceeded, calls SpawnProjectile
 * and draws the next. Each copy is handed the caster's side and a pointer to this spell, so its
 * hits can be credited.
 */
#include "game/rules/spells/ProjectileSpell.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/spells/WorldSpellParticle.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ProjectileSpell)

void ProjectileSpell::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("minSpawnTime", minSpawnTime, ranges::kInterval);
    v("maxSpawnTime", maxSpawnTime, ranges::kInterval);
    v("elapsedTime", elapsedTime);
    v("nextSpawnTime", nextSpawnTime);
}

void ProjectileSpell::Setup(Vec3 minSpawn, Vec3 maxSpawn, Team* newTeam) {
    BaseSpell::Setup(minSpawn, maxSpawn, newTeam);
    nextSpawnTime = Random::Current().Range(minSpawnTime, maxSpawnTime);
}

void ProjectileSpell::Update() {
    elapsedTime += Time::DeltaTime();
    if (elapsedTime > nextSpawnTime) {
        SpawnProjectile();
        // Set to zero instead of reduced by the pause, so a long frame yields one particle and not
        // a burst of late ones.
        elapsedTime = 0;
        nextSpawnTime = Random::Current().Range(minSpawnTime, maxSpawnTime);
    }
}

void ProjectileSpell::SpawnProjectile() {
    const GameObject* tmpl = particle.Get();
    if (!tmpl) {
        Log::Error("ProjectileSpell '" + gameObject().name + "' has no particle template");
        return;
    }
    float x = Random::Current().Range(min.x, max.x);
    GameObject* p = world()->Instantiate(*tmpl, Vec3{x, min.y, 0}, transform().rotation());
    if (WorldSpellParticle* wp = p->GetComponent<WorldSpellParticle>())
        wp->Setup(CasterIsAI(), this);
    else
        Log::Error("ProjectileSpell: particle template '" + tmpl->name + "' has no WorldSpellParticle");
}

} // namespace tf::game
