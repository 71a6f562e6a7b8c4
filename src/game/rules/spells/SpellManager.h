#pragma once
// SpellManager: a team's seven special spells (entry age - 1 is the spell of that age) and the cooldown clock
// that all of them share. A match starts with the spells cooling down: the clock is set when the manager is
// created.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rules/spells/Spell.h"

namespace tf::game {

class Team;
class WorldSpellHandler;

class SpellManager : public Component {
    TF_COMPONENT(SpellManager, Component)
public:
    static constexpr int kAgeCount = 7;

    Ref<Team> team;                    // owning team (set by the team when it is created)
    Ref<WorldSpellHandler> worldSpell; // where this team's spells are created
    std::vector<Spell> spells;         // one per age, index age - 1
    float lastCastTime = 0;            // game time of the team's last cast, shared by all spells

    void VisitFields(FieldVisitor& v) override;

    // Links every spell to this manager and its handler; starts the cooldown clock.
    void Awake() override;

    // The spell of the team's current age (null, logged, when the table has no entry for it).
    Spell* CurrentSpell();
    // The spell of `age` (from 1; null, logged, outside the table).
    Spell* AgeSpecificSpell(int age);
};

} // namespace tf::game
