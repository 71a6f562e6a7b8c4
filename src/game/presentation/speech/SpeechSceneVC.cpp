/*
 * Turns the match controller's notifications into calls on the speech bubble, the HUD and the
 * battle camera. Awake subscribes through Listen and OnDestroy unsubscribes. The targets are
 * looked up when first needed and then kept in the Ref fields, so they may be created after this
 * component. A request whose target cannot be found is dropped silently.
 */
#include "game/presentation/speech/SpeechSceneVC.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/presentation/hud/HUDVC.h"
#include "game/presentation/hud/MatchPresentation.h"
#include "game/presentation/scenery/CameraManager.h"
#include "game/presentation/speech/SpeechBubble.h"
#include "game/rules/core/GameManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SpeechSceneVC)

void SpeechSceneVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("gameManager", gameManager);
    v("speechBubble", speechBubble);
    v("cameraManager", cameraManager);
    v("hud", hud);
}

void SpeechSceneVC::Awake() {
    Listen();
}

void SpeechSceneVC::Listen() {
    if (!gameManager) gameManager = world()->FindObjectOfType<GameManager>(true);
    GameManager* gm = gameManager.Get();
    if (!gm) {
        Log::Warning("SpeechSceneVC: no match controller; the general's speech will not show");
        return;
    }
    // Remembers the controller actually subscribed to, since the public gameManager field can be
    // changed later and OnDestroy must unsubscribe from this one.
    listening_ = gm;
    gm->DidAskShowSpeech.Add(this, [this](const std::string& speech, float delay, SBLayout layout) {
        ShowSpeech(speech, delay, layout);
    });
    gm->DidAskHideSpeech.Add(this, [this](float delay) { HideSpeech(delay); });
    gm->DidAskFastForwardSpeech.Add(this, [this] { FastForwardSpeech(); });
    gm->DidAskHudVisible.Add(this, [this](bool visible) { SetHudVisible(visible); });
    gm->DidAskCamera.Add(this, [this](const CameraRequest& request) { MoveCamera(request); });
}

// The handlers hold a bare pointer to this component, so they have to be removed before it goes
// away. There is nothing to remove when Listen found no controller.
void SpeechSceneVC::OnDestroy() {
    if (GameManager* gm = listening_.Get()) {
        gm->DidAskShowSpeech.RemoveOwner(this);
        gm->DidAskHideSpeech.RemoveOwner(this);
        gm->DidAskFastForwardSpeech.RemoveOwner(this);
        gm->DidAskHudVisible.RemoveOwner(this);
        gm->DidAskCamera.RemoveOwner(this);
    }
}

SpeechBubble* SpeechSceneVC::Bubble() {
    if (!speechBubble) speechBubble = GetComponent<SpeechBubble>();
    return speechBubble.Get();
}

// A failed search leaves the field unset, so the next request searches again.
CameraManager* SpeechSceneVC::Camera() {
    if (!cameraManager)
        if (MatchPresentation* match = MatchPresentation::Of(gameManager.Get()))
            cameraManager = match->cameraManager.Get();
    return cameraManager.Get();
}

// Prefers the HUD of this match's presentation and falls back to the tag. Once found, the object
// stays in the field, so a HUD switched off by SetHudVisible is reached again without a new
// search.
GameObject* SpeechSceneVC::Hud() {
    if (!hud) {
        MatchPresentation* match = MatchPresentation::Of(gameManager.Get());
        if (match && match->hudVC) hud = &match->hudVC->gameObject();
        if (!hud) hud = world()->FindWithTag(kHudTag);
    }
    return hud.Get();
}

void SpeechSceneVC::ShowSpeech(const std::string& speech, float delay, SBLayout layout) {
    SpeechBubble* b = Bubble();
    if (!b) return;
    // A general's script gives his own style and speech time; a speech without them keeps the bubble's.
    if (GameManager* gm = listening_.Get(); gm && gm->speechTime > 0) {
        b->SetDisplayType(gm->speechDisplayType);
        b->SetSpeechTime(gm->speechTime);
    }
    b->SetupSpeech(speech, delay, layout);
}

void SpeechSceneVC::HideSpeech(float delay) {
    if (SpeechBubble* b = Bubble()) b->TurnOffSpeechBubble(delay);
}

void SpeechSceneVC::FastForwardSpeech() {
    if (SpeechBubble* b = Bubble()) b->FastForwardSpeech();
}

void SpeechSceneVC::SetHudVisible(bool visible) {
    if (GameObject* h = Hud()) h->SetActive(visible);
}

void SpeechSceneVC::MoveCamera(const CameraRequest& request) {
    CameraManager* camera = Camera();
    if (!camera) return;
    switch (request.kind) {
    case CameraRequestKind::ScrollToEnemyBase:
        camera->ScrollToEnemyBase(request.speed);
        break;
    case CameraRequestKind::ScrollToPlayerStartBase:
        camera->ScrollToPlayerStartBase(request.speed);
        break;
    case CameraRequestKind::ScrollToSetPoint:
        camera->ScrollToSetPoint(request.speed, request.x);
        break;
    case CameraRequestKind::LockCamera:
        camera->LockCamera();
        break;
    case CameraRequestKind::UnlockCamera:
        camera->UnlockCamera();
        break;
    }
}

} // namespace tf::game
