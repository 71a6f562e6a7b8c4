#pragma once
// BackLightning: lightning flickering far behind the battle. Every swapTime seconds (random between
// swapTimeMin and swapTimeMax) another strike flashes up at full brightness, mirrored at random, and then
// fades at 3 alpha per second.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class SpriteRenderer;
}

namespace tf::game {

class BackLightning : public Component {
    TF_COMPONENT(BackLightning, Component)
public:
    std::vector<std::string> lightningStrikes; // sprite names
    Ref<SpriteRenderer> ourRenderer;           // this object's own renderer when unset
    float swapTime = 0;                        // seconds to the next strike
    float swapTimeMin = 0.1f;
    float swapTimeMax = 0.3f;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
};

} // namespace tf::game
