#pragma once
// The match's random generator: one seeded stream per World, so the same seed and inputs replay a match.
// Integer ranges exclude the upper bound (equal bounds give the lower); float ranges include both bounds.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tf {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // [0, 1] inclusive.
    float Value();
    // [lo, hi) for integers; lo when hi <= lo.
    int Range(int lo, int hi);
    // [lo, hi] for floats (either order).
    float Range(float lo, float hi);
    template <class T> const T& Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Range(0, static_cast<int>(items.size())))];
    }
    // Index drawn with the given non-negative weights; -1 if all weights are 0 or the list is empty.
    int WeightedIndex(const std::vector<float>& weights);

    // The current World's generator (for game code).
    static Random& Current();

private:
    uint64_t state_ = 0, inc_ = 0;
};

} // namespace tf
