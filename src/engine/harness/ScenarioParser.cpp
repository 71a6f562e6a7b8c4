/*
 * Turns JSON text into a Scenario in two passes: the whole document is checked against a field
 * table, then the typed members are read from it. Parse, ParseStream and ParseFile all end in
 * FromJson. Because checking comes first, the second pass reads values without testing their
 * kinds. Scenes, actions and added fields are looked up at parse time, so they must be registered
 * before a scenario that uses them is parsed.
 */
#include "engine/harness/ScenarioParser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "engine/core/DataError.h"
#include "engine/core/JsonFields.h"
#include "engine/core/SceneManager.h"
#include "engine/harness/ActionRegistry.h"

namespace tf {

using nlohmann::json;

namespace {

// Shared by the field's help text and the failure in CheckDumps, so both word the rule alike.
const char* const kDumpsExpected = "a list of times or {\"every\": seconds}";

// Seeds stay below 2^53 so that every JSON tool reads them back exactly.
constexpr double kMaxSeed = 9007199254740992.0;

// The run length, used as the upper limit for times inside the lists. It reads the raw document,
// so "seconds" has to be validated before a check that calls this.
double SecondsOf(const ScenarioField::Check& check) {
    return check.doc.at("seconds").get<double>(); // validated before "dumps" and "actions"
}

// A negative build index means the scene is not registered.
void CheckScene(const json& v, const std::string& path, const ScenarioField::Check& check) {
    if (SceneManager::BuildIndexOf(v.get<std::string>()) < 0)
        check.Fail(path, "the name of a registered scene", v);
}

// Accepts two forms. In a list each time must lie within the run: with seconds 2, [0.5, 3] fails
// at /dumps/1.
void CheckDumps(const json& v, const std::string& path, const ScenarioField::Check& check) {
    double seconds = SecondsOf(check);
    if (v.is_array()) {
        ScenarioField time = ScenarioField::Number("", 0, seconds, "");
        for (size_t i = 0; i < v.size(); ++i)
            time.Validate(v[i], path + "/" + std::to_string(i), check);
        return;
    }
    if (v.is_object()) {
        // The shortest interval is one step, 1/60 s, so no two dumps are asked for within a step.
        // The upper limit is not the run length, so an interval longer than the run is accepted.
        // That also lets this table be built once, unlike the time field above.
        static const std::vector<ScenarioField> kEvery = {
            ScenarioField::Number("every", 1.0 / Scenario::kStepsPerSecond, ScenarioParser::kMaxSeconds, "")
                .Required()};
        ScenarioField::ValidateObject(v, path, kEvery, {}, check);
        return;
    }
    check.Fail(path, kDumpsExpected, v);
}

// Checks each action in two stages, since the fields it may have depend on its name: first "do"
// alone, then the whole object against the common and the action's own fields.
void CheckActions(const json& v, const std::string& path, const ScenarioField::Check& check) {
    const ActionRegistry& registry = ActionRegistry::Instance();
    std::vector<ScenarioField> common = {
        ScenarioField::Number("at", 0, SecondsOf(check), "").Required(),
        ScenarioField::String("do", "", registry.Names()).Required(),
    };
    for (size_t i = 0; i < v.size(); ++i) {
        const json& a = v[i];
        std::string p = path + "/" + std::to_string(i);
        if (!a.is_object()) check.Fail(p, "an action object {\"at\": seconds, \"do\": name, ...}", a);
        auto d = a.find("do");
        // There is no found value to describe when "do" is absent, so the error is built directly
        // instead of through Fail.
        if (d == a.end())
            throw DataError(check.source, p + "/do", common[1].Expected(), "nothing (it is required)");
        // Holds the name to the registered ones. The result of Find below is dereferenced without
        // a null test and rests on this check.
        common[1].Validate(*d, p + "/do", check);
        std::vector<ScenarioField> table = common;
        const ActionInfo* info = registry.Find(d->get<std::string>());
        table.insert(table.end(), info->fields.begin(), info->fields.end());
        // "at" and "do" are part of the table, so no extra keys need to be allowed.
        ScenarioField::ValidateObject(a, p, table, {}, check);
    }
}

// Largest screenshot side in pixels (an 8K screen).
constexpr double kMaxScreenshotSide = 8192;

// The order matters: CheckScreenshots replaces entry 0 ("at"), and FromJson reads the defaults of
// entries 2 and 3 (width and height) by position. A field inserted before them shifts those
// indices.
const std::vector<ScenarioField>& ScreenshotFields() {
    static const std::vector<ScenarioField> kFields = {
        ScenarioField::Number("at", 0, ScenarioParser::kMaxSeconds, "seconds").Required(),
        ScenarioField::String("file", "the PNG file to write (folders are created)")
            .Required()
            .With([](const json& v, const std::string& path, const ScenarioField::Check& check) {
                if (v.get<std::string>().empty()) check.Fail(path, "a file name", v);
            }),
        ScenarioField::Integer("width", 1, kMaxScreenshotSide, "pixels").Default(1280),
        ScenarioField::Integer("height", 1, kMaxScreenshotSide, "pixels").Default(720),
    };
    return kFields;
}

void CheckScreenshots(const json& v, const std::string& path, const ScenarioField::Check& check) {
    std::vector<ScenarioField> table = ScreenshotFields();
    // Works on a copy of the table so that "at" can be limited to this document's run length
    // instead of the general maximum.
    table[0] = ScenarioField::Number("at", 0, SecondsOf(check), "").Required();
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string p = path + "/" + std::to_string(i);
        if (!v[i].is_object())
            check.Fail(p, "a screenshot object {\"at\": seconds, \"file\": name, \"width\", \"height\"}",
                       v[i]);
        ScenarioField::ValidateObject(v[i], p, table, {}, check);
    }
}

// Built once, but the scene and action checks query their registries each time they run, so names
// registered later still count. "seconds" stands ahead of the lists whose checks read it.
const std::vector<ScenarioField>& BuiltInFields() {
    static const std::vector<ScenarioField> kFields = {
        ScenarioField::String("scene", "the registered scene to load (\"_Scenes/Demo\")")
            .Required()
            .With(CheckScene),
        ScenarioField::Integer("seed", 0, kMaxSeed, "seeds the World's random generator").Required(),
        ScenarioField::Number("seconds", 0, ScenarioParser::kMaxSeconds,
                              "fixed 60 Hz steps to run, in seconds (independent of time scale and pause)")
            .Required(),
        ScenarioField::Any("dumps", "state dumps, e.g. [0.5, 1] or {\"every\": 0.25} (every: from 0 on)")
            .Default(json::array())
            .Expecting(kDumpsExpected)
            .With(CheckDumps),
        ScenarioField::Bool("dumpObjects", "dumps list every live object with its components' fields")
            .Default(false),
        ScenarioField::Bool(
            "presentation",
            "keep what only shows (HUD, sky, parallax, particles) in a run without screenshots, "
            "taps or keys")
            .Default(false),
        ScenarioField::Array("actions", "scripted actions [{\"at\": seconds, \"do\": name, ...}]")
            .Default(json::array())
            .With(CheckActions),
        ScenarioField::Array("screenshots",
                             "pictures through the offscreen renderer (the window's drawing code), as PNG: "
                             "[{\"at\": seconds, \"file\": \"shot.png\", \"width\": 1280, \"height\": 720}]")
            .Default(json::array())
            .With(CheckScreenshots),
    };
    return kFields;
}

// A function-local static is constructed on first use, so AddField works even when called during
// static initialization of another source file.
std::vector<ScenarioField>& AddedFields() {
    static std::vector<ScenarioField> fields;
    return fields;
}

} // namespace

// Removing first makes a second field of the same name replace the earlier one, and moves it to
// the end of the added fields.
void ScenarioParser::AddField(ScenarioField field) {
    RemoveField(field.name);
    AddedFields().push_back(std::move(field));
}

void ScenarioParser::RemoveField(const std::string& name) {
    // Touches the added fields alone; the name of a built-in field has no effect here.
    std::erase_if(AddedFields(), [&](const ScenarioField& f) { return f.name == name; });
}

// Built-in fields come first and win: an added field with a built-in's name is left out. The
// result is a copy, so later additions do not change it.
std::vector<ScenarioField> ScenarioParser::Fields() {
    std::vector<ScenarioField> all = BuiltInFields();
    for (const ScenarioField& f : AddedFields())
        if (std::none_of(all.begin(), all.end(), [&](const ScenarioField& b) { return b.name == f.name; }))
            all.push_back(f);
    return all;
}

Scenario ScenarioParser::Parse(std::string_view text, const std::string& source) {
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        // The JSON library's exception is turned into a DataError, so syntax errors carry the
        // source name like the other errors. The empty path stands for the document as a whole.
        throw DataError(source, "", "valid JSON", std::string("a syntax error (") + e.what() + ")");
    }
    return FromJson(doc, source);
}

Scenario ScenarioParser::ParseStream(std::istream& in, const std::string& source) {
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text, source);
}

Scenario ScenarioParser::ParseFile(const std::string& path) {
    if (path == "-") return ParseStream(std::cin, "<stdin>");
    // Opening a folder as a stream succeeds on some platforms, so folders are caught first. With
    // the error code the test does not throw, and a missing path falls through to the open check
    // below.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw DataError(path, "", "a readable scenario file", "a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path, "", "a readable scenario file", "no such file or no permission");
    return ParseStream(in, path);
}

Scenario ScenarioParser::FromJson(const json& doc, const std::string& source) {
    const std::vector<ScenarioField> fields = Fields();
    // Check holds references to both arguments, so it must not outlive this call.
    ScenarioField::Check check{doc, source};
    ScenarioField::ValidateObject(doc, "", fields, {}, check);

    Scenario s;
    s.source = source;
    // Collects the given value or the default for each known field. A field with neither gets no
    // entry, and Scenario::Get then answers null.
    for (const ScenarioField& f : fields) {
        auto it = doc.find(f.name);
        if (it != doc.end())
            s.values[f.name] = *it;
        else if (!f.defaultValue.is_null())
            s.values[f.name] = f.defaultValue;
    }
    s.scene = s.values["scene"].get<std::string>();
    const json& seed = s.values["seed"];
    // JSON stores a number written as 42.0 or 1e3 as a float, so that case converts through
    // double; whole values in the seed range survive this exactly.
    s.seed = seed.is_number_float() ? static_cast<uint64_t>(seed.get<double>()) : seed.get<uint64_t>();
    s.seconds = s.values["seconds"].get<double>();
    s.frames = Scenario::FrameAt(s.seconds);
    s.dumpObjects = s.values["dumpObjects"].get<bool>();

    const json& dumps = s.values["dumps"];
    // CheckDumps has ruled out other kinds. The object form leaves the list empty, and the list
    // form leaves dumpEvery at 0.
    if (dumps.is_object()) {
        s.dumpEvery = dumps["every"].get<double>();
    } else {
        for (const json& t : dumps)
            s.dumps.push_back(DumpRequest{t.get<double>(), Scenario::FrameAt(t.get<double>())});
        // Sorts by frame, not by time, and keeps file order within a frame: 0.501 s and 0.5 s both
        // round to frame 30, so [0.501, 0.5] stays as written.
        std::stable_sort(s.dumps.begin(), s.dumps.end(),
                         [](const DumpRequest& a, const DumpRequest& b) { return a.frame < b.frame; });
    }

    const json& actions = s.values["actions"];
    const ActionRegistry& registry = ActionRegistry::Instance();
    for (size_t i = 0; i < actions.size(); ++i) {
        ActionRequest a;
        // A copy, so the defaults added below go into this request and leave the list in s.values
        // as it was given.
        a.args = actions[i];
        a.at = a.args["at"].get<double>();
        a.frame = Scenario::FrameAt(a.at);
        a.name = a.args["do"].get<std::string>();
        a.index = i;
        // Fills in the action's defaults so the handler finds them in args; a "log" without a
        // level gets "info". A field with no default stays absent.
        for (const ScenarioField& f : registry.Find(a.name)->fields)
            if (!a.args.contains(f.name) && !f.defaultValue.is_null()) a.args[f.name] = f.defaultValue;
        s.actions.push_back(std::move(a));
    }
    std::stable_sort(s.actions.begin(), s.actions.end(),
                     [](const ActionRequest& a, const ActionRequest& b) { return a.frame < b.frame; });

    const json& shots = s.values["screenshots"];
    for (size_t i = 0; i < shots.size(); ++i) {
        const json& j = shots[i];
        ScreenshotRequest r;
        r.at = j["at"].get<double>();
        r.frame = Scenario::FrameAt(r.at);
        r.file = j["file"].get<std::string>();
        // Entries keep the form they had in the file, so an omitted size is taken from the field
        // table here: 1280 by 720.
        r.width = j.contains("width") ? j["width"].get<int>() : ScreenshotFields()[2].defaultValue.get<int>();
        r.height =
            j.contains("height") ? j["height"].get<int>() : ScreenshotFields()[3].defaultValue.get<int>();
        r.index = i;
        s.screenshots.push_back(std::move(r));
    }
    // Same order as for dumps and actions; index still tells the place in the file after sorting.
    std::stable_sort(
        s.screenshots.begin(), s.screenshots.end(),
        [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.frame < b.frame; });
    return s;
}

} // namespace tf
