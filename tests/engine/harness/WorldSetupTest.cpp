// SimRunner's world setup and screenshot hooks: when they run, what they see, what outlives what.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "HarnessFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

using namespace tf;
using namespace tf::test;
using nlohmann::json;

namespace {

// A function-local static, so it exists from the first call on and can be reached from components
// and deleters, which have no link to the running test. It keeps its content between tests, so a
// test that reads it must clear it first.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Reports its own destruction; `survivor` ones are kept across scene loads.
class SetupProbe : public Component {
    TF_COMPONENT(SetupProbe, Component)
public:
    std::string label;
    // The label is set after AddComponent returns, and it is read only here, so each event can
    // tell which object died.
    void OnDestroy() override { Events().push_back(label + " destroyed"); }
};
TF_DEFINE_COMPONENT(SetupProbe)

// Clears both hooks when a test ends, whatever happened.
struct HookGuard {
    // An empty function takes a hook out. Both hooks belong to SimRunner as a class and would
    // otherwise act on the runs of later tests.
    ~HookGuard() {
        SimRunner::SetWorldSetup({});
        SimRunner::SetScreenshotWriter({});
    }
};

void RegisterSetupScene() {
    RegisterHarnessScenes();
    SceneManager::RegisterScene("_Test/SetupOrder", [](World& w) {
        // Written before the scene creates its own object, so the number shows only what was there
        // already.
        Events().push_back("scene built with " + std::to_string(w.ObjectCount()) + " objects there");
        w.CreateObject("Thing")->AddComponent<SetupProbe>()->label = "scene object";
    });
}

TEST(WorldSetup, RunsBeforeTheSceneAndItsOwnerDiesBetweenTheSceneAndTheWorld) {
    HookGuard guard;
    RegisterSetupScene();
    Events().clear();
    SimRunner::SetWorldSetup([](World& w, const Scenario& s) -> std::shared_ptr<void> {
        Events().push_back("setup for " + s.scene + (SceneManager::Current() ? " with" : " without") +
                           " a scene manager");
        GameObject* keeper = w.CreateObject("Keeper");
        keeper->AddComponent<SetupProbe>()->label = "survivor";
        // Marks the keeper as surviving scene loads, so that it is still in the world when the
        // scene is built and after the scene's objects are gone.
        w.DontDestroyOnLoad(keeper);
        // A shared_ptr<void> does not know how to delete what it holds, so the deleter restores
        // the type. It also refers to the world, which is valid only because the runner drops this
        // owner before it destroys the World.
        return std::shared_ptr<void>(new int(0), [&w](void* p) {
            delete static_cast<int*>(p);
            // The World is still there and still holds what survives scene loads.
            Events().push_back(std::string("owner destroyed, keeper ") +
                               (w.Find("Keeper") ? "alive" : "gone"));
        });
    });
    Scenario s =
        ScenarioParser::Parse(R"({"scene": "_Test/SetupOrder", "seed": 1, "seconds": 0.1})", "t.json");
    std::ostringstream out;
    SimRunner(out).Run(s);
    // The setup creates the keeper, so the scene finds 1 object. At the end the scene's object
    // goes first, then the owner, then the survivor together with the World. The full list is
    // compared, so an additional event or a swapped pair fails.
    const std::vector<std::string> expected = {
        "setup for _Test/SetupOrder with a scene manager",
        "scene built with 1 objects there", // the survivor made by the setup
        "scene object destroyed",
        "owner destroyed, keeper alive",
        "survivor destroyed",
    };
    EXPECT_EQ(Events(), expected);
}

// An exception from the setup reaches the caller as a SimError, with "world setup failed: " in
// front of the original text.
TEST(WorldSetup, AFailingSetupIsARunError) {
    HookGuard guard;
    RegisterHarnessScenes();
    SimRunner::SetWorldSetup([](World&, const Scenario&) -> std::shared_ptr<void> {
        throw std::runtime_error("no audio device");
    });
    Scenario s = ScenarioParser::Parse(R"({"scene": "_Test/Probes", "seed": 1, "seconds": 0.1})", "t.json");
    std::ostringstream out;
    try {
        SimRunner(out).Run(s);
        FAIL();
    } catch (const SimError& e) {
        EXPECT_NE(std::string(e.what()).find("world setup failed: no audio device"), std::string::npos);
    }
}

// Screenshots come due on their frames, in time order, after that frame's dumps, one line each.
TEST(Screenshots, TheWriterGetsEachRequestOnItsFrameAfterTheDumps) {
    HookGuard guard;
    RegisterHarnessScenes();
    std::vector<std::string> calls;
    // Records the request instead of drawing, so the test needs no files.
    SimRunner::SetScreenshotWriter([&](World& w, const ScreenshotRequest& r) {
        calls.push_back(r.file + " " + std::to_string(r.width) + "x" + std::to_string(r.height) +
                        " at frame " + std::to_string(w.time().frameCount));
    });
    auto lines = RunScenario(R"({"scene": "_Test/Probes", "seed": 1, "seconds": 1, "dumps": [0.5],
        "screenshots": [{"at": 1, "file": "late.png", "width": 64, "height": 32},
                        {"at": 0.5, "file": "early.png"}]})");
    // The later request is listed first, yet the calls follow the frames: 0.5 s is frame 30 and 1
    // s is frame 60. The early one gives no size and gets the default of 1280x720.
    const std::vector<std::string> expected = {"early.png 1280x720 at frame 30",
                                               "late.png 64x32 at frame 60"};
    EXPECT_EQ(calls, expected);
    std::vector<std::string> order;
    // Log and end lines are skipped, so only the order of dumps and screenshots is compared. The
    // dump and early.png share frame 30, and the dump has to come first.
    for (const json& l : lines)
        if (l.contains("dump"))
            order.push_back("dump");
        else if (l.contains("screenshot"))
            order.push_back(l["screenshot"]["file"].get<std::string>());
    EXPECT_EQ(order, (std::vector<std::string>{"dump", "early.png", "late.png"}));
    auto shots = LinesWith(lines, "screenshot");
    ASSERT_EQ(shots.size(), 2u);
    // The integer 1 matches a time stored as 1.0, because the JSON library compares numbers by
    // value across its number types.
    EXPECT_EQ(shots[1],
              (json{{"t", 1}, {"screenshot", {{"file", "late.png"}, {"width", 64}, {"height", 32}}}}));
}

TEST(Screenshots, WithoutAWriterOrWithAFailingOneTheRunFails) {
    HookGuard guard;
    RegisterHarnessScenes();
    Scenario s = ScenarioParser::Parse(
        R"({"scene": "_Test/Probes", "seed": 1, "seconds": 1, "screenshots": [{"at": 0, "file": "x.png"}]})",
        "t.json");
    std::ostringstream out;
    // The scenario parsed without a writer; that one is missing comes out only in the run, as a
    // SimError.
    EXPECT_THROW(SimRunner(out).Run(s), SimError);
    SimRunner::SetScreenshotWriter(
        [](World&, const ScreenshotRequest&) { throw std::runtime_error("cannot write x.png: read-only"); });
    try {
        SimRunner(out).Run(s);
        FAIL();
    } catch (const SimError& e) {
        // The message puts the request's index, counted from 0, and its file name in front of the
        // writer's own text, so a failure can be traced to its entry in the scenario.
        EXPECT_NE(std::string(e.what()).find("screenshot 0 (x.png): cannot write x.png"), std::string::npos);
    }
}

} // namespace
