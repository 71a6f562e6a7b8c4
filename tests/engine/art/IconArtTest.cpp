// The icons as the game finds them: every "icon" named anywhere in data/ must be a sprite of the baked art
// (through the same SpriteLibrary lookup the interface uses), every unit, turret, spell, evolution, research
// and tower block of the match data must name one, and the icon sheets (assets/art/icons/) must bake every
// icon at one square size, so a button shows them all alike. Needs the baked art of the tf_assets target.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene2d/SpriteLibrary.h"

using namespace tf;
namespace fs = std::filesystem;

namespace {

// One "icon" field found in a data file: where it is and what it names.
struct IconField {
    std::string file;    // relative to data/
    std::string pointer; // JSON pointer inside the file
    std::string value;
};

// A value of an "icon" field that is a reference to a component ("Right/Expand/Icon#Image") rather than a
// sprite name; the interface templates use the field name for both.
bool IsReference(const std::string& v) {
    return v.find('#') != std::string::npos || v.find('@') != std::string::npos;
}

void Collect(const nlohmann::json& j, const std::string& file, const std::string& pointer,
             std::vector<IconField>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string here = pointer + "/" + it.key();
            if (it.key() == "icon" && it->is_string())
                out.push_back({file, here, it->get<std::string>()});
            else
                Collect(*it, file, here, out);
        }
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i)
            Collect(j[i], file, pointer + "/" + std::to_string(i), out);
    }
}

// Every object with a "unitName" (unit and turret components) must carry an "icon" field.
void CollectNamedWithoutIcon(const nlohmann::json& j, const std::string& pointer,
                             std::vector<std::string>& out) {
    if (j.is_object()) {
        if (j.contains("unitName") && !j.contains("icon")) out.push_back(pointer);
        for (auto it = j.begin(); it != j.end(); ++it)
            CollectNamedWithoutIcon(*it, pointer + "/" + it.key(), out);
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i)
            CollectNamedWithoutIcon(j[i], pointer + "/" + std::to_string(i), out);
    }
}

std::vector<std::pair<std::string, nlohmann::json>> DataFiles(const std::string& sub = "") {
    std::vector<std::pair<std::string, nlohmann::json>> files;
    const fs::path root = fs::path(TF_DATA_DIR);
    for (const auto& e : fs::recursive_directory_iterator(root / sub)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        const std::string rel = fs::relative(e.path(), root).generic_string();
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded()) {
            ADD_FAILURE() << rel << ": not valid JSON";
            continue;
        }
        files.emplace_back(rel, std::move(j));
    }
    return files;
}

std::vector<IconField> IconFields(const std::string& sub = "") {
    std::vector<IconField> fields;
    for (const auto& [rel, j] : DataFiles(sub))
        Collect(j, rel, "", fields);
    return fields;
}

} // namespace

TEST(IconArt, EveryIconNamedInDataIsABakedSprite) {
    Log::SetStderrLevel(LogLevel::Error, false);
    auto device = RenderDevice::CreateOffscreen(16, 16);
    SpriteLibrary sprites{*device};
    sprites.SetBakedArtDir(std::string(TF_BAKED_DIR) + "/art");

    int named = 0;
    for (const IconField& f : IconFields()) {
        if (f.value.empty() || IsReference(f.value)) continue;
        ++named;
        SpritePtr frame = sprites.Find(f.value);
        ASSERT_TRUE(frame != nullptr)
            << f.file << ": " << f.pointer << ": no baked sprite \"" << f.value
            << "\" (a typo, or an icon missing from assets/art; build tf_assets first)";
        EXPECT_GT(frame->source.w, 0.0f) << f.value;
    }
    // The seven ages' units alone name 35 icons; far fewer means the data was not found at all.
    EXPECT_GE(named, 35) << "data folder " << TF_DATA_DIR;
}

TEST(IconArt, EveryUnitTurretSpellEvolutionResearchAndTowerBlockHasAnIcon) {
    // Units and turrets carry "icon" next to "unitName"; spells, evolutions, research and tower blocks have
    // the field in their tables. An empty one leaves a blank button.
    for (const char* sub : {"templates", "match"}) {
        for (const IconField& f : IconFields(sub))
            EXPECT_FALSE(f.value.empty()) << f.file << ": " << f.pointer << ": empty icon";
        for (const auto& [rel, j] : DataFiles(sub)) {
            std::vector<std::string> missing;
            CollectNamedWithoutIcon(j, "", missing);
            for (const std::string& p : missing)
                ADD_FAILURE() << rel << ": " << p << ": has a unitName but no \"icon\"";
        }
    }
}

TEST(IconArt, IconSheetsBakeEveryIconSquareAtOneSize) {
    // Each icon is drawn on a badge of the same size; anything drawn past the badge's cell would change the
    // trimmed sprite and show that icon smaller on its button.
    const fs::path dir = fs::path(TF_BAKED_DIR) / "art" / "icons";
    ASSERT_TRUE(fs::is_directory(dir)) << dir << ": missing; build the tf_assets target first";
    std::set<std::pair<int, int>> sizes;
    int count = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path() / "manifest.json");
        ASSERT_TRUE(in.good()) << e.path() << ": no manifest.json";
        const nlohmann::json m = nlohmann::json::parse(in);
        for (const auto& s : m.at("sprites")) {
            const int w = s.at("width"), h = s.at("height");
            EXPECT_EQ(w, h) << e.path().filename().string() << "/" << s.at("name").get<std::string>();
            sizes.insert({w, h});
            ++count;
        }
    }
    EXPECT_EQ(sizes.size(), 1u) << "icons baked at " << sizes.size() << " different sizes";
    EXPECT_GT(count, 0);
}
