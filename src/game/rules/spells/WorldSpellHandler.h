#pragma once
// WorldSpellHandler: where a team's spell objects are created, and the span they act over: two markers high
// above the battlefield (particles appear at the height of the first, between the two horizontally). It also
// announces every unit a spell of the team kills (the achievements listen to the player's handler).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf::game {

class BaseSpell;
class BaseUnit;
class Team;

class WorldSpellHandler : public Component {
    TF_COMPONENT(WorldSpellHandler, Component)
public:
    using DidKillUnit = Event<BaseSpell* /*killerSpell*/, BaseUnit* /*unit*/>;

    Ref<GameObject> minSpawnPoint; // marks the height and one end of the span
    Ref<GameObject> maxSpawnPoint; // marks the other end
    DidKillUnit didKillUnit;

    void VisitFields(FieldVisitor& v) override;

    // Creates the spell template as a child of this handler (at its position and rotation) and sets its
    // BaseSpell up with the span and the team. False, logged, when the template has no BaseSpell or the
    // span is missing; the object made from such a template is removed again.
    bool CastSpell(const GameObject* spell, Team* team);
    // Raises didKillUnit.
    void UnitKilled(BaseSpell* killerSpell, BaseUnit* unitKilled);
};

} // namespace tf::game
