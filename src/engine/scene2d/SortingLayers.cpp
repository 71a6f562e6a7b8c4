/*
 * Holds one process-wide list of layer names and a counter that goes up with each replacement.
 * IndexOf, Names and Generation first go through EnsureLoaded, which reads the JSON file once; Set
 * fills the list directly and so keeps the file from being read later. A caller can keep an index
 * from IndexOf for as long as Generation returns the same number.
 */
#include "engine/scene2d/SortingLayers.h"
#include "engine/core/Paths.h"

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"

namespace tf {

namespace {

struct State {
    std::vector<std::string> names;
    bool loaded = false;
    std::uint64_t generation = 1;
};

State& S() {
    static State s;
    return s;
}

void EnsureLoaded() {
    State& s = S();
    if (s.loaded) return;
    // Set before the attempt, so a bad file is tried and logged once, not on each lookup.
    s.loaded = true;
    try {
        s.names = SortingLayers::Load(SortingLayers::DefaultPath());
    } catch (const std::exception& e) {
        // Drawing goes on with a single layer; every renderer then sorts by order alone.
        Log::Error(std::string("Sorting layers not loaded: ") + e.what());
        s.names = {"Default"};
    }
    ++s.generation;
}

} // namespace

std::string SortingLayers::DefaultPath() {
    std::string path = Paths::DataDir();
    path.append("/render/sorting_layers.json");
    return path;
}

std::vector<std::string> SortingLayers::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw DataError(path, "", "a readable file", "no such file");
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(path, "", "valid JSON", e.what());
    }
    if (!doc.is_object()) throw DataError(path, "", "an object", doc.type_name());
    auto it = doc.find("layers");
    if (it == doc.end()) throw DataError(path, "layers", "an array of layer names", "nothing");
    if (!it->is_array() || it->empty())
        throw DataError(path, "layers", "a non-empty array of layer names", it->dump());
    std::vector<std::string> names;
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& n = (*it)[i];
        const std::string at = "layers[" + std::to_string(i) + "]";
        if (!n.is_string() || n.get<std::string>().empty())
            throw DataError(path, at, "a layer name", n.dump());
        // IndexOf returns the first match, so a second equal name could never be reached: ["A",
        // "B", "A"] fails at layers[2].
        for (const auto& prev : names)
            if (prev == n.get<std::string>())
                throw DataError(path, at, "a new layer name", "a duplicate " + n.dump());
        names.push_back(n.get<std::string>());
    }
    return names;
}

int SortingLayers::IndexOf(const std::string& name) {
    EnsureLoaded();
    const auto& names = S().names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

const std::vector<std::string>& SortingLayers::Names() {
    EnsureLoaded();
    return S().names;
}

// An empty list is accepted here, and IndexOf then gives -1 for every name.
void SortingLayers::Set(std::vector<std::string> names) {
    State& s = S();
    s.names = std::move(names);
    s.loaded = true;
    ++s.generation;
}

std::uint64_t SortingLayers::Generation() {
    // Loading first matters: the load itself raises the counter from 1 to 2, and a caller given 1
    // would see a change after its next lookup.
    EnsureLoaded();
    return S().generation;
}

} // namespace tf
