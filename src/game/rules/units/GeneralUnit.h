#pragma once
// GeneralUnit: what makes a unit a general's hero, carried by the three hero kinds (MeleeGeneral,
// TankGeneral, VoltGeneral) beside the ordinary kind each of them fights like. A hero's hits go through its
// special ability (SpecialAttack: shock wave, seismic waves, knock-back, rage, bleeding, shock-back); it may
// take less damage from turrets and from spells; and its death ends the match: the world speed returns to
// normal, the camera turns to the body and stays, the player's army stops, the general is recorded as
// defeated and, after the death animation, the AI base's end of game is forced.
//
// The hero kinds derive from their ordinary kind (MeleeUnit, TankUnit) and from this class, so that they
// share every rule of that kind; GeneralUnit::Of finds the general in a unit.
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Enum.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace tf {
class Component;
class GameObject;
} // namespace tf

namespace tf::game {

class BaseUnit;
class Unit;

// What a general's hit does (GeneralUnit::SpecialAttack).
enum class SpecialAbility : int {
    None = 0,
    ShockWave = 1,
    SeismicWaves = 2,
    KnockBack = 3,
    Stun = 4,
    GroupStun = 5,
    Rage = 6,
    Heal = 7,
    Bleed = 8,
    ShockBack = 9
};

class GeneralUnit {
public:
    // The reach of the ability steps along the battlefield and how many units of the target's army they
    // look at (the first ones in army order).
    static constexpr float kAbilityReach = 20;
    static constexpr int kAbilityUnits = 3;
    // Every ability step that goes through DealDamage hits a Special unit 1.5 times.
    static constexpr float kSpecialTargetFactor = 1.5f;
    // The shock wave's and shock-back's screen shake.
    static constexpr float kShakeSeconds = 0.25f;
    static constexpr float kShakeMagnitude = 0.1f;
    // The knock-back ability: 0.1 s after the hit, every enemy unit within 20 is thrown back 4 / count and
    // takes 11 to 18.
    static constexpr float kKnockBackDelay = 0.1f;
    static constexpr float kKnockBackDistance = 4;
    static constexpr float kKnockBackMinDamage = 11;
    static constexpr float kKnockBackMaxDamage = 18;
    // Shock-back: the target is thrown back 3, the units around it 3 / count with a stun of 0.4 s.
    static constexpr float kShockBackDistance = 3;
    static constexpr float kShockBackStun = 0.4f;
    // The camera's speed towards the fallen hero.
    static constexpr float kDeathCameraSpeed = 2;

    AudioClipRef deathYell; // optional, at the death
    SpecialAbility specialAbility = SpecialAbility::None;
    Ref<GameObject> OnHitAbilityEffect;   // the bleed's look, attached to a bleeding target
    AudioClipRef effectBonusSound;        // handed to the bleed
    bool decreasedTurretDamage = false;   // halve damage from turrets (the melee hero)
    bool decreasedGodSpellDamage = false; // halve damage from spells
    double diedAt = -1;                   // game time of the death (-1: alive)

    virtual ~GeneralUnit() = default;

    // The general in a unit component (none when the unit is an ordinary one).
    static GeneralUnit* Of(Component* component);
    static const GeneralUnit* Of(const Component* component);
    // The hero component of a template or object (none when it carries no general).
    static GeneralUnit* On(const GameObject& object);

    // The general's fields, after those of its kind.
    void VisitGeneralFields(FieldVisitor& v);

    // A hit with the general's ability; the kinds call it instead of damaging the target directly.
    void SpecialAttack(float baseDamage, BaseUnit* targetUnit);
    // targetUnit.TakeDamage(d, the hero), d = 1.5 x baseDamage against a Special unit.
    void DealDamage(float baseDamage, BaseUnit* targetUnit);
    // The knock-back ability's push (called by name after the hit).
    void KnockBackUnits();
    // The end of the match through the hero's own base (called by name after the death animation). Nothing
    // when the other side's base fell first: the match then ended already.
    void ForceGameOver();
    // A spell's damage as the hero takes it: halved (truncated) with decreasedGodSpellDamage.
    int WorldDamageTaken(int damage) const;
    // A turret's damage as the hero takes it: halved when `halve` and the sender is a turret.
    static float TurretDamageTaken(float damage, const BaseUnit* sender, bool halve);
    // Whether the death sequence ran.
    bool DeathSequenceRan() const { return deathSequenceRan_; }

    // Operations every hero kind declares (delayed calls by name).
    template <class K> static void DeclareGeneralOperations(OpTable<K>& t) {
        t.Add("KnockBackUnits", [](K& k, const OpArg&) { k.GeneralUnit::KnockBackUnits(); });
        t.Add("ForceGameOver", [](K& k, const OpArg&) { k.GeneralUnit::ForceGameOver(); });
    }

protected:
    // The unit this general is.
    virtual Unit& AsUnit() = 0;
    const Unit& AsUnit() const { return const_cast<GeneralUnit*>(this)->AsUnit(); }
    // The death sequence after the kind's own death step (once): world speed, camera, yell, the player's
    // army, the defeat record, the forced game over after deathAnimationTime.
    void RunDeathSequence();

private:
    // The first units of the target's army, in army order.
    std::vector<Unit*> FirstUnitsOf(const BaseUnit& target) const;
    bool WithinReach(const BaseUnit& other) const;
    void Shake();
    void Bleed(BaseUnit& target);
    bool deathSequenceRan_ = false;
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::SpecialAbility, {"None", 0}, {"ShockWave", 1}, {"SeismicWaves", 2}, {"KnockBack", 3},
              {"Stun", 4}, {"GroupStun", 5}, {"Rage", 6}, {"Heal", 7}, {"Bleed", 8}, {"ShockBack", 9})
