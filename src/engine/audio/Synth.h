#pragma once
// Renders a SynthRecipe to a mono clip. Deterministic: the same recipe gives the same samples on every run
// and machine (the noise comes from our own generator seeded by the recipe, mixed with the layer's index).
#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthRecipe.h"

namespace tf {

class Synth {
public:
    // Oscillators and filters run at 8x the output rate and are low-pass filtered down (windowed sinc), which
    // keeps the square and saw edges from folding back into audible whistles. The mixed layers pass a DC
    // blocker (20 Hz) and the soft limiter, so the clip is centred on zero and stays within [-1, 1].
    static AudioClip Render(const SynthRecipe& recipe, int sampleRate = AudioClip::kDefaultSampleRate);

    static constexpr int kOversampling = 8;
};

} // namespace tf
