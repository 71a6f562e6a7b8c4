#pragma once
// TurnOffHUD: a hidden tap target in the world. Four taps within two seconds of the first hide the whole HUD
// (the object tagged "HUD"); four more show it again. The switch takes effect on the frame after the fourth
// tap.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf {
class Collider2D;
}

namespace tf::game {

class TurnOffHUD : public Component {
    TF_COMPONENT(TurnOffHUD, Component)
public:
    static constexpr const char* kHudTag = "HUD";

    Ref<Collider2D> ourCollider; // its own collider
    float elapsedTime = 0;       // seconds since the first tap of the series
    float maxTime = 2;           // seconds the series may take
    int taps = 0;
    int tapsNeeded = 4;
    bool trackingTime = false;
    bool isActive = true; // whether the HUD is shown
    Ref<GameObject> hud;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
};

} // namespace tf::game
