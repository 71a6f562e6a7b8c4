#pragma once
// SpeechSceneVC: carries what the match controller asks for a general's opening scene to the interface. The
// rules raise the asks as notifications (GameManager.DidAskShowSpeech, DidAskHideSpeech,
// DidAskFastForwardSpeech, DidAskHudVisible, DidAskCamera); this listener forwards the speech to the bubble,
// shows or hides the HUD (the object tagged "HUD") and drives the battle camera's scrolls and lock.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/rules/core/SpeechTypes.h"

namespace tf::game {

class CameraManager;
class GameManager;
class SpeechBubble;

class SpeechSceneVC : public Component {
    TF_COMPONENT(SpeechSceneVC, Component)
public:
    static constexpr const char* kHudTag = "HUD";

    Ref<GameManager> gameManager;     // the match's when unset
    Ref<SpeechBubble> speechBubble;   // its own object's when unset
    Ref<CameraManager> cameraManager; // the match presentation's (on the controller's object) when unset
    Ref<GameObject> hud;              // the object tagged "HUD" when unset (the HUD is created at run time)

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowSpeech(const std::string& speech, float delay, SBLayout layout);
    void HideSpeech(float delay);
    void FastForwardSpeech();
    void SetHudVisible(bool visible);
    void MoveCamera(const CameraRequest& request);

    SpeechBubble* Bubble();
    CameraManager* Camera();
    GameObject* Hud();

private:
    void Listen();
    Ref<GameManager> listening_;
};

} // namespace tf::game
