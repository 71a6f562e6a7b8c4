// libFuzzer target: arbitrary bytes as a scenario file. The parser must either return a Scenario whose
// times fall inside the run, or throw DataError; anything else (another exception, a crash, a sanitizer
// report) is a bug.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/DataError.h"
#include "engine/harness/ProbeScene.h"
#include "engine/harness/ScenarioParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        tf::RegisterProbeScene();
        return true;
    }();
    (void)registered;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        tf::Scenario s = tf::ScenarioParser::Parse(text, "fuzz.json");
        for (const tf::DumpRequest& d : s.dumps)
            if (d.frame < 0 || d.frame > s.frames) std::abort();
        for (const tf::ActionRequest& a : s.actions)
            if (a.frame < 0 || a.frame > s.frames) std::abort();
    } catch (const tf::DataError&) {
    }
    return 0;
}
