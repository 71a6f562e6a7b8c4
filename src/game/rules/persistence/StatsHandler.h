#pragma once
// StatsHandler: the statistics of one match (spells cast, damage given and taken, units killed and lost,
// base damage). Subscribes itself to both teams when created, feeds the damage achievement and writes the
// lifetime damage total through the SaveManager. Only the damage totals reach the store.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rules/core/Team.h"

namespace tf::game {

class BaseUnit;
class GameManager;
class SaveManager;
class Spell;
class Unit;

class StatsHandler : public Component {
    TF_COMPONENT(StatsHandler, Component)
public:
    Ref<GameManager> gameManager; // the match controller (scene reference)
    // The AchievementManager on the same scene object (found by type name; it is told every new damage total
    // through its "CheckDamageAchievements" operation).
    Ref<Component> achievementManager;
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

    void VisitFields(FieldVisitor& v) override;
    // Takes the achievement manager and the SaveManager, then subscribes to the teams.
    void Awake() override;
    // Resets the per-match counts and adds the stored lifetime damage.
    void Start() override;

    int SpellsCast() const { return spellsCast; }
    int BaseDamageTaken() const { return baseDamageTaken; }

    // Listeners.
    void DidTakeBaseDamage(BaseUnit* unit, int damage);
    void CastSpell(CastSpellResult result, Team* team, Spell* spell);
    void PlayerUnitSpawn(Unit* unit) {}
    void UnitTakeDamage(BaseUnit* reciever, BaseUnit* sender, int damageDealt);
    void UnitDeath(BaseUnit* deadUnit, BaseUnit* killerUnit);
    void BaseDidDie(BaseUnit* base) {}

private:
    Team* Player() const;
};

} // namespace tf::game
