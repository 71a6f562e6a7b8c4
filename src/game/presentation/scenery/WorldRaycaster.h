#pragma once
// WorldRaycaster: the pointer raycaster of a canvas in the battlefield; the canvas on its object ranks among
// the canvases by SortOrder (its raycast priority, higher first).
#include "engine/core/Component.h"

namespace tf::game {

class WorldRaycaster : public Component {
    TF_COMPONENT(WorldRaycaster, Component)
public:
    int SortOrder = 0;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
};

} // namespace tf::game
