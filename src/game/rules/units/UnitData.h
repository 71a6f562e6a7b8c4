#pragma once
// UnitData: a plain summary of a unit template (speeds, price, health, damage). Filled by the kinds'
// SetUnitData, an authoring operation; no match code reads it, and a unit's record starts empty.
#include <string>

#include "engine/core/FieldVisitor.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

struct UnitData {
    float moveSpeed = 0;      // walkSpeed
    float armor = 0;          // never filled
    float range = 0;          // never filled
    float attackSpeed = 0;    // the kind's attackSpeed
    float spawnTime = 0;      // seconds in the spawn queue
    float animationSpeed = 0; // walkAnimationSpeed
    float scale = 0;          // scaleSize
    float damageTiming = 0;   // never filled
    float extraFollowSpace = 0;
    std::string unitName;        // the scene object's name
    std::string unitDescription; // never filled
    int cost = 0;
    int populationSpace = 0;
    int health = 0;          // startingHealth
    int damage = 0;          // the kind's baseDamage
    int numberOfAttacks = 0; // the kind's numberOfAttacks
    GlobalVariables::UnitType unitType = GlobalVariables::UnitType::Support;

    void VisitFields(FieldVisitor& v);
};

} // namespace tf::game
