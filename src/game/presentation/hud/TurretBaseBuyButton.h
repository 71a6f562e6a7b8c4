#pragma once
// TurretBaseBuyButton: a tap target on the player's base that buys the next tower block straight from the
// column (no gold check, no Team notification): the developers' shortcut.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class BoxCollider2D;
}

namespace tf::game {

class TurretManager;

class TurretBaseBuyButton : public Component {
    TF_COMPONENT(TurretBaseBuyButton, Component)
public:
    Ref<BoxCollider2D> ourCollider;   // its own, looked up at start-up
    Ref<TurretManager> turretManager; // set in the template

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
};

} // namespace tf::game
