// libFuzzer target: arbitrary bytes parsed as JSON, then loaded as templates into a fresh World. Loading must
// either succeed or throw DataError (bad JSON is nlohmann's parse error). Loaded templates are then
// instantiated and stepped for a frame, so the copies, their references and their lifecycle run too.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FuzzPart.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLoader.h"
#include "engine/core/World.h"
#include "engine/harness/DemoProbe.h"

namespace tf::fuzz {
TF_DEFINE_COMPONENT(FuzzPart)
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        tf::TypeRegistry::Instance().Register<tf::DemoProbe>();
        tf::TypeRegistry::Instance().Register<tf::fuzz::FuzzPart>();
        tf::Log::SetStderrLevel(tf::LogLevel::Error, false);
        return true;
    }();
    (void)registered;
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(data, data + size);
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    tf::Log::Clear();
    tf::World world(1);
    tf::ObjectLoader loader(world);
    std::vector<tf::GameObject*> roots;
    try {
        roots = loader.LoadJson(doc, "fuzz.json");
        loader.Finish();
    } catch (const tf::DataError&) {
        return 0;
    }
    for (tf::GameObject* t : roots)
        if (t && !t->IsDestroyed()) world.Instantiate(*t);
    world.Step();
    return 0;
}
