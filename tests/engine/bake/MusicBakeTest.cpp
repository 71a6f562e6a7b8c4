// The music baker: score loading and its errors, the text pattern, loop folding, the WAV encoding and real
// FluidSynth renders of tiny scores.
#include "engine/audio/WavWriter.h"
#include "musicbake/LoopStitcher.h"
#include "musicbake/MusicRenderer.h"
#include "musicbake/NotePattern.h"
#include "musicbake/Score.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace tf {
namespace {

using nlohmann::json;

TEST(NotePattern, PitchNamesAndNumbers) {
    // A pitch is (octave + 1) * 12 plus the semitone: A4 is 5 * 12 + 9 = 69. An accidental may
    // cross the octave, so B#3 is 4 * 12 + 11 + 1 = 60, the same as C4. G9 is 127, the highest
    // value, which is why G#9 is refused below.
    const std::pair<const char*, int> good[] = {{"C4", 60}, {"A4", 69},  {"c#4", 61}, {"Bb3", 58},
                                                {"C-1", 0}, {"G9", 127}, {"36", 36},  {"B#3", 60}};
    for (const auto& [text, pitch] : good)
        EXPECT_EQ(NotePattern::ParsePitch(text), pitch) << text;
    for (const char* bad : {"H4", "C", "G#9", "128", "", "C4.5", "Cx4"})
        EXPECT_THROW(NotePattern::ParsePitch(bad), std::invalid_argument) << bad;
}

// In a row, x is a hit at the normal velocity, X one at the accent, - holds the note before it for
// one more step and . is a rest. Spaces and bars only help the eye and take no time.
TEST(NotePattern, RowsExpandHoldAccentAndRepeatToTheLoop) {
    NotePattern p;
    p.step = 0.5;
    p.velocity = 80;
    p.accent = 120;
    p.rows["C4"] = "x-.X | ...."; // 8 steps = 4 beats, repeated twice over 8 beats
    p.rows["36"] = "x.x";         // 1.5 beats, cut at the loop end: beats 0 1 1.5 2.5 3 4 4.5 5.5 6 7 7.5
    const std::vector<ScoreNote> notes = p.Expand(8);
    std::vector<ScoreNote> melody, drums;
    // Expand returns the notes of all rows in one list, so they are told apart by pitch: C4 is 60
    // and the drum row is 36.
    for (const ScoreNote& n : notes)
        (n.pitch == 60 ? melody : drums).push_back(n);

    ASSERT_EQ(melody.size(), 4u);
    const double starts[] = {0, 1.5, 4, 5.5};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(melody[i].beat, starts[i]);
        // The even notes come from "x-", two steps of 0.5 beat, and the odd ones from the single
        // step "X".
        EXPECT_DOUBLE_EQ(melody[i].length, i % 2 == 0 ? 1.0 : 0.5);
        EXPECT_EQ(melody[i].velocity, i % 2 == 0 ? 80 : 120);
    }
    // The row starts again at 0, 1.5, 3, 4.5, 6 and 7.5. Five full passes give 10 hits and the
    // sixth only its first, since its second would fall on beat 8.5, after the loop.
    ASSERT_EQ(drums.size(), 11u);
    EXPECT_DOUBLE_EQ(drums.back().beat, 7.5);
    for (size_t i = 1; i < notes.size(); ++i)
        EXPECT_LE(notes[i - 1].beat, notes[i].beat) << "sorted by beat";

    // The three faults are an unknown sign, a hold with no note before it, and a row without a
    // single step.
    for (const char* bad : {"x?x", "-x..", " | "}) {
        NotePattern q;
        q.rows["C4"] = bad;
        EXPECT_THROW(q.Expand(4), std::invalid_argument) << bad;
    }
}

// Every call parses a new document, so a test may change its copy freely. A note is [beat, length,
// pitch, velocity], and the pitch may be a name or a number. The error tests address the tracks by
// index, so their order matters.
json MinimalScore() {
    return json::parse(R"({
      "tempo": 120, "bars": 1,
      "tracks": [
        {"name": "flute", "program": 74, "channel": 1, "notes": [[0, 1, "A4", 90], [2, 1, 72, 80]]},
        {"name": "drums", "channel": 10, "pattern": {"rows": {"36": "x..."}}}
      ]})");
}

TEST(Score, LoadsTracksNotesAndPatterns) {
    const Score s = Score::Parse(MinimalScore(), "song.json");
    // One bar counts four beats here, as the score names no other length.
    EXPECT_DOUBLE_EQ(s.lengthBeats, 4);
    EXPECT_DOUBLE_EQ(s.SecondsPerBeat(), 0.5);
    ASSERT_EQ(s.tracks.size(), 2u);
    EXPECT_EQ(s.tracks[0].program, 74);
    EXPECT_EQ(s.tracks[0].notes[0].pitch, 69);
    EXPECT_EQ(s.tracks[1].program, 1) << "the standard kit when a drum track names none";
    EXPECT_EQ(s.tracks[1].notes.size(), 4u) << "a one-beat row repeats over the 4-beat loop";
}

TEST(Score, BadFieldsNameTheFileAndField) {
    // edit breaks one thing in a valid score, and expected is the part of the message that must
    // name it.
    struct Case {
        const char* label;
        std::function<void(json&)> edit;
        const char* expected;
    };
    // The limits follow from the minimal score. Its loop is 4 beats of 0.5 s, so a note starting
    // on beat 4 is already outside and a 3 s tail is longer than the 2 s loop. A reused channel is
    // reported at the second track that uses it, which is why changing track 0 gives an error for
    // tracks[1].
    const Case cases[] = {
        {"no tempo", [](json& j) { j.erase("tempo"); }, "song.json: tempo: missing"},
        {"tempo text", [](json& j) { j["tempo"] = "fast"; }, "song.json: tempo: expected a number"},
        {"both lengths", [](json& j) { j["lengthBeats"] = 8; }, "song.json: bars:"},
        {"unknown field", [](json& j) { j["tempi"] = 3; }, "song.json: tempi: unknown field"},
        {"no tracks", [](json& j) { j["tracks"] = json::array(); }, "song.json: tracks:"},
        {"program missing", [](json& j) { j["tracks"][0].erase("program"); }, "tracks[0].program: missing"},
        {"program zero", [](json& j) { j["tracks"][0]["program"] = 0; },
         "tracks[0].program: expected a whole"},
        {"channel reused", [](json& j) { j["tracks"][0]["channel"] = 10; }, "tracks[1].channel: channel 10"},
        {"pitch too high", [](json& j) { j["tracks"][0]["notes"][1][2] = 128; }, "tracks[0].notes[1]: pitch"},
        {"velocity zero", [](json& j) { j["tracks"][0]["notes"][0][3] = 0; }, "tracks[0].notes[0]: velocity"},
        {"short note",
         [](json& j) {
             j["tracks"][0]["notes"][0] = json::array({0, 1});
         },
         "tracks[0].notes[0]"},
        {"note after loop", [](json& j) { j["tracks"][0]["notes"][1][0] = 4; }, "starts after the loop ends"},
        {"note past tail", [](json& j) { j["tracks"][0]["notes"][1][1] = 9; }, "rings past the loop end"},
        {"bad row", [](json& j) { j["tracks"][1]["pattern"]["rows"]["36"] = "x.o."; }, "pattern.rows:"},
        {"bad row pitch",
         [](json& j) {
             // The double braces make an object with the key "Q2". With single braces the JSON
             // library would build an array of two strings.
             j["tracks"][1]["pattern"]["rows"] = {{"Q2", "x"}};
         },
         "pitch 'Q2'"},
        {"tail too long", [](json& j) { j["tailSeconds"] = 3; }, "tailSeconds: longer than the loop"},
        {"empty track", [](json& j) { j["tracks"][1].erase("pattern"); },
         "tracks[1]: the track has no notes"},
    };
    for (const Case& c : cases) {
        json doc = MinimalScore();
        c.edit(doc);
        try {
            Score::Parse(doc, "song.json");
            ADD_FAILURE() << c.label << ": no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.label << ": " << e.what();
        }
    }
}

TEST(LoopStitcher, TailContinuesAtTheLoopStartAndFadesOut) {
    // A tone starting shortly before the loop end and ringing through the tail; nothing else sounds.
    const size_t loop = 1000, tail = 400, fade = 200;
    // One period is 50 frames, so the 1000-frame loop holds exactly 20. The tone starts at frame
    // 900 on a zero crossing and runs on unbroken into the tail.
    const double w = 2 * std::numbers::pi / 50.0;
    std::vector<float> audio((loop + tail) * 2, 0.0f);
    for (size_t i = loop - 100; i < loop + tail; ++i) {
        audio[i * 2] = float(std::sin(w * double(i)));
        // The right channel is the left one negated, so a fold that mixed up or merged the
        // channels would fail.
        audio[i * 2 + 1] = -audio[i * 2];
    }
    // Fold works in place: it adds the frames after the loop end to the loop's start and cuts the
    // buffer to the loop's length.
    LoopStitcher::Fold(audio, 2, loop, fade);
    ASSERT_EQ(audio.size(), loop * 2);
    // The first 200 tail frames come before the fade, and the loop's start was silent, so the sum
    // there is the tail itself.
    for (size_t i = 0; i < tail - fade; ++i) {
        ASSERT_FLOAT_EQ(audio[i * 2], float(std::sin(w * double(loop + i)))) << "frame " << i;
        ASSERT_FLOAT_EQ(audio[i * 2 + 1], -audio[i * 2]);
    }
    // The fade runs down to nothing: the last faded frame is far quieter than the tone, and past the tail the
    // start is untouched.
    EXPECT_LT(std::abs(audio[(tail - 1) * 2]), 1e-3f);
    for (size_t i = tail; i < loop - 100; ++i)
        ASSERT_EQ(audio[i * 2], 0.0f);
    // The seam: from the last loop frame to the first, the step is no bigger than the tone's own steps.
    EXPECT_LT(std::abs(audio[0] - audio[(loop - 1) * 2]), float(w) * 1.01f);

    // With a loop of 1000 frames the tail would be 2000, longer than the loop it has to fit into.
    // Score refuses such a tail earlier, by its tailSeconds check.
    std::vector<float> tooLong(3000 * 2);
    EXPECT_THROW(LoopStitcher::Fold(tooLong, 2, 1000, 0), std::invalid_argument);
}

TEST(WavWriter, HeaderAndSamples) {
    size_t clipped = 0;
    const std::vector<uint8_t> b =
        WavWriter::Encode({0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -3.0f}, 2, 48000, WavFormat::Pcm16, &clipped);
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(std::memcmp(b.data() + 36, "data", 4), 0);
    // WAV numbers are little-endian. Putting them together byte by byte gives the same result on
    // every host.
    auto u16 = [&](size_t at) { return uint16_t(b[at] | (b[at + 1] << 8)); };
    auto u32 = [&](size_t at) { return uint32_t(u16(at) | (uint32_t(u16(at + 2)) << 16)); };
    // The RIFF size leaves out the first 8 bytes, so it is 36 header bytes and 12 data bytes in a
    // 56-byte file.
    EXPECT_EQ(u32(4), 36u + 12u);
    EXPECT_EQ(u16(20), 1u);      // PCM
    EXPECT_EQ(u16(22), 2u);      // channels
    EXPECT_EQ(u32(24), 48000u);  // sample rate
    EXPECT_EQ(u32(28), 192000u); // bytes per second
    EXPECT_EQ(u16(32), 4u);      // block align
    EXPECT_EQ(u16(34), 16u);     // bits
    EXPECT_EQ(u32(40), 12u);
    // s x 32768, rounded and clamped: what AudioClip reads back as s.
    const int16_t expected[] = {0, 32767, -32768, 16384, 32767, -32768};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(int16_t(u16(44 + 2 * size_t(i))), expected[i]) << i;
    // Only 2.0 and -3.0 count. 1.0 is also lowered, from 32768 to 32767, but as full scale it is
    // not clipping.
    EXPECT_EQ(clipped, 2u);
}

// Tiny real renders through the soundfont the build uses.
class MusicRendererTest : public ::testing::Test {
protected:
    // At 120 beats a minute the two-beat loop lasts 1 s and the tail adds 0.5 s: 48000 and 24000
    // frames at the rate used below. notes is pasted in as JSON text, so it must be a complete
    // array.
    static Score TwoBeats(const char* notes) {
        json doc = json::parse(R"({"tempo": 120, "lengthBeats": 2, "tailSeconds": 0.5, "tracks": [
            {"program": 74, "channel": 1, "reverb": 0, "notes": )" +
                               std::string(notes) + "}]}");
        return Score::Parse(doc, "test.json");
    }
    // The samples are interleaved stereo. The result is the largest level in either channel from
    // fromFrame up to, but not including, toFrame.
    static double Peak(const std::vector<float>& a, size_t fromFrame, size_t toFrame) {
        double peak = 0;
        for (size_t i = fromFrame * 2; i < toFrame * 2; ++i)
            peak = std::max(peak, double(std::abs(a[i])));
        return peak;
    }
};

TEST_F(MusicRendererTest, NotesSoundAtTheirBeatAndRendersRepeatExactly) {
    MusicRenderer renderer(TF_SOUNDFONT_PATH, 48000);
    const Score score = TwoBeats(R"([[1, 0.5, "A5", 100]])");
    EXPECT_EQ(renderer.LoopFrames(score), 48000);
    EXPECT_EQ(renderer.TailFrames(score), 24000);
    EXPECT_EQ(renderer.FrameOf(score, 1), 24000);

    const std::vector<float> a = renderer.Render(score);
    // Render returns the loop and its tail unfolded, (48000 + 24000) frames of two channels.
    // Folding is a separate step.
    ASSERT_EQ(a.size(), size_t(72000 * 2));
    EXPECT_LT(Peak(a, 0, 23800), 1e-6) << "silence before the note's beat";
    EXPECT_GT(Peak(a, 24000, 36000), 0.01) << "the note sounds on its beat";
    // The second render on the same renderer must not carry over sound or state from the first.
    EXPECT_EQ(renderer.Render(score), a) << "same score, same samples";
    MusicRenderer other(TF_SOUNDFONT_PATH, 48000);
    EXPECT_EQ(other.Render(score), a) << "a fresh renderer gives the same samples";
}

TEST_F(MusicRendererTest, NoteHeldOverTheLoopEndContinuesAcrossTheSeam) {
    MusicRenderer renderer(TF_SOUNDFONT_PATH, 48000);
    const Score score =
        TwoBeats(R"([[1.5, 0.75, "A4", 110]])"); // sounds from 0.75 s to 1.125 s; the loop is 1 s
    std::vector<float> audio = renderer.Render(score);
    const size_t loop = size_t(renderer.LoopFrames(score));
    // Measured before the fold, while the note is still held at the loop's end, as the level to
    // compare the restart with.
    const double heldPeak = Peak(audio, loop - 2000, loop);
    // The fade takes the last 12000 of the 24000 tail frames. The note ends 0.125 s, or 6000
    // frames, into the tail, so its held part passes the seam at full level.
    LoopStitcher::Fold(audio, 2, loop, size_t(renderer.TailFrames(score) / 2));
    EXPECT_GT(Peak(audio, 0, 2000), heldPeak * 0.3) << "the held note rings on after the loop restarts";
    double largestStep = 0;
    // Samples two apart belong to the same channel in neighbouring frames. The last pair ends on
    // the loop's last frame, so i + 2 stays inside the folded buffer.
    for (size_t i = (loop - 2000) * 2; i < (loop - 1) * 2; ++i)
        largestStep = std::max(largestStep, double(std::abs(audio[i + 2] - audio[i])));
    // The step over the seam is judged against the note's own largest step just before it, so the
    // limit follows the loudness of the render.
    for (int c = 0; c < 2; ++c)
        EXPECT_LE(std::abs(audio[size_t(c)] - audio[(loop - 1) * 2 + size_t(c)]), largestStep * 1.5)
            << "no click at the seam";
}

TEST(MusicRenderer, MissingSoundfontIsNamed) {
    try {
        // The constructor itself must fail, before any score is rendered.
        MusicRenderer renderer("/nonexistent/font.sf2", 48000);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/font.sf2"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace tf
