/*
 * Derives integer, float and weighted draws from one 64-bit state. Each draw goes through NextU32,
 * so changing how many a method takes shifts every later result of a replay. Current uses a static
 * generator seeded with 1 when there is no World.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace tf {

void Random::Seed(uint64_t seed) {
    // PCG32 (O'Neill); fixed, platform-independent stream.
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    NextU32();
}

uint32_t Random::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a shift by 32, which is undefined, into 0 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

float Random::Value() {
    return static_cast<float>(NextU32() / 4294967295.0);
}

int Random::Range(int lo, int hi) {
    // Takes no draw, so the stream doesn't advance.
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // Rejection sampling for an unbiased draw.
    uint64_t limit = (0x100000000ULL / span) * span;
    uint64_t r;
    do {
        r = NextU32();
    } while (r >= limit);
    return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

float Random::Range(float lo, float hi) {
    float t = Value();
    float v = lo + (hi - lo) * t;
    // Rounding may step just past a bound; the range is closed on both ends.
    float mn = lo < hi ? lo : hi, mx = lo < hi ? hi : lo;
    return v < mn ? mn : (v > mx ? mx : v);
}

int Random::WeightedIndex(const std::vector<float>& weights) {
    double total = 0;
    for (float w : weights)
        total += w > 0 ? w : 0;
    if (total <= 0) return -1;
    // With weights {1, 0, 3}, r = 2.5 passes index 0 (acc 1) and returns 2 (acc 4).
    double r = (NextU32() / 4294967296.0) * total;
    double acc = 0;
    int last = -1;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        acc += weights[i];
        last = static_cast<int>(i);
        if (r < acc) return last;
    }
    return last;
}

Random& Random::Current() {
    static Random fallback(1);
    World* w = World::Current();
    return w ? w->random() : fallback;
}

} // namespace tf
