/*
 * Writes the chosen resource of one side into the label on the same object, reading the Team
 * afresh on each physics step instead of listening for changes.
 */
#include "game/rules/core/GetPlayerResourceValue.h"

#include "engine/text/StringTable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/Team.h"

namespace tf::game {

TF_DEFINE_COMPONENT(GetPlayerResourceValue)

void GetPlayerResourceValue::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("player", player);
    v("resource", resource);
    v("ourText", ourText);
}

void GetPlayerResourceValue::Awake() {
    // Replaces any label set in the scene; an object without a Label leaves this null, and
    // FixedUpdate then does nothing.
    ourText = GetComponent<Label>();
}

void GetPlayerResourceValue::FixedUpdate() {
    Team* team = player.Get();
    Label* label = ourText.Get();
    if (!team || !label) return;
    switch (resource) {
    case Resource::Gold:
        label->SetText(StringTable::Format("hud.resource.gold", team->currentGold));
        break;
    case Resource::Xp:
        label->SetText(StringTable::Format("hud.resource.xp", team->currentXP));
        break;
    case Resource::PopulationSpace:
        // A team without an army leaves the previous text in place.
        if (Army* army = team->army.Get())
            label->SetText(StringTable::Format("hud.resource.population", army->CurrentPopulation(),
                                               army->maxPopulation));
        break;
    }
}

} // namespace tf::game
