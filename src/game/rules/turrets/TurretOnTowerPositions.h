#pragma once
// TurretOnTowerPositions: the post heights of a base (scene markers). Linked from the TurretManager; the
// placement of turrets does not use it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class TurretOnTowerPositions : public Component {
    TF_COMPONENT(TurretOnTowerPositions, Component)
public:
    std::vector<Ref<GameObject>> posts; // markers of the posts, bottom first

    void VisitFields(FieldVisitor& v) override;

    // The world y of the first to fourth post (0 with a warning when the post is missing).
    float Post1YLocation() const { return PostY(0); }
    float Post2YLocation() const { return PostY(1); }
    float Post3YLocation() const { return PostY(2); }
    float Post4YLocation() const { return PostY(3); }

private:
    float PostY(size_t index) const;
};

} // namespace tf::game
