#pragma once
// GetPlayerResourceValue: a text label that shows one of a side's resources (gold, XP or population),
// refreshed on every physics step.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class Label;
}

namespace tf::game {

class Team;

class GetPlayerResourceValue : public Component {
    TF_COMPONENT(GetPlayerResourceValue, Component)
public:
    enum class Resource : int { Gold = 0, Xp = 1, PopulationSpace = 2 };

    Ref<Team> player;                   // whose resource; nothing is written while unset
    Resource resource = Resource::Gold; // which one
    Ref<Label> ourText;                 // the label on this component's own scene object

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void FixedUpdate() override;
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::GetPlayerResourceValue::Resource, {"Gold", 0}, {"Xp", 1}, {"PopulationSpace", 2})
