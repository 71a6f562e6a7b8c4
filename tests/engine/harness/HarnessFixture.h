#pragma once
// Shared by the harness tests: the demo scene and a few test scenes registered once, and a helper that runs a
// scenario in-process and returns its output lines as JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/harness/ScenarioParser.h"
#include "engine/harness/SimRunner.h"

namespace tf::test {

// Registers "_Test/Probes" and the test scenes:
//   "_Test/Paused"     sets the time scale to 0 when it is built
//   "_Test/QuitAt10"   asks the application to quit in its tenth frame
//   "_Test/Broken"     throws while it is built
void RegisterHarnessScenes();

inline std::vector<nlohmann::json> SplitLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

inline std::vector<nlohmann::json> RunScenario(const std::string& scenarioJson) {
    RegisterHarnessScenes();
    Scenario s = ScenarioParser::Parse(scenarioJson, "test.json");
    std::ostringstream out;
    SimRunner(out).Run(s);
    return SplitLines(out.str());
}

// The lines that have `key` ("dump", "log", "result", "end").
inline std::vector<nlohmann::json> LinesWith(const std::vector<nlohmann::json>& lines, const char* key) {
    std::vector<nlohmann::json> out;
    for (auto& l : lines)
        if (l.contains(key)) out.push_back(l);
    return out;
}

} // namespace tf::test
