/*
 * Turns a JSON score into a checked Score. Load reads and parses the file, then hands the document
 * to Parse, which wraps each JSON object in a Reader that checks keys, types and ranges and builds
 * the error text. A track's notes come from its explicit list, through ParseNote, and from its
 * pattern, through NotePattern; both end up in one vector that is checked against the loop length
 * and sorted. The loop length and tail must be known before the tracks are read, because patterns
 * and note limits depend on them.
 */
#include "musicbake/Score.h"

#include "musicbake/NotePattern.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <stdexcept>

namespace tf {

namespace {

using nlohmann::json;

// Reads fields of one JSON object and names "<file>: <path>" in every error.
class Reader {
public:
    // Keeps a reference to the JSON object, so the document must outlive the Reader. The type
    // check here lets the other methods look up keys without testing for an object again.
    Reader(const json& obj, std::string file, std::string path)
        : obj_(obj), file_(std::move(file)), path_(std::move(path)) {
        if (!obj_.is_object()) Fail(path_.empty() ? "(top level)" : path_, "expected an object");
    }

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw std::runtime_error(file_ + ": " + field + ": " + problem);
    }
    // Gives the full path for messages: \"pan\" inside \"tracks[2]\" becomes \"tracks[2].pan\",
    // while a top-level key stays as it is.
    std::string Field(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
    bool Has(const std::string& key) const { return obj_.contains(key); }
    // Throws the JSON library's own exception for a missing key, without the file name, so callers
    // test Has first.
    const json& At(const std::string& key) const { return obj_.at(key); }

    // Rejects keys we do not know, so a typo ("tempi") is not silently ignored.
    void Only(std::initializer_list<const char*> known) const {
        for (const auto& [key, value] : obj_.items())
            if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; }))
                Fail(Field(key), "unknown field");
    }

    // A null fallback makes the field required. The fallback itself is returned without a range
    // check.
    double Number(const std::string& key, double min, double max, const double* fallback = nullptr) const {
        if (!Has(key)) {
            if (fallback) return *fallback;
            Fail(Field(key), "missing (a number)");
        }
        const json& v = obj_.at(key);
        if (!v.is_number()) Fail(Field(key), "expected a number, found " + v.dump());
        const double d = v.get<double>();
        // NaN compares false with both limits, so it needs the explicit finite test.
        if (!std::isfinite(d) || d < min || d > max)
            Fail(Field(key), "expected " + Text(min) + " to " + Text(max) + ", found " + v.dump());
        return d;
    }

    // With `required` set, the fallback is unused. A number written as 4.0 is refused, because the
    // JSON library stores it as a float.
    int Integer(const std::string& key, int min, int max, int fallback, bool required = false) const {
        if (!Has(key)) {
            if (required)
                Fail(Field(key),
                     "missing (a whole number " + std::to_string(min) + "-" + std::to_string(max) + ")");
            return fallback;
        }
        const json& v = obj_.at(key);
        // The range is tested as long long, so a value too large for int is refused before the
        // narrowing below.
        if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > max)
            Fail(Field(key), "expected a whole number " + std::to_string(min) + "-" + std::to_string(max) +
                                 ", found " + v.dump());
        return v.get<int>();
    }

    const std::string& File() const { return file_; }

private:
    // Drops the padding of std::to_string for messages: 0.250000 becomes 0.25, and 400.000000
    // becomes 400. The decimal point stops the erase, so zeros of the whole part survive.
    static std::string Text(double d) {
        std::string s = std::to_string(d);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }

    const json& obj_;
    std::string file_;
    std::string path_;
};

// Reads one note such as [4, 0.5, \"C4\", 100]. Only the note's own values are checked here;
// whether it fits the loop is tested in Parse, once all notes of the track are collected.
ScoreNote ParseNote(const json& v, const std::string& file, const std::string& field) {
    auto fail = [&](const std::string& problem) {
        throw std::runtime_error(file + ": " + field + ": " + problem);
    };
    if (!v.is_array() || v.size() != 4) fail("expected [beat, length, pitch, velocity], found " + v.dump());
    if (!v[0].is_number() || !v[1].is_number()) fail("beat and length must be numbers, found " + v.dump());
    ScoreNote note;
    note.beat = v[0].get<double>();
    note.length = v[1].get<double>();
    if (!std::isfinite(note.beat) || note.beat < 0) fail("beat must be 0 or more, found " + v[0].dump());
    if (!std::isfinite(note.length) || note.length <= 0) fail("length must be above 0, found " + v[1].dump());
    try {
        // Numeric pitches go through text so that both forms share the range check in ParsePitch.
        // The handler below takes std::invalid_argument, so the runtime_error thrown by fail
        // passes through it unchanged.
        if (v[2].is_number_integer())
            note.pitch = NotePattern::ParsePitch(std::to_string(v[2].get<long long>()));
        else if (v[2].is_string())
            note.pitch = NotePattern::ParsePitch(v[2].get<std::string>());
        else
            fail("pitch must be a MIDI number or a note name, found " + v[2].dump());
    } catch (const std::invalid_argument& e) {
        fail(e.what());
    }
    if (!v[3].is_number_integer() || v[3].get<long long>() < 1 || v[3].get<long long>() > 127)
        fail("velocity must be a whole number 1-127, found " + v[3].dump());
    note.velocity = v[3].get<int>();
    return note;
}

} // namespace

Score Score::Parse(const json& doc, const std::string& fileName) {
    const Reader top(doc, fileName, "");
    // JSON has no comment syntax, so \"comment\" is an accepted key whose value is not read;
    // tracks and patterns allow it too.
    top.Only({"comment", "tempo", "beatsPerBar", "bars", "lengthBeats", "tailSeconds", "gain", "tracks"});
    Score score;
    score.tempo = top.Number("tempo", 20, 400);
    score.beatsPerBar = top.Integer("beatsPerBar", 1, 32, 4);
    // The two tests are equal when both fields are given or both are missing, and either case is
    // an error.
    if (top.Has("bars") == top.Has("lengthBeats"))
        top.Fail("bars", "give the loop length as either \"bars\" or \"lengthBeats\"");
    // 8 bars of 4 beats give 32 beats. The fallback of 0 cannot be reached, since \"bars\" is
    // known to be present in that branch.
    score.lengthBeats = top.Has("bars") ? top.Integer("bars", 1, 1000, 0) * score.beatsPerBar
                                        : top.Number("lengthBeats", 0.25, 100000);
    const double defaultTail = 2.0, defaultGain = 1.0;
    score.tailSeconds = top.Number("tailSeconds", 0, 30, &defaultTail);
    score.gain = top.Number("gain", 0, 16, &defaultGain);
    // LoopStitcher::Fold refuses a tail longer than the loop, so this reports it before any
    // rendering. The default counts too: 3 beats at tempo 120 last 1.5 s, so such a score must set
    // a tail shorter than the default 2 s.
    if (score.tailSeconds > score.lengthBeats * score.SecondsPerBeat())
        top.Fail("tailSeconds", "longer than the loop itself");

    if (!top.Has("tracks") || !top.At("tracks").is_array() || top.At("tracks").empty())
        top.Fail("tracks", "expected a non-empty array of tracks");
    const json& tracks = top.At("tracks");
    std::set<int> channels;
    // Note lengths are in beats, so the tail is converted once for the check below: 2 s at tempo
    // 120 are 4 beats.
    const double tailBeats = score.tailSeconds / score.SecondsPerBeat();
    for (size_t t = 0; t < tracks.size(); ++t) {
        const std::string path = "tracks[" + std::to_string(t) + "]";
        const Reader r(tracks[t], fileName, path);
        r.Only({"comment", "name", "program", "channel", "volume", "pan", "reverb", "notes", "pattern"});
        ScoreTrack track;
        // A missing name, or one that is not a string, falls back to the path, such as
        // \"tracks[0]\", instead of failing.
        track.name = r.Has("name") && r.At("name").is_string() ? r.At("name").get<std::string>() : path;
        track.channel = r.Integer("channel", 1, 16, 1, true);
        // The channel has to be read first, because it decides whether a program is required;
        // channel 10 may leave it out and gets 1.
        track.program = r.Integer("program", 1, 128, 1, track.channel != 10);
        track.volume = r.Integer("volume", 0, 127, 100);
        track.pan = r.Integer("pan", 0, 127, 64);
        track.reverb = r.Integer("reverb", 0, 127, 40);
        // Program, volume, pan and reverb apply to a whole MIDI channel, so two tracks sharing one
        // would overwrite each other's settings.
        if (!channels.insert(track.channel).second)
            r.Fail(r.Field("channel"),
                   "channel " + std::to_string(track.channel) + " is used by another track");

        if (r.Has("notes")) {
            const json& notes = r.At("notes");
            if (!notes.is_array())
                r.Fail(r.Field("notes"), "expected an array of [beat, length, pitch, velocity]");
            for (size_t n = 0; n < notes.size(); ++n)
                track.notes.push_back(
                    ParseNote(notes[n], fileName, r.Field("notes") + "[" + std::to_string(n) + "]"));
        }
        // A track may have both \"notes\" and \"pattern\"; the expanded notes are appended to the
        // written ones.
        if (r.Has("pattern")) {
            const Reader p(r.At("pattern"), fileName, r.Field("pattern"));
            p.Only({"comment", "step", "velocity", "accent", "rows"});
            NotePattern pattern;
            const double defaultStep = 0.25;
            pattern.step = p.Number("step", 1.0 / 64, 64, &defaultStep);
            pattern.velocity = p.Integer("velocity", 1, 127, 90);
            pattern.accent = p.Integer("accent", 1, 127, 120);
            if (!p.Has("rows") || !p.At("rows").is_object() || p.At("rows").empty())
                p.Fail(p.Field("rows"), "expected an object of pitch -> steps");
            for (const auto& [key, row] : p.At("rows").items()) {
                if (!row.is_string()) p.Fail(p.Field("rows") + "." + key, "expected a string of steps");
                pattern.rows[key] = row.get<std::string>();
            }
            try {
                // Expand knows the row but not the file or track, so its exception is rethrown
                // below with both.
                for (const ScoreNote& note : pattern.Expand(score.lengthBeats))
                    track.notes.push_back(note);
            } catch (const std::invalid_argument& e) {
                p.Fail(p.Field("rows"), e.what());
            }
        }
        if (track.notes.empty()) r.Fail(path, "the track has no notes (give \"notes\" or \"pattern\")");
        // Runs after both sources are merged, so pattern notes obey the same limits as written
        // ones.
        for (size_t n = 0; n < track.notes.size(); ++n) {
            const ScoreNote& note = track.notes[n];
            // A note exactly at the loop length is refused too, as that moment is already beat 0
            // of the next pass.
            if (note.beat >= score.lengthBeats)
                r.Fail(r.Field("notes"), "a note at beat " + std::to_string(note.beat) +
                                             " starts after the loop ends (beat " +
                                             std::to_string(score.lengthBeats) + ")");
            // The small margin absorbs floating-point rounding. With a 32-beat loop and a 4-beat
            // tail, a note at beat 31 may last 5 beats but not 6.
            if (note.beat + note.length > score.lengthBeats + tailBeats + 1e-9)
                r.Fail(r.Field("notes"), "a note at beat " + std::to_string(note.beat) +
                                             " rings past the loop end plus tailSeconds; shorten it");
        }
        // The stable sort keeps notes on the same beat in the order they were added, written ones
        // before pattern ones, so the result is repeatable.
        std::stable_sort(track.notes.begin(), track.notes.end(),
                         [](const ScoreNote& a, const ScoreNote& b) { return a.beat < b.beat; });
        score.tracks.push_back(std::move(track));
    }
    return score;
}

Score Score::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the file");
    json doc;
    try {
        doc = json::parse(in);
    } catch (const json::exception& e) {
        // Only syntax errors are converted here; Parse runs after the try block and reports its
        // own errors by field.
        throw std::runtime_error(path + ": not valid JSON: " + e.what());
    }
    return Parse(doc, path);
}

} // namespace tf
