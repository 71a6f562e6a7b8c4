// The runner's hooks for later layers: a scene hook runs once after the load, a stop check ends the run
// early and is named in the end line, end-line providers add their entries (or their error) under their name.
#include "HarnessFixture.h"
#include "engine/core/World.h"

namespace tf::test {
namespace {

// Hooks belong to SimRunner as a class and outlive the run they were registered for, so each test
// has to start and end without them.
class SimRunnerHooksTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too. A test that registers a new name must add it here, or its
    // hook would act on later runs, possibly through references to locals that are gone. Each test
    // uses only some of these names, so unregistering an absent one happens regularly.
    void TearDown() override {
        for (const char* name : {"probe", "stopAt", "count", "broken", "quiet"})
            SimRunner::UnregisterHooks(name);
    }
};

TEST_F(SimRunnerHooksTest, AStopCheckEndsTheRunAndIsNamedInTheEndLine) {
    int sceneHooks = 0;
    int64_t framesAtHook = -1;
    SimRunner::RegisterSceneHook("probe", [&](World& w, const Scenario&) {
        ++sceneHooks;
        framesAtHook = w.time().frameCount;
    });
    // The scenario asks for 10 s, which is 600 frames; the check turns true at a frame count of 30
    // and ends the run there.
    SimRunner::RegisterStopCheck("stopAt",
                                 [](World& w, const Scenario&) { return w.time().frameCount >= 30; });
    auto lines = RunScenario(R"({"scene": "_Test/Probes", "seed": 1, "seconds": 10})");
    EXPECT_EQ(sceneHooks, 1);
    // Zero shows that the hook ran before the first step.
    EXPECT_EQ(framesAtHook, 0);
    const auto& end = lines.back()["end"];
    EXPECT_EQ(end["frames"], 30);
    EXPECT_EQ(end["stoppedBy"], "stopAt");
}

TEST_F(SimRunnerHooksTest, WithoutAStopTheEndLineHasNoStoppedBy) {
    SimRunner::RegisterStopCheck("stopAt", [](World&, const Scenario&) { return false; });
    auto lines = RunScenario(R"({"scene": "_Test/Probes", "seed": 1, "seconds": 0.5})");
    EXPECT_EQ(lines.back()["end"]["frames"], 30);
    EXPECT_FALSE(lines.back()["end"].contains("stoppedBy"));
}

TEST_F(SimRunnerHooksTest, EndLineProvidersAddTheirEntriesWhileTheWorldExists) {
    SimRunner::RegisterEndLineProvider("count", [](World& w, const Scenario& s) {
        return nlohmann::json{{"objects", w.ObjectCount()}, {"seed", s.seed}};
    });
    SimRunner::RegisterEndLineProvider(
        "broken", [](World&, const Scenario&) -> nlohmann::json { throw std::runtime_error("no"); });
    // A null result means there is nothing to report, and the name is left out of the end line.
    SimRunner::RegisterEndLineProvider("quiet", [](World&, const Scenario&) { return nlohmann::json(); });
    auto lines = RunScenario(R"({"scene": "_Test/Probes", "seed": 5, "seconds": 0.1})");
    const auto& end = lines.back()["end"];
    EXPECT_GT(end["count"]["objects"].get<int>(), 0);
    EXPECT_EQ(end["count"]["seed"], 5);
    EXPECT_EQ(end["broken"]["error"], "no");
    EXPECT_FALSE(end.contains("quiet"));
    EXPECT_EQ(end["frames"], 6);
}

// Entries sit beside the runner's own keys in one object, so a clashing name is refused at
// registration, before there is a run. "stoppedBy" is refused as well, although it appears only in
// runs that a check has ended.
TEST_F(SimRunnerHooksTest, TheEndLinesOwnKeysCannotBeTaken) {
    for (const char* name : {"frames", "gameTime", "wallSeconds", "stoppedBy"})
        EXPECT_THROW(SimRunner::RegisterEndLineProvider(
                         name, [](World&, const Scenario&) { return nlohmann::json(); }),
                     std::invalid_argument)
            << name;
}

} // namespace
} // namespace tf::test
