#pragma once
// A sound-effect recipe for Synth: one or more layers, each an oscillator (square with duty, saw, sine,
// triangle or pitched noise) shaped by an envelope, a sliding frequency, vibrato, a frequency jump, low- and
// high-pass filters and an optional repeat. Recipes are small JSON files under assets/sounds/recipes/; the
// JSON layout:
//
//   { "seed": 7, "volume": 0.6,                                  recipe-wide; seed drives the noise
//     "wave": {"type": "square", "duty": 0.3, "dutySweep": 0.2},  the first layer, written inline (optional)
//     "envelope": {"attack": 0, "sustain": 0.05, "punch": 0.4, "decay": 0.2},            seconds; punch 0..1
//     "frequency": {"base": 880, "min": 100, "slide": -3, "deltaSlide": 0},  Hz; slide in octaves/s (and
//     /s^2) "vibrato": {"depth": 0.05, "speed": 8},                          depth: fraction of frequency;
//     speed Hz "jump": {"amount": 1.5, "at": 0.08},                   frequency times `amount` from `at`
//     seconds on "lowPass": {"cutoff": 3000, "sweep": -2, "resonance": 0.5},  Hz, octaves/s, 0..0.99
//     "highPass": {"cutoff": 200, "sweep": 1},                       Hz, octaves/s
//     "repeat": 0.1,                  restart frequency, slide, jump and duty every 0.1 s (0 or absent:
//     never) "layers": [ { "offset": 0.02, "volume": 0.5, "wave": ..., ... } ] }   more voices, offset in
//     seconds
//
// "wave", "envelope" and "frequency" are required in every layer; the rest is optional. Loading checks every
// field; a problem throws std::runtime_error "<file>: <JSON path>: expected <what>, found <what>".
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace tf {

class SynthRecipe {
public:
    enum class Wave { Square, Saw, Sine, Triangle, Noise };

    struct Layer {
        double offset = 0.0; // seconds from the start of the sound
        float volume = 1.0f; // 0..1
        Wave wave = Wave::Square;
        double duty = 0.5;      // square only: fraction of the period spent high
        double dutySweep = 0.0; // change of duty per second
        double attack = 0.0;    // seconds rising to full level
        double sustain = 0.1;   // seconds held
        double punch = 0.0;     // extra level at the start of the sustain, fading to none at its end (0..1)
        double decay = 0.2;     // seconds falling to silence
        double baseFrequency = 440.0;  // Hz
        double minFrequency = 0.0;     // Hz; the layer stops when a downward slide passes below it (0: never)
        double slide = 0.0;            // octaves per second
        double deltaSlide = 0.0;       // octaves per second, per second
        double vibratoDepth = 0.0;     // fraction of the frequency
        double vibratoSpeed = 0.0;     // Hz
        double jumpAmount = 1.0;       // frequency multiplier applied from jumpAt on (1: no jump)
        double jumpAt = 0.0;           // seconds after the (repeat) start
        double lowPassCutoff = 0.0;    // Hz; 0 = no low-pass filter
        double lowPassSweep = 0.0;     // octaves per second
        double lowPassResonance = 0.0; // 0..0.99
        double highPassCutoff = 0.0;   // Hz; 0 = no high-pass filter
        double highPassSweep = 0.0;    // octaves per second
        double repeat = 0.0;           // seconds between restarts; 0 = none

        double Duration() const { return attack + sustain + decay; }
    };

    std::string name;    // file name without extension (or the source given to FromText)
    uint32_t seed = 1;   // drives the noise of every layer
    float volume = 1.0f; // applied to the mixed layers, 0..1
    std::vector<Layer> layers;

    double Duration() const; // seconds until the last layer ends

    static SynthRecipe FromFile(const std::string& path);
    // `source` names the recipe in error messages and becomes its name.
    static SynthRecipe FromText(const std::string& text, const std::string& source);
    static SynthRecipe FromJson(const nlohmann::json& json, const std::string& source);
};

} // namespace tf
