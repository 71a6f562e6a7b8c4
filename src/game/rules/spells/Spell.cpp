/*
 * Holds the rules of a single spell: its price, its wait and its cast. The wait is measured
 * against lastCastTime in the SpellManager, so casting through one record also restarts the wait
 * of the manager's other spells. Cast tests neither price nor cooldown; it stamps that clock,
 * plays the sound and passes the template and the team to the WorldSpellHandler.
 */
#include "game/rules/spells/Spell.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/SoundCues.h"
#include "game/rules/core/Team.h"
#include "game/rules/spells/SpellManager.h"
#include "game/rules/spells/WorldSpellHandler.h"

namespace tf::game {

void Spell::VisitFields(FieldVisitor& v) {
    v("icon", icon);
    v("name", name);
    v("description", description);
    v("expCost", expCost, ranges::kXP);
    v("cooldown", cooldown, ranges::kSeconds);
    v("worldSpellHandler", worldSpellHandler);
    v("spell", spell);
    v("spellBeginSound", spellBeginSound);
    v("spellManager", spellManager);
}

WorldSpellHandler* Spell::GetWorldSpellHandler() const {
    return worldSpellHandler.Get();
}

int Spell::ExpCost() const {
    const GameSettings* settings = GameSettings::Instance();
    // Without a GameSettings instance the normal price applies.
    return settings && settings->allowFreeSpellCast ? 0 : expCost;
}

float Spell::Cooldown() const {
    const GameSettings* settings = GameSettings::Instance();
    return settings && settings->allowNoCDSpellCast ? 0.0f : cooldown;
}

bool Spell::IsOnCooldown() const {
    const SpellManager* manager = spellManager.Get();
    // Without a manager there is no clock to compare with, so the spell counts as ready.
    if (!manager) return false;
    // A cast at 100 with a cooldown of 30 blocks until 130; at exactly 130 the spell is ready
    // again.
    return Time::GameTime() < static_cast<double>(manager->lastCastTime) + Cooldown();
}

void Spell::LowerCooldown(float amount) {
    // Never below zero: a cut larger than the cooldown leaves a spell without a wait, not with a negative
    // one.
    cooldown = std::max(0.0f, cooldown - amount);
    // The clock is shared, so moving it back also shortens the running wait of the manager's other
    // spells.
    if (SpellManager* manager = spellManager.Get()) manager->lastCastTime -= amount;
}

void Spell::Cast() {
    // Checked before anything else, because both the clock and the team come from the manager.
    SpellManager* manager = spellManager.Get();
    if (!manager) {
        Log::Error("Spell '" + name + "' cast without its SpellManager; nothing created");
        return;
    }
    manager->lastCastTime = static_cast<float>(Time::GameTime());
    if (spellBeginSound) SoundCues::PlayUISound(spellBeginSound, 1.0f);
    if (WorldSpellHandler* handler = worldSpellHandler.Get())
        handler->CastSpell(spell.Get(), manager->team.Get());
    else
        Log::Error("Spell '" + name + "' cast without a WorldSpellHandler; nothing created");
}

} // namespace tf::game
