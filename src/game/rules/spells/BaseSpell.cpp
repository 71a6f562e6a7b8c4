/*
 * Keeps what the kinds of spell share: Setup records span and team, which the kinds read through
 * min, max and CasterIsAI, so it has to run before their Start. Kills come in through KilledAUnit
 * and go from the team to its SpellManager and on to the WorldSpellHandler.
 */
#include "game/rules/spells/BaseSpell.h"

#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/SoundCues.h"
#include "game/rules/core/Team.h"
#include "game/rules/spells/SpellManager.h"
#include "game/rules/spells/WorldSpellHandler.h"

namespace tf::game {

TF_DEFINE_COMPONENT(BaseSpell)

void BaseSpell::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("spellLifetime", spellLifetime, ranges::kSeconds);
    v("bonusSoundEffect", bonusSoundEffect);
    v("particle", particle);
    v("min", min);
    v("max", max);
    v("unitsKilled", unitsKilled);
    v("ourTeam", ourTeam);
    v("spellType", spellType);
}

void BaseSpell::Start() {
    if (bonusSoundEffect) SoundCues::PlayUISound(bonusSoundEffect, 1.0f);
    // A kind that overrides Start without calling this one, as BomberPlane and DeathBeam do, has
    // no timed removal and must destroy its own object.
    world()->Destroy(&gameObject(), spellLifetime);
}

void BaseSpell::Setup(Vec3 minSpawn, Vec3 maxSpawn, Team* newTeam) {
    min = minSpawn;
    max = maxSpawn;
    ourTeam = newTeam;
}

// The count goes up even when no team, manager or handler can be reached; only the notice is then
// dropped.
void BaseSpell::KilledAUnit(BaseUnit* unitKilled) {
    unitsKilled += 1;
    const Team* team = ourTeam.Get();
    const SpellManager* spells = team ? team->spellManager.Get() : nullptr;
    if (WorldSpellHandler* handler = spells ? spells->worldSpell.Get() : nullptr)
        handler->UnitKilled(this, unitKilled);
}

Team* BaseSpell::GetTeam() const {
    return ourTeam.Get();
}

bool BaseSpell::CasterIsAI() const {
    const Team* team = ourTeam.Get();
    return team && team->isAI;
}

} // namespace tf::game
