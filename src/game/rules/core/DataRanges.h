#pragma once
// The ranges the match's numbers make sense in, declared with each field read from data:
//   v("startingHealth", startingHealth, ranges::kHealth);
// A value outside is refused at load with the file, the JSON path and the range. The limits are wide (no
// balance decision hides here) but keep every sum the rules make far from the ends of int, and every speed
// within what the physics can step.
#include "engine/core/FieldRanges.h"

namespace tf::game::ranges {

// The engine's ranges (positions, angles, sorting orders, ...) under the same name.
using namespace tf::ranges;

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
inline constexpr Range kOffset = Range::From(-1000, 1000); // signed distances in world units
inline constexpr Range kAge = Range::From(1, 7);           // an age counted from 1
inline constexpr Range kAgeIndex = Range::From(0, 6);      // an age counted from 0
inline constexpr Range kPercent = Range::From(0, 100);     // weights in percent
inline constexpr Range kTowerSpot = Range::From(1, 4);     // a tower block, from the bottom
inline constexpr Range kDivisor = Range::Above(0, 100);    // a number the rules divide by
inline constexpr Range kRows = Range::From(1, 1000);       // rows of a list, which a count is divided by
inline constexpr Range kVolumeStep = Range::From(1, 100);  // a step of the volume in percent
inline constexpr Range kColorByte = Range::From(0, 255);   // a colour channel given 0-255
inline constexpr Range kYear = Range::From(1970, 9999);    // a calendar date and time of day
inline constexpr Range kMonth = Range::From(1, 12);
inline constexpr Range kDay = Range::From(1, 31);
inline constexpr Range kHour = Range::From(0, 23);
inline constexpr Range kMinute = Range::From(0, 59);
inline constexpr Range kBonusGold = Range::From(0, 2147483647); // developer settings: sums saturate

} // namespace tf::game::ranges
