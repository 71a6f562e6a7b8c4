/*
 * Runs the sim command in-process and checks its exit code, standard output and standard error.
 * RunSim passes arguments and input text through string streams and returns an Outcome, which the
 * tests compare with the codes and messages they expect. Successful runs are read back as JSON
 * lines, while bad input must leave standard output empty.
 */
#include "engine/harness/SimCommand.h"

#include <gtest/gtest.h>

#include "HarnessFixture.h"
#include "engine/harness/ScenarioParser.h"

using namespace tf;
using namespace tf::test;
using nlohmann::json;

namespace {

struct Outcome {
    int code;
    std::string out, err;
};

// args holds what follows the program name. stdinText is meant for runs whose scenario argument is
// "-".
Outcome RunSim(std::vector<std::string> args, const std::string& stdinText = "") {
    RegisterHarnessScenes();
    std::istringstream in(stdinText);
    std::ostringstream out, err;
    int code = SimCommand::Run(args, in, out, err);
    return {code, out.str(), err.str()};
}

// Counts line breaks, so a message is counted only if it ends with one.
int CountLines(const std::string& s) {
    return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

TEST(SimCommand, ReadsTheScenarioFromStandardInput) {
    Outcome r = RunSim({"--scenario", "-"},
                       R"({"scene": "_Test/Probes", "seed": 2, "seconds": 0.5, "dumps": [0.5]})");
    EXPECT_EQ(r.code, SimCommand::kOk) << r.err;
    auto lines = SplitLines(r.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["end"]["frames"], 30);
    EXPECT_EQ(LinesWith(lines, "dump").size(), 1u);
}

// Exit 2 and exactly one line on stderr naming source and path, even when the bad value has line breaks.
TEST(SimCommand, BadInputExitsTwoWithOneLineOnStderr) {
    struct Case {
        std::vector<std::string> args;
        std::string stdinText;
        std::string mention;
    };
    // The scene name in the second case contains an escape that JSON decodes to a real line break;
    // printed as it is, it would split the message in two.
    const Case cases[] = {
        {{"--scenario", "-"},
         R"({"scene": "_Test/Probes", "seed": -3, "seconds": 1})",
         "<stdin>: /seed: expected an integer from 0"},
        {{"--scenario", "-"},
         R"({"scene": "bad\nname", "seed": 1, "seconds": 1})",
         "<stdin>: /scene: expected"},
        {{"--scenario", "-"}, "{not json", "<stdin>: /: expected valid JSON"},
        {{"--scenario", "/nonexistent/s.json"}, "", "/nonexistent/s.json"},
        {{"--scenario"}, "", "--scenario needs a file name"},
        {{"--seed", "3"}, "", "unknown argument \"--seed\""},
        {{}, "", "no scenario given"},
    };
    for (const Case& c : cases) {
        Outcome r = RunSim(c.args, c.stdinText);
        EXPECT_EQ(r.code, SimCommand::kBadInput) << c.mention;
        EXPECT_EQ(CountLines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

TEST(SimCommand, RunFailureExitsOne) {
    // The scene is registered, so the scenario parses; the failure comes only when the scene is
    // built, which gives exit code 1 and not 2.
    Outcome r = RunSim({"--scenario", "-"}, R"({"scene": "_Test/Broken", "seed": 1, "seconds": 1})");
    EXPECT_EQ(r.code, SimCommand::kRunFailed);
    EXPECT_NE(r.err.find("run failed"), std::string::npos) << r.err;
}

// --help is built from the tables, so fields added by later layers document themselves.
TEST(SimCommand, HelpListsEveryFieldAndAction) {
    ScenarioParser::AddField(ScenarioField::String("opponent", "the AI general to face").Default("Random"));
    Outcome r = RunSim({"--help"});
    // Taken out before the checks, so a failed one cannot leave the field behind for other tests.
    ScenarioParser::RemoveField("opponent");
    EXPECT_EQ(r.code, SimCommand::kOk);
    for (const char* s : {"\"scene\"", "\"seed\"", "\"seconds\"", "\"dumps\"", "\"dumpObjects\"",
                          "\"actions\"", "\"opponent\": a string (default \"Random\")", "\"key\"", "\"tap\"",
                          "\"log\"", "\"x\"", "Exit codes"})
        EXPECT_NE(r.out.find(s), std::string::npos) << s;
}

} // namespace
