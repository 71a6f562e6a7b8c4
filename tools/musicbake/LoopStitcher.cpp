/*
 * Adds the frames past the loop end onto the loop's first frames, in place, and then cuts the
 * buffer to the loop length.
 */
#include "musicbake/LoopStitcher.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace tf {

void LoopStitcher::Fold(std::vector<float>& audio, int channels, size_t loopFrames, size_t fadeFrames) {
    if (channels <= 0 || audio.size() % size_t(channels) != 0)
        throw std::invalid_argument("audio size does not match the channel count");
    const size_t frames = audio.size() / size_t(channels);
    if (frames < loopFrames) throw std::invalid_argument("audio is shorter than the loop");
    const size_t tail = frames - loopFrames;
    // Keeps the frames read (from loopFrames on) apart from the frames written (below tail), so no
    // sample is read after it was changed.
    if (tail > loopFrames) throw std::invalid_argument("the tail is longer than the loop");
    if (fadeFrames > tail) throw std::invalid_argument("the fade is longer than the tail");

    const size_t fadeStart = tail - fadeFrames;
    for (size_t i = 0; i < tail; ++i) {
        float weight = 1.0f;
        if (i >= fadeStart) {
            // With fadeFrames = 3, t is 0.25, 0.5, 0.75 and the weights are about 0.85, 0.5, 0.15.
            // Without a fade, fadeStart equals tail and this branch never runs.
            const double t = double(i - fadeStart + 1) / double(fadeFrames + 1); // (0, 1)
            weight = float(0.5 * (1.0 + std::cos(std::numbers::pi * t)));
        }
        for (int c = 0; c < channels; ++c)
            audio[i * size_t(channels) + size_t(c)] +=
                weight * audio[(loopFrames + i) * size_t(channels) + size_t(c)];
    }
    audio.resize(loopFrames * size_t(channels));
}

} // namespace tf
