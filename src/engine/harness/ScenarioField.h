#pragma once
// One known field of a scenario file (or of one scenario action): its JSON kind, its range or allowed values,
// whether it is required, its default, and one line of help. The scenario parser and every action handler
// describe their fields with these, so an extension is one line:
//   ScenarioParser::AddField(ScenarioField::String("difficulty", "AI strength", {"Easy",
//   "Hard"}).Default("Easy"));
// The same table produces the errors ("/difficulty: expected one of Easy, Hard, found string \"x\"") and the
// --help text.
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tf {

struct ScenarioField {
    enum class Kind { Bool, Integer, Number, String, Array, Object, Any };

    // What a validator may look at besides the value: the whole document (for rules across fields) and the
    // source name for errors.
    struct Check {
        const nlohmann::json& doc;
        const std::string& source;
        // Throws DataError(source, path, expected, DescribeJson(found)).
        [[noreturn]] void Fail(const std::string& path, const std::string& expected,
                               const nlohmann::json& found) const;
    };
    using Validator = std::function<void(const nlohmann::json& value, const std::string& path, const Check&)>;

    std::string name;
    Kind kind = Kind::Any;
    bool required = false;
    double min = -std::numeric_limits<double>::infinity(); // Integer, Number: inclusive range
    double max = std::numeric_limits<double>::infinity();
    std::vector<std::string> choices; // String: the allowed values (empty: any text)
    std::string help;                 // one line for --help
    nlohmann::json defaultValue;      // used when the field is absent (null: no value)
    Validator validate;               // further checks after kind, range and choices
    std::string expectedText;         // replaces the generated "expected ..." text (for Any and Object kinds)

    static ScenarioField Bool(std::string name, std::string help);
    static ScenarioField Integer(std::string name, double min, double max, std::string help);
    static ScenarioField Number(std::string name, double min, double max, std::string help);
    static ScenarioField String(std::string name, std::string help, std::vector<std::string> choices = {});
    static ScenarioField Array(std::string name, std::string help);
    static ScenarioField Object(std::string name, std::string help);
    static ScenarioField Any(std::string name, std::string help);
    ScenarioField Required() &&;
    ScenarioField Default(nlohmann::json value) &&;
    ScenarioField With(Validator v) &&;
    ScenarioField Expecting(std::string text) &&;

    // "an integer from 0 to 10", "one of Easy, Hard", "true or false" ...
    std::string Expected() const;
    // Checks kind, range and choices, then the validator. Throws DataError naming `path`.
    void Validate(const nlohmann::json& value, const std::string& path, const Check& check) const;
    // Checks an object against a table: unknown keys (other than `extraKeys`), missing required fields, each
    // present field. `path` is the object's JSON path ("" for the document root).
    static void ValidateObject(const nlohmann::json& obj, const std::string& path,
                               const std::vector<ScenarioField>& table,
                               const std::vector<std::string>& extraKeys, const Check& check);
    // "   name  kind, range. help" lines for --help.
    static std::string HelpLines(const std::vector<ScenarioField>& table, const std::string& indent);
};

// A number as a designer writes it: integers without a fraction, others in shortest form.
std::string NumberText(double v);

} // namespace tf
