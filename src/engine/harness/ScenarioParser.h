#pragma once
// Reads scenario files (JSON) into a Scenario, strictly: malformed JSON, unknown fields, wrong types,
// out-of-range values, unknown scenes and unknown actions are DataErrors naming the source, the JSON path,
// what was expected and what was found. The known fields are a table (ScenarioField); later layers add
// theirs with AddField. See docs/harness.md for the format.
#include <istream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/harness/Scenario.h"
#include "engine/harness/ScenarioField.h"

namespace tf {

class ScenarioParser {
public:
    // Longest scenario, in seconds of fixed steps (a day of game time at 60 Hz).
    static constexpr double kMaxSeconds = 86400;

    static Scenario Parse(std::string_view text, const std::string& source);
    static Scenario ParseStream(std::istream& in, const std::string& source);
    // "-" reads standard input (source "<stdin>").
    static Scenario ParseFile(const std::string& path);
    static Scenario FromJson(const nlohmann::json& doc, const std::string& source);

    // A top-level field added by a later layer ("difficulty", "until"): checked after the built-in ones, its
    // value (or default) readable through Scenario::Get. Replaces a field of the same name.
    static void AddField(ScenarioField field);
    static void RemoveField(const std::string& name);
    // The built-in fields, then the added ones.
    static std::vector<ScenarioField> Fields();
};

} // namespace tf
