#pragma once
// BaseUnit: everything on the battlefield that can be aimed at (units, bases, turrets). Carries the side, the
// unit type and the spacing values, and defines the damage and death contract that blows, projectiles,
// turret shots, spells and explosions call.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/GlobalVariables.h"

namespace tf::game {

class Team;
class UpgradeManager;
class BaseSpell;

class BaseUnit : public Component {
    TF_COMPONENT(BaseUnit, Component)
public:
    using UnitType = GlobalVariables::UnitType;
    using BiologicalType = GlobalVariables::BiologicalType;

    float ourExtraFrontSpace = 0;  // world units an attacker subtracts from its distance to this object
    float ourExtraFollowSpace = 0; // extra gap a friendly unit following this one keeps behind it
    // Spawns the floating damage numbers (a DamageTextManager; wired when it exists).
    Ref<Component> damageTextManager;
    Ref<Team> team;                                     // owning side
    BiologicalType biologyType = BiologicalType::Human; // read only by the achievements
    UnitType ourUnitType = UnitType::Support;
    float averageAttackSpeed = 1; // seconds between two attacks; only the displayed rate uses it
    Vec3 healthBarLocation{};     // world position of the health bar, recorded at initialization

    void VisitFields(FieldVisitor& v) override;

    // The owning team's isAI flag (false without a team).
    bool isAI() const;
    Vec3 HealthBarLocation() const { return healthBarLocation; }
    void SetDamageTextManager(Component* newManager) { damageTextManager = newManager; }

    // Blows, projectiles and turret shots. The base cannot be hurt (turrets rely on it).
    virtual void TakeDamage(float /*damageDealt*/, BaseUnit* /*sender*/) {}
    // Spells and explosions. Nothing in the base.
    virtual void TakeWorldDamage(int /*damageDealt*/, BaseSpell* /*senderSpell*/) {}
    // Tells the owning team's didUnitTakeDamage (receiver, sender, damage before armour).
    virtual void ProcessDamage(int damage, bool isCritStrike, BaseUnit* sender);
    // Called by the team on every unit it queues or spawns.
    virtual void Setup(Team* newTeam, UpgradeManager* newUpgradeManager, Component* newDamageTextManager);
    virtual float ExtraFollowSpace() const { return ourExtraFollowSpace; }
    virtual float ExtraFrontSpace() const { return ourExtraFrontSpace; }
    virtual float EnemyStopDistance() const { return 0; }
    // Tells the owning team's didUnitDie (this, killer).
    virtual void Death(BaseUnit* killerUnit);
    virtual void DeathFromWorld() {}
    // Attacks per second, for the info panels.
    float BakedAttackSpeed() const { return 1.0f / averageAttackSpeed; }
};

} // namespace tf::game
