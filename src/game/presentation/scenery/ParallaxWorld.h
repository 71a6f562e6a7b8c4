#pragma once
// ParallaxWorld: moves the scenery layers of all seven ages whenever the camera scrolls, shown or not, so an
// age that appears later is already in step with the camera. Sits on the object of the world's
// AgeBackgroundManager and takes each age's ParallaxAge from that manager's age objects when it is created
// (before anything starts, so the camera's first scroll already reaches them).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class AgeBackgroundManager;
class ParallaxAge;

class ParallaxWorld : public Component {
    TF_COMPONENT(ParallaxWorld, Component)
public:
    static constexpr int kAgeCount = 7;

    Ref<AgeBackgroundManager> ageBackgroundManager;
    std::vector<Ref<ParallaxAge>> worldLayers = std::vector<Ref<ParallaxAge>>(kAgeCount);
    float movementReduction = 0.5f; // not read

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    // Moves every age's layers for a camera movement of `amount` world units.
    void AdjustLayers(float amount);
    void AdjustLayers(Vec2 scroll) { AdjustLayers(scroll.x); }
};

} // namespace tf::game
