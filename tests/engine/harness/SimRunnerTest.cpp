/*
 * Runs whole scenarios through SimRunner and checks the JSON lines that come out. The tests write
 * a scenario as text, run it, pick out its dump, log, result or end lines, and compare them with
 * frames and times worked out at 60 frames per second. They cover when dumps and actions happen,
 * how long simulated input lasts, what registered providers and actions add, and whether a seed
 * repeats a run. Providers and actions are registered for the whole process, so the tests that add
 * them unregister them after the run.
 */
#include "engine/harness/SimRunner.h"

#include <gtest/gtest.h>

#include "HarnessFixture.h"
#include "engine/core/World.h"
#include "engine/harness/ActionRegistry.h"
#include "engine/harness/DemoProbe.h"
#include "engine/harness/StateDump.h"

using namespace tf;
using namespace tf::test;
using nlohmann::json;

namespace {

// rest is the tail of the scenario object without its closing brace. It may not be empty, because
// the fixed part ends with a comma.
std::string Demo(const std::string& rest) {
    return R"({"scene": "_Test/Probes", "seed": 7, )" + rest + "}";
}

// The DemoProbe of a dumped object.
const json& Probe(const json& dump, const std::string& name) {
    // Takes the first component, so this suits the probes but not the marker, which has none. The
    // result refers into the dump, which therefore has to outlive it; callers keep their dumps in
    // a named variable.
    for (const json& o : dump["objectList"])
        if (o["name"] == name) return o["components"][0];
    throw std::runtime_error("no object " + name);
}

TEST(SimRunner, DumpsLandOnTheFramesOfTheirTimes) {
    // The times are given in reverse, so the expected lists below also show that dumps are written
    // in time order.
    auto dumps = LinesWith(RunScenario(Demo(R"("seconds": 1, "dumps": [1.0, 0.5, 0])")), "dump");
    ASSERT_EQ(dumps.size(), 3u);
    std::vector<double> ts;
    std::vector<int64_t> frames;
    for (auto& d : dumps) {
        ts.push_back(d["t"]);
        frames.push_back(d["dump"]["frame"]);
    }
    EXPECT_EQ(ts, (std::vector<double>{0, 0.5, 1.0}));
    EXPECT_EQ(frames, (std::vector<int64_t>{0, 30, 60}));
    // The printed time t is compared exactly above; the world's own game time gets a small
    // tolerance for rounding.
    EXPECT_NEAR(dumps[1]["dump"]["gameTime"].get<double>(), 0.5, 1e-5);
    EXPECT_EQ(dumps[2]["dump"]["timeScale"], 1.0);
    EXPECT_EQ(dumps[2]["dump"]["objects"], 4); // three probes and the marker
    // Without "dumpObjects" a dump carries only the number of objects, not the list.
    EXPECT_FALSE(dumps[2]["dump"].contains("objectList"));
}

TEST(SimRunner, EveryDumpsAtEachMultipleFromZeroToTheEnd) {
    auto dumps = LinesWith(RunScenario(Demo(R"("seconds": 1, "dumps": {"every": 0.25})")), "dump");
    std::vector<double> ts;
    std::vector<int64_t> frames;
    for (auto& d : dumps) {
        ts.push_back(d["t"]);
        frames.push_back(d["dump"]["frame"]);
    }
    // Both ends are included: 1 s divided by 0.25 is four intervals, which gives five dumps, 15
    // frames apart.
    EXPECT_EQ(ts, (std::vector<double>{0, 0.25, 0.5, 0.75, 1.0}));
    EXPECT_EQ(frames, (std::vector<int64_t>{0, 15, 30, 45, 60}));
    // 0.1 is not exact in binary; the printed times still are.
    auto tenths = LinesWith(RunScenario(Demo(R"("seconds": 0.3, "dumps": {"every": 0.1})")), "dump");
    // In doubles 3 * 0.1 is 0.30000000000000004, slightly past the end at 0.3. The fourth dump
    // must be there all the same, with a time that prints as 0.3.
    ASSERT_EQ(tenths.size(), 4u);
    EXPECT_EQ(tenths[3]["t"], 0.3);
    EXPECT_EQ(tenths[3]["dump"]["frame"], 18);
}

TEST(SimRunner, EndLineComesLastWithFramesAndGameTime) {
    auto lines = RunScenario(Demo(R"("seconds": 1.5, "dumps": [1.5])"));
    ASSERT_FALSE(lines.empty());
    const json& end = lines.back();
    // Stops the test if the key is missing, because operator[] on a const json requires the key to
    // exist.
    ASSERT_TRUE(end.contains("end")) << end.dump();
    EXPECT_EQ(end["end"]["frames"], 90);
    EXPECT_NEAR(end["end"]["gameTime"].get<double>(), 1.5, 1e-4);
    EXPECT_GE(end["end"]["wallSeconds"].get<double>(), 0.0);
    EXPECT_EQ(LinesWith(lines, "end").size(), 1u);
}

TEST(SimRunner, StepsAreCountedWhileTheGameIsPaused) {
    // With a time scale of 0 game time stands still, but the length of the run and the dump times
    // are counted in frames. One second is therefore still 60 steps, and the dump at 1 is written.
    auto lines = RunScenario(R"({"scene": "_Test/Paused", "seed": 1, "seconds": 1, "dumps": [1]})");
    EXPECT_EQ(lines.back()["end"]["frames"], 60);
    EXPECT_EQ(lines.back()["end"]["gameTime"], 0.0);
    auto dumps = LinesWith(lines, "dump");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["dump"]["frame"], 60);
    EXPECT_EQ(dumps[0]["dump"]["timeScale"], 0.0);
}

TEST(SimRunner, QuitRequestEndsTheRunEarly) {
    auto lines = RunScenario(R"({"scene": "_Test/QuitAt10", "seed": 1, "seconds": 5, "dumps": [4]})");
    // The frame that asks to quit is completed and counted, so the run ends at 10 frames and not
    // 300. The dump at 4 s, frame 240, is not reached, and it is not made up for at the end.
    EXPECT_EQ(lines.back()["end"]["frames"], 10);
    EXPECT_TRUE(LinesWith(lines, "dump").empty());
}

TEST(SimRunner, LogLinesBecomeJsonWithGameTimeAndLevel) {
    // 1.1 s is 66 frames. The reports fall on frames 31 and 61, so exactly two fit; the next would
    // come at frame 91.
    auto lines = RunScenario(Demo(R"("seconds": 1.1,
        "actions": [{"at": 0.75, "do": "log", "text": "marker", "level": "warning"}])"));
    auto logs = LinesWith(lines, "log");
    // Probe1 reports its position every 0.5 s of game time from its Start (frame 1, game time 1/60).
    std::vector<json> reports;
    // rfind with position 0 looks only at the start of the text, so this is a prefix test.
    for (auto& l : logs)
        if (l["log"].get<std::string>().rfind("DemoProbe Probe1 at x=", 0) == 0) reports.push_back(l);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NEAR(reports[0]["t"].get<double>(), 0.5 + 1.0 / 60, 1e-4);
    EXPECT_NEAR(reports[1]["t"].get<double>(), 1.0 + 1.0 / 60, 1e-4);
    EXPECT_EQ(reports[0]["level"], "info");
    // The scripted line, at the game time it was written (after frame 45), right before its result line.
    auto it = std::find_if(lines.begin(), lines.end(),
                           [](const json& l) { return l.value("log", "") == "marker"; });
    // ASSERT and not EXPECT, because the lines below dereference the iterator and then the one
    // after it.
    ASSERT_NE(it, lines.end());
    EXPECT_EQ((*it)["level"], "warning");
    EXPECT_NEAR((*it)["t"].get<double>(), 0.75, 1e-4);
    ASSERT_NE(it + 1, lines.end());
    // Compares the complete line, so an extra key would fail too. Its t is the time from the
    // scenario, exactly 0.75, while the log line above carries the measured game time.
    EXPECT_EQ(*(it + 1), (json{{"t", 0.75}, {"result", {{"do", "log"}, {"result", "done"}}}}));
}

// A key action at frame n: pressed in frame n+1 only, released in frame n+2.
TEST(SimRunner, KeyActionPressesForExactlyOneFrame) {
    // The dump times are 30/60, 31/60, 32/60 and 60/60, which puts one dump on each frame around
    // the key press and one long after it.
    auto dumps = LinesWith(RunScenario(Demo(R"("seconds": 1, "dumpObjects": true,
        "dumps": [0.5, 0.5166666666666667, 0.5333333333333333, 1],
        "actions": [{"at": 0.5, "do": "key", "key": "Space"}])")),
                           "dump");
    ASSERT_EQ(dumps.size(), 4u);
    struct Want {
        int64_t frame;
        int downs, held, ups;
    };
    // Each row holds the running totals at that frame. The action is due at frame 30, where the
    // counts are still zero; the press shows at 31 and the release at 32. Unchanged totals at
    // frame 60 show that nothing repeats.
    const Want want[] = {{30, 0, 0, 0}, {31, 1, 1, 0}, {32, 1, 1, 1}, {60, 1, 1, 1}};
    for (size_t i = 0; i < 4; ++i) {
        const json& d = dumps[i]["dump"];
        EXPECT_EQ(d["frame"], want[i].frame);
        // Two probes are checked because both must see the same press; it is not used up by the
        // first one that reads it.
        for (const char* name : {"Probe1", "Probe3"}) {
            const json& p = Probe(d, name);
            EXPECT_EQ(p["keyDowns"], want[i].downs) << name << " frame " << want[i].frame;
            EXPECT_EQ(p["keyHeldFrames"], want[i].held) << name << " frame " << want[i].frame;
            EXPECT_EQ(p["keyUps"], want[i].ups) << name << " frame " << want[i].frame;
        }
    }
}

TEST(SimRunner, TapPressesInOneFrameAndLiftsInTheNext) {
    // An action at 0 is carried out before the first step, so the press shows in frame 1 and the
    // lift in frame 2. The two dump times are 1/60 and 2/60, one for each of these frames.
    auto lines = RunScenario(Demo(R"("seconds": 0.1, "dumpObjects": true,
        "dumps": [0.0166666666666667, 0.0333333333333333],
        "actions": [{"at": 0, "do": "tap", "x": 320, "y": 40}])"));
    auto dumps = LinesWith(lines, "dump");
    ASSERT_EQ(dumps.size(), 2u);
    const json& first = Probe(dumps[0]["dump"], "Probe2");
    EXPECT_EQ(first["pointerDowns"], 1);
    EXPECT_EQ(first["pointerUps"], 0);
    // The position arrives just as the scenario gives it, without scaling.
    EXPECT_EQ(first["lastPointer"], json::array({320.0, 40.0}));
    const json& second = Probe(dumps[1]["dump"], "Probe2");
    EXPECT_EQ(second["pointerDowns"], 1);
    EXPECT_EQ(second["pointerUps"], 1);
    auto results = LinesWith(lines, "result");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["result"]["do"], "tap");
}

TEST(SimRunner, DumpObjectsListsEveryLiveObjectWithDeclaredFields) {
    auto dumps = LinesWith(RunScenario(Demo(R"("seconds": 1, "dumpObjects": true, "dumps": [1])")), "dump");
    ASSERT_EQ(dumps.size(), 1u);
    const json& list = dumps[0]["dump"]["objectList"];
    ASSERT_EQ(list.size(), 4u);
    const json* marker = nullptr;
    // Keeps a pointer into dumps, so dumps must stay unchanged while marker is in use.
    for (const json& o : list)
        if (o["name"] == "Marker") marker = &o;
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ((*marker)["parent"], "Probe1");
    // An object without components still has the key, with an empty list, so readers need not test
    // for it.
    EXPECT_TRUE((*marker)["components"].empty());
    const json& probe = Probe(dumps[0]["dump"], "Probe1");
    EXPECT_EQ(probe["type"], "DemoProbe");
    EXPECT_EQ(probe["enabled"], true);
    // The probe's own count equals the number of steps: it has seen all 60, the first included.
    EXPECT_EQ(probe["frames"], 60);
    EXPECT_EQ(probe["velocity"].size(), 3u);
    EXPECT_EQ(list[0]["position"].size(), 3u);
}

TEST(SimRunner, ProvidersAddTheirStateUnderTheirName) {
    StateDump::RegisterProvider("probes", [](World& w) {
        return json{{"count", w.CountObjectsOfType<DemoProbe>()}};
    });
    StateDump::RegisterProvider("broken",
                                [](World&) -> json { throw std::runtime_error("no match running"); });
    // A run of 0 seconds takes no steps but still writes the dump due at 0, which is enough to
    // call the providers.
    auto dumps = LinesWith(RunScenario(Demo(R"("seconds": 0, "dumps": [0])")), "dump");
    // Unregistered before the checks, so that a failed one cannot leave the providers active in
    // later tests.
    StateDump::UnregisterProvider("probes");
    StateDump::UnregisterProvider("broken");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["dump"]["probes"]["count"], 3);
    // A provider that throws does not end the run; its message takes the place of its state, and
    // the other provider's entry is still there.
    EXPECT_EQ(dumps[0]["dump"]["broken"]["error"], "no match running");
    // "frame" is a key that each dump writes itself, so a provider may not use it.
    EXPECT_THROW(StateDump::RegisterProvider("frame", [](World&) { return json(); }), std::invalid_argument);
}

TEST(SimRunner, ActionResultsCarryTheHandlersAnswer) {
    int calls = 0;
    // The handler holds a reference to the local calls, so it has to be unregistered before this
    // test returns.
    ActionRegistry::Register("buy",
                             [&calls](const json& args, ActionContext& ctx) {
                                 ++calls;
                                 // 0.1 s is frame 6. Both actions are due there and are handled
                                 // with no step between them.
                                 EXPECT_EQ(ctx.world.time().frameCount, 6);
                                 return std::string(args["item"] == "castle" ? "NotEnoughGold" : "done");
                             },
                             {ScenarioField::String("item", "what to buy").Required()});
    auto results = LinesWith(RunScenario(Demo(R"("seconds": 0.2,
        "actions": [{"at": 0.1, "do": "buy", "item": "castle"}, {"at": 0.1, "do": "buy", "item": "club"}])")),
                             "result");
    ActionRegistry::Unregister("buy");
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(results.size(), 2u);
    // The handler's text is passed on unchanged. "NotEnoughGold" is an ordinary answer, not an
    // error, so the second action still runs.
    EXPECT_EQ(results[0]["result"]["result"], "NotEnoughGold");
    EXPECT_EQ(results[1]["result"]["result"], "done");
}

// Same seed and inputs, same run; the seed reaches the scene's random draws.
TEST(SimRunner, SameSeedReplaysTheRunAndAnotherSeedDiffers) {
    auto run = [](int seed) {
        auto lines = RunScenario(R"({"scene": "_Test/Probes", "seconds": 3, "dumpObjects": true,
            "dumps": {"every": 1}, "actions": [{"at": 1, "do": "tap", "x": 5, "y": 5}], "seed": )" +
                                 std::to_string(seed) + "}");
        // Wall time is real time and differs from run to run, so it has to go before whole runs
        // can be compared.
        lines.back()["end"].erase("wallSeconds");
        return lines;
    };
    // Compares all lines in order, with their dumped objects, so a difference in a single field is
    // enough to fail.
    EXPECT_EQ(run(11), run(11));
    EXPECT_NE(run(11), run(12));
}

TEST(SimRunner, SceneThatFailsToBuildIsARunError) {
    RegisterHarnessScenes();
    Scenario s = ScenarioParser::Parse(R"({"scene": "_Test/Broken", "seed": 1, "seconds": 1})", "x.json");
    // The stream is kept here instead of using RunScenario, because Run throws and the lines
    // written before the failure would be lost with the helper's own stream.
    std::ostringstream out;
    try {
        SimRunner(out).Run(s);
        FAIL();
    } catch (const SimError& e) {
        // The text of the exception thrown while building the scene has to survive inside the
        // SimError.
        EXPECT_NE(std::string(e.what()).find("missing data/ages.json"), std::string::npos);
    }
    // The log line of the failure still reached the output; no end line.
    auto lines = SplitLines(out.str());
    EXPECT_TRUE(LinesWith(lines, "end").empty());
    ASSERT_FALSE(LinesWith(lines, "log").empty());
    EXPECT_EQ(LinesWith(lines, "log").back()["level"], "error");
}

} // namespace
