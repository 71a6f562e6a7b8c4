#pragma once
// CosmeticRandom: the random stream of effects that only change the look (camera shakes, volcano smoke,
// background lightning, the whirl swing). Keeping them off the match's generator means scenery and screen
// shakes never change how a match plays out; the stream is seeded the same way for every World, so the
// pictures replay exactly too.
#include <cstdint>

#include "engine/core/Random.h"

namespace tf {
class World;
}

namespace tf::game {

class CosmeticRandom {
public:
    // The stream of the current World (started afresh for each new World).
    static Random& Current();

private:
    static constexpr std::uint64_t kSeed = 0x5ce7e7ull;
};

} // namespace tf::game
