#pragma once
// What code reads about the state an Animator layer is in.
#include <string>

namespace tf {

struct AnimatorStateInfo {
    std::string name;         // the state's name
    std::string clip;         // the clip it plays
    float normalizedTime = 0; // play time / clip length; the integer part counts finished loops (keeps
                              // growing past 1 for a clip that does not loop)
    float length = 0;         // seconds one pass of the state takes at its own speed (clip length / |speed|;
                              // the clip length when the speed is 0). The Animator's own speed is not in it.
    float speed = 1;          // the state's speed times its speed-multiplier parameter
    bool loop = false;        // the clip loops
    bool valid = false;       // false when the layer has no state (no controller)

    bool IsName(const std::string& n) const { return name == n; }
};

using StateInfo = AnimatorStateInfo;

} // namespace tf
