/*
 * Loads one text from a JSON file on first request and keeps it for the rest of the run. A failure
 * is logged and yields an empty string instead of reaching the caller.
 */
#include "game/rules/core/ConstantData.h"
#include "engine/core/Paths.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/DataError.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"

namespace tf::game {
namespace {
std::string& SourceFile() {
    static std::string path = std::string(tf::Paths::DataDir()) + "/publisher.json";
    return path;
}
} // namespace

void ConstantData::SetSourceFile(const std::string& path) {
    // Has no effect on the text once AgreeString has run, because the result is already stored.
    SourceFile() = path;
}

const std::string& ConstantData::AgreeString() {
    // The lambda runs once, so an empty result after a failure is kept too and the file is not
    // tried again.
    static const std::string text = [] {
        const std::string& path = SourceFile();
        std::ifstream in(path);
        if (!in) {
            Log::Error(path + ": cannot be read; the consent text is empty");
            return std::string();
        }
        try {
            nlohmann::json j = nlohmann::json::parse(in);
            // The order matters: the key is looked up only in an object that contains it.
            if (!j.is_object() || !j.contains("agreeString") || !j["agreeString"].is_string())
                throw DataError(path, "/agreeString", "a string",
                                j.is_object() && j.contains("agreeString") ? DescribeJson(j["agreeString"])
                                                                           : "none");
            return j["agreeString"].get<std::string>();
        } catch (const std::exception& e) {
            Log::Error(e.what());
            return std::string();
        }
    }();
    return text;
}

} // namespace tf::game
