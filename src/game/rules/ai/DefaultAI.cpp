/*
 * Plays a timed script by keeping two clocks, one for events and one for spawns. The pair
 * currentAge (from 1) and currentEvent (from 0) marks the place in the script, and CurrentEvent
 * turns it into an event or null. Each update moves the event clock first, so a unit spawned in
 * the frame of a change already comes from the new event. Setup loads the first event itself;
 * later ones pass through BeginEvent, which copies their timings into the fields the clocks read.
 */
#include "game/rules/ai/DefaultAI.h"

#include "engine/core/DataError.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/Team.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/turrets/TurretUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(DefaultAI)

void DefaultAI::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("eventTimer", eventTimer);
    v("unitTimerMax", unitTimerMax);
    v("unitTimerMin", unitTimerMin);
    v("unitTimer", unitTimer);
    v("elapsedTime", elapsedTime);
    v("currentAge", currentAge, ranges::kAge);
    v("currentEvent", currentEvent);
    v("difficultyDifference", difficultyDifference);
    v("ages", ages);
}

void DefaultAI::DeclareOperations(OpTable<DefaultAI>& t) {
    t.Add("HandleEventsAndAge", &DefaultAI::HandleEventsAndAge);
    t.Add("SpawnUnits", &DefaultAI::SpawnUnits);
    t.Add("CreateUnit", &DefaultAI::CreateUnit);
    t.Add("CheckTurretBuy", &DefaultAI::CheckTurretBuy);
    t.Add("CheckTurretSell", &DefaultAI::CheckTurretSell);
}

// Ages count from 1 but the vector from 0, so age 3 reads ages[2]. The pointer leads into `ages`
// and holds only while that vector is unchanged.
const AIEvent* DefaultAI::CurrentEvent() const {
    if (currentAge < 1 || currentAge > static_cast<int>(ages.size())) return nullptr;
    const std::vector<AIEvent>& events = ages[static_cast<size_t>(currentAge - 1)].events;
    if (currentEvent < 0 || currentEvent >= static_cast<int>(events.size())) return nullptr;
    return &events[static_cast<size_t>(currentEvent)];
}

void DefaultAI::Setup(GameManager* newGM, TurretManager* newTM, Team* newTeam, bool canSpawn) {
    Super::Setup(newGM, newTM, newTeam, canSpawn);
    currentAge = 1;
    currentEvent = 0;
    // Read once here, so a later change of the difficulty bonus does not alter the length of
    // events.
    difficultyDifference = DifficultyDelay(GlobalVariables::difficultyBonus);
    const AIEvent* first = CurrentEvent();
    if (!first) {
        Log::Error("DefaultAI '" + gameObject().name +
                   "': the script has no event in age 1; the AI does nothing");
        return;
    }
    eventTimer = first->duration;
    unitTimerMax = first->unitsMax;
    unitTimerMin = first->unitsMin;
    unitTimer = Random::Current().Range(first->unitsMin, first->unitsMax);
    // The first event's sales and spell are not performed.
    if (spawnUnits) CheckTurretBuy();
}

void DefaultAI::ActionUpdate() {
    HandleEventsAndAge();
    if (spawnUnits) SpawnUnits();
    // Developer key: end the current event (after the remaining difficulty delay).
    if (GameSettings::DevKeysLive() && Input::GetKeyDown(KeyCode::J)) elapsedTime = eventTimer;
}

void DefaultAI::HandleEventsAndAge() {
    if (!CurrentEvent()) return; // a script without events (reported at set-up)
    elapsedTime += Time::DeltaTime();
    float length = eventTimer + difficultyDifference;
    if (elapsedTime < length) return;
    // Keeps the overshoot: with a 20 s event and a 2 s delay, a clock at 22.03 starts the next
    // event at 0.03, so frame length does not make the script drift.
    elapsedTime -= length;
    ++currentEvent;
    if (currentEvent >= static_cast<int>(ages[static_cast<size_t>(currentAge - 1)].events.size())) {
        ++currentAge;
        // The team is asked to evolve only when the script enters a further age that has events;
        // the repeats at the end do not ask again.
        if (currentAge < kAgeCount + 1 && currentAge <= static_cast<int>(ages.size()) &&
            !ages[static_cast<size_t>(currentAge - 1)].events.empty()) {
            currentEvent = 0;
            if (Team* t = team.Get()) t->UpgradeAIAge();
        } else {
            // The seventh age is exhausted: its last event repeats for ever.
            currentAge = std::min<int>(kAgeCount, static_cast<int>(ages.size()));
            // Stops at an age with events, so that the index set below is not -1.
            while (currentAge > 1 && ages[static_cast<size_t>(currentAge - 1)].events.empty())
                --currentAge;
            currentEvent = static_cast<int>(ages[static_cast<size_t>(currentAge - 1)].events.size()) - 1;
        }
    }
    // Also reached when the last event repeats, so its spell, sales, purchases and timings are
    // applied anew each round.
    if (const AIEvent* e = CurrentEvent()) BeginEvent(*e);
}

void DefaultAI::BeginEvent(const AIEvent& e) {
    if (e.spell) {
        Log::Info(kCastLine);
        if (spawnUnits)
            if (Team* t = team.Get()) t->CastCurrentSpell();
    }
    if (spawnUnits) {
        // Both calls look up CurrentEvent() rather than use `e`, so the position in the script
        // must have moved before BeginEvent is called.
        CheckTurretSell();
        CheckTurretBuy();
    }
    unitTimerMax = e.unitsMax;
    unitTimerMin = e.unitsMin;
    // A fresh draw drops what was left of the old countdown, so the new event's first unit follows
    // its own interval.
    unitTimer = Random::Current().Range(e.unitsMin, e.unitsMax);
    eventTimer = e.duration;
}

void DefaultAI::SpawnUnits() {
    unitTimer -= Time::DeltaTime();
    // At most one unit per call. The interval is added to the remainder: at -0.02 a draw of 4
    // gives 3.98.
    if (unitTimer <= 0) {
        CreateUnit();
        unitTimer += GetUnitTime();
    }
}

float DefaultAI::GetUnitTime() {
    return Random::Current().Range(unitTimerMin, unitTimerMax);
}

void DefaultAI::CreateUnit() {
    const AIEvent* e = CurrentEvent();
    if (!e) return;
    float r = Random::Current().Range(0.0f, 1.0f);
    float sum = 0;
    // Running sum of the ratios: with 0.5 and 0.3, a draw of 0.7 passes 0.5 and stops at 0.8, the
    // second entry. A draw of 0.9 finds no entry and spawns nothing.
    for (const AIUnit& entry : e->spawnableUnits) {
        sum += entry.ratio;
        if (r <= sum) {
            // The script's age, not the team's: a refused evolution still brings the script age's units.
            SpawnIfRoom(entry.unitType, currentAge);
            return;
        }
    }
}

void DefaultAI::CheckTurretSell() {
    SellEventTurrets(CurrentEvent());
}

void DefaultAI::CheckTurretBuy() {
    BuyEventTurrets(CurrentEvent());
}

// Stops at the first fault. The paths use vector indices, so the first age is reported as ages/0.
void DefaultAI::Validate(const std::string& file, const std::string& path, int maxSpot) const {
    if (ages.size() != kAgeCount)
        throw DataError(file, path + "/ages", "7 ages", std::to_string(ages.size()) + " entries");
    for (size_t a = 0; a < ages.size(); ++a) {
        std::string at = path + "/ages/" + std::to_string(a) + "/events";
        if (ages[a].events.empty()) throw DataError(file, at, "at least one event", "none");
        for (size_t i = 0; i < ages[a].events.size(); ++i)
            ages[a].events[i].Validate(file, at + "/" + std::to_string(i), maxSpot);
    }
}

} // namespace tf::game
