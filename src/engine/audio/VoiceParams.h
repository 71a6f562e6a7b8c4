#pragma once
// How a voice plays its clip; passed to Mixer::Play and changeable afterwards through the Mixer setters.

namespace tf {

struct VoiceParams {
    float volume = 1.0f; // linear gain, >= 0 (negative reads as 0); may exceed 1
    float pitch =
        1.0f; // playback rate: 2 = an octave higher and twice as fast; <= 0 pauses the voice silently
    bool loop = false; // loops play until stopped; one-shots are released when their clip ends
    bool mute = false; // silent but still advancing, so unmuting resumes where the sound would be
    float pan = 0.0f;  // -1 left .. 0 centre .. +1 right (balance: the centre keeps full level on both sides)
};

} // namespace tf
