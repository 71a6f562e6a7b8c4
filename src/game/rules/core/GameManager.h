#pragma once
// GameManager: the match controller. Prepares the scene when the match starts, turns a unit type and an age
// into the templates to create, lets the player's requests reach the player's Team, keeps the world age in
// step with the player's age, handles the back key and focus loss, and leaves the match. What the player
// sees of these (the HUD, the pause menu, the scenery and sky of the world age, the camera) listens to the
// notifications below (MatchPresentation wires the interface to them).
//
// Held as plain components until their classes exist (calls skipped when unset): the speech bubble, the
// achievements and the music player.
#include <string>
#include <vector>

#include "engine/audiocomp/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/SpeechTypes.h"
#include "game/rules/core/Team.h"

namespace tf::game {

class AchievementManager;
class DataHandler;
class GameOverManager;
class Upgrade;

class GameManager : public Component {
    TF_COMPONENT(GameManager, Component)
public:
    static constexpr const char* kMainMenuScene = "_Scenes/MainMenu";
    static constexpr const char* kGameWorldScene = "_Scenes/GameWorld";

    int worldAge = 1;        // age (from 1) whose scenery the world shows
    bool gamePaused = false; // not read; the pause state is GlobalVariables::gamePaused
    Ref<DataHandler> dataHandler;
    Ref<GameOverManager> gameOverManager;
    Ref<AchievementManager> achievementManager;
    Ref<GameObject> turretMenuWorldButton;
    Ref<Component> speechBubble; // SpeechBubble
    Ref<Team> player;
    Ref<Team> AI;
    Ref<AudioSource> ourAudioSource; // the match music player (the controller's own source when unset)
    // How the next speech appears: the speaking general sets it just before ShowSpeech; the bubble reads it
    // when it is asked to show.
    DisplayType speechDisplayType = DisplayType::AllAtOnce;
    // Seconds the speaking general's speech scene lasts (his speechTime), set with speechDisplayType; 0: not
    // given.
    float speechTime = 0;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<GameManager>& t);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    bool GamePaused() const { return gamePaused; }
    QueueUnitResult SpawnUnit(GlobalVariables::UnitType unitType);
    // `age` from 1; none for Turret, Door, World or an age outside the table.
    GameObject* GetUnitPrefab(GlobalVariables::UnitType unitType, int age) const;
    // The turret templates on sale in an age (the TurretUnit list once turrets exist).
    std::vector<GameObject*> GetTurretPrefabs(int age) const;
    void PerformResearch(Upgrade& upgrade);
    void DidAttemptUpgradeAge(UpgradeAgeResult result, Team* team);
    void IncreaseStartingAge(int startingAge);
    // The sky effect of a side's special spell, and the sixth age's after its planes have flown.
    void TryCastSpellBackgroundEffect(bool isAI) { DidAskSpellBackgroundEffect.Raise(isAI); }
    void StartAge6SpellEffect(bool isAI) { DidAskAge6SpellEffect.Raise(isAI); }
    // Advances and applies the world speed; answers the new time scale as text ("1", "1.5", "2").
    std::string ChangeWorldSpeed();
    void ChangeBackgroundMusicPlayingState(bool isPlaying);
    // Time scale 1, then loads "_Scenes/MainMenu".
    void GoToMainMenu();
    void PlayAgain();
    // The turret button drawn on the player's base: asks for the turret menu.
    void OnWorldTurretsPressed() { DidAskTurretMenu.Raise(); }
    void ResignGameToMainMenu();
    bool ResignDeservesAnAd() const;

    // A general's speech: forwarded to the interface's speech bubble, which listens to the notifications
    // below.
    void ShowSpeech(const std::string& newSpeech, float delay, SBLayout newLayout);
    void HideSpeech(float delay);
    void FastForwardSpeech();
    // Camera moves the rules ask for; the battle camera listens.
    void ScrollToEnemyBase(float speed) { AskCamera({CameraRequestKind::ScrollToEnemyBase, speed, 0}); }
    void ScrollToPlayerStartBase(float speed) {
        AskCamera({CameraRequestKind::ScrollToPlayerStartBase, speed, 0});
    }
    void ScrollToSetPoint(float speed, float x) {
        AskCamera({CameraRequestKind::ScrollToSetPoint, speed, x});
    }
    void LockCamera() { AskCamera({CameraRequestKind::LockCamera, 0, 0}); }
    void UnlockCamera() { AskCamera({CameraRequestKind::UnlockCamera, 0, 0}); }
    void AskCamera(const CameraRequest& request) { DidAskCamera.Raise(request); }
    // Shows or hides the in-game interface (hidden while a general speaks).
    void SetHudVisible(bool visible) { DidAskHudVisible.Raise(visible); }

    Event<const std::string&, float, SBLayout> DidAskShowSpeech; // speech, delay, layout
    Event<float> DidAskHideSpeech;                               // delay
    Event<> DidAskFastForwardSpeech;
    Event<const CameraRequest&> DidAskCamera;
    Event<bool> DidAskHudVisible;
    Event<int> DidChangeWorldAge;            // the age (from 1) the world's scenery and sky show now
    Event<bool> DidAskSpellBackgroundEffect; // isAI: the caster's side
    Event<bool> DidAskAge6SpellEffect;       // isAI
    Event<> DidAskTurretMenu;
    Event<> DidAskTogglePauseMenu; // the back key
    Event<> DidAskOpenPauseMenu;   // the application paused or lost focus
    // A resign that deserves an advert asks for the defeat dialog; the listener that shows it sets `shown`.
    Event<bool&> DidAskResignDefeatDialog;
    // The rule itself: seconds since the match was loaded plus base damage / 20 (integer) exceed 90.
    static bool ResignDeservesAnAd(double secondsSinceLoad, int playerBaseDamage);

private:
    void ShowWorldAge(int age);
    int musicListener_ = 0;
};

} // namespace tf::game
