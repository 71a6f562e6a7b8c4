#pragma once
// Small signal helpers shared by the audio tests.
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace tf::audiotest {

// Mono sine clip at the given rate.
inline std::shared_ptr<const AudioClip> Sine(double hz, double seconds, float amplitude = 1.0f,
                                             int rate = 48000) {
    const int frames = static_cast<int>(std::lround(seconds * rate));
    std::vector<float> s(frames);
    for (int i = 0; i < frames; ++i)
        s[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / rate));
    return std::make_shared<const AudioClip>("sine", 1, rate, std::move(s));
}

// Mono clip holding one value (DC), handy to read gains straight off the output.
inline std::shared_ptr<const AudioClip> Constant(int frames, float value, int rate = 48000) {
    return std::make_shared<const AudioClip>("constant", 1, rate, std::vector<float>(frames, value));
}

// Sign changes in every `stride`-th value of `s` starting at `first` (stride 2 reads one channel of stereo).
inline int ZeroCrossings(const std::vector<float>& s, size_t first = 0, size_t stride = 1, size_t count = 0) {
    int n = 0;
    float prev = 0.0f;
    size_t seen = 0;
    for (size_t i = first; i < s.size() && (count == 0 || seen < count); i += stride, ++seen) {
        if (s[i] == 0.0f) continue;
        if (prev != 0.0f && (s[i] > 0.0f) != (prev > 0.0f)) ++n;
        prev = s[i];
    }
    return n;
}

inline double Rms(const std::vector<float>& s, size_t begin = 0, size_t end = 0) {
    if (end == 0 || end > s.size()) end = s.size();
    double acc = 0.0;
    for (size_t i = begin; i < end; ++i)
        acc += double(s[i]) * s[i];
    return end > begin ? std::sqrt(acc / double(end - begin)) : 0.0;
}

} // namespace tf::audiotest
