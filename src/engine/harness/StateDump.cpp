/*
 * Describes a World as one JSON object for the runner to print. Make writes the base values, adds
 * object descriptions on request, then lets each registered provider add an entry under its name.
 * Providers live in a process-wide list, so they serve every later dump until unregistered.
 */
#include "engine/harness/StateDump.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/World.h"

namespace tf {

using nlohmann::json;

namespace {
std::vector<std::pair<std::string, StateDump::Provider>>& Providers() {
    static std::vector<std::pair<std::string, StateDump::Provider>> providers;
    return providers;
}
// Providers write into the same object after these keys are set, so sharing a name would overwrite
// a base value.
const std::vector<std::string> kBaseKeys = {"frame", "gameTime", "timeScale", "objects", "objectList"};

json Vec3Json(Vec3 v) {
    return json::array({v.x, v.y, v.z});
}
} // namespace

void StateDump::RegisterProvider(const std::string& name, Provider provider) {
    if (name.empty() || std::find(kBaseKeys.begin(), kBaseKeys.end(), name) != kBaseKeys.end())
        throw std::invalid_argument("StateDump provider name \"" + name +
                                    "\" is empty or a key of the base dump");
    // A known name keeps its place in the list and gets the new function.
    for (auto& [n, p] : Providers())
        if (n == name) {
            p = std::move(provider);
            return;
        }
    Providers().emplace_back(name, std::move(provider));
}

void StateDump::UnregisterProvider(const std::string& name) {
    std::erase_if(Providers(), [&](const auto& entry) { return entry.first == name; });
}

std::vector<std::string> StateDump::ProviderNames() {
    std::vector<std::string> names;
    for (auto& entry : Providers())
        names.push_back(entry.first);
    return names;
}

json StateDump::DescribeObject(const GameObject& o) {
    json j;
    j["name"] = o.name;
    j["tag"] = o.tag;
    j["layer"] = o.layer();
    j["active"] = o.activeSelf();
    const Transform* parent = o.transform().parent();
    // An object without a parent gets null, so the key is present either way.
    j["parent"] = parent ? json(parent->gameObject().name) : json(nullptr);
    j["position"] = Vec3Json(o.transform().position());
    json comps = json::array();
    for (const auto& c : o.Components()) {
        // Destroyed components can still be in the list, and their fields are not read.
        if (c->IsDestroyed()) continue;
        json cj = json::object();
        cj["type"] = c->Type().Name();
        JsonWriter writer(cj);
        c->VisitFields(writer);
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    return j;
}

json StateDump::Make(World& world, bool withObjects) {
    json d;
    d["frame"] = world.time().frameCount;
    d["gameTime"] = world.time().time;
    d["timeScale"] = world.time().timeScale;
    int64_t live = 0;
    json list = json::array();
    for (const auto& o : world.Objects()) {
        // Skipped before counting, so "objects" equals the length of "objectList": five objects
        // with one destroyed give 4.
        if (o->IsDestroyed()) continue;
        ++live;
        if (withObjects) list.push_back(DescribeObject(*o));
    }
    d["objects"] = live;
    // Without the request the key is absent, not an empty array.
    if (withObjects) d["objectList"] = std::move(list);
    // This walks the live list, not a copy, so a provider must not register or unregister
    // providers while it is being called.
    for (auto& [name, provider] : Providers()) {
        // A failing provider leaves an error entry in place of its data, and the rest of the dump
        // is still made.
        try {
            d[name] = provider(world);
        } catch (const std::exception& e) {
            d[name] = json{{"error", e.what()}};
        }
    }
    return d;
}

} // namespace tf
