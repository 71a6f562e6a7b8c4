/*
 * Puts the clock, the pause flag and the music into a known state when a match scene starts, then
 * works mostly as a relay. Unit and research requests go to the player's Team, while speech,
 * pause, world age and resign requests leave as events that listeners answer. Awake collects the
 * references and subscribes to the music setting; Start subscribes to both teams' age upgrades,
 * which come back through DidAttemptUpgradeAge and may raise the world age. Every way out of the
 * match first puts the time scale back to 1, because the scale is global.
 */
#include "game/rules/core/GameManager.h"

#include "engine/audiocomp/AudioListener.h"

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/rules/core/DataHandler.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameOverManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/Upgrade.h"
#include "game/rules/persistence/AchievementManager.h"
#include "game/rules/units/DoorUnit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(GameManager)

namespace {
// Resigning shows an advert once seconds played plus base damage / 20 exceed this.
constexpr double kResignAdThreshold = 90;
// Used as an integer divisor, so damage counts in whole steps of 20: 19 damage adds 0 seconds, 20
// adds 1.
constexpr int kResignDamagePerSecond = 20;
} // namespace

void GameManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("worldAge", worldAge);
    v("gamePaused", gamePaused);
    v("dataHandler", dataHandler);
    v("gameOverManager", gameOverManager);
    v("achievementManager", achievementManager);
    v("turretMenuWorldButton", turretMenuWorldButton);
    v("speechBubble", speechBubble);
    v("player", player);
    v("AI", AI);
    v("ourAudioSource", ourAudioSource);
    v("speechDisplayType", speechDisplayType);
    v("speechTime", speechTime, ranges::kSeconds);
}

void GameManager::DeclareOperations(OpTable<GameManager>& t) {
    t.Add("GoToMainMenu", &GameManager::GoToMainMenu);
    t.Add("PlayAgain", &GameManager::PlayAgain);
    t.Add("OnWorldTurretsPressed", &GameManager::OnWorldTurretsPressed);
    t.Add("ResignGameToMainMenu", &GameManager::ResignGameToMainMenu);
    t.Add("IncreaseStartingAge", &GameManager::IncreaseStartingAge);
    t.Add("TryCastSpellBackgroundEffect", &GameManager::TryCastSpellBackgroundEffect);
    t.Add("ChangeBackgroundMusicPlayingState", &GameManager::ChangeBackgroundMusicPlayingState);
}

void GameManager::ShowSpeech(const std::string& newSpeech, float delay, SBLayout newLayout) {
    DidAskShowSpeech.Raise(newSpeech, delay, newLayout);
}

void GameManager::HideSpeech(float delay) {
    DidAskHideSpeech.Raise(delay);
}

void GameManager::FastForwardSpeech() {
    DidAskFastForwardSpeech.Raise();
}

void GameManager::Awake() {
    Application::SetKeepScreenAwake(true);
    // Looked up on this object without testing the field first, so it replaces a value set in the
    // scene; the music source below keeps its scene value.
    dataHandler = GetComponent<DataHandler>();
    // The frame rate stays at the platform's default (the Application starts with it).
    if (!ourAudioSource) ourAudioSource = GetComponent<AudioSource>();
    if (GameSettings* settings = GameSettings::Instance()) {
        // The returned id is kept because OnDestroy needs it to unsubscribe; the lambda captures
        // this controller, which the settings service can outlive.
        musicListener_ = settings->didChangeBackgroundMusicToggleDelegate.Add(
            this, [this](bool isPlaying) { ChangeBackgroundMusicPlayingState(isPlaying); });
        // The listener level is picked from the setting as it stands now: 1.4 with music on, 0.65
        // with it off.
        AudioListener::SetVolume(settings->playBackgroundMusic ? GlobalVariables::AudioListenerVolume
                                                               : GlobalVariables::AudioListenerVolumeNoMusic);
    }
}

void GameManager::Start() {
    // Time scale, speed step and pause flag are global and keep their values from the previous
    // match. A match left while paused or slowed down would otherwise start the next one with a
    // stopped or slow clock.
    Time::SetTimeScale(1.0f);
    GlobalVariables::currentSpeed = GlobalVariables::WorldSpeed::Normal;
    // Written directly instead of through ToggleGamePause, so gamePausedStateChanged is not raised
    // here.
    GlobalVariables::gamePaused = false;
    if (GameSettings* settings = GameSettings::Instance())
        if (AudioSource* music = ourAudioSource.Get()) music->SetMute(!settings->playBackgroundMusic);
    // Both sides report to the same handler, which sorts out the AI's upgrades itself through the
    // team argument.
    if (Team* p = player.Get())
        p->didAttemptUpgradeAgeDelegate.Add(
            this, [this](UpgradeAgeResult r, Team* t) { DidAttemptUpgradeAge(r, t); });
    if (Team* ai = AI.Get())
        ai->didAttemptUpgradeAgeDelegate.Add(
            this, [this](UpgradeAgeResult r, Team* t) { DidAttemptUpgradeAge(r, t); });
}

void GameManager::LateUpdate() {
    if (Input::GetKeyDown(KeyCode::Escape)) DidAskTogglePauseMenu.Raise();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) DidAskOpenPauseMenu.Raise();
}

void GameManager::OnApplicationFocus(bool focused) {
    if (!focused) DidAskOpenPauseMenu.Raise();
}

void GameManager::OnDestroy() {
    // During shutdown the settings may already be gone; then there is nothing to unsubscribe from.
    if (GameSettings::ApplicationIsQuitting()) return;
    if (GameSettings* settings = GameSettings::Instance())
        settings->didChangeBackgroundMusicToggleDelegate.Remove(musicListener_);
}

QueueUnitResult GameManager::SpawnUnit(GlobalVariables::UnitType unitType) {
    Team* p = player.Get();
    // Without a player there is no queue to ask, so the request is answered with an existing
    // refusal code.
    if (!p) return QueueUnitResult::ResearchUnlockRequired;
    return p->QueueUnit(GetUnitPrefab(unitType, p->CurrentAge()));
}

GameObject* GameManager::GetUnitPrefab(GlobalVariables::UnitType unitType, int age) const {
    const DataHandler* data = dataHandler.Get();
    // Ages count from 1 while the table counts from 0, so age 1 reads ages[0]. With six entries,
    // ages 0 and 7 both give null.
    if (!data || age < 1 || age > static_cast<int>(data->ages.size())) return nullptr;
    return data->ages[static_cast<size_t>(age - 1)].UnitOfType(unitType);
}

std::vector<GameObject*> GameManager::GetTurretPrefabs(int age) const {
    // Each entry's TurretUnit (with its gameManager set to this controller) once turrets exist.
    std::vector<GameObject*> out;
    const DataHandler* data = dataHandler.Get();
    if (!data || age < 1 || age > static_cast<int>(data->ages.size())) return out;
    // Keeps the table's order and size: an unset entry stays in the list as null, so position i
    // here is turret i of the age.
    for (const auto& t : data->ages[static_cast<size_t>(age - 1)].turrets)
        out.push_back(t.Get());
    return out;
}

void GameManager::PerformResearch(Upgrade& upgrade) {
    if (Team* p = player.Get()) p->PerformResearch(upgrade);
}

void GameManager::DidAttemptUpgradeAge(UpgradeAgeResult result, Team* team) {
    // Only a successful upgrade of the player's side counts, and the world age can only rise here.
    // With worldAge 3, a player reaching age 2 or 3 changes nothing; reaching 4 does.
    if (result != UpgradeAgeResult::SuccessfullyUpgraded || !team || team->isAI ||
        worldAge >= team->CurrentAge())
        return;
    worldAge = team->CurrentAge();
    // Against Hades the new age is recorded but not announced, so listeners keep showing the
    // scenery they have.
    if (GlobalVariables::opponent != GlobalVariables::AIOpponent::Hades) ShowWorldAge(worldAge);
}

// Sets the age outright, without the comparison or the Hades test of DidAttemptUpgradeAge, and
// always announces it.
void GameManager::IncreaseStartingAge(int startingAge) {
    worldAge = startingAge;
    ShowWorldAge(worldAge);
}

void GameManager::ShowWorldAge(int age) {
    DidChangeWorldAge.Raise(age);
}

std::string GameManager::ChangeWorldSpeed() {
    // NextWorldSpeed moves the shared speed step but does not touch the clock, so the scale must
    // be applied here. From Normal the step becomes Fast and the answer is "1.5".
    float scale = GlobalVariables::NextWorldSpeed();
    Time::SetTimeScale(scale);
    return ToText(scale);
}

void GameManager::ChangeBackgroundMusicPlayingState(bool isPlaying) {
    Log::Info("change our audio: " + ToText(isPlaying));
    if (AudioSource* music = ourAudioSource.Get()) music->SetMute(!isPlaying);
}

void GameManager::GoToMainMenu() {
    // Done before the scene manager is looked up, so the clock runs again even when no scene can
    // be loaded.
    Time::SetTimeScale(1.0f);
    SceneManager* scenes = SceneManager::Current();
    if (!scenes) return;
    scenes->LoadScene(kMainMenuScene);
}

void GameManager::PlayAgain() {
    Time::SetTimeScale(1.0f);
    if (SceneManager* scenes = SceneManager::Current()) scenes->LoadScene(kGameWorldScene);
}

void GameManager::ResignGameToMainMenu() {
    // A long match ends through the defeat dialog (the interface shows it when it exists), whose main-menu
    // choice (ShowAdToMainMenu) leads to GoToMainMenu; without one, straight to the menu.
    if (ResignDeservesAnAd()) {
        // Passed by reference as the listeners' answer. If nobody listens or no dialog opens it
        // stays false, and the resign falls through to the main menu.
        bool shown = false;
        DidAskResignDefeatDialog.Raise(shown);
        if (shown) return;
    }
    GoToMainMenu();
}

bool GameManager::ResignDeservesAnAd(double secondsSinceLoad, int playerBaseDamage) {
    // The comparison is strict and the division drops the remainder. At 80 seconds, 219 damage
    // gives 80 + 10 = 90, which is not enough; 220 gives 80 + 11 = 91, which is.
    return secondsSinceLoad + static_cast<double>(playerBaseDamage / kResignDamagePerSecond) >
           kResignAdThreshold;
}

bool GameManager::ResignDeservesAnAd() const {
    // The player's base damage: its base's damage taken so far.
    const Team* p = player.Get();
    const DoorUnit* base = p ? p->spawnBase.Get() : nullptr;
    // Without a player or a base the damage counts as 0, so the time since the scene loaded
    // decides alone.
    int baseDamage = base ? base->currentHealthDeficit : 0;
    return ResignDeservesAnAd(Time::TimeSinceSceneLoad(), baseDamage);
}

} // namespace tf::game
