#include "game/rules/core/GetPlayerResourceValue.h"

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
    ourText = GetComponent<Label>();
}

void GetPlayerResourceValue::FixedUpdate() {
    Team* team = player.Get();
    Label* label = ourText.Get();
    if (!team || !label) return;
    switch (resource) {
    case Resource::Gold:
        label->SetText(std::to_string(team->currentGold) + " 金币");
        break;
    case Resource::Xp:
        label->SetText(std::to_string(team->currentXP) + "经验");
        break;
    case Resource::PopulationSpace:
        if (Army* army = team->army.Get())
            label->SetText(std::to_string(army->CurrentPopulation()) + "/" +
                           std::to_string(army->maxPopulation) + " Pop");
        break;
    }
}

} // namespace tf::game
