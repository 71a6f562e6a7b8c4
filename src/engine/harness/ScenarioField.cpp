/*
 * Checks JSON values against field descriptions and words both the errors and the help text from
 * those same descriptions. The factories and chained setters build a field, Validate tests one
 * value, and ValidateObject applies a whole table to an object. Every failed check ends in a
 * DataError that carries the source and the JSON path, so the first problem found stops the
 * validation. Nothing here changes the JSON or fills in defaults.
 */
#include "engine/harness/ScenarioField.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/DataError.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"

namespace tf {

using nlohmann::json;

std::string NumberText(double v) {
    // Whole numbers below 1e17 fit the buffer and print without an exponent or decimals: 60.0
    // gives "60", while 0.5 goes to ToText.
    if (std::isfinite(v) && std::floor(v) == v && std::fabs(v) < 1e17) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    return ToText(v);
}

void ScenarioField::Check::Fail(const std::string& path, const std::string& expected,
                                const json& found) const {
    throw DataError(source, path, expected, DescribeJson(found));
}

static ScenarioField Make(std::string name, ScenarioField::Kind kind, std::string help) {
    ScenarioField f;
    f.name = std::move(name);
    f.kind = kind;
    f.help = std::move(help);
    return f;
}

ScenarioField ScenarioField::Bool(std::string name, std::string help) {
    return Make(std::move(name), Kind::Bool, std::move(help));
}
ScenarioField ScenarioField::Integer(std::string name, double min, double max, std::string help) {
    ScenarioField f = Make(std::move(name), Kind::Integer, std::move(help));
    f.min = min;
    f.max = max;
    return f;
}
ScenarioField ScenarioField::Number(std::string name, double min, double max, std::string help) {
    ScenarioField f = Make(std::move(name), Kind::Number, std::move(help));
    f.min = min;
    f.max = max;
    return f;
}
ScenarioField ScenarioField::String(std::string name, std::string help, std::vector<std::string> choices) {
    ScenarioField f = Make(std::move(name), Kind::String, std::move(help));
    f.choices = std::move(choices);
    return f;
}
ScenarioField ScenarioField::Array(std::string name, std::string help) {
    return Make(std::move(name), Kind::Array, std::move(help));
}
ScenarioField ScenarioField::Object(std::string name, std::string help) {
    return Make(std::move(name), Kind::Object, std::move(help));
}
ScenarioField ScenarioField::Any(std::string name, std::string help) {
    return Make(std::move(name), Kind::Any, std::move(help));
}
// The setters work on temporaries, so they chain straight after a factory call and move the field
// along. A named field needs std::move first.
ScenarioField ScenarioField::Required() && {
    required = true;
    return std::move(*this);
}
ScenarioField ScenarioField::Default(json value) && {
    defaultValue = std::move(value);
    return std::move(*this);
}
ScenarioField ScenarioField::With(Validator v) && {
    validate = std::move(v);
    return std::move(*this);
}

ScenarioField ScenarioField::Expecting(std::string text) && {
    expectedText = std::move(text);
    return std::move(*this);
}

static std::string RangeText(const char* noun, double min, double max) {
    // An infinite bound counts as no bound and is left out of the text: 0 to infinity reads "a
    // number of at least 0".
    bool lo = std::isfinite(min), hi = std::isfinite(max);
    std::string s = noun;
    if (lo && hi) return s + " from " + NumberText(min) + " to " + NumberText(max);
    if (lo) return s + " of at least " + NumberText(min);
    if (hi) return s + " of at most " + NumberText(max);
    return s;
}

static std::string JoinChoices(const std::vector<std::string>& choices) {
    std::string s;
    for (size_t i = 0; i < choices.size(); ++i)
        s += (i ? ", " : "") + choices[i];
    return s;
}

std::string ScenarioField::Expected() const {
    // A custom text wins over the generated one for every kind, in errors as well as in help.
    if (!expectedText.empty()) return expectedText;
    switch (kind) {
    case Kind::Bool:
        return "true or false";
    case Kind::Integer:
        return RangeText("an integer", min, max);
    case Kind::Number:
        return RangeText("a number", min, max);
    case Kind::String:
        return choices.empty() ? "a string" : "one of " + JoinChoices(choices);
    case Kind::Array:
        return "a list";
    case Kind::Object:
        return "an object";
    case Kind::Any:
        break;
    }
    return "a value";
}

// Fail throws and never returns, so each line after a check can rely on what was checked, such as
// reading a string only once the value is known to be one.
void ScenarioField::Validate(const json& value, const std::string& path, const Check& check) const {
    switch (kind) {
    case Kind::Bool:
        if (!value.is_boolean()) check.Fail(path, Expected(), value);
        break;
    case Kind::Integer: {
        // Integral floats ("3.0") count as integers, as in every other data file.
        bool integral = value.is_number_integer() ||
                        (value.is_number_float() && std::floor(value.get<double>()) == value.get<double>());
        if (!integral) check.Fail(path, Expected(), value);
        // The unsigned test comes first because is_number_integer is also true for unsigned
        // values, and reading 2^63 as a signed number would turn it negative and fail a minimum of
        // 0.
        double d = value.is_number_unsigned()  ? static_cast<double>(value.get<uint64_t>())
                   : value.is_number_integer() ? static_cast<double>(value.get<int64_t>())
                                               : value.get<double>();
        if (d < min || d > max) check.Fail(path, Expected(), value);
        break;
    }
    case Kind::Number: {
        if (!value.is_number()) check.Fail(path, Expected(), value);
        double d = value.get<double>();
        // NaN compares false with both bounds, so it needs the separate finite test.
        if (!std::isfinite(d) || d < min || d > max) check.Fail(path, Expected(), value);
        break;
    }
    case Kind::String:
        if (!value.is_string()) check.Fail(path, Expected(), value);
        if (!choices.empty() &&
            std::find(choices.begin(), choices.end(), value.get<std::string>()) == choices.end())
            check.Fail(path, Expected(), value);
        break;
    case Kind::Array:
        if (!value.is_array()) check.Fail(path, Expected(), value);
        break;
    case Kind::Object:
        if (!value.is_object()) check.Fail(path, Expected(), value);
        break;
    case Kind::Any:
        break;
    }
    // Runs last, so a validator can count on kind, range and choices. Kind::Any has had no check
    // at all by then, so its validator must test the type itself.
    if (validate) validate(value, path, check);
}

void ScenarioField::ValidateObject(const json& obj, const std::string& path,
                                   const std::vector<ScenarioField>& table,
                                   const std::vector<std::string>& extraKeys, const Check& check) {
    if (!obj.is_object()) check.Fail(path, "an object", obj);
    // Unknown keys are reported before missing ones, so a misspelled "secnds" is named as an
    // unknown field and not as a missing "seconds".
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        bool known =
            std::find(extraKeys.begin(), extraKeys.end(), key) != extraKeys.end() ||
            std::any_of(table.begin(), table.end(), [&](const ScenarioField& f) { return f.name == key; });
        if (!known) {
            std::vector<std::string> names = extraKeys;
            for (const ScenarioField& f : table)
                names.push_back(f.name);
            // Thrown directly and not through Fail, because the message is about the key and not
            // about a JSON value.
            throw DataError(check.source, path + "/" + key, "a known field (" + JoinChoices(names) + ")",
                            "unknown field \"" + key + "\"");
        }
    }
    // Goes in table order, not in the order of the document, so a validator may read a field that
    // stands earlier in the table.
    for (const ScenarioField& f : table) {
        auto it = obj.find(f.name);
        if (it == obj.end()) {
            if (f.required)
                throw DataError(check.source, path + "/" + f.name, f.Expected(), "nothing (it is required)");
            // An absent optional field is skipped along with its validator, so a default value is
            // never checked here. The caller fills it in.
            continue;
        }
        f.Validate(*it, path + "/" + f.name, check);
    }
}

std::string ScenarioField::HelpLines(const std::vector<ScenarioField>& table, const std::string& indent) {
    std::string out;
    for (const ScenarioField& f : table) {
        // Yields lines such as "seed": an integer from 0 to 9007199254740992 (required): seeds the
        // World's random generator. A required field shows no default even if it has one.
        std::string line = indent + "\"" + f.name + "\": " + f.Expected();
        if (f.required)
            line += " (required)";
        else if (!f.defaultValue.is_null())
            line += " (default " + f.defaultValue.dump() + ")";
        if (!f.help.empty()) line += ": " + f.help;
        out += line + "\n";
    }
    return out;
}

} // namespace tf
