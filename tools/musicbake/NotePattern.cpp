/*
 * Turns rows of step characters into timed notes. Expand takes one row at a time, gets its pitch
 * from the key through ParsePitch, strips the spacing and lays the remaining steps end to end
 * until the loop is full. Notes come out row by row, so a final sort puts them in beat order.
 */
#include "musicbake/NotePattern.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tf {

int NotePattern::ParsePitch(const std::string& text) {
    if (text.empty()) throw std::invalid_argument("empty pitch");
    auto inRange = [&](int pitch) {
        if (pitch < 0 || pitch > 127)
            throw std::invalid_argument("pitch '" + text + "' is outside MIDI 0-127");
        return pitch;
    };
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return inRange(std::stoi(text));

    // Semitones above C, indexed from letter A; octave numbers change at C, not at A.
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    const char letter = char(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G')
        throw std::invalid_argument("pitch '" + text +
                                    "' is neither a MIDI number nor a note name like C4 or F#5");
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    // Only a character after the letter counts as an accidental, so "bb3" is B flat. The result
    // may leave 0-11: "Cb4" gives -1 and ends as 60 - 1 = 59, the same as B3.
    if (i < text.size() && (text[i] == '#' || text[i] == 'b')) semitone += text[i++] == '#' ? 1 : -1;
    const std::string octave = text.substr(i);
    const bool negative = !octave.empty() && octave[0] == '-';
    const std::string digits = negative ? octave.substr(1) : octave;
    if (digits.empty() || digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        throw std::invalid_argument("pitch '" + text + "' needs an octave number, like C4");
    const int oct = negative ? -std::stoi(digits) : std::stoi(digits);
    return inRange((oct + 1) * 12 + semitone);
}

std::vector<ScoreNote> NotePattern::Expand(double loopBeats) const {
    if (!(step > 0)) throw std::invalid_argument("step must be above 0 beats");
    std::vector<ScoreNote> notes;
    for (const auto& [key, row] : rows) {
        const int pitch = ParsePitch(key);
        std::string steps;
        for (char c : row) {
            if (c == ' ' || c == '|') continue;
            if (c != 'x' && c != 'X' && c != '-' && c != '.')
                throw std::invalid_argument("row '" + key + "': unknown character '" + std::string(1, c) +
                                            "' (use x X - . | and spaces)");
            steps += c;
        }
        if (steps.empty()) throw std::invalid_argument("row '" + key + "' has no steps");
        if (steps[0] == '-')
            throw std::invalid_argument("row '" + key + "' starts with '-', which holds nothing");
        // Above 0, since step and the step count both are, so the repeats below move forward.
        // Sixteen steps of 0.25 make 4 beats and fill a 16-beat loop in four repeats.
        const double rowBeats = double(steps.size()) * step;
        // Whole repeats of the row; a row longer than the loop is cut at the loop end.
        for (int rep = 0; rep * rowBeats < loopBeats - 1e-9; ++rep) {
            const size_t first = notes.size();
            for (size_t s = 0; s < steps.size(); ++s) {
                const double beat = rep * rowBeats + double(s) * step;
                // The tolerance keeps rounding from adding a note at the loop end, which is beat 0
                // of the next pass.
                if (beat >= loopBeats - 1e-9) break;
                const char c = steps[s];
                if (c == 'x' || c == 'X') {
                    notes.push_back({beat, step, pitch, c == 'X' ? accent : velocity});
                } else if (c == '-' && notes.size() > first) {
                    // A hold extends only a note of this repeat: comparing with first stops ".-"
                    // from lengthening another row's note or touching an empty list. "x--" at step
                    // 0.25 gives one note of 0.75 beats.
                    notes.back().length += step;
                }
            }
        }
    }
    std::stable_sort(notes.begin(), notes.end(),
                     [](const ScoreNote& a, const ScoreNote& b) { return a.beat < b.beat; });
    return notes;
}

} // namespace tf
