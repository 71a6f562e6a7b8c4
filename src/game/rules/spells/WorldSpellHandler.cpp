/*
 * Turns a spell template into a live spell for a team. CastSpell copies the template under this
 * handler, then hands the copy's BaseSpell the two marker positions and the team. Kills come back
 * through UnitKilled, which passes them on to the listeners of didKillUnit.
 */
#include "game/rules/spells/WorldSpellHandler.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/rules/spells/BaseSpell.h"

namespace tf::game {

TF_DEFINE_COMPONENT(WorldSpellHandler)

void WorldSpellHandler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("minSpawnPoint", minSpawnPoint);
    v("maxSpawnPoint", maxSpawnPoint);
}

bool WorldSpellHandler::CastSpell(const GameObject* spell, Team* team) {
    if (!spell) {
        Log::Error("WorldSpellHandler: cast without a spell template");
        return false;
    }
    GameObject* created =
        world()->Instantiate(*spell, transform().position(), transform().rotation(), &transform());
    BaseSpell* base = created->GetComponent<BaseSpell>();
    const GameObject* low = minSpawnPoint.Get();
    const GameObject* high = maxSpawnPoint.Get();
    // Tested after the copy is made, since BaseSpell is looked up on the copy; a failure therefore
    // has to destroy it.
    if (!base || !low || !high) {
        Log::Error("WorldSpellHandler: spell '" + spell->name +
                   (base ? "' cast without both spawn points" : "' has no BaseSpell component"));
        // Nothing would ever remove it: the removal belongs to the spell component.
        world()->Destroy(created);
        return false;
    }
    // The markers are read at cast time, so moving them later does not shift the span passed here.
    base->Setup(low->transform().position(), high->transform().position(), team);
    return true;
}

void WorldSpellHandler::UnitKilled(BaseSpell* killerSpell, BaseUnit* unitKilled) {
    didKillUnit(killerSpell, unitKilled);
}

} // namespace tf::game
