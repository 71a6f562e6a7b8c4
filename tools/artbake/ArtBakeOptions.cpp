/*
 * Gathers the settings of a bake from a JSON sidecar and lets a second set of options override
 * them. LoadSidecar starts from the defaults and checks each key, so an empty object yields no
 * scale and a margin of 2. Pivots from the sidecar and from text pass through the same range
 * check, and MergeFrom then combines two option sets field by field.
 */
#include "artbake/ArtBakeOptions.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tf {

namespace {

std::array<double, 2> CheckedPivot(double x, double y) {
    // NaN compares false with both limits, so the range tests alone would let it through; isfinite
    // stops it.
    if (!std::isfinite(x) || !std::isfinite(y) || x < 0 || x > 1 || y < 0 || y > 1)
        throw std::invalid_argument("a pivot is two numbers from 0 to 1");
    return {x, y};
}

} // namespace

std::array<double, 2> ArtBakeOptions::ParsePivot(const std::string& text) {
    std::string spaced = text;
    for (char& c : spaced)
        if (c == ',') c = ' ';
    // With commas turned to spaces, "0.5,0.1" and "0.5 0.1" read alike. Reading one more word must
    // fail, so "0.5 0.1 0.2" is refused.
    std::istringstream in(spaced);
    double x = 0, y = 0;
    std::string rest;
    if (!(in >> x >> y) || (in >> rest)) throw std::invalid_argument("expected two numbers like \"0.5 0.1\"");
    return CheckedPivot(x, y);
}

ArtBakeOptions ArtBakeOptions::LoadSidecar(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": cannot open the file");
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(file);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path + ": not valid JSON: " + e.what());
    }
    auto fail = [&](const std::string& field, const std::string& expected) -> std::runtime_error {
        return std::runtime_error(path + ": field '" + field + "': expected " + expected);
    };
    if (!doc.is_object()) throw fail("(top level)", "an object");

    ArtBakeOptions options;
    for (const auto& [key, value] : doc.items()) {
        if (key == "scale") {
            if (!value.is_number() || value.get<double>() <= 0) throw fail(key, "a number above 0");
            options.scale = value.get<double>();
        } else if (key == "margin") {
            // 2.0 is refused too, because JSON parses it as a floating-point number.
            if (!value.is_number_integer() || value.get<int>() < 0)
                throw fail(key, "a whole number of pixels >= 0");
            options.margin = value.get<int>();
        } else if (key == "parts") {
            if (!value.is_array()) throw fail(key, "an array of group ids");
            for (size_t i = 0; i < value.size(); ++i) {
                if (!value[i].is_string() || value[i].get<std::string>().empty())
                    throw fail(key + "[" + std::to_string(i) + "]", "a group id");
                options.requiredParts.push_back(value[i].get<std::string>());
            }
        } else if (key == "pivots") {
            if (!value.is_object()) throw fail(key, "an object of part -> [x, y]");
            for (const auto& [part, pivot] : value.items()) {
                const std::string field = key + "." + part;
                if (!pivot.is_array() || pivot.size() != 2 || !pivot[0].is_number() || !pivot[1].is_number())
                    throw fail(field, "[x, y] with numbers from 0 to 1");
                try {
                    // CheckedPivot throws invalid_argument, which is not a runtime_error; it is
                    // rethrown below with the path and a field such as "pivots.arm".
                    options.pivots[part] = CheckedPivot(pivot[0].get<double>(), pivot[1].get<double>());
                } catch (const std::invalid_argument&) {
                    throw fail(field, "[x, y] with numbers from 0 to 1");
                }
            }
        } else if (key != "comment") {
            // An unknown key is an error, so a misspelt "scael" is reported instead of being
            // ignored.
            throw std::runtime_error(path + ": unknown field '" + key +
                                     "' (known: scale, margin, parts, pivots, comment)");
        }
    }
    return options;
}

void ArtBakeOptions::MergeFrom(const ArtBakeOptions& overrides, bool marginGiven) {
    if (overrides.scale) scale = overrides.scale;
    // Margin has a default and cannot show whether it was set, hence the flag: without it, an
    // untouched 2 would replace a sidecar's 4.
    if (marginGiven) margin = overrides.margin;
    // The list is replaced whole, while pivots merge part by part; an empty list cannot clear
    // ours.
    if (!overrides.requiredParts.empty()) requiredParts = overrides.requiredParts;
    for (const auto& [part, pivot] : overrides.pivots)
        pivots[part] = pivot;
}

} // namespace tf
