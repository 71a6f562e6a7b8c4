#pragma once
// AgeTurretManager: the look of a side's tower column in one age: one block template per block of the
// column, in column order, each giving that block's picture and position.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class TowerBlock;

class AgeTurretManager : public Component {
    TF_COMPONENT(AgeTurretManager, Component)
public:
    std::vector<Ref<TowerBlock>> towers; // the age's block templates, bottom first

    void VisitFields(FieldVisitor& v) override;
};

} // namespace tf::game
