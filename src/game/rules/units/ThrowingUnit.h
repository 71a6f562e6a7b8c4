#pragma once
// ThrowingUnit: a RangedUnit whose throw ignores damage research (baseDamage + r) and is heard twice: once
// from the shot and once from the throw itself.
#include "game/rules/units/RangedUnit.h"

namespace tf::game {

class ThrowingUnit : public RangedUnit {
    TF_COMPONENT(ThrowingUnit, RangedUnit)
public:
    void FireProjectile() override;
};

} // namespace tf::game
