#pragma once
// StatsHandler: the statistics of one match (spells cast, damage given and taken, units killed and lost,
// base damage). Subscribes itself to both teams when created, feeds the damage achievement and writes the
// lifetime damage totals through the SaveManager. Only the damage totals reach the store, and not on every hit:
// a durable write costs milliseconds, so a changed total is written at most once every `saveInterval` seconds
// of real time, and at once when a base falls, when the game loses focus or pauses, and when the match ends.
// Both lifetime totals add up across matches and stop at the largest 32-bit value.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rules/core/Team.h"

namespace tf::game {

class AchievementManager;
class BaseUnit;
class GameManager;
class SaveManager;
class Spell;
class Unit;

class StatsHandler : public Component {
    TF_COMPONENT(StatsHandler, Component)
public:
    Ref<GameManager> gameManager; // the match controller (scene reference)
    Ref<AchievementManager> achievementManager; // on the same scene object; told every new damage total
    Ref<SaveManager> saveManager;
    int spellsCast = 0;           // special spells the player has cast
    int baseDamageTaken = 0;      // damage taken by the player's base
    int totalUnitDamageTaken = 0; // damage taken by the player's units
    int totalUnitDamageGiven = 0; // lifetime damage dealt to AI units: starts at the stored lifetime value
    int totalUnitsLost = 0;       // player units that died
    int totalUnitsKilled = 0;     // AI units that died
    int supportDamageDealt = 0;   // damage to AI units by Support units
    int infantryDamageDealt = 0;
    int antiArmorDamageDealt = 0;
    int armorDamageDealt = 0;
    int specialDamageDealt = 0;
    int turretDamageDealt = 0;
    int worldDamageDealt = 0; // never changed
    float saveInterval = 1;   // seconds of real time between two writes of a changed total

    void VisitFields(FieldVisitor& v) override;
    // Takes the achievement manager and the SaveManager, then subscribes to the teams.
    void Awake() override;
    // Resets the per-match counts and adds the stored lifetime damage.
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    // Writes the changed totals now, as a key moment (a base fell, focus lost, the match left).
    void SaveNow();

    int SpellsCast() const { return spellsCast; }
    int BaseDamageTaken() const { return baseDamageTaken; }

    // Listeners.
    void DidTakeBaseDamage(BaseUnit* unit, int damage);
    void CastSpell(CastSpellResult result, Team* team, Spell* spell);
    void PlayerUnitSpawn(Unit* unit) {}
    void UnitTakeDamage(BaseUnit* reciever, BaseUnit* sender, int damageDealt);
    void UnitDeath(BaseUnit* deadUnit, BaseUnit* killerUnit);
    void BaseDidDie(BaseUnit* base) { SaveNow(); }

private:
    Team* Player() const;
    void Save(bool isKeyMoment);
    bool dealtChanged_ = false;
    bool takenChanged_ = false;
    double lastSave_ = -1e9;
};

} // namespace tf::game
