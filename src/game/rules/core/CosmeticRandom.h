#pragma once
// CosmeticRandom: the random stream of everything that only changes what the player sees or hears (which of
// a list of sound clips plays, the drift and spin of floating numbers, camera shakes, volcano smoke,
// background lightning, the whirl swing). Keeping these draws off the match's generator means that a menu
// click, a sound or the damage-number setting never changes how a match plays out. The stream is seeded the
// same way for every World, so pictures and sounds replay exactly too.
// Rule of thumb: a draw whose result can reach a unit, a team, a spell or the AI stays on Random::Current().
#include <cstdint>

#include "engine/core/Random.h"

namespace tf::game {

class CosmeticRandom {
public:
    // The stream of the current World, started afresh for each World. A World whose Current() is asked
    // gets one more (idle) system.
    static Random& Current();

private:
    static constexpr std::uint64_t kSeed = 0x5ce7e7ull;
};

} // namespace tf::game
