#pragma once
// DamageTextRequest: a floating number a side asks for (Team::didAskDamageText): a unit's or a base's damage,
// a turret's hit, gold or experience from a pick-up, at a world position. The side's damage numbers
// (DamageTextManager) listen and show it; the rules never wait for it.
#include "engine/core/Math.h"

namespace tf::game {

struct DamageTextRequest {
    enum class Kind {
        Damage,       // a unit's or a base's damage; `hasBonusDamage` for a critical strike
        TurretDamage, // damage dealt by a turret
        GoldIncrease, // "+25"
        XPIncrease,   // "+25经验"
    };
    Kind kind = Kind::Damage;
    int amount = 0;
    Vec3 position{};
    bool hasBonusDamage = false;
    bool isAI = false; // the damaged unit is on the AI's side
};

} // namespace tf::game
