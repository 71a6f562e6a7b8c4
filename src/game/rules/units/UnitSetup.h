#pragma once
// UnitSetup: a state hook that picks, when its state is entered, which death animation the unit will play
// (int "deathType", a weighted pick), and optionally a death playback speed (float "deathSpeed" = 1 + u /
// 100, u from -11 to 11). Both are only seen (a dead body is removed after the unit's deathAnimationTime,
// whatever its clip), so they draw from the cosmetic generator.
//
// The weighted pick serves every picking hook: r = a random integer from 0 to 99; walking the weights in
// order with a running sum, the answer is the first index whose running sum is at least r; the number of
// weights when the list runs out (0 for an empty list).
#include <vector>

#include "engine/anim/StateHook.h"

namespace tf::game {

class UnitSetup : public StateHook {
public:
    std::vector<int> deathAnimationsProbability; // weights
    bool deathSpeed = false;

    // The pick for a draw r (0..99).
    static int WeightedPick(const std::vector<int>& weights, int r);
    // Draws r from the match's random generator and picks.
    static int WeightedPick(const std::vector<int>& weights);
    // Draws r from the cosmetic generator (CosmeticRandom) and picks: for picks that are only seen (idle and
    // death animations).
    static int CosmeticPick(const std::vector<int>& weights);

    void VisitFields(FieldVisitor& v) override;
    void OnStateEnter(Animator& animator, const StateInfo& state) override;
};

} // namespace tf::game
