/*
 * Owns a team's spell table and connects it: Awake gives each record the manager, and through it
 * the shared clock, plus the handler that creates spell objects. CurrentSpell goes from the team
 * to its age to the table entry.
 */
#include "game/rules/spells/SpellManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/rules/core/Team.h"
#include "game/rules/spells/WorldSpellHandler.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SpellManager)

void SpellManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("team", team);
    v("worldSpell", worldSpell);
    v("spells", spells);
    v("lastCastTime", lastCastTime);
}

void SpellManager::Awake() {
    // The records must be in the table by now; one added later would lack the manager that Cast
    // needs.
    for (Spell& s : spells) {
        s.spellManager = this;
        s.worldSpellHandler = worldSpell;
    }
    lastCastTime = static_cast<float>(Time::GameTime());
}

Spell* SpellManager::AgeSpecificSpell(int age) {
    if (age < 1 || age > static_cast<int>(spells.size())) {
        Log::Error("SpellManager: no spell for age " + ToText(age) + " (the table has " +
                   ToText(static_cast<int>(spells.size())) + " entries)");
        return nullptr;
    }
    // Ages count from 1, so age 3 gives spells[2]. The pointer leads into the vector and dies if
    // the table is reallocated.
    return &spells[static_cast<size_t>(age - 1)];
}

Spell* SpellManager::CurrentSpell() {
    const Team* owner = team.Get();
    if (!owner) {
        Log::Error("SpellManager: CurrentSpell without a team");
        return nullptr;
    }
    return AgeSpecificSpell(owner->CurrentAge());
}

} // namespace tf::game
