#pragma once
// SecretBetaButton: the version label's hidden switch. `tapsNeeded` taps within `maxTime` seconds flip the
// ghost look of the label; the look is kept in the global state, so it is still there when the player comes
// back to the menu.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace tf {
class Graphic;
}

namespace tf::game {

class SecretBetaButton : public Component, public PointerHandler {
    TF_COMPONENT(SecretBetaButton, Component)
public:
    Ref<Graphic> regularBeta;
    Ref<Graphic> ghostBeta;
    float elapsedTime = 0;
    float maxTime = 1.5f;
    int taps = 0;
    int tapsNeeded = 3;
    bool trackingTime = false;
    bool isGhostMode = false;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<SecretBetaButton>& t);
    void Start() override;
    void Update() override;
    void OnPointerDown(PointerData& data) override { Tap(); }

    void Tap();
    void Advance(float dt);
    // Applies isGhostMode (the argument is not used).
    void SetGhostBeta(bool isGhost);
};

} // namespace tf::game
