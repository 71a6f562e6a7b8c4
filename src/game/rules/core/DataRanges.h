#pragma once
// The ranges the match's numbers make sense in, declared with each field read from data:
//   v("startingHealth", startingHealth, ranges::kHealth);
// A value outside is refused at load with the file, the JSON path and the range. The limits are wide (no
// balance decision hides here) but keep every sum the rules make far from the ends of int, and every speed
// within what the physics can step.
#include "engine/core/FieldVisitor.h"

namespace tf::game::ranges {

inline constexpr Range kHealth{1, 1e6};                  // hit points of a unit or a base
inline constexpr Range kDamage = Range::From(0, 1e6);    // damage of a hit, its random extra
inline constexpr Range kGold = Range::From(0, 1e7);      // costs, rewards and gold held
inline constexpr Range kXP = Range::From(0, 1e7);        // experience costs and experience held
inline constexpr Range kRate = Range::From(0, 1e4);      // gold or experience per second
inline constexpr Range kFactor = Range::From(0, 100);    // multipliers (research bonus, attack speed, scale)
inline constexpr Range kShare = Range::From(0, 1);       // ratios and volumes
inline constexpr Range kSeconds = Range::From(0, 3600);  // times and cooldowns
inline constexpr Range kWalkSpeed = Range::From(0, 50);  // world units per second on the ground
inline constexpr Range kSpeed = Range::From(0, 200);     // world units per second in flight, knock-backs
inline constexpr Range kDistance = Range::From(0, 1000); // ranges and spacings in world units
inline constexpr Range kPopulation = Range::From(0, 1000); // population caps and a unit's population room
inline constexpr Range kCount = Range::From(0, 1000);      // numbers of attacks, animations, items
inline constexpr Range kBonusGold = Range::From(0, 2147483647); // developer settings: sums saturate

} // namespace tf::game::ranges
