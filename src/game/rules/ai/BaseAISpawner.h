#pragma once
// BaseAISpawner: base of every opponent controller (the standard DefaultAI, the generals' scripts). Holds the
// match controller, the AI team and its tower column, and places the AI's units directly: free, at once,
// without the spawn queue, when the army has room.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

struct AIEvent;
class GameManager;
class Team;
class TurretManager;
class Unit;

class BaseAISpawner : public Component {
    TF_COMPONENT(BaseAISpawner, Component)
public:
    using UnitType = GlobalVariables::UnitType;

    Ref<GameManager> gameManger;      // the match controller
    Ref<TurretManager> turretManager; // the AI team's tower blocks and turrets
    // False: the clocks run, but no unit is spawned, no turret placed or sold, no spell cast.
    bool spawnUnits = true;
    Ref<Team> team; // the AI team

    void VisitFields(FieldVisitor& v) override;

    // Stores the match controller, the tower column, the team and whether units may be spawned.
    virtual void Setup(GameManager* newGM, TurretManager* newTM, Team* newTeam, bool canSpawn);
    // One step of the opponent, once per unpaused frame (AIController). Nothing in the base.
    virtual void ActionUpdate() {}
    // A unit of that type for the team's current age, if it fits the free population.
    virtual void SpawnNewUnit(UnitType unitType);
    // The same for an explicit age, 1 to 7.
    virtual void SpawnNewUnit(UnitType unitType, int age);
    // The template at the team's spawn point moved by `positionAdjustment`, without a room test. Answers the
    // spawned unit.
    virtual Unit* SpawnRareUnit(const GameObject& unitTemplate, Vec3 positionAdjustment);
    // Called by the AI base when it falls in generals mode. Nothing in the base.
    virtual void ReleaseTheGeneral() {}
    // Seconds of the opening speech (generals); the world item dropper comes 2 seconds after it.
    virtual float SpeechTime() const { return 0; }

    // The army's free population: maxPopulation minus queued and living units (0 without an army).
    int FreePopulation() const;
    // The room test and the spawn: the template of `unitType` for `age`; nothing when there is no such
    // template or its populationSpace exceeds the free population. Answers the spawned unit.
    Unit* SpawnIfRoom(UnitType unitType, int age);
    // An event's turret steps on the tower column: its sales, resp. its purchases (a tower block first when
    // the spot is above the column). Nothing without an event or a column.
    void SellEventTurrets(const AIEvent* event);
    void BuyEventTurrets(const AIEvent* event);
};

} // namespace tf::game
