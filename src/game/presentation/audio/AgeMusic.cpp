/*
 * Chooses and plays the match's music, following the player's age and the music setting. In a
 * standard match Start plays the current age's piece and listens for upgrades, each of which leads
 * back to PlayAge. A piece that is still being fetched is noted in waitingAge_, and Update retries
 * it until it can be played. In a generals match only the theme hand-over in Awake and the mute
 * setting apply.
 */
#include "game/presentation/audio/AgeMusic.h"

#include <algorithm>

#include "engine/audiocomp/AudioClipLibrary.h"
#include "engine/audiocomp/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/presentation/audio/MainCameraSetup.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"

namespace tf::game {

TF_DEFINE_COMPONENT(AgeMusic)

void AgeMusic::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("music", music);
    v("player", player);
    v("cameraSetup", cameraSetup);
    v("agePieces", agePieces);
    v("generalsPiece", generalsPiece);
}

AudioClipRef AgeMusic::Load(const MusicName& name) {
    if (name.empty()) return {};
    return AudioClipRef(AudioClipLibrary::Default().TryLoad(name));
}

void AgeMusic::Awake() {
    if (GlobalVariables::opponent == GlobalVariables::AIOpponent::Default) return;
    // Must happen in Awake, because MainCameraSetup puts glorious3 into the music player in its
    // Start. A theme the camera already has is kept.
    if (MainCameraSetup* setup = cameraSetup.Get())
        if (!setup->glorious3) setup->glorious3 = Load(generalsPiece);
}

void AgeMusic::Start() {
    if (GameSettings* settings = GameSettings::Instance()) {
        ApplyMusicSetting(settings->PlayBackgroundMusic());
        musicListener_ = settings->didChangeBackgroundMusicToggleDelegate.Add(
            this, [this](bool isPlaying) { ApplyMusicSetting(isPlaying); });
    }
    // A generals match keeps the generals' theme for the whole match.
    if (GlobalVariables::opponent != GlobalVariables::AIOpponent::Default) return;
    Team* team = player.Get();
    if (!team) return;
    PlayAge(team->CurrentAge());
    ageListener_ = team->didAttemptUpgradeAgeDelegate.Add(
        this, [this](UpgradeAgeResult r, Team* t) { DidAttemptUpgradeAge(r, t); });
    listening_ = true;
}

void AgeMusic::OnDestroy() {
    if (listening_)
        if (Team* team = player.Get()) team->didAttemptUpgradeAgeDelegate.Remove(ageListener_);
    // The settings instance is not asked for during shutdown. The team's listener is removed above
    // this test because it does not depend on the settings.
    if (GameSettings::ApplicationIsQuitting()) return;
    if (musicListener_ != 0)
        if (GameSettings* settings = GameSettings::Instance())
            settings->didChangeBackgroundMusicToggleDelegate.Remove(musicListener_);
}

AgeMusic::MusicName AgeMusic::PieceForAge(int age) const {
    if (agePieces.empty() || age < 1) return {};
    // With three pieces, age 1 takes index 0 and age 5 takes min(4, 2) = 2, the last piece. The
    // age < 1 test above keeps the subtraction from wrapping round to a huge index.
    return agePieces[std::min(static_cast<size_t>(age - 1), agePieces.size() - 1)];
}

void AgeMusic::PlayAge(int age) {
    AudioSource* source = music.Get();
    const MusicName name = PieceForAge(age);
    if (!source || name.empty()) return;
    // Two ages may share a piece; returning here keeps it from starting over.
    if (source->clip.name == name && source->IsPlaying()) return;
    // Drops any earlier wait, so a piece requested for a previous age cannot start later over this
    // one.
    waitingAge_ = 0;
    if (AudioClipLibrary::Default().Fetching(name)) {
        waitingAge_ = age; // the current piece plays on until this one has arrived
        return;
    }
    AudioClipRef piece = Load(name);
    // A piece that cannot be loaded leaves the player as it was, with the previous music still in
    // it.
    if (!piece) return;
    source->SetClip(piece);
    source->SetLoop(true);
    source->Play();
}

void AgeMusic::Update() {
    // Polled each update; once the fetch has ended, PlayAge clears waitingAge_ and loads the
    // piece.
    if (waitingAge_ == 0 || AudioClipLibrary::Default().Fetching(PieceForAge(waitingAge_))) return;
    PlayAge(waitingAge_);
}

void AgeMusic::DidAttemptUpgradeAge(UpgradeAgeResult result, Team* team) {
    // The delegate reports attempts, so the ones that did not succeed are filtered out here.
    if (result != UpgradeAgeResult::SuccessfullyUpgraded || !team) return;
    PlayAge(team->CurrentAge());
}

void AgeMusic::ApplyMusicSetting(bool playBackgroundMusic) {
    // Only the mute flag changes, so clip and play state stay under PlayAge's control and an age
    // change while muted still picks the right piece.
    if (AudioSource* source = music.Get()) source->SetMute(!playBackgroundMusic);
}

} // namespace tf::game
