#include "engine/runtime/EngineSystems.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "RuntimeTestUtil.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audiocomp/AudioSystem.h"
#include "engine/core/DataError.h"
#include "engine/physics/PhysicsWorld.h"

using namespace tf;

namespace {

// The game's layers: 0 pick-ups at rest, 8/9 units, 10/11 projectiles, 12 bases, 13 ground, 14 dead units,
// 18 falling pick-ups.
TEST(EngineSystems, LoadsTheGamesLayerMatrix) {
    // Declared before the systems so that it outlives them.
    World world;
    EngineSystems engine(world, true);
    struct Pair {
        int a, b;
        bool meet;
    };
    const Pair pairs[] = {
        {8, 9, true},    {8, 8, false},   {9, 9, false},   {8, 11, true},   {8, 10, false}, {9, 10, true},
        {9, 11, false},  {8, 12, true},   {9, 12, true},   {8, 13, false},  {10, 12, true}, {11, 12, true},
        {10, 13, true},  {11, 13, true},  {10, 11, false}, {10, 10, false}, {14, 13, true}, {14, 8, false},
        {14, 9, false},  {14, 10, false}, {14, 12, false}, {18, 13, true},  {18, 8, true},  {18, 9, true},
        {18, 10, false}, {18, 12, false}, {0, 8, true},    {0, 9, true},    {0, 10, false}, {12, 13, false},
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(engine.Physics().GetLayerCollision(p.a, p.b), p.meet) << p.a << " and " << p.b;
        // Asking in the opposite order as well proves that the matrix is symmetric.
        EXPECT_EQ(engine.Physics().GetLayerCollision(p.b, p.a), p.meet) << p.b << " and " << p.a;
    }
}

TEST(EngineSystems, AMissingOrBadLayerFileIsAnErrorNamingTheFile) {
    // A missing file never falls back to "everything collides": that would change what meets what.
    const std::string bad = testing::TempDir() + "bad_layers.json";
    std::ofstream(bad) << R"({"collide": [["Units", 9]]})";
    const std::string folder = testing::TempDir() + "layers_folder.json";
    std::filesystem::create_directories(folder);
    struct Case {
        const char* name;
        std::string file;
        const char* path; // in the error, after the file's name
        const char* found;
    };
    const Case cases[] = {
        {"missing file", "/nonexistent/layers.json", ": /:", "no such file"},
        {"a folder where the file should be", folder, ": /:", "a folder"},
        {"bad layer name", bad, "/collide/0/0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        try {
            EngineSystems engine(world, EngineSystems::Options{true, nullptr, c.file});
            ADD_FAILURE() << "the layer file must not load";
        } catch (const DataError& e) {
            const std::string what = e.what();
            EXPECT_EQ(e.file(), c.file);
            EXPECT_NE(what.find(c.path), std::string::npos) << what;
            EXPECT_NE(e.found().find(c.found), std::string::npos) << what;
        }
        // Nothing of the failed set-up stays hooked into the World.
        EXPECT_EQ(PhysicsWorld::Of(world), nullptr);
    }
    std::remove(bad.c_str());
    std::filesystem::remove(folder);
}

// Every system hooks into its World while it lives and is gone from it afterwards; a World that keeps
// running (and dies) after its systems is fine, whatever its components held.
TEST(EngineSystems, SystemsLeaveTheWorldBeforeItAndItRunsOnWithoutThem) {
    test::DemoWorld demo;
    // The lookup has to return the very object that the engine owns, not merely something
    // non-null.
    EXPECT_EQ(PhysicsWorld::Of(demo.world), &demo.engine->Physics());
    EXPECT_EQ(AnimationSystem::Find(demo.world), &demo.engine->Animation());
    EXPECT_EQ(AudioSystem::Of(demo.world), &demo.engine->Audio());
    EXPECT_EQ(demo.engine->Render(), nullptr);
    demo.Steps(60);
    // Shows that animation was really in use, so the teardown below is tested with live
    // components.
    EXPECT_GT(demo.engine->Animation().Count(), 0u);
    // Destroys the systems while the World and its objects live on.
    demo.engine.reset();
    EXPECT_EQ(PhysicsWorld::Of(demo.world), nullptr);
    EXPECT_EQ(AnimationSystem::Find(demo.world), nullptr);
    EXPECT_EQ(AudioSystem::Of(demo.world), nullptr);
    // Has no expectation of its own: the steps must simply complete, although components can no
    // longer reach any system.
    demo.Steps(240);
}

} // namespace
