#pragma once
// Plays a Score through FluidSynth offline, sample-exact and without an audio device, into interleaved stereo
// floats. The same score, soundfont and sample rate always give the same samples.
#include "musicbake/Score.h"

#include <string>
#include <vector>

namespace tf {

class MusicRenderer {
public:
    // Loads the soundfont; throws std::runtime_error naming the file if FluidSynth cannot read it.
    MusicRenderer(const std::string& soundfontPath, int sampleRate);
    ~MusicRenderer();
    MusicRenderer(const MusicRenderer&) = delete;
    MusicRenderer& operator=(const MusicRenderer&) = delete;

    int SampleRate() const { return sampleRate_; }
    // Sample frame of a beat at the score's tempo.
    long long FrameOf(const Score& score, double beat) const;
    // Frames in the loop itself and in the tail rendered after it.
    long long LoopFrames(const Score& score) const { return FrameOf(score, score.lengthBeats); }
    long long TailFrames(const Score& score) const;

    // Renders LoopFrames + TailFrames stereo frames (L, R, L, R, ...), the score's gain applied. Each call
    // starts from a new synth.
    std::vector<float> Render(const Score& score);

private:
    void StartSynth();

    struct Impl;
    Impl* impl_;
    int sampleRate_;
};

} // namespace tf
