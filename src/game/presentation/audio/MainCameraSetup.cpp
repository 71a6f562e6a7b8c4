/*
 * Sets screen wake and master volume when the match camera wakes, then replaces the scene's music
 * in Start if the opponent is not the default one.
 */
#include "game/presentation/audio/MainCameraSetup.h"

#include "engine/audiocomp/AudioListener.h"
#include "engine/audiocomp/AudioSource.h"
#include "engine/core/Application.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

TF_DEFINE_COMPONENT(MainCameraSetup)

void MainCameraSetup::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("backgroundMusic", backgroundMusic);
    v("glorious3", glorious3);
    v("hadesMusic", hadesMusic);
}

void MainCameraSetup::Awake() {
    Application::SetKeepScreenAwake(true);
    AudioListener::SetVolume(GlobalVariables::AudioListenerVolume);
}

void MainCameraSetup::Start() {
    if (GlobalVariables::opponent == GlobalVariables::AIOpponent::Default) return;
    // A generals match has its own music.
    if (AudioSource* music = backgroundMusic.Get()) {
        // Read in Start rather than Awake, since AgeMusic may fill glorious3 during its own Awake.
        music->SetClip(glorious3);
        music->Play();
    }
}

} // namespace tf::game
