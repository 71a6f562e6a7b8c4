// Singleton<T>: finding, creating and losing the one instance, with the log lines the game prints.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

using namespace tf;

namespace {

class SaveKeeper : public Singleton<SaveKeeper> {
    TF_COMPONENT(SaveKeeper, Singleton<SaveKeeper>)
public:
    int awakes = 0;
    void Awake() override { ++awakes; }
};
TF_DEFINE_COMPONENT(SaveKeeper)

class Chime : public SoundSingleton<Chime> {
    TF_COMPONENT(Chime, SoundSingleton<Chime>)
};
TF_DEFINE_COMPONENT(Chime)

class Singletons : public ::testing::Test {
protected:
    // The record of the instance, and of its loss, belongs to the type and outlives the fixture's
    // World. Without the reset, a test that destroyed its SaveKeeper would make Instance() answer
    // null in the next one.
    void SetUp() override {
        SaveKeeper::ResetForNewWorld();
        Chime::ResetForNewWorld();
        Log::Clear();
        // Only the echo to stderr is switched off here. Warnings are still recorded, as the tests
        // count them, and TearDown turns the echo back on.
        Log::SetStderrLevel(LogLevel::Warning, false);
    }
    void TearDown() override {
        Log::SetStderrLevel(LogLevel::Warning, true);
        SaveKeeper::ResetForNewWorld();
        Chime::ResetForNewWorld();
    }
    World world;
};

TEST_F(Singletons, UsesAnInstanceAlreadyInTheScene) {
    GameObject* o = world.CreateObject("SaveManager");
    auto* keeper = o->AddComponent<SaveKeeper>();
    EXPECT_EQ(SaveKeeper::Instance(), keeper);
    EXPECT_TRUE(Log::Contains("[Singleton] Using instance already created: SaveManager"));
    EXPECT_EQ(SaveKeeper::Instance(), keeper);
    // One line in total proves that the lookup is announced once. The count relies on the
    // Log::Clear() in SetUp.
    EXPECT_EQ(Log::Lines().size(), 1u) << "the second call is quiet";
    EXPECT_FALSE(o->IsPersistent()) << "a scene instance is not marked by Instance()";
}

TEST_F(Singletons, CreatesAPersistentHolderWhenNoneExists) {
    SaveKeeper* k = SaveKeeper::Instance();
    ASSERT_NE(k, nullptr);
    // No Step has run yet, so this Awake came from inside Instance() itself.
    EXPECT_EQ(k->awakes, 1);
    EXPECT_EQ(k->gameObject().name, "(singleton) SaveKeeper");
    EXPECT_TRUE(k->gameObject().IsPersistent());
    EXPECT_TRUE(Log::Contains("[Singleton] An instance of SaveKeeper is needed in the scene, so '(singleton) "
                              "SaveKeeper' was created with DontDestroyOnLoad."));
    world.UnloadScene();
    EXPECT_EQ(SaveKeeper::Instance(), k) << "survives scene loads";
    // The one object left is the holder, so the second Instance() call found it again and did not
    // build another.
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(Singletons, TwoInstancesLogTheErrorAndAnswerTheFirst) {
    // Creation order matters: the error path must answer the instance made first, and must log one
    // error for the call.
    auto* first = world.CreateObject("First")->AddComponent<SaveKeeper>();
    world.CreateObject("Second")->AddComponent<SaveKeeper>();
    EXPECT_EQ(SaveKeeper::Instance(), first);
    EXPECT_TRUE(Log::Contains("[Singleton] Something went really wrong  - there should never be more than 1 "
                              "singleton! Reopening the scene might fix it."));
    EXPECT_EQ(Log::CountLevel(LogLevel::Error), 1);
}

TEST_F(Singletons, AfterDestructionAnswersNullWithAWarningAndNeverRecreates) {
    SaveKeeper* k = SaveKeeper::Instance();
    world.Destroy(&k->gameObject());
    world.Step();
    // Destroy takes effect during Step. Clearing afterwards drops the line logged at creation, so
    // the warning counted below can only come from the next Instance() call.
    Log::Clear();
    EXPECT_EQ(SaveKeeper::Instance(), nullptr);
    EXPECT_TRUE(
        Log::Contains("[Singleton] Instance 'SaveKeeper' already destroyed on application quit. Won't "
                      "create again - returning null."));
    EXPECT_EQ(Log::CountLevel(LogLevel::Warning), 1);
    // The true argument widens the search to inactive objects, so a hidden replacement would be
    // caught as well.
    EXPECT_EQ(world.FindObjectOfType<SaveKeeper>(true), nullptr);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(Singletons, EachTypeKeepsItsOwnInstance) {
    Chime* c = Chime::Instance();
    SaveKeeper* k = SaveKeeper::Instance();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(c->gameObject().name, "(singleton) Chime");
    // Chime is lost while SaveKeeper lives, which would show up a "destroyed" flag shared between
    // the two types.
    world.Destroy(&c->gameObject());
    world.Step();
    EXPECT_EQ(Chime::Instance(), nullptr);
    EXPECT_EQ(SaveKeeper::Instance(), k) << "losing one type's instance leaves the others";
}

} // namespace
