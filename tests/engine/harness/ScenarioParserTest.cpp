/*
 * Checks how scenario JSON becomes a Scenario, and how it is refused. Bad input runs through one
 * parameterised test fed by a table, and must end in a DataError that tells the file, the JSON
 * path, what was expected and what was found. Good input must come out with times turned into
 * frames, entries in time order and defaults filled in. Scenes have to be registered before
 * parsing, because the scene name is checked against them. Fields and actions that a test adds are
 * shared by later parses, so the test removes them again and checks that they are then refused.
 */
#include "engine/harness/ScenarioParser.h"

#include <gtest/gtest.h>

#include "HarnessFixture.h"
#include "engine/core/DataError.h"
#include "engine/harness/ActionRegistry.h"

using namespace tf;
using nlohmann::json;

namespace {

// A valid scenario with one field replaced (or added, or removed with a null value).
std::string With(const char* field, const char* valueJson) {
    // The two seconds matter to the table: they are the upper limit in "a number from 0 to 2" for
    // dump and screenshot times. The inner {0.5, 1} becomes a JSON array, while the pairs that
    // begin with a string become the members of an object.
    json doc = {{"scene", "_Test/Probes"}, {"seed", 7}, {"seconds", 2}, {"dumps", {0.5, 1}}};
    // The text "null" is the signal to remove, so this helper cannot produce a field whose value
    // is null. Any other text is parsed as JSON, which is why strings need their own quotes:
    // R"("10")" is text, 5 is a number.
    if (std::string(valueJson) == "null")
        doc.erase(field);
    else
        doc[field] = json::parse(valueJson);
    return doc.dump();
}

// One row of the error table. The path must match exactly and is empty when the error concerns the
// whole document; expected and found only need to occur somewhere in the error's texts.
struct BadCase {
    const char* name;
    std::string text;
    std::string path;     // JSON path of the error
    std::string expected; // part of the "expected" text
    std::string found;    // part of the "found" text
};

class ScenarioErrors : public ::testing::TestWithParam<BadCase> {
protected:
    // The rows name _Test/Probes as a valid scene, so it must be registered for their own mistake
    // to be the only one.
    void SetUp() override { test::RegisterHarnessScenes(); }
};

TEST_P(ScenarioErrors, NameThePathWhatWasExpectedAndWhatWasFound) {
    const BadCase& c = GetParam();
    try {
        ScenarioParser::Parse(c.text, "bad.json");
        // Reaching this line means that the bad text was accepted. FAIL ends the test here, and an
        // exception of another type is not caught below, so it fails the test too.
        FAIL() << "accepted: " << c.text;
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "bad.json");
        EXPECT_EQ(e.path(), c.path) << e.what();
        EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.what();
        EXPECT_NE(e.found().find(c.found), std::string::npos) << e.what();
        // The message must fit on one line even for TapCoordinateAsText, whose JSON contains a
        // line break.
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
}

// Not a printf format: Actions swaps the %s for a JSON list. Its two seconds also limit the action
// times, so an action at 3 is refused.
const char* kAct = R"({"scene": "_Test/Probes", "seed": 1, "seconds": 2, "actions": %s})";
std::string Actions(const std::string& list) {
    std::string s = kAct;
    return s.replace(s.find("%s"), 2, list);
}

// Indexes in paths count from 0: in "dumps": [0.5, 2.5] the second time is the wrong one, hence
// /dumps/1. 1e999 is well-formed JSON but too large for a double, and is reported like malformed
// text, with no path. The least "every", 0.01666, is one frame at 60 per second. Unknown fields
// are reported at their own path, also inside dumps and actions. The lambda at the end turns each
// row's name into the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, ScenarioErrors,
    ::testing::Values(
        BadCase{"MalformedJson", R"({"scene": "_Test/Probes", )", "", "valid JSON", "syntax error"},
        BadCase{"NumberOverflow", R"({"seed": 1e999})", "", "valid JSON", "syntax error"},
        BadCase{"NotAnObject", "[1, 2]", "", "an object", "array of 2"},
        BadCase{"MissingScene", With("scene", "null"), "/scene", "a string", "required"},
        BadCase{"SceneNotText", With("scene", "5"), "/scene", "a string", "number 5"},
        BadCase{"UnknownScene", With("scene", R"("_Scenes/Nowhere")"), "/scene", "registered scene",
                "\"_Scenes/Nowhere\""},
        BadCase{"MissingSeed", With("seed", "null"), "/seed", "an integer", "required"},
        BadCase{"NegativeSeed", With("seed", "-1"), "/seed", "an integer from 0 to 9007199254740992",
                "number -1"},
        BadCase{"FractionalSeed", With("seed", "1.5"), "/seed", "an integer", "number 1.5"},
        BadCase{"SeedTooLarge", With("seed", "18446744073709551615"), "/seed", "to 9007199254740992",
                "18446744073709551615"},
        BadCase{"SecondsAsText", With("seconds", R"("10")"), "/seconds", "a number from 0 to 86400",
                "string \"10\""},
        BadCase{"NegativeSeconds", With("seconds", "-0.5"), "/seconds", "a number from 0", "-0.5"},
        BadCase{"UnknownField", With("dump", "[1]"), "/dump", "a known field (scene, seed, seconds, dumps",
                "unknown field \"dump\""},
        BadCase{"DumpAfterTheEnd", With("dumps", "[0.5, 2.5]"), "/dumps/1", "a number from 0 to 2", "2.5"},
        BadCase{"DumpTimeAsText", With("dumps", R"([0.5, "1"])"), "/dumps/1", "a number", "string \"1\""},
        BadCase{"DumpsAsText", With("dumps", R"("all")"), "/dumps", "a list of times or {\"every\"",
                "string"},
        BadCase{"EveryZero", With("dumps", R"({"every": 0})"), "/dumps/every", "a number from 0.01666",
                "number 0"},
        BadCase{"EveryMissing", With("dumps", "{}"), "/dumps/every", "a number", "required"},
        BadCase{"EveryWithExtraKey", With("dumps", R"({"every": 1, "from": 2})"), "/dumps/from",
                "a known field (every)", "unknown field \"from\""},
        BadCase{"DumpObjectsAsText", With("dumpObjects", R"("yes")"), "/dumpObjects", "true or false",
                "string \"yes\""},
        BadCase{"ActionsAsObject", With("actions", R"({"at": 1})"), "/actions", "a list", "object"},
        BadCase{"ActionNotObject", Actions("[3]"), "/actions/0", "an action object", "number 3"},
        BadCase{"ActionWithoutDo", Actions(R"([{"at": 1}])"), "/actions/0/do", "one of key, log, pad, tap",
                "required"},
        BadCase{"UnknownAction", Actions(R"([{"at": 1, "do": "jump"}])"), "/actions/0/do",
                "one of key, log, pad, tap", "string \"jump\""},
        BadCase{"ActionWithoutAt", Actions(R"([{"do": "log", "text": "x"}])"), "/actions/0/at", "a number",
                "required"},
        BadCase{"ActionAfterTheEnd", Actions(R"([{"at": 3, "do": "log", "text": "x"}])"), "/actions/0/at",
                "a number from 0 to 2", "number 3"},
        BadCase{"KeyMissing", Actions(R"([{"at": 1, "do": "key"}])"), "/actions/0/key", "a string",
                "required"},
        BadCase{"KeyUnknown", Actions(R"([{"at": 1, "do": "key", "key": "Hyper"}])"), "/actions/0/key",
                "a key name", "string \"Hyper\""},
        BadCase{"TapCoordinateAsText", Actions(R"([{"at": 0, "do": "log", "text": "ok"},
                                                    {"at": 1, "do": "tap", "x": "10", "y": 5}])"),
                "/actions/1/x", "a number", "string \"10\""},
        BadCase{"TapBelowTheScreen", Actions(R"([{"at": 1, "do": "tap", "x": 10, "y": -5}])"), "/actions/0/y",
                "a number from 0", "number -5"},
        BadCase{"FieldOfAnotherAction", Actions(R"([{"at": 1, "do": "tap", "x": 1, "y": 1, "key": "X"}])"),
                "/actions/0/key", "a known field (at, do, x, y)", "unknown field \"key\""},
        BadCase{"ScreenshotNotObject", With("screenshots", R"(["a.png"])"), "/screenshots/0",
                "a screenshot object", "string \"a.png\""},
        BadCase{"ScreenshotAfterTheEnd", With("screenshots", R"([{"at": 3, "file": "a.png"}])"),
                "/screenshots/0/at", "a number from 0 to 2", "number 3"},
        BadCase{"ScreenshotWithoutFile", With("screenshots", R"([{"at": 1}])"), "/screenshots/0/file",
                "a string", "required"},
        BadCase{"ScreenshotEmptyFile", With("screenshots", R"([{"at": 1, "file": ""}])"),
                "/screenshots/0/file", "a file name", "string \"\""},
        BadCase{"ScreenshotTooWide", With("screenshots", R"([{"at": 1, "file": "a.png", "width": 9000}])"),
                "/screenshots/0/width", "an integer from 1 to 8192", "number 9000"},
        BadCase{"LogLevelUnknown", Actions(R"([{"at": 1, "do": "log", "text": "x", "level": "debug"}])"),
                "/actions/0/level", "one of info, warning, error", "string \"debug\""}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// Times become frames at 60 per second, and both lists are written out of order here to show that
// the parser sorts them.
TEST(ScenarioParser, ReadsTimesAsFramesInTimeOrder) {
    test::RegisterHarnessScenes();
    Scenario s = ScenarioParser::Parse(R"({"scene": "_Test/Probes", "seed": 42, "seconds": 1.5,
        "dumps": [1, 0.5, 0.51, 0],
        "actions": [{"at": 1, "do": "log", "text": "late"}, {"at": 0.25, "do": "key", "key": "X"},
                    {"at": 1, "do": "log", "text": "second at 1", "level": "error"}]})",
                                       "ok.json");
    EXPECT_EQ(s.scene, "_Test/Probes");
    EXPECT_EQ(s.seed, 42u);
    // 1.5 seconds * 60 = 90 frames.
    EXPECT_EQ(s.frames, 90);
    std::vector<int64_t> frames;
    for (auto& d : s.dumps)
        frames.push_back(d.frame);
    // 0.51 * 60 = 30.6 gives frame 31, so a time between two frames is not simply cut down to the
    // earlier one.
    EXPECT_EQ(frames, (std::vector<int64_t>{0, 30, 31, 60}));
    ASSERT_EQ(s.actions.size(), 3u);
    // Written second in the file, but 0.25 * 60 = 15 puts it ahead of both log actions at frame
    // 60.
    EXPECT_EQ(s.actions[0].name, "key");
    EXPECT_EQ(s.actions[0].frame, 15);
    // Same frame: file order; the log level default is filled in for the handler.
    EXPECT_EQ(s.actions[1].args["text"], "late");
    EXPECT_EQ(s.actions[1].args["level"], "info");
    EXPECT_EQ(s.actions[2].args["level"], "error");
    EXPECT_FALSE(s.dumpObjects);
    // Stays 0 because dumps was a list of times; only the {"every": ...} form sets it.
    EXPECT_EQ(s.dumpEvery, 0);
}

TEST(ScenarioParser, DefaultsFillOptionalFieldsAndEveryIsKept) {
    test::RegisterHarnessScenes();
    Scenario s = ScenarioParser::Parse(
        R"({"scene": "_Test/Probes", "seed": 3.0, "seconds": 0, "dumps": {"every": 0.25}})", "ok.json");
    // 3.0 is accepted as a whole number, unlike the 1.5 in the FractionalSeed row.
    EXPECT_EQ(s.seed, 3u);
    // Zero seconds is a valid length and gives no frames.
    EXPECT_EQ(s.frames, 0);
    EXPECT_EQ(s.dumpEvery, 0.25);
    // The interval is kept as it is, not expanded into single dump entries.
    EXPECT_TRUE(s.dumps.empty());
    Scenario bare = ScenarioParser::Parse(R"({"scene": "_Test/Probes", "seed": 3, "seconds": 1})", "ok.json");
    EXPECT_TRUE(bare.dumps.empty());
    EXPECT_TRUE(bare.actions.empty());
    // Get answers with the default for a known field that was left out, and with a JSON null for a
    // name it does not know.
    EXPECT_EQ(bare.Get("dumpObjects"), false);
    EXPECT_TRUE(bare.Get("nothing").is_null());
}

// Later layers extend the format with one line per field; the table gives them checks and defaults.
TEST(ScenarioParser, AddedFieldsAreCheckedAndReadable) {
    test::RegisterHarnessScenes();
    // The defaults let scenarios that lack these fields still parse, as the first check below
    // shows.
    ScenarioParser::AddField(
        ScenarioField::String("difficulty", "AI strength", {"Easy", "Normal", "Hard"}).Default("Normal"));
    ScenarioParser::AddField(
        ScenarioField::Number("worldSpeed", 0.5, 4, "time scale of the match").Default(1));
    // Left without its closing brace so that each case can append a field before closing it.
    const std::string base = R"({"scene": "_Test/Probes", "seed": 1, "seconds": 1)";
    EXPECT_EQ(ScenarioParser::Parse(base + "}", "x.json").Get("difficulty"), "Normal");
    EXPECT_EQ(ScenarioParser::Parse(base + R"(, "difficulty": "Hard"})", "x.json").Get("difficulty"), "Hard");
    try {
        ScenarioParser::Parse(base + R"(, "worldSpeed": 8})", "x.json");
        FAIL();
    } catch (const DataError& e) {
        EXPECT_EQ(e.path(), "/worldSpeed");
        // The text is built from the limits given to AddField, 0.5 and 4.
        EXPECT_EQ(e.expected(), "a number from 0.5 to 4");
    }
    ScenarioParser::RemoveField("difficulty");
    ScenarioParser::RemoveField("worldSpeed");
    // The same document parsed above while the field existed; now it must be refused.
    EXPECT_THROW(ScenarioParser::Parse(base + R"(, "difficulty": "Hard"})", "x.json"), DataError);
}

TEST(ScenarioParser, RegisteredActionsDeclareTheirFields) {
    test::RegisterHarnessScenes();
    // This test only parses, so the handler's result plays no part; what counts is the declared
    // field, a required count from 1 to 10.
    ActionRegistry::Register(
        "spawn", [](const json&, ActionContext&) { return std::string("done"); },
        {ScenarioField::Integer("count", 1, 10, "how many").Required()}, "spawns units");
    const std::string base = R"({"scene": "_Test/Probes", "seed": 1, "seconds": 1, "actions": )";
    // 10 is the upper limit itself and must pass; 11 below is the first value past it.
    EXPECT_NO_THROW(ScenarioParser::Parse(base + R"([{"at": 0, "do": "spawn", "count": 10}]})", "x.json"));
    try {
        ScenarioParser::Parse(base + R"([{"at": 0, "do": "spawn", "count": 11}]})", "x.json");
        FAIL();
    } catch (const DataError& e) {
        EXPECT_EQ(e.path(), "/actions/0/count");
        EXPECT_EQ(e.expected(), "an integer from 1 to 10");
    }
    ActionRegistry::Unregister("spawn");
    // A count of 1 is within the limits, so the refusal can only come from the action's name being
    // gone.
    EXPECT_THROW(ScenarioParser::Parse(base + R"([{"at": 0, "do": "spawn", "count": 1}]})", "x.json"),
                 DataError);
}

TEST(ScenarioParser, MissingFileNamesIt) {
    try {
        // A file that cannot be read ends in the same DataError as bad content, with the path as
        // given, so callers need to catch one type only.
        ScenarioParser::ParseFile("/nonexistent/scenario.json");
        FAIL();
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "/nonexistent/scenario.json");
        EXPECT_NE(e.expected().find("readable"), std::string::npos);
    }
}

// What only shows is kept when a run may see or touch it: screenshots, taps, keys, pad buttons, object dumps
// or the field.
TEST(ScenarioParser, PresentationIsWantedOnlyWhenSomethingShowsOrIsTouched) {
    test::RegisterHarnessScenes();
    // Each extra is appended to an otherwise complete scenario, so it begins with a comma. Log
    // actions and plain dumps do not ask for presentation; dumpObjects does.
    const struct {
        const char* extra;
        bool wanted;
    } cases[] = {
        {"", false},
        {R"(, "actions": [{"at": 0.5, "do": "log", "text": "x"}], "dumps": [0.5])", false},
        {R"(, "presentation": false)", false},
        {R"(, "presentation": true)", true},
        {R"(, "dumpObjects": true)", true},
        {R"(, "actions": [{"at": 0.5, "do": "key", "key": "X"}])", true},
        {R"(, "actions": [{"at": 0.5, "do": "tap", "x": 10, "y": 20}])", true},
        {R"(, "actions": [{"at": 0.5, "do": "pad", "button": "South"}])", true},
        {R"(, "screenshots": [{"at": 0.5, "file": "shot.png"}])", true},
    };
    for (const auto& c : cases) {
        const Scenario s = ScenarioParser::Parse(
            std::string(R"({"scene": "_Test/Probes", "seed": 1, "seconds": 1)") + c.extra + "}",
            "presentation.json");
        // EXPECT lets the loop go on after a failure, so the extra text is printed to tell which
        // case failed.
        EXPECT_EQ(s.WantsPresentation(), c.wanted) << c.extra;
    }
}

} // namespace
