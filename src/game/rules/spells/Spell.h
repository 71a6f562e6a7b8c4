#pragma once
// Spell: one age's special spell of a team, a plain record held in its SpellManager's per-age table. It knows
// its price and cooldown (both waived by the developer settings), whether the team's shared cooldown clock
// still runs, and how to cast itself through the team's WorldSpellHandler. Cost and cooldown are tested by
// Team::CastSpell before Cast is called.
#include <string>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf::game {

class SpellManager;
class WorldSpellHandler;

class Spell {
public:
    std::string icon;                         // sprite shown on the experience bar
    std::string name;                         // display name
    std::string description;                  // display text
    int expCost = 0;                          // XP paid per cast
    float cooldown = 0;                       // seconds of game time between two casts of the team
    Ref<WorldSpellHandler> worldSpellHandler; // set by the SpellManager when it is created
    Ref<GameObject> spell;                    // template of the spell object (carries a BaseSpell)
    AudioClipRef spellBeginSound;             // optional; played as an interface sound when the cast begins
    Ref<SpellManager> spellManager;           // back reference, set by the SpellManager when it is created

    void VisitFields(FieldVisitor& v);

    // 0 while the developer setting allowFreeSpellCast is on.
    int ExpCost() const;
    // 0 while the developer setting allowNoCDSpellCast is on.
    float Cooldown() const;
    // The game clock is still before the team's last cast plus this spell's Cooldown.
    bool IsOnCooldown() const;
    // This spell's cooldown shrinks for the rest of the match (never below zero), and the team's running
    // wait by the amount asked.
    void LowerCooldown(float amount);
    // Restarts the team's cooldown clock, plays the begin sound and creates the spell object.
    void Cast();
    WorldSpellHandler* GetWorldSpellHandler() const;
};

} // namespace tf::game
