/*
 * Renders small JSON recipes to audio clips and measures the samples, then feeds broken recipes to
 * the parser and reads the error text. Most signal tests start from a one-layer tone, change a few
 * fields and go through one helper that parses and renders, so a recipe the parser rejects fails
 * them as well. Results are judged by zero crossings, which stand for pitch, by RMS, which stands
 * for level, and by frame counts at 48000 frames per second. The shipped recipes are loaded from
 * disk and held to loose limits on length, peak and DC offset.
 */
#include "engine/audio/Synth.h"
#include "engine/audio/AudioTestUtil.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>

using namespace tf;
using namespace tf::audiotest;
using nlohmann::json;

namespace {

// A plain one-layer recipe; tests change what they look at.
json Tone(const std::string& wave, double hz, double sustain = 1.0) {
    // With only a sustain in the envelope the clip lasts exactly that many seconds, so the default
    // of 1.0 gives 48000 frames.
    return json{{"seed", 1},
                {"wave", {{"type", wave}}},
                {"envelope", {{"sustain", sustain}}},
                {"frequency", {{"base", hz}}}};
}

// Goes through the JSON parser instead of filling a SynthRecipe by hand, so each test also depends
// on the field names the parser accepts.
AudioClip Render(const json& j) {
    return Synth::Render(SynthRecipe::FromJson(j, "test.json"));
}

std::string RecipeDir() {
    // TF_ASSET_SOURCE_DIR has to be defined as a string literal when this is compiled. Wrapping it
    // in std::string is what lets + join the two literals.
    return std::string(TF_ASSET_SOURCE_DIR) + "/sounds/recipes";
}

} // namespace

TEST(Synth, WavesHaveTheirFrequency) {
    // A wave crosses zero twice per cycle, so 500 Hz over one second gives about 1000 crossings.
    // The RMS floor of 0.3 suits all four shapes: at full level a sine has 0.707, a saw or
    // triangle about 0.577 and a square 1.
    for (const char* wave : {"square", "saw", "sine", "triangle"}) {
        const AudioClip clip = Render(Tone(wave, 500.0));
        EXPECT_EQ(clip.Frames(), 48000);
        EXPECT_NEAR(ZeroCrossings(clip.Samples()), 1000, 4) << wave;
        EXPECT_GT(Rms(clip.Samples()), 0.3) << wave;
    }
}

TEST(Synth, SquareDutySetsTimeHigh) {
    json j = Tone("square", 200.0);
    // At 200 Hz one period is 48000 / 200 = 240 frames, of which a duty of 0.25 keeps 60 above
    // zero.
    j["wave"]["duty"] = 0.25;
    const AudioClip clip = Render(j);
    int high = 0;
    for (float s : clip.Samples())
        high += s > 0.0f;
    EXPECT_NEAR(double(high) / clip.Frames(), 0.25, 0.01);
}

TEST(Synth, SlideJumpAndRepeatMoveTheFrequency) {
    // Takes a time span in seconds. The last argument of ZeroCrossings is a length, hence b - a,
    // while the Rms calls in these tests pass an end index.
    auto crossings = [](const AudioClip& c, double from, double to) {
        const size_t a = size_t(from * 48000), b = size_t(to * 48000);
        return ZeroCrossings(c.Samples(), a, 1, b - a);
    };
    // One octave per second up: the last tenth is at twice the first tenth's frequency (in the log sense).
    json slide = Tone("sine", 400.0);
    // The slide is in octaves per second, so the frequency is 400 * 2^t. The two windows lie 0.9 s
    // apart, and 2^0.9 is about 1.87, which is the ratio expected below.
    slide["frequency"]["slide"] = 1.0;
    const AudioClip s = Render(slide);
    EXPECT_NEAR(double(crossings(s, 0.9, 1.0)) / crossings(s, 0.0, 0.1), 1.87, 0.05);

    json jump = Tone("sine", 400.0);
    // The amount multiplies the frequency: half a second at 400 Hz has 400 crossings, and half a
    // second at 800 Hz has 800.
    jump["jump"] = {{"amount", 2.0}, {"at", 0.5}};
    const AudioClip j = Render(jump);
    EXPECT_NEAR(crossings(j, 0.0, 0.5), 400, 2);
    EXPECT_NEAR(crossings(j, 0.5, 1.0), 800, 2);

    json repeat = jump;
    repeat["repeat"] = 0.25; // the jump at 0.5 s is never reached: every quarter second starts over
    const AudioClip r = Render(repeat);
    // Had the jump still happened, this half second would hold about 800 crossings.
    EXPECT_NEAR(crossings(r, 0.5, 1.0), 400, 3);

    json minimum = Tone("sine", 1000.0);
    // Falling four octaves per second, the tone goes from 1000 Hz to 250 Hz in 0.5 s, which is
    // frame 24000. From there it is cut off, not held at the minimum, so the first window ends
    // before that frame and the second starts 200 frames after it.
    minimum["frequency"]["slide"] = -4.0;
    minimum["frequency"]["min"] = 250.0; // two octaves down: reached after half a second
    const AudioClip m = Render(minimum);
    EXPECT_GT(Rms(m.Samples(), 20000, 23000), 0.3);
    EXPECT_LT(Rms(m.Samples(), 24200, 48000), 0.01);
}

TEST(Synth, EnvelopeShapesLevel) {
    json j = Tone("sine", 1000.0);
    // Attack, sustain and decay add up to 0.3 s, or 14400 frames. Punch is a boost in level and
    // adds no time.
    j["envelope"] = {{"attack", 0.1}, {"sustain", 0.1}, {"punch", 0.5}, {"decay", 0.1}};
    const AudioClip clip = Render(j);
    EXPECT_EQ(clip.Frames(), 14400);
    auto rms = [&](double from, double to) {
        return Rms(clip.Samples(), size_t(from * 48000), size_t(to * 48000));
    };
    EXPECT_LT(rms(0.0, 0.01), 0.05);           // rising from silence
    EXPECT_GT(rms(0.1, 0.11), rms(0.19, 0.2)); // punch fades through the sustain
    EXPECT_LT(rms(0.29, 0.3), 0.05);           // decayed
}

TEST(Synth, FiltersRemoveTheirBands) {
    // For noise the crossing count serves as a measure of brightness: removing highs lowers it and
    // removing lows raises it. All three recipes share one seed, so the filter is the only
    // difference between them.
    json plain = Tone("noise", 2000.0, 0.5);
    json low = plain, high = plain;
    low["lowPass"] = {{"cutoff", 300.0}};
    high["highPass"] = {{"cutoff", 8000.0}};
    const int open = ZeroCrossings(Render(plain).Samples());
    EXPECT_LT(ZeroCrossings(Render(low).Samples()), open / 4);
    EXPECT_GT(ZeroCrossings(Render(high).Samples()), open);
}

TEST(Synth, SameRecipeSameSamplesAndSeedDrivesNoise) {
    json boom = Tone("noise", 100.0, 0.3);
    boom["layers"] = json::array({Tone("noise", 900.0, 0.1)});
    // Tone puts a seed into the layer too. Erasing it leaves the top-level seed as the only one in
    // the recipe, so changing that one below is the sole cause of a difference.
    boom["layers"][0].erase("seed");
    boom["layers"][0]["offset"] = 0.05;
    const AudioClip a = Render(boom), b = Render(boom);
    // Compares the samples exactly, with no tolerance: rendering must be repeatable to the last
    // bit.
    EXPECT_EQ(a.Samples(), b.Samples());
    boom["seed"] = 2;
    EXPECT_NE(Render(boom).Samples(), a.Samples());
}

TEST(Synth, LayersMixWithOffsets) {
    json j = Tone("sine", 500.0, 0.1);
    // The top-level tone fills 0 to 0.1 s and the layer 0.2 to 0.3 s, so the clip ends at frame
    // 14400 with a gap between frames 4800 and 9600. A full sine has an RMS of 0.707, and the
    // layer's volume of 0.5 halves that to 0.354. The window for the gap stays 50 frames clear of
    // both tones.
    j["layers"] = json::array({{{"offset", 0.2},
                                {"volume", 0.5},
                                {"wave", {{"type", "sine"}}},
                                {"envelope", {{"sustain", 0.1}}},
                                {"frequency", {{"base", 500.0}}}}});
    const AudioClip clip = Render(j);
    EXPECT_EQ(clip.Frames(), 14400);
    EXPECT_NEAR(Rms(clip.Samples(), 0, 4800), 0.707, 0.02);
    EXPECT_LT(Rms(clip.Samples(), 4850, 9550), 0.01);
    EXPECT_NEAR(Rms(clip.Samples(), 9600, 14400), 0.354, 0.02);
}

TEST(Synth, ShippedRecipesLoadAndSound) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(RecipeDir())) {
        if (entry.path().extension() != ".json") continue;
        ++count;
        const SynthRecipe recipe = SynthRecipe::FromFile(entry.path().string());
        const AudioClip clip = Synth::Render(recipe);
        SCOPED_TRACE(recipe.name);
        EXPECT_EQ(clip.Name(), entry.path().stem().string());
        EXPECT_GT(clip.Length(), 0.02);
        EXPECT_LT(clip.Length(), 3.0);
        float peak = 0.0f;
        double mean = 0.0;
        for (float s : clip.Samples()) {
            // An ASSERT leaves the whole test, so after a bad sample the remaining recipes are not
            // looked at. The EXPECT checks let the loop go on.
            ASSERT_TRUE(std::isfinite(s));
            ASSERT_LE(std::fabs(s), 1.0f);
            peak = std::max(peak, std::fabs(s));
            mean += s;
        }
        EXPECT_GT(peak, 0.1f) << "audible";
        EXPECT_LT(std::fabs(mean / clip.Frames()), 0.05) << "no large DC offset";
    }
    // Without a minimum the test would pass on a folder that holds no recipes.
    EXPECT_GE(count, 6);
}

TEST(SynthRecipe, ErrorsNameFilePathExpectedAndFound) {
    struct Case {
        std::string text;
        std::vector<std::string> parts; // all must appear in the message
    };
    // Each case joins these valid pieces around a single fault, so the message can only be about
    // that fault.
    const std::string wave = R"("wave": {"type": "sine"})";
    const std::string env = R"("envelope": {"sustain": 0.1})";
    const std::string freq = R"("frequency": {"base": 440})";
    const std::string ok = wave + ", " + env + ", " + freq;
    const Case cases[] = {
        {"{" + ok + R"(, "envlope": {}})",
         {"$.envlope", "expected one of the fields", "unknown field \"envlope\""}},
        {"{" + wave + ", " + freq + R"(, "envelope": {"dcay": 1}})",
         {"$.envelope.dcay", "attack, sustain, punch, decay", "unknown field \"dcay\""}},
        {"{" + wave + ", " + env + R"(, "frequency": {"base": "high"}})",
         {"$.frequency.base", "expected a number from 10 to 20000 (Hz)", "found the text \"high\""}},
        {"{" + wave + ", " + freq + R"(, "envelope": {"decay": -1}})",
         {"$.envelope.decay", "from 0 to 10 (seconds)", "found -1"}},
        {"{" + wave + ", " + freq + R"(, "envelope": {"attack": 0}})",
         {"$.envelope", "above 0 seconds", "found a silent envelope"}},
        {"{" + wave + ", " + env + R"(, "frequency": {}})",
         {"$.frequency.base", "found nothing (the field is required)"}},
        {"{" + wave + ", " + env + R"(, "frequency": {"base": 100, "min": 200}})",
         {"$.frequency.min", "below base (100 Hz)", "found 200"}},
        {"{" + env + ", " + freq + R"(, "wave": {"type": "sine", "duty": 0.3}})",
         {"$.wave.duty", "squares only", "found 0.3"}},
        {"{" + env + ", " + freq + R"(, "wave": {"type": "piano"}})",
         {"$.wave.type", "one of \"square\", \"saw\"", "found the text \"piano\""}},
        {"{" + env + ", " + freq + R"(, "wave": "sine"})",
         {"$.wave", "expected an object", "found the text \"sine\""}},
        {"{" + ok + R"(, "seed": -3})", {"$.seed", "a whole number", "found -3"}},
        {"{" + ok + R"(, "seed": 1.5})", {"$.seed", "found 1.5"}},
        {"{" + ok + R"(, "volume": true})", {"$.volume", "from 0 to 1", "found true"}},
        {"{" + ok + R"(, "lowPass": {"sweep": 1}})", {"$.lowPass.cutoff", "required"}},
        {"{" + ok + R"(, "layers": {}})", {"$.layers", "non-empty array", "found an object"}},
        {"{" + ok + R"(, "layers": [{)" + ok + R"(}, {)" + wave + ", " + freq + R"(}]})",
         {"$.layers[1].envelope", "expected an object", "required"}},
        {"{" + ok + R"(, "layers": [{)" + ok + R"(, "offset": 20}]})", {"$.layers[0].offset", "found 20"}},
        {R"({"seed": 4})", {"$:", "expected a sound", "found neither"}},
        {"[1, 2]", {"$:", "expected an object", "found an array"}},
        {"{" + ok, {"not valid JSON"}},
    };
    // ADD_FAILURE records an accepted recipe and lets the loop carry on, so one run reports all
    // the cases that fail.
    for (const Case& c : cases) {
        try {
            SynthRecipe::FromText(c.text, "sounds/bad_recipe.json");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // rfind with position 0 can match only at the start, so this is a test that the
            // message begins with the file name.
            EXPECT_EQ(message.rfind("sounds/bad_recipe.json: ", 0), 0u) << message;
            for (const std::string& part : c.parts)
                EXPECT_NE(message.find(part), std::string::npos) << message;
        }
    }
}

TEST(SynthRecipe, MissingFileNamesIt) {
    try {
        SynthRecipe::FromFile("/nonexistent/zap.json");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/zap.json"), std::string::npos);
    }
}
