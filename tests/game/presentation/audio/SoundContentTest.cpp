// The game's sound content: every clip name written in data/ resolves to a clip, the synthesised effects sit
// in one level window, and the music pieces are loops of one to two minutes that join without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/audiocomp/AudioClipLibrary.h"

namespace tf::game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kSourceDir = fs::path(TF_TEST_DIR).parent_path();

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> FilesBelow(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Which data fields hold clip names, read from the code itself, so a new sound field is covered the day it is
// declared: every member of type AudioClipRef (also through the `Clip` alias), a vector of them, or a
// `MusicName`, with its data key taken from the class's VisitFields, owned by its class. A field of a class
// without a base (a plain record such as Spell) counts wherever its key appears.
class SoundFields {
public:
    void ScanHeaders(const fs::path& folder) {
        static const std::regex kComment("//[^\n]*");
        static const std::regex kClass(
            R"re(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::\s*public\s+([\w:<>]+))?\s*\{)re");
        static const std::regex kField(
            R"re(\b(?:std::vector<\s*(?:AudioClipRef|Clip|MusicName)\s*>|AudioClipRef|Clip|MusicName)\s+([A-Za-z_][^;(){}]*);)re");
        static const std::regex kName(R"re(^\s*([A-Za-z_]\w*))re");
        static const std::regex kVisit(R"re(v\("(\w+)",\s*(\w+)\))re");
        for (const fs::path& header : FilesBelow(folder, ".h")) {
            const std::string text = std::regex_replace(ReadFile(header), kComment, "");
            std::map<std::string, std::string> keyOf; // member -> data key
            fs::path source = header;
            source.replace_extension(".cpp");
            if (fs::exists(source)) {
                const std::string code = ReadFile(source);
                for (std::sregex_iterator m(code.begin(), code.end(), kVisit), end; m != end; ++m)
                    keyOf[(*m)[2]] = (*m)[1];
            }
            std::vector<std::pair<long, std::pair<std::string, std::string>>> classes;
            for (std::sregex_iterator m(text.begin(), text.end(), kClass), end; m != end; ++m) {
                std::string base = (*m)[2];
                base = base.substr(base.rfind(':') == std::string::npos ? 0 : base.rfind(':') + 1);
                base = base.substr(0, base.find('<'));
                classes.push_back({m->position(), {(*m)[1], base}});
                if (!base.empty()) bases_[(*m)[1]] = base;
            }
            for (std::sregex_iterator m(text.begin(), text.end(), kField), end; m != end; ++m) {
                const std::pair<std::string, std::string>* owner = nullptr;
                for (const auto& c : classes)
                    if (c.first < m->position()) owner = &c.second;
                std::stringstream list((*m)[1]);
                for (std::string part; std::getline(list, part, ',');) {
                    std::smatch name;
                    if (!std::regex_search(part, name, kName)) continue;
                    const std::string key = keyOf.count(name[1]) ? keyOf[name[1]] : std::string(name[1]);
                    if (owner && !owner->second.empty())
                        byClass_[owner->first].insert(key);
                    else
                        anywhere_.insert(key);
                }
            }
        }
    }

    bool IsSoundKey(const std::string& type, const std::string& key) const {
        if (anywhere_.count(key)) return true;
        for (std::string t = type; !t.empty();) {
            if (auto it = byClass_.find(t); it != byClass_.end() && it->second.count(key)) return true;
            auto b = bases_.find(t);
            t = b == bases_.end() ? "" : b->second;
        }
        return false;
    }

    // Every clip name in a data document, with where it stands ("MeleeUnit.deathSounds").
    void Collect(const json& node, const std::string& file,
                 std::map<std::string, std::set<std::string>>& names) const {
        if (node.is_array()) {
            for (const json& element : node)
                Collect(element, file, names);
            return;
        }
        if (!node.is_object()) return;
        const std::string type =
            node.contains("type") && node["type"].is_string() ? node["type"].get<std::string>() : "";
        for (const auto& [key, value] : node.items()) {
            if (IsSoundKey(type, key)) {
                std::vector<json> values = value.is_array() ? std::vector<json>(value.begin(), value.end())
                                                            : std::vector<json>{value};
                for (const json& v : values)
                    if (v.is_string() && !v.get<std::string>().empty())
                        names[v.get<std::string>()].insert(file + ": " + (type.empty() ? "" : type + ".") +
                                                           key);
            }
            Collect(value, file, names);
        }
    }

    size_t KeyCount() const {
        size_t n = anywhere_.size();
        for (const auto& [type, keys] : byClass_)
            n += keys.size();
        return n;
    }

private:
    std::map<std::string, std::set<std::string>> byClass_;
    std::map<std::string, std::string> bases_;
    std::set<std::string> anywhere_;
};

TEST(SoundContent, EveryClipNamedInDataResolvesToAClip) {
    SoundFields fields;
    fields.ScanHeaders(kSourceDir / "src");
    // The scan itself must see the sound fields, or the check below would pass on nothing.
    ASSERT_TRUE(fields.IsSoundKey("MeleeUnit", "deathSounds"));
    ASSERT_TRUE(fields.IsSoundKey("AudioSource", "clip"));
    ASSERT_TRUE(fields.IsSoundKey("AgeMusic", "agePieces"));
    ASSERT_FALSE(fields.IsSoundKey("Animator", "clip"));

    std::map<std::string, std::set<std::string>> names;
    for (const fs::path& file : FilesBelow(TF_DATA_DIR, ".json")) {
        json doc;
        try {
            doc = json::parse(ReadFile(file));
        } catch (const std::exception& e) {
            ADD_FAILURE() << file << ": not JSON: " << e.what();
            continue;
        }
        fields.Collect(doc, fs::relative(file, kSourceDir).string(), names);
    }
    ASSERT_FALSE(names.empty()) << "no clip names found in data/ (" << fields.KeyCount()
                                << " sound fields known)";

    AudioClipLibrary library; // its own cache, the game's folders
    for (const auto& [name, uses] : names) {
        std::string where;
        for (const std::string& use : uses)
            where += "\n  " + use;
        try {
            EXPECT_GT(library.Load(name)->Length(), 0.0)
                << "\"" << name << "\" is an empty clip, used at" << where;
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what() << "\nused at" << where;
        }
    }
}

double Db(double linear) {
    return 20.0 * std::log10(std::max(linear, 1e-9));
}

// Peak and the loudest 50 ms (RMS) of a mono or stereo clip, in dBFS.
struct Levels {
    double peak = 0;
    double loudest = 0;
};

Levels Measure(const AudioClip& clip) {
    const std::vector<float>& s = clip.Samples();
    const size_t window = static_cast<size_t>(clip.SampleRate() / 20) * clip.Channels();
    double peak = 0, sum = 0, loudest = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        peak = std::max(peak, static_cast<double>(std::fabs(s[i])));
        sum += static_cast<double>(s[i]) * s[i];
        if (i >= window) sum -= static_cast<double>(s[i - window]) * s[i - window];
        if (i + 1 >= window || i + 1 == s.size())
            loudest = std::max(loudest, sum / static_cast<double>(std::min(window, i + 1)));
    }
    return {Db(peak), 10.0 * std::log10(std::max(loudest, 1e-12))};
}

// Effects are levelled to a peak near -3 dBFS (interface sounds a little softer) with no 50 ms stretch much
// louder than -10 dBFS, so no sound jumps out of the mix or drowns the others.
TEST(SoundContent, EverySynthesisedEffectSitsInTheLevelWindow) {
    const std::vector<fs::path> recipes =
        FilesBelow(fs::path(TF_ASSET_SOURCE_DIR) / "sounds" / "recipes", ".json");
    ASSERT_FALSE(recipes.empty());
    for (const fs::path& file : recipes) {
        SCOPED_TRACE(file.filename().string());
        const AudioClip clip = Synth::Render(SynthRecipe::FromFile(file.string()));
        const Levels levels = Measure(clip);
        EXPECT_LE(levels.peak, -2.5);
        EXPECT_GE(levels.peak, -8.0);
        EXPECT_LE(levels.loudest, -9.0);
        EXPECT_LT(clip.Length(), 3.0);
    }
}

// Every score but the engine's demo is game music: baked at build time, 60 to 120 s, peaks below -2.5 dBFS,
// and the jump from its last frame back to its first no larger than the piece's own sample-to-sample motion.
TEST(SoundContent, MusicPiecesAreCleanLoopsOfOneToTwoMinutes) {
    AudioClipLibrary library;
    size_t pieces = 0;
    for (const fs::path& score : FilesBelow(fs::path(TF_ASSET_SOURCE_DIR) / "music", ".json")) {
        const std::string name = score.stem().string();
        if (name == "demo") continue;
        SCOPED_TRACE(name);
        ++pieces;
        std::shared_ptr<const AudioClip> clip;
        try {
            clip = library.Load(name);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what() << " (is the music baked? build tf_assets)";
            continue;
        }
        EXPECT_GE(clip->Length(), 60.0);
        EXPECT_LE(clip->Length(), 120.0);
        EXPECT_LE(Measure(*clip).peak, -2.5);
        const int frames = clip->Frames();
        ASSERT_GT(frames, 2);
        for (int c = 0; c < clip->Channels(); ++c) {
            std::vector<float> steps;
            steps.reserve(static_cast<size_t>(frames));
            for (int f = 1; f < frames; ++f)
                steps.push_back(std::fabs(clip->Sample(f, c) - clip->Sample(f - 1, c)));
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
            const float rough = steps[steps.size() * 999 / 1000];
            EXPECT_LE(std::fabs(clip->Sample(0, c) - clip->Sample(frames - 1, c)), rough) << "channel " << c;
        }
    }
    EXPECT_GE(pieces, 6u); // four age pieces, the generals' theme, the menu
}

} // namespace
} // namespace tf::game
