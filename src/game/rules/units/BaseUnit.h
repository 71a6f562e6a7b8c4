#pragma once
// BaseUnit: everything on the battlefield that can be aimed at (units, bases, turrets). Carries the side, the
// unit type and the spacing values, and defines the damage and death contract that blows, projectiles,
// turret shots, spells and explosions call. The base class cannot be hurt: an object that does not override
// TakeDamage (a turret) shrugs every hit off.
#include <string>
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/units/UnitData.h"

namespace tf {
class GameObject;
}

namespace tf::game {

class Team;
class UpgradeManager;
class BaseSpell;

class BaseUnit : public Component {
    TF_COMPONENT(BaseUnit, Component)
public:
    using UnitType = GlobalVariables::UnitType;
    using BiologicalType = GlobalVariables::BiologicalType;
    using Clip = AudioClipRef;

    // Physics layers that tell friend from foe (the root object's layer counts).
    static constexpr int kPickUpRestLayer = 0;
    static constexpr int kPlayerUnitLayer = 8;
    static constexpr int kAIUnitLayer = 9;
    static constexpr int kPlayerProjectileLayer = 10;
    static constexpr int kAIProjectileLayer = 11;
    static constexpr int kBaseLayer = 12;
    static constexpr int kGroundLayer = 13;
    static constexpr int kDeadUnitLayer = 14;
    static constexpr int kFallingPickUpLayer = 18;
    // 8 for the AI's side, 9 for the player's.
    static int EnemyUnitLayer(bool isAI) { return kPlayerUnitLayer + (isAI ? 0 : 1); }
    // 10 for the player's side, 11 for the AI's.
    static int ProjectileLayer(bool isAI) { return kPlayerProjectileLayer + (isAI ? 1 : 0); }
    // Infantry beats Support, Support beats AntiArmor, AntiArmor beats Armor, Armor beats Infantry: 1.5 when
    // the attacker's type beats the receiver's, else 1.
    static float CounterMultiplier(UnitType attacker, UnitType receiver);

    float ourExtraFrontSpace = 0;  // world units an attacker subtracts from its distance to this object
    float ourExtraFollowSpace = 0; // extra gap a friendly unit following this one keeps behind it
    Ref<Team> team;                // owning side
    BiologicalType biologyType = BiologicalType::Human; // read only by the achievements
    UnitType ourUnitType = UnitType::Support;
    float averageAttackSpeed = 1; // seconds between two attacks; only the displayed rate uses it
    Vec3 healthBarLocation{};     // world position of the health bar, recorded at initialization

    void VisitFields(FieldVisitor& v) override;

    // The owning team's isAI flag (false without a team).
    bool isAI() const;
    Vec3 HealthBarLocation() const { return healthBarLocation; }

    // --- Virtual contract, in slot order ---
    // Authoring: the kinds fill their summary record. Nothing in the base.
    virtual void SetUnitData() {}
    // The summary record; the base answers an empty one.
    virtual UnitData Data() const { return UnitData{}; }
    // Blows, projectiles and turret shots. The base cannot be hurt (turrets rely on it).
    virtual void TakeDamage(float /*damageDealt*/, BaseUnit* /*sender*/) {}
    // Spells and explosions. Nothing in the base.
    virtual void TakeWorldDamage(int /*damageDealt*/, BaseSpell* /*senderSpell*/) {}
    // Tells the owning team's didUnitTakeDamage (receiver, sender, damage before armour).
    virtual void ProcessDamage(int damage, bool isCritStrike, BaseUnit* sender);
    // Called by the team on every unit it queues or spawns.
    virtual void Setup(Team* newTeam, UpgradeManager* newUpgradeManager);
    virtual float ExtraFollowSpace() const { return ourExtraFollowSpace; }
    virtual float ExtraFrontSpace() const { return ourExtraFrontSpace; }
    virtual float EnemyStopDistance() const { return 0; }
    // Tells the owning team's didUnitDie (this, killer).
    virtual void Death(BaseUnit* killerUnit);
    virtual void DeathFromWorld() {}
    // (Initialization is Start(): once, before the object's first frame; nothing in the base.)
    // Where health bars, turrets and damage numbers aim: the object's own position here.
    virtual Vec3 HealthBarPosition() const;
    // Attacks per second, for the info panels.
    virtual float BakedAttackSpeed() const { return 1.0f / averageAttackSpeed; }
    // "baseDamage - baseDamage + damageVariant" for the kinds and turrets; empty here.
    virtual std::string DisplayAttackDamage() const { return std::string(); }
    // The attack distance of the kinds and turrets; 0 here.
    virtual float DisplayMaxAttackRange() const { return 0; }

    // --- Sounds: world sounds at the object's current position, raised as sound cues (SoundCues) ---
    // One clip chosen uniformly at random; nothing for an empty list.
    void PlaySound(const std::vector<Clip>& clips);
    // Nothing when the clip is absent.
    void PlaySound(const Clip& clip);
    void PlaySound(const std::vector<Clip>& clips, float volume);
    // As PlaySound(clips); answers the sound player's object (null when nothing played) so that the caller
    // can silence it later.
    GameObject* PlayAndReturnSound(const std::vector<Clip>& clips);
};

} // namespace tf::game
