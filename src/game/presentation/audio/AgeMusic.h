#pragma once
// AgeMusic: the match's music table, on the scene's music player. A standard match plays the piece of the
// player's current age on a loop and switches when the player evolves (a piece shared by two ages plays on
// without a restart); a generals match keeps the generals' theme, which this table hands to the match
// camera's MainCameraSetup. The music player is muted while the music setting is off and follows the
// setting when the pause menu changes it.
//
// Pieces are named like every other clip ("age1_2" = baked/music/age1_2.wav) but loaded when they are first
// played rather than when the data is read: a long piece is held in memory only once it is needed, and a
// build that has not baked its music logs an error and the match goes on in silence. A piece still on its way
// (the web page fetches music when first needed, AudioClipLibrary::Fetching) starts when it arrives.
#include <string>
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class AudioSource;
}

namespace tf::game {

class MainCameraSetup;
class Team;
enum class UpgradeAgeResult : int;

class AgeMusic : public Component {
    TF_COMPONENT(AgeMusic, Component)
public:
    using MusicName = std::string; // a clip name (AudioClipLibrary), empty for none

    Ref<AudioSource> music;           // the scene's music player
    Ref<Team> player;                 // whose age the music follows
    Ref<MainCameraSetup> cameraSetup; // receives the generals' theme when it has none
    std::vector<MusicName> agePieces; // one piece per age, age 1 first; the last serves later ages
    MusicName generalsPiece;          // the generals' theme

    void VisitFields(FieldVisitor& v) override;
    // In a generals match, hands the generals' theme to the camera set-up (before it starts).
    void Awake() override;
    void Start() override;
    // Starts the piece that was waiting to arrive, once it has.
    void Update() override;
    void OnDestroy() override;

    // The piece's name for an age counted from 1; empty when there is none.
    MusicName PieceForAge(int age) const;
    // Puts the age's piece into the music player and plays it on a loop, unless that piece already plays.
    void PlayAge(int age);

private:
    void DidAttemptUpgradeAge(UpgradeAgeResult result, Team* team);
    void ApplyMusicSetting(bool playBackgroundMusic);
    static AudioClipRef Load(const MusicName& name);

    int waitingAge_ = 0; // the age whose piece is on its way (0: none)
    int ageListener_ = 0;
    int musicListener_ = 0;
    bool listening_ = false;
};

} // namespace tf::game
