/*
 * Loads controllers, clips and skeletons from JSON files below a root folder and keeps each parsed
 * object in a map under its name, so that repeated requests share one object. A request looks in
 * its map first and only then reads and parses the file. The result is stored after parsing
 * succeeds, so a throw leaves no entry for that name. Controllers fetch their clips through the
 * same clip cache while they are being parsed.
 */
#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Paths.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/DataError.h"

namespace tf {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

json ReadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw DataError(path, "", "a readable file", "no such file");
    try {
        return json::parse(in);
    } catch (const json::parse_error& e) {
        throw DataError(path, "", "valid JSON", e.what());
    }
}

// "demo/humanoid" gives "demo"; a name without a slash gives an empty folder, which leaves clip
// names unprefixed in ParseController.
std::string Folder(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    // The size test comes first because the subtraction is unsigned and would wrap for a string
    // shorter than the suffix.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

AnimationLibrary& AnimationLibrary::Instance() {
    static AnimationLibrary library;
    return library;
}

std::string AnimationLibrary::DefaultRoot() {
    std::string root = Paths::DataDir();
    root += "/anim";
    return root;
}

AnimationLibrary::AnimationLibrary() : root_(DefaultRoot()) {}

void AnimationLibrary::SetRoot(const std::string& folder) {
    // The maps are keyed by name without the root, so entries from the old folder would otherwise
    // answer requests for the new one.
    Clear();
    root_ = folder;
}

void AnimationLibrary::Clear() {
    controllers_.clear();
    clips_.clear();
    skeletons_.clear();
}

std::shared_ptr<const AnimationClip> AnimationLibrary::FindClip(const std::string& name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    const std::string path = root_ + "/" + name + ".clip.json";
    // Absence is not remembered: a later call tests the disk again. A file that exists but does
    // not parse throws instead.
    if (!fs::exists(path)) return nullptr;
    auto clip = AnimationClip::FromJson(ReadFile(path), path, name);
    clips_[name] = clip;
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationLibrary::GetClip(const std::string& name) {
    if (auto c = FindClip(name)) return c;
    throw DataError(root_ + "/" + name + ".clip.json", "", "a clip file", "no such file");
}

std::shared_ptr<const AnimatorController>
AnimationLibrary::ParseController(const json& doc, const std::string& name, const std::string& folder) {
    const std::string file = root_ + "/" + name + ".controller.json";
    auto lookup = [&](const std::string& clipName) {
        // In folder "demo", "walk" becomes "demo/walk", while "shared/walk" is used as written.
        const bool relative = clipName.find('/') == std::string::npos && !folder.empty();
        return FindClip(relative ? folder + "/" + clipName : clipName);
    };
    std::shared_ptr<const AnimatorController> c = AnimatorController::FromJson(doc, file, name, lookup);
    controllers_[name] = c;
    return c;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::GetController(const std::string& name) {
    auto it = controllers_.find(name);
    if (it != controllers_.end()) return it->second;
    return ParseController(ReadFile(root_ + "/" + name + ".controller.json"), name, Folder(name));
}

std::shared_ptr<const Skeleton> AnimationLibrary::GetSkeleton(const std::string& name) {
    auto it = skeletons_.find(name);
    if (it != skeletons_.end()) return it->second;
    const std::string path = root_ + "/" + name + ".skeleton.json";
    std::shared_ptr<const Skeleton> s = Skeleton::FromJson(ReadFile(path), path, name);
    skeletons_[name] = s;
    return s;
}

void AnimationLibrary::LoadAll() {
    if (!fs::is_directory(root_)) return;
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root_))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), root_).generic_string());
    // Directory iteration has no defined order; sorting fixes the load order, and so which of
    // several bad files is reported first.
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) {
        if (EndsWith(f, ".controller.json"))
            GetController(f.substr(0, f.size() - std::string(".controller.json").size()));
        else if (EndsWith(f, ".skeleton.json"))
            GetSkeleton(f.substr(0, f.size() - std::string(".skeleton.json").size()));
        else if (EndsWith(f, ".clip.json"))
            GetClip(f.substr(0, f.size() - std::string(".clip.json").size()));
    }
}

} // namespace tf
