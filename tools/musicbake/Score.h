#pragma once
// A music score as the designer writes it (assets/music/*.json, format in docs/assets.md): tempo, loop length
// and tracks of notes for General MIDI instruments. Loading checks every field and names the file and field
// on error.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace tf {

struct ScoreNote {
    double beat = 0;    // start, in beats from the loop start
    double length = 0;  // in beats
    int pitch = 60;     // MIDI note number (60 = C4; on channel 10 the drum sound)
    int velocity = 100; // 1-127
};

struct ScoreTrack {
    std::string name;
    int program =
        1; // General MIDI program, 1-128 as in the published list (74 = Flute); the kit on channel 10
    int channel = 1;              // MIDI channel 1-16; 10 is drums
    int volume = 100;             // channel volume 0-127
    int pan = 64;                 // 0 left, 64 centre, 127 right
    int reverb = 40;              // reverb send 0-127
    std::vector<ScoreNote> notes; // the written notes and the expanded pattern, sorted by beat
};

class Score {
public:
    double tempo = 120; // beats per minute
    int beatsPerBar = 4;
    double lengthBeats = 0; // the loop: playback jumps from here back to beat 0
    double tailSeconds = 2; // rendered past the loop end and folded into the start
    double gain = 1;        // applied to the synth's output
    std::vector<ScoreTrack> tracks;

    double SecondsPerBeat() const { return 60.0 / tempo; }

    // Throws std::runtime_error "<file>: <field>: <problem>".
    static Score Parse(const nlohmann::json& doc, const std::string& fileName);
    static Score Load(const std::string& path);
};

} // namespace tf
