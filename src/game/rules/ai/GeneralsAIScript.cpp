/*
 * Runs a general's match as a state machine: each ActionUpdate performs one step of the current
 * state, from the speech through the timed script to the general's own entry. Setup applies the
 * starting conditions and loads the first event. elapsedTime is the clock of the speech and then
 * of the script, so it is cleared between the two. The script runs only in SpawningUnits; once
 * ReleaseTheGeneral has led to the entry, the state is Fighting and no further events or timed
 * units come from here.
 */
#include "game/rules/ai/GeneralsAIScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/DataError.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"
#include "game/rules/spells/Spell.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/turrets/TurretUnit.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/GeneralUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(GeneralsAIScript)

void GeneralsAIScript::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("displayName", displayName);
    v("description", description);
    v("lockedDescription", lockedDescription);
    v("ageStart", ageStart);
    v("startingXP", startingXP, ranges::kXP);
    v("generalsUnitDifficulty", generalsUnitDifficulty);
    v("generalUnit", generalUnit);
    v("speechTime", speechTime, ranges::kSeconds);
    v("speech", speech);
    v("bubbleLayout", bubbleLayout);
    v("knockBackDistance", knockBackDistance, ranges::kDistance);
    v("spawnPositionAdjustment", spawnPositionAdjustment, ranges::kOffset);
    v("bonusGold", bonusGold, ranges::kGold);
    v("bonusXP", bonusXP, ranges::kXP);
    v("passiveGoldMultiplier", passiveGoldMultiplier, ranges::kFactor);
    v("passiveXPMultiplier", passiveXPMultiplier, ranges::kFactor);
    v("spellCooldownTimerDrop", spellCooldownTimerDrop, ranges::kSeconds);
    v("ourGeneral", ourGeneral);
    v("eventTimer", eventTimer);
    v("unitTimerMax", unitTimerMax);
    v("unitTimerMin", unitTimerMin);
    v("unitTimer", unitTimer);
    v("elapsedTime", elapsedTime);
    v("currentAge", currentAge, ranges::kAgeIndex);
    v("currentEvent", currentEvent);
    v("generalSpawned", generalSpawned);
    v("delay", delay, ranges::kSeconds);
    v("speechSkipped", speechSkipped);
    v("generalState", generalState);
    v("ages", ages);
    v("displayType", displayType);
    v("hero", hero);
    v("heroEnteredAt", heroEnteredAt);
}

void GeneralsAIScript::DeclareOperations(OpTable<GeneralsAIScript>& t) {
    t.Add("ReleaseTheGeneral", &GeneralsAIScript::ReleaseTheGeneral);
    t.Add("GeneralUpdateActions", &GeneralsAIScript::GeneralUpdateActions);
    t.Add("BonusEffects", &GeneralsAIScript::BonusEffects);
    t.Add("HandleEventsAndAge", &GeneralsAIScript::HandleEventsAndAge);
    t.Add("CreateUnit", &GeneralsAIScript::CreateUnit);
    t.Add("CheckTurretBuy", &GeneralsAIScript::CheckTurretBuy);
    t.Add("CheckTurretSell", &GeneralsAIScript::CheckTurretSell);
    t.Add("SpawnUnits", &GeneralsAIScript::SpawnUnits);
}

// Names the designer values only; run-time fields such as elapsedTime, generalState and hero are
// visited above but left out here. A derived general starts from this list and appends its own
// fields.
std::vector<std::string> GeneralsAIScript::DataFields() const {
    return {"displayName",
            "description",
            "lockedDescription",
            "ageStart",
            "startingXP",
            "generalsUnitDifficulty",
            "generalUnit",
            "speechTime",
            "speech",
            "bubbleLayout",
            "knockBackDistance",
            "spawnPositionAdjustment",
            "bonusGold",
            "bonusXP",
            "passiveGoldMultiplier",
            "passiveXPMultiplier",
            "spellCooldownTimerDrop",
            "ages",
            "displayType"};
}

// Ages count from 0 here, unlike in DefaultAI. The index is relative to the script: with an
// ageStart of 2, ages[0] is played after the team has been asked to evolve twice. Null means that
// there is no event at this position, which stops the clock and the draws.
const AIEvent* GeneralsAIScript::CurrentEvent() const {
    if (currentAge < 0 || currentAge >= static_cast<int>(ages.size())) return nullptr;
    const std::vector<AIEvent>& events = ages[static_cast<size_t>(currentAge)].events;
    if (currentEvent < 0 || currentEvent >= static_cast<int>(events.size())) return nullptr;
    return &events[static_cast<size_t>(currentEvent)];
}

// The human side is reached through our own team, so without a team there is no player either.
Team* GeneralsAIScript::Player() const {
    const Team* t = team.Get();
    return t ? t->opposingTeam.Get() : nullptr;
}

void GeneralsAIScript::Setup(GameManager* newGM, TurretManager* newTM, Team* newTeam, bool canSpawn) {
    Super::Setup(newGM, newTM, newTeam, canSpawn);
    // The difficulty is a global value, not one of this general, so it replaces whatever was set
    // before.
    GlobalVariables::SetDifficulty(generalsUnitDifficulty);
    Team* t = team.Get();
    if (t && startingXP > 0) t->IncreaseXP(startingXP);
    if (t)
        for (int i = 0; i < static_cast<int>(ageStart); ++i) {
            // The starting XP is granted before this loop because evolutions go through the Team
            // and cost XP.
            t->UpgradeAIAge();
            t->UpgradeAIBackground();
        }
    // A developer set-up without units: the base stands at 10 health, ready to fall.
    if (!spawnUnits && t)
        if (DoorUnit* base = t->spawnBase.Get())
            base->TakeDamageMisc(static_cast<float>(base->MaxHealth() - 10));
    currentAge = 0;
    currentEvent = 0;
    // Loaded by hand instead of through BeginEvent, so the first event's spell and sales are not
    // performed; only its purchases are.
    if (const AIEvent* first = CurrentEvent()) {
        eventTimer = first->duration;
        unitTimerMax = first->unitsMax;
        unitTimerMin = first->unitsMin;
        unitTimer = Random::Current().Range(first->unitsMin, first->unitsMax);
        if (spawnUnits) CheckTurretBuy();
    } else {
        Log::Error("GeneralsAIScript '" + gameObject().name +
                   "': the script has no event; the general spawns nothing");
    }
    if (Team* player = Player()) {
        player->IncreaseGoldPrivately(bonusGold);
        player->IncreaseXP(bonusXP);
        // The rates are multiplied in place, and EnterTheBattleField multiplies them again, so the
        // two effects compound.
        player->xpPerSecond *= passiveXPMultiplier;
        player->goldPerSecond *= passiveGoldMultiplier;
        if (Spell* spell = player->CurrentSpell()) spell->LowerCooldown(spellCooldownTimerDrop);
    }
    elapsedTime = 0;
}

// A state set during a step takes effect on the next call, so each change of state costs one
// update. In the last three states the script has nothing left to do.
void GeneralsAIScript::ActionUpdate() {
    switch (generalState) {
    case GeneralState::PreparingForSpeech:
        StartSpeech();
        break;
    case GeneralState::GivingSpeech:
        GiveSpeech();
        break;
    case GeneralState::SpawningUnits:
        GeneralUpdateActions();
        break;
    case GeneralState::EnteringTheBattleField:
        EnterTheBattleField();
        break;
    case GeneralState::Fighting:
    case GeneralState::Dying:
    case GeneralState::Dead:
        break;
    }
}

void GeneralsAIScript::StartSpeech() {
    GameManager* gm = gameManger.Get();
    if (gm) {
        gm->SetHudVisible(false);
        gm->speechDisplayType = displayType;
        gm->speechTime = speechTime;
        gm->ShowSpeech(speech, kSpeechBubbleDelay, bubbleLayout);
    }
    Team* t = team.Get();
    if (const GameObject* figure = generalUnit.Get(); figure && t) {
        GameObject* made = world()->Instantiate(
            *figure, t->transform().position() - Vec3{kFigureOffset, 0, 0}, transform().rotation());
        ourGeneral = made;
        // The figure only stands and speaks: no bar above it, and nothing on the battlefield meets it.
        made->SetLayer(Team::kDeadUnitLayer);
        if (Unit* unit = made->GetComponent<Unit>()) {
            unit->team = t;
            unit->healthPrefab = nullptr;
        }
        // The trigger is set only if the controller has such a parameter, so a figure without a
        // speech animation simply stands there.
        if (Animator* anim = made->GetComponentInChildren<Animator>(true))
            if (anim->Controller() && anim->Controller()->FindParameter(kSpeechTrigger) >= 0)
                anim->SetTrigger(kSpeechTrigger);
    }
    // Set even without a GameManager or a figure, so that the match still reaches the script.
    generalState = GeneralState::GivingSpeech;
}

void GeneralsAIScript::GiveSpeech() {
    GameManager* gm = gameManger.Get();
    if (gm) gm->ScrollToEnemyBase(kSpeechCameraSpeed);
    elapsedTime += Time::DeltaTime();
    // Taps before `delay` seconds are ignored. With a delay of 1 and a speechTime of 8, a tap at
    // 0.5 does nothing, one at 2 shows the full text, and one at 3 ends the scene.
    if (elapsedTime >= delay && Input::TouchBeganThisFrame()) {
        if (!speechSkipped) {
            // The first tap shows the whole text; the second ends the scene.
            if (gm) gm->FastForwardSpeech();
            speechSkipped = true;
        } else {
            // Moves the clock to its end instead of changing the state, so that a skipped speech
            // runs through the same clean-up below as one heard to the end.
            elapsedTime = speechTime;
        }
    }
    if (elapsedTime < speechTime) return;
    if (gm) gm->HideSpeech(0);
    if (GameObject* figure = ourGeneral.Get()) world()->Destroy(figure, kFigureRemoveDelay);
    generalState = GeneralState::SpawningUnits;
    // The script uses the same clock; without this reset its first event would begin already
    // speechTime seconds old.
    elapsedTime = 0;
    if (gm) {
        gm->ScrollToPlayerStartBase(kBackToPlayerSpeed);
        // Restores the HUD that StartSpeech hid. This is the only place that does so, so the
        // speech should be left through here.
        gm->SetHudVisible(true);
        gm->UnlockCamera();
    }
}

// Only sets the state; the entry itself happens on the next ActionUpdate. Call it once the speech
// is over, since GiveSpeech removes the figure and gives back the HUD and the camera.
void GeneralsAIScript::ReleaseTheGeneral() {
    generalState = GeneralState::EnteringTheBattleField;
}

void GeneralsAIScript::EnterTheBattleField() {
    Team* t = team.Get();
    if (Team* player = Player()) {
        // The player receives the starting bonuses a second time, each with a fixed extra, as the
        // general enters.
        player->IncreaseGoldPrivately(bonusGold + kEntryExtraBonus);
        player->IncreaseXP(bonusXP + kEntryExtraBonus);
        player->xpPerSecond *= passiveXPMultiplier;
        // Second multiplication after the one in Setup. If a multiplier of 3 lies above the limit,
        // the rate grows by 3 at the start and by 1.5 here, 4.5 times in all; at or below the
        // limit the full factor counts twice.
        player->goldPerSecond *= passiveGoldMultiplier <= kHalvedMultiplierAbove ? passiveGoldMultiplier
                                                                                 : passiveGoldMultiplier / 2;
        if (Spell* spell = player->CurrentSpell())
            spell->LowerCooldown(spellCooldownTimerDrop * kEntryCooldownShare);
        if (GameManager* gm = gameManger.Get()) gm->ScrollToEnemyBase(kEntryCameraSpeed);
        // The push is measured from the x position of the general's own team, not from the hero,
        // who has not been spawned yet at this point.
        if (Army* army = player->army.Get(); army && t)
            army->KnockBackUnits(kEntryKnockBackRange, t->transform().position().x, knockBackDistance);
    }
    // Allows a single hero per match: a second release would repeat the bonuses and the
    // knock-back, but not the spawn.
    if (!generalSpawned) {
        if (const GameObject* heroTemplate = generalUnit.Get()) {
            hero = SpawnRareUnit(*heroTemplate, spawnPositionAdjustment);
            heroEnteredAt = Time::GameTime();
        }
        // Set even when there was no template, so the spawn is not tried again.
        generalSpawned = true;
    }
    BonusEffects();
    generalState = GeneralState::Fighting;
}

void GeneralsAIScript::GeneralUpdateActions() {
    // The clock goes first, so a unit spawned in the frame of a change is drawn from the new
    // event.
    HandleEventsAndAge();
    SpawnUnits();
    // Developer key: end the current event.
    if (Input::GetKeyDown(KeyCode::J)) elapsedTime = eventTimer;
}

void GeneralsAIScript::HandleEventsAndAge() {
    if (!CurrentEvent()) return; // a script without events (reported at set-up)
    elapsedTime += Time::DeltaTime();
    if (elapsedTime < eventTimer) return;
    // Carries the overshoot: an event of 30 s left at 30.02 starts the next at 0.02. One call
    // moves on by one event at most, and no difficulty delay is added as in DefaultAI.
    elapsedTime -= eventTimer;
    ++currentEvent;
    if (currentEvent >= static_cast<int>(ages[static_cast<size_t>(currentAge)].events.size())) {
        // The next age is entered without a look at whether it has events; Validate demands at
        // least one. In an empty age CurrentEvent would be null and the script would stand still.
        if (currentAge + 1 < static_cast<int>(ages.size())) {
            ++currentAge;
            currentEvent = 0;
            if (Team* t = team.Get()) t->UpgradeAIAge();
        } else {
            // Past the last age: its last event repeats for ever.
            currentEvent = static_cast<int>(ages[static_cast<size_t>(currentAge)].events.size()) - 1;
        }
    }
    // Runs for the repeated last event too, so its spell, sales and purchases come again every
    // time it restarts.
    if (const AIEvent* e = CurrentEvent()) BeginEvent(*e);
}

// The position in the script must already have moved: the turret helpers look up CurrentEvent()
// themselves and do not receive `e`.
void GeneralsAIScript::BeginEvent(const AIEvent& e) {
    if (e.spell) {
        Log::Info(kCastLine);
        if (spawnUnits)
            if (Team* t = team.Get()) t->CastCurrentSpell();
    }
    if (spawnUnits) {
        CheckTurretSell();
        CheckTurretBuy();
    }
    unitTimerMax = e.unitsMax;
    unitTimerMin = e.unitsMin;
    // Replaces the running countdown, so time left over from the old event's interval is lost.
    unitTimer = Random::Current().Range(e.unitsMin, e.unitsMax);
    eventTimer = e.duration;
}

void GeneralsAIScript::SpawnUnits() {
    // Leaves before the countdown moves, so with spawning switched off the timer is frozen rather
    // than running into debt.
    if (!spawnUnits) return;
    unitTimer -= Time::DeltaTime();
    if (unitTimer <= 0) {
        // The draw may yield no unit, yet the countdown is re-armed either way, so an empty draw
        // costs a full interval.
        CreateUnit();
        unitTimer += Random::Current().Range(unitTimerMin, unitTimerMax);
    }
}

// Weighted draw by running sum: with ratios 0.6 and 0.3, a draw of 0.75 passes 0.6 and stops at
// 0.9, the second entry. If the ratios add up to less than 1, the rest is the chance of null, here
// a draw above 0.9. The pointer leads into `ages`, so use it before the script data changes.
const AIUnit* GeneralsAIScript::DrawEventUnit() const {
    const AIEvent* e = CurrentEvent();
    if (!e) return nullptr;
    const float r = Random::Current().Range(0.0f, 1.0f);
    Log::Info("Current Age: " + std::to_string(currentAge) + " - Array Length: " +
              std::to_string(ages.size()) + " --- Current Event: " + std::to_string(currentEvent));
    float sum = 0;
    for (const AIUnit& entry : e->spawnableUnits) {
        sum += entry.ratio;
        if (r <= sum) return &entry;
    }
    return nullptr;
}

void GeneralsAIScript::CreateUnit() {
    // The team's age, not the script's: a general started later spawns his own age's units.
    if (const AIUnit* entry = DrawEventUnit()) SpawnNewUnit(entry->unitType);
}

void GeneralsAIScript::CheckTurretSell() {
    SellEventTurrets(CurrentEvent());
}

void GeneralsAIScript::CheckTurretBuy() {
    BuyEventTurrets(CurrentEvent());
}

// Throws at the first fault found, with the path of the field. It covers what the run-time code
// takes for granted, above all that every age has an event.
void GeneralsAIScript::Validate(const std::string& file, const std::string& path, int maxSpot) const {
    if (ages.empty()) throw DataError(file, path + "/ages", "a script of at least one age", "none");
    for (size_t a = 0; a < ages.size(); ++a) {
        const std::string at = path + "/ages/" + std::to_string(a) + "/events";
        if (ages[a].events.empty()) throw DataError(file, at, "at least one event", "none");
        for (size_t i = 0; i < ages[a].events.size(); ++i) {
            const AIEvent& e = ages[a].events[i];
            const std::string ev = at + "/" + std::to_string(i);
            // An event of no length would be over at the next clock step, so the script would rush
            // through one event per update.
            if (e.duration <= 0)
                throw DataError(file, ev + "/duration", "seconds above 0", std::to_string(e.duration));
            e.Validate(file, ev, maxSpot);
        }
    }
    const std::pair<const char*, const std::string*> texts[] = {{"displayName", &displayName},
                                                                {"description", &description},
                                                                {"lockedDescription", &lockedDescription}};
    for (auto& [field, text] : texts)
        if (text->empty())
            throw DataError(file, path + "/" + field, "a text for the selection screen", "none");
    // 0 is allowed and means that Setup grants nothing.
    if (startingXP < 0)
        throw DataError(file, path + "/startingXP", "XP of at least 0", std::to_string(startingXP));
    if (speechTime <= 0)
        throw DataError(file, path + "/speechTime", "seconds above 0", std::to_string(speechTime));
    // The template serves both the speaking figure and the hero. The null check must come first,
    // because the next test dereferences the pointer.
    const GameObject* heroTemplate = generalUnit.Get();
    if (!heroTemplate) throw DataError(file, path + "/generalUnit", "a hero template (\"@Name\")", "none");
    if (!GeneralUnit::On(*heroTemplate))
        throw DataError(file, path + "/generalUnit",
                        "a general's hero template (MeleeGeneral, TankGeneral or VoltGeneral)",
                        "template \"" + heroTemplate->name + "\" without one");
}

} // namespace tf::game
