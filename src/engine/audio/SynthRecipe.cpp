/*
 * Turns JSON text into a checked SynthRecipe. FromFile passes the file's text to FromText, which
 * parses it and passes the result to FromJson, which wraps each JSON object in an ObjectReader.
 * The reader refuses unknown fields as it is built, then hands out range-checked numbers. The
 * first problem throws, so a caller gets either a complete recipe or none.
 */
#include "engine/audio/SynthRecipe.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace tf {
namespace {

using nlohmann::json;

std::string Describe(const json& v) {
    switch (v.type()) {
    case json::value_t::null:
        return "null";
    case json::value_t::boolean:
        return v.get<bool>() ? "true" : "false";
    // dump keeps the quotes and escapes, so even an empty text is visible in the message.
    case json::value_t::string:
        return "the text " + v.dump();
    case json::value_t::array:
        return "an array";
    case json::value_t::object:
        return "an object";
    default:
        return v.dump(); // numbers as written
    }
}

// Streams print six significant digits without trailing zeros: 0.99 stays 0.99, where
// std::to_string would give 0.990000.
std::string FormatNumber(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// One JSON object being read: knows its path for messages and rejects fields it was not told about.
class ObjectReader {
public:
    // Keeps references to `obj` and `source`, so both must outlive the reader; the path and the
    // field list are its own.
    ObjectReader(const json& obj, std::string path, const std::string& source,
                 std::vector<std::string> allowed)
        : obj_(obj), path_(std::move(path)), source_(source), allowed_(std::move(allowed)) {
        // Must come before the loop below, which relies on having real keys to compare.
        if (!obj.is_object()) Fail(path_, "an object", Describe(obj));
        for (const auto& [key, value] : obj.items()) {
            if (std::find(allowed_.begin(), allowed_.end(), key) != allowed_.end()) continue;
            std::string list;
            for (const std::string& a : allowed_)
                list += (list.empty() ? "" : ", ") + a;
            Fail(Child(key), "one of the fields " + list, "unknown field \"" + key + "\"");
        }
    }

    // A field set to null counts as present, so Number reports "found null" for it instead of
    // using the fallback.
    bool Has(const std::string& key) const { return obj_.contains(key); }
    // Throws the JSON library's own exception when the key is absent, so callers check Has first
    // to keep the usual message format.
    const json& Get(const std::string& key) const { return obj_.at(key); }
    std::string Child(const std::string& key) const { return path_ + "." + key; }
    const std::string& Path() const { return path_; }

    // A number in [lo, hi]; `fallback` empty means the field is required.
    double Number(const std::string& key, double lo, double hi, const std::string& unit,
                  std::optional<double> fallback) const {
        // Built up front because all three failures below share it, for example "a number from 0
        // to 10 (seconds)".
        const std::string expected = "a number from " + FormatNumber(lo) + " to " + FormatNumber(hi) +
                                     (unit.empty() ? "" : " (" + unit + ")");
        if (!Has(key)) {
            if (fallback) return *fallback;
            Fail(Child(key), expected, "nothing (the field is required)");
        }
        const json& v = Get(key);
        if (!v.is_number()) Fail(Child(key), expected, Describe(v));
        const double d = v.get<double>();
        // Both bounds are themselves allowed: a duty of exactly 0.01 passes, 0.009 fails.
        if (d < lo || d > hi) Fail(Child(key), expected, Describe(v));
        return d;
    }

    [[noreturn]] void Fail(const std::string& path, const std::string& expected,
                           const std::string& found) const {
        throw std::runtime_error(source_ + ": " + path + ": expected " + expected + ", found " + found);
    }

private:
    const json& obj_;
    std::string path_;
    const std::string& source_;
    std::vector<std::string> allowed_;
};

// Serves twice: as the fields allowed in every layer, and in FromJson as the test for an inline
// first layer. A new voice field has to be added here or it is rejected as unknown.
const std::vector<std::string> kVoiceFields = {"wave", "envelope", "frequency", "vibrato",
                                               "jump", "lowPass",  "highPass",  "repeat"};

// Takes `base` by value, so the shared list stays unchanged while each caller gets its own
// extended copy.
std::vector<std::string> With(std::vector<std::string> base, std::initializer_list<const char*> more) {
    for (const char* m : more)
        base.emplace_back(m);
    return base;
}

// The caller must have checked that "wave" exists, as ReadLayer does.
void ReadWave(const ObjectReader& parent, SynthRecipe::Layer& layer, const std::string& source) {
    ObjectReader r(parent.Get("wave"), parent.Child("wave"), source, {"type", "duty", "dutySweep"});
    static const std::vector<std::pair<std::string, SynthRecipe::Wave>> kTypes = {
        {"square", SynthRecipe::Wave::Square},
        {"saw", SynthRecipe::Wave::Saw},
        {"sine", SynthRecipe::Wave::Sine},
        {"triangle", SynthRecipe::Wave::Triangle},
        {"noise", SynthRecipe::Wave::Noise}};
    const std::string expected = "one of \"square\", \"saw\", \"sine\", \"triangle\", \"noise\"";
    if (!r.Has("type")) r.Fail(r.Child("type"), expected, "nothing (the field is required)");
    const json& type = r.Get("type");
    // Starts as "not found", so a type that is no text and a text that names no wave end in the
    // same error below.
    auto it = kTypes.end();
    if (type.is_string())
        it = std::find_if(kTypes.begin(), kTypes.end(),
                          [&](const auto& t) { return t.first == type.get<std::string>(); });
    if (it == kTypes.end()) r.Fail(r.Child("type"), expected, Describe(type));
    layer.wave = it->second;
    // The reader has to allow the duty fields before the type is known, so the other waves refuse
    // them here. Their layer keeps the default duty values.
    if (layer.wave != SynthRecipe::Wave::Square) {
        for (const char* squareOnly : {"duty", "dutySweep"})
            if (r.Has(squareOnly))
                r.Fail(r.Child(squareOnly),
                       "no duty fields for a " + it->first + " wave (duty shapes squares only)",
                       Describe(r.Get(squareOnly)));
        return;
    }
    layer.duty = r.Number("duty", 0.01, 0.99, "fraction of the period", 0.5);
    layer.dutySweep = r.Number("dutySweep", -10.0, 10.0, "duty change per second", 0.0);
}

// `r` is either the whole recipe or one element of "layers". Offset and volume are left to the
// caller, because "volume" at the top level belongs to the recipe and not to the first layer.
SynthRecipe::Layer ReadLayer(const ObjectReader& r, const std::string& source) {
    SynthRecipe::Layer layer;
    for (const char* required : {"wave", "envelope", "frequency"})
        if (!r.Has(required)) r.Fail(r.Child(required), "an object", "nothing (the field is required)");
    ReadWave(r, layer, source);

    {
        ObjectReader e(r.Get("envelope"), r.Child("envelope"), source,
                       {"attack", "sustain", "punch", "decay"});
        // An omitted time becomes 0 here and not the default of the Layer struct: an envelope of
        // just {"sustain": 0.05} lasts 0.05 s, with no 0.2 s decay added.
        layer.attack = e.Number("attack", 0.0, 10.0, "seconds", 0.0);
        layer.sustain = e.Number("sustain", 0.0, 10.0, "seconds", 0.0);
        layer.punch = e.Number("punch", 0.0, 1.0, "", 0.0);
        layer.decay = e.Number("decay", 0.0, 10.0, "seconds", 0.0);
        if (layer.Duration() <= 0.0)
            e.Fail(e.Path(), "attack + sustain + decay above 0 seconds", "a silent envelope of 0 seconds");
    }
    {
        ObjectReader f(r.Get("frequency"), r.Child("frequency"), source,
                       {"base", "min", "slide", "deltaSlide"});
        layer.baseFrequency = f.Number("base", 10.0, 20000.0, "Hz", std::nullopt);
        layer.minFrequency = f.Number("min", 0.0, 20000.0, "Hz", 0.0);
        // An omitted min is 0 and base is at least 10, so this can fail only when "min" is
        // present, which keeps the Get below valid. Equal values are refused too.
        if (layer.minFrequency >= layer.baseFrequency)
            f.Fail(f.Child("min"), "a frequency below base (" + FormatNumber(layer.baseFrequency) + " Hz)",
                   Describe(f.Get("min")));
        layer.slide = f.Number("slide", -20.0, 20.0, "octaves per second", 0.0);
        layer.deltaSlide = f.Number("deltaSlide", -200.0, 200.0, "octaves per second squared", 0.0);
    }
    // The optional objects below leave the layer's "off" defaults alone when absent. Once present,
    // their main fields are required, so an empty "jump" object is an error. A cutoff can't be 0
    // here, since 0 means no filter to the renderer.
    if (r.Has("vibrato")) {
        ObjectReader v(r.Get("vibrato"), r.Child("vibrato"), source, {"depth", "speed"});
        layer.vibratoDepth = v.Number("depth", 0.0, 1.0, "fraction of the frequency", std::nullopt);
        layer.vibratoSpeed = v.Number("speed", 0.0, 100.0, "Hz", std::nullopt);
    }
    if (r.Has("jump")) {
        ObjectReader j(r.Get("jump"), r.Child("jump"), source, {"amount", "at"});
        layer.jumpAmount = j.Number("amount", 0.1, 10.0, "frequency multiplier", std::nullopt);
        layer.jumpAt = j.Number("at", 0.0, 10.0, "seconds", std::nullopt);
    }
    if (r.Has("lowPass")) {
        ObjectReader l(r.Get("lowPass"), r.Child("lowPass"), source, {"cutoff", "sweep", "resonance"});
        layer.lowPassCutoff = l.Number("cutoff", 20.0, 24000.0, "Hz", std::nullopt);
        layer.lowPassSweep = l.Number("sweep", -20.0, 20.0, "octaves per second", 0.0);
        layer.lowPassResonance = l.Number("resonance", 0.0, 0.99, "", 0.0);
    }
    if (r.Has("highPass")) {
        ObjectReader h(r.Get("highPass"), r.Child("highPass"), source, {"cutoff", "sweep"});
        layer.highPassCutoff = h.Number("cutoff", 1.0, 20000.0, "Hz", std::nullopt);
        layer.highPassSweep = h.Number("sweep", -20.0, 20.0, "octaves per second", 0.0);
    }
    layer.repeat = r.Number("repeat", 0.0, 10.0, "seconds", 0.0);
    return layer;
}

} // namespace

// The latest end counts, not the sum: a layer of 0.25 s and one of 0.1 s at offset 0.2 give 0.3 s.
// Synth::Render sizes its output from this, and without layers it is 0.
double SynthRecipe::Duration() const {
    double end = 0.0;
    for (const Layer& l : layers)
        end = std::max(end, l.offset + l.Duration());
    return end;
}

SynthRecipe SynthRecipe::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot open the recipe file");
    std::stringstream text;
    // An empty file yields an empty text, which then fails in FromText as invalid JSON.
    text << in.rdbuf();
    return FromText(text.str(), path);
}

SynthRecipe SynthRecipe::FromText(const std::string& text, const std::string& source) {
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {
        // Rethrown as std::runtime_error, so syntax errors reach callers as the same type as field
        // errors and also start with the source.
        throw std::runtime_error(source + ": not valid JSON (" + e.what() + ")");
    }
    return FromJson(j, source);
}

SynthRecipe SynthRecipe::FromJson(const json& j, const std::string& source) {
    SynthRecipe recipe;
    // Drops folders and the last extension: "sounds/laser.json" becomes "laser". A plain label
    // with a dot is cut as well, "v1.2" to "v1".
    recipe.name = std::filesystem::path(source).stem().string();
    ObjectReader top(j, "$", source, With(kVoiceFields, {"seed", "volume", "layers", "comment"}));

    if (top.Has("comment") && !top.Get("comment").is_string())
        top.Fail(top.Child("comment"), "a text", Describe(top.Get("comment")));
    if (top.Has("seed")) {
        const json& s = top.Get("seed");
        // The parser stores non-negative integers as unsigned, while a json value built in code
        // from an int is signed, so both kinds are accepted. The sign is checked before the
        // unsigned read below, where -1 would wrap to a huge value. 7.0 is refused as a fraction
        // type.
        const bool ok = s.is_number_unsigned() || (s.is_number_integer() && s.get<int64_t>() >= 0);
        if (!ok || s.get<uint64_t>() > 0xFFFFFFFFull)
            top.Fail(top.Child("seed"), "a whole number from 0 to 4294967295", Describe(s));
        recipe.seed = static_cast<uint32_t>(s.get<uint64_t>());
    }
    recipe.volume = static_cast<float>(top.Number("volume", 0.0, 1.0, "", 1.0));

    // Voice fields at the top level form the first layer.
    const bool inlineLayer = std::any_of(kVoiceFields.begin(), kVoiceFields.end(),
                                         [&](const std::string& k) { return top.Has(k); });
    // Goes in before the "layers" entries, so it has index 0. The order matters beyond style, as
    // Synth mixes the index into each layer's noise.
    if (inlineLayer) recipe.layers.push_back(ReadLayer(top, source));

    if (top.Has("layers")) {
        const json& layers = top.Get("layers");
        if (!layers.is_array() || layers.empty())
            top.Fail(top.Child("layers"), "a non-empty array of layer objects", Describe(layers));
        // Counts the array only, so an inline layer may bring the total to 17.
        if (layers.size() > 16)
            top.Fail(top.Child("layers"), "at most 16 layers", std::to_string(layers.size()));
        for (size_t i = 0; i < layers.size(); ++i) {
            // The index goes into the path, so a message points at a place like
            // $.layers[1].wave.type.
            ObjectReader r(layers[i], top.Child("layers") + "[" + std::to_string(i) + "]", source,
                           With(kVoiceFields, {"offset", "volume"}));
            Layer layer = ReadLayer(r, source);
            layer.offset = r.Number("offset", 0.0, 10.0, "seconds", 0.0);
            layer.volume = static_cast<float>(r.Number("volume", 0.0, 1.0, "", 1.0));
            recipe.layers.push_back(layer);
        }
    }
    // Reached by an object with no voice fields and no "layers", such as {} or one holding only a
    // seed.
    if (recipe.layers.empty())
        top.Fail("$", "a sound: \"wave\", \"envelope\" and \"frequency\" at the top level, or \"layers\"",
                 "neither");
    return recipe;
}

} // namespace tf
