#pragma once
// DefaultAI: the standard opponent. Plays a fixed script of seven ages of timed events: while an event runs
// it spawns units of the event's mix at random intervals; when an event begins it may cast the special
// spell and sells, then buys, turrets; when the last event of an age ends it asks the team to evolve. The
// difficulty lengthens every event by a fixed delay. After the seventh age its last event repeats for ever.
// Units, blocks and turrets are placed free; evolutions and spells go through the Team and cost XP.
#include <string>
#include <vector>

#include "game/rules/ai/AIAge.h"
#include "game/rules/ai/BaseAISpawner.h"

namespace tf::game {

class DefaultAI : public BaseAISpawner {
    TF_COMPONENT(DefaultAI, BaseAISpawner)
public:
    static constexpr int kAgeCount = 7;
    // Delay per event = (kDelayBase - difficultyBonus) x kDelayFactor: 2.37 s on Easy, 0 on Insane.
    static constexpr float kDelayBase = 2.18f;
    static constexpr float kDelayFactor = 1.5f;
    static constexpr const char* kCastLine = "AI trying to cast spell";

    float eventTimer = 0;           // duration of the current event
    float unitTimerMax = 0;         // unitsMax of the current event
    float unitTimerMin = 0;         // unitsMin of the current event
    float unitTimer = 3;            // countdown to the next unit spawn
    float elapsedTime = 0;          // time spent in the current event (the script clock)
    int currentAge = 1;             // age of the script, 1 to 7
    int currentEvent = 0;           // index within the current age, from 0
    float difficultyDifference = 0; // seconds added to every event's duration
    std::vector<AIAge> ages = std::vector<AIAge>(kAgeCount);

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<DefaultAI>& t);

    void Setup(GameManager* newGM, TurretManager* newTM, Team* newTeam, bool canSpawn) override;
    void ActionUpdate() override;

    // The script clock: moves on by at most one event per call, carrying the overshoot.
    void HandleEventsAndAge();
    // The spawn countdown; re-armed (added to) whether or not a unit was spawned.
    void SpawnUnits();
    // One weighted draw from the current event's mix, spawned for the script's age if it fits.
    void CreateUnit();
    // A uniform random interval between unitTimerMin and unitTimerMax.
    float GetUnitTime();
    void CheckTurretBuy();
    void CheckTurretSell();

    // The event being played (none when the script has no event there).
    const AIEvent* CurrentEvent() const;
    static float DifficultyDelay(float difficultyBonus) {
        return (kDelayBase - difficultyBonus) * kDelayFactor;
    }

    // Checks the script: seven ages, each with at least one event, and every event (AIEvent::Validate).
    void Validate(const std::string& file, const std::string& path, int maxSpot) const;

private:
    void BeginEvent(const AIEvent& e);
};

} // namespace tf::game
