#pragma once
// The compact text form of a track: one row of characters per pitch, one character per step.
//   x  a note at the pattern's velocity      X  an accented note
//   -  holds the previous note one more step  .  rest
//   spaces and | are ignored (bar lines for the reader)
// Each row repeats until the loop ends. Rows are keyed by a MIDI number ("36") or a note name ("C4", "F#5",
// "Bb3"; C4 = 60).
#include "musicbake/Score.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tf {

class NotePattern {
public:
    double step = 0.25; // beats per character
    int velocity = 90;
    int accent = 120;
    std::map<std::string, std::string> rows; // pitch -> steps

    // Expands the rows into notes over `loopBeats`. Throws std::invalid_argument naming the row on bad input.
    std::vector<ScoreNote> Expand(double loopBeats) const;

    // "60", "C4", "c#4", "Bb3", "F#-1" -> MIDI number 0-127; throws std::invalid_argument.
    static int ParsePitch(const std::string& text);
};

} // namespace tf
