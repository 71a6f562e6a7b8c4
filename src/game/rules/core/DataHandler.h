#pragma once
// DataHandler: the per-age table of unit and turret templates (index = age - 1).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

class DataHandler : public Component {
    TF_COMPONENT(DataHandler, Component)
public:
    static constexpr int kAgeCount = 7;

    struct Age {
        Ref<GameObject> Support;
        Ref<GameObject> Infantry;
        Ref<GameObject> AntiArmor;
        Ref<GameObject> Armored; // the age's Armor unit
        Ref<GameObject> Special;
        std::vector<Ref<GameObject>> turrets; // in the order of the turret menu
        void VisitFields(FieldVisitor& v);
        // Armor maps to Armored; Turret, Door and World give none.
        GameObject* UnitOfType(GlobalVariables::UnitType unitType) const;
    };

    std::vector<Age> ages = std::vector<Age>(kAgeCount);

    void VisitFields(FieldVisitor& v) override;
};

} // namespace tf::game
