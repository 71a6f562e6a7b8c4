#pragma once
// CameraFollowButton: the HUD's follow-the-front switch. A tap turns the battle camera's follow on or off;
// the button shows selected while the camera follows, so a drag that ends the follow also clears it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class BetterToggleButton;
class CameraManager;

class CameraFollowButton : public Component {
    TF_COMPONENT(CameraFollowButton, Component)
public:
    Ref<BetterToggleButton> button;   // the button on the same object unless set
    Ref<CameraManager> cameraManager; // the match's camera unless set

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<CameraFollowButton>& t);
    void Start() override;
    void Update() override;
    // Bound to the button.
    void OnButtonPressed();

private:
    CameraManager* Camera();
};

} // namespace tf::game
