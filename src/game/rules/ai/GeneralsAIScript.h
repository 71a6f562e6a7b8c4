#pragma once
// GeneralsAIScript: the controller of a named general in generals mode, created and stepped by AIController
// like DefaultAI. The match opens with the general's speech: his figure stands before his base and speaks
// in the speech bubble while the interface is hidden and the camera looks at his base; the player may hurry
// the speech (the first tap completes the text, the second ends the scene). Then he plays a script of ages of
// timed events as DefaultAI does (no difficulty delay; any number of ages, entry 0 first, the last event of
// the last age repeating for ever), spawning units of his team's actual age. He may start at a later age,
// sets the match's difficulty and hands the player starting bonuses. When his base falls (ReleaseTheGeneral)
// he enters the field himself as a hero unit: the player's nearby units are thrown back, the player gets a
// second bonus, and the script spawns nothing more; the hero's death ends the match.
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/rules/ai/AIAge.h"
#include "game/rules/ai/BaseAISpawner.h"
#include "game/rules/core/SpeechTypes.h"

namespace tf::game {

class Unit;

// The AI team's starting age: the number of evolutions performed at set-up.
enum class AgeStart : int { Age1 = 0, Age2 = 1, Age3 = 2, Age4 = 3, Age5 = 4, Age6 = 5, Age7 = 6 };

enum class GeneralState : int {
    PreparingForSpeech = 0,     // initial
    GivingSpeech = 1,           // the figure stands, the bubble shows
    SpawningUnits = 2,          // the speech has ended; the script runs
    EnteringTheBattleField = 3, // the base fell (one frame)
    Fighting = 4,               // the hero has entered; nothing more to do here
    Dying = 5,                  // not reached
    Dead = 6                    // not reached
};

class GeneralsAIScript : public BaseAISpawner {
    TF_COMPONENT(GeneralsAIScript, BaseAISpawner)
public:
    static constexpr const char* kCastLine = "AI trying to cast spell";
    static constexpr float kSpeechBubbleDelay = 0.3f;  // the bubble appears this long after the scene starts
    static constexpr float kFigureOffset = 4;          // the speaking figure stands this far before the base
    static constexpr float kFigureRemoveDelay = 1;     // ... and goes this long after the speech
    static constexpr float kSpeechCameraSpeed = 2;     // towards the general's base during the speech
    static constexpr float kBackToPlayerSpeed = 1.3f;  // back to the player's base after it
    static constexpr float kEntryCameraSpeed = 2;      // towards the general's base when the hero enters
    static constexpr float kEntryKnockBackRange = 40;  // the player's units this near the base fly back
    static constexpr int kEntryExtraBonus = 250;       // gold and XP added to the second bonus
    static constexpr float kEntryCooldownShare = 0.5f; // share of the spell cut given again at the entry
    static constexpr float kHalvedMultiplierAbove =
        2; // a gold multiplier above this counts half at the entry
    static constexpr const char* kSpeechTrigger = "SpeechMotion";

    // --- The general's data ---
    // His name, his description and the hint shown while he is locked, for the generals selection screen.
    std::string displayName;
    std::string description;
    std::string lockedDescription;
    AgeStart ageStart = AgeStart::Age1;
    // XP the AI team receives at set-up, before its starting evolutions (which it pays for under the team's
    // rules): the AI side starts a match without XP, so a general of a later age brings what his age costs.
    int startingXP = 0;
    GlobalVariables::Difficulty generalsUnitDifficulty = GlobalVariables::Difficulty::Normal;
    Ref<GameObject> generalUnit; // the hero (a general's unit template); also the speaking figure
    float speechTime = 4;        // seconds of the speech scene
    std::string speech;
    SBLayout bubbleLayout = SBLayout::Default;
    float knockBackDistance = 4;            // the entry's throw-back of the player's units
    Vec3 spawnPositionAdjustment{-2, 0, 0}; // the hero appears here relative to the AI's spawn point
    int bonusGold = 0;                      // to the player at the start, and again plus 250 at the entry
    int bonusXP = 0;
    float passiveGoldMultiplier = 1;  // on the player's passive gold rate
    float passiveXPMultiplier = 1;    // on the player's passive XP rate
    float spellCooldownTimerDrop = 0; // seconds cut from the player's current spell
    // --- Run-time state ---
    Ref<GameObject> ourGeneral; // the speaking figure while the speech runs
    float eventTimer = 0;
    float unitTimerMax = 0;
    float unitTimerMin = 0;
    float unitTimer = 3;
    float elapsedTime = 0; // the speech clock during the speech, then the script clock
    int currentAge = 0;    // index into ages, from 0
    int currentEvent = 0;
    bool generalSpawned = false;
    float delay = 0.5f; // taps count only this long after the speech starts
    bool speechSkipped = false;
    GeneralState generalState = GeneralState::PreparingForSpeech;
    std::vector<AIAge> ages; // the script: any number of ages, entry 0 first
    // --- Data past the script: how the speech appears ---
    DisplayType displayType = DisplayType::AllAtOnce;
    // --- The hero, for the record of the match ---
    Ref<Unit> hero;            // the hero once he has entered
    double heroEnteredAt = -1; // game time of his entry (-1: not yet)

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<GeneralsAIScript>& t);

    void Setup(GameManager* newGM, TurretManager* newTM, Team* newTeam, bool canSpawn) override;
    void ActionUpdate() override;
    void ReleaseTheGeneral() override;
    float SpeechTime() const override { return speechTime; }

    // The script step while the script runs (SpawningUnits).
    virtual void GeneralUpdateActions();
    // A general's own extra when his hero enters; nothing here.
    virtual void BonusEffects() {}
    // The script clock: moves on by at most one event per call, carrying the overshoot.
    virtual void HandleEventsAndAge();
    // One weighted draw from the current event's mix, spawned for the team's age if it fits.
    virtual void CreateUnit();
    // The weighted draw itself: the current event's unit the next random number picks (nothing when there is
    // no event or the ratios fall short of it).
    const AIUnit* DrawEventUnit() const;
    void CheckTurretBuy();
    void CheckTurretSell();
    // The spawn countdown (nothing while spawnUnits is false).
    void SpawnUnits();

    const AIEvent* CurrentEvent() const;
    // The general's data fields that a data file must give (checked at load).
    virtual std::vector<std::string> DataFields() const;
    // Checks the script and the hero: at least one age, each with at least one event lasting more than 0,
    // every event (AIEvent::Validate), a speech time above 0, and a hero template carrying a general's unit.
    // Throws DataError naming `file` and the field under `path`.
    virtual void Validate(const std::string& file, const std::string& path, int maxSpot) const;

private:
    void BeginEvent(const AIEvent& e);
    void StartSpeech();
    void GiveSpeech();
    void EnterTheBattleField();
    // The player: the AI team's opposing team.
    Team* Player() const;
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::AgeStart, {"Age1", 0}, {"Age2", 1}, {"Age3", 2}, {"Age4", 3}, {"Age5", 4},
              {"Age6", 5}, {"Age7", 6})
TF_ENUM_NAMES(tf::game::GeneralState, {"PreparingForSpeech", 0}, {"GivingSpeech", 1}, {"SpawningUnits", 2},
              {"EnteringTheBattleField", 3}, {"Fighting", 4}, {"Dying", 5}, {"Dead", 6})
