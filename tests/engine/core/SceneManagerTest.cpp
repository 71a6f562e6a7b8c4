// SceneManager: loading scenes by name and index, what survives a load, background loads, and loads
// requested in the middle of a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using namespace tf;

namespace {

// Shared by all markers so that one list shows the order of events across objects and scenes.
std::vector<std::string> g_events;
std::string g_activeDuringLateUpdate;

class Marker : public Component {
    TF_COMPONENT(Marker, Component)
public:
    std::string label;
    int seenAtAwake = -1; // markers in the world when Awake ran
    void Awake() override {
        seenAtAwake = static_cast<int>(world()->FindObjectsOfType<Marker>(true).size());
        // The label is part of the event, so it must be set before Awake runs.
        g_events.push_back("Awake " + label);
    }
    void OnDestroy() override { g_events.push_back("OnDestroy " + label); }
};
TF_DEFINE_COMPONENT(Marker)

// Asks for a scene load from its Update, once.
class LoadRequester : public Component {
    TF_COMPONENT(LoadRequester, Component)
public:
    std::string scene;
    void Update() override {
        // A load asked for here waits until the frame ends, so this component still exists when
        // the next line clears the name. Clearing it keeps later frames from asking again.
        if (!scene.empty()) SceneManager::Current()->LoadScene(scene);
        scene.clear();
    }
    // Runs after Update in the same frame and so shows which scene is active once the load has
    // been requested.
    void LateUpdate() override { g_activeDuringLateUpdate = SceneManager::Current()->ActiveSceneName(); }
};
TF_DEFINE_COMPONENT(LoadRequester)

void AddMarker(World& w, const std::string& label) {
    // The label is set after AddComponent returns. Events such as "Awake Battle" carry it because
    // Awake waits until the scene's builder is done.
    w.CreateObject(label)->AddComponent<Marker>()->label = label;
}

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        g_events.clear();
        Log::Clear();
        // Scenes are registered in a static list, and the build index follows the order of
        // registration. Starting from an empty list makes Menu 0 and Battle 1.
        SceneManager::ClearRegisteredScenes();
        SceneManager::RegisterScene("_Scenes/Menu", [](World& w) {
            AddMarker(w, "MenuA");
            AddMarker(w, "MenuB");
        });
        // The 4 matches the four frames that the background load of this scene takes in the test
        // below.
        SceneManager::RegisterScene(
            "_Scenes/Battle", [](World& w) { AddMarker(w, "Battle"); }, 4);
    }
    void TearDown() override { SceneManager::ClearRegisteredScenes(); }
    std::vector<std::string> Labels() {
        std::vector<std::string> out;
        for (Marker* m : world.FindObjectsOfType<Marker>(true))
            out.push_back(m->label);
        return out;
    }
    World world;
    // Declared after world, so it is built on a finished world and destroyed before it.
    SceneManager scenes{world};
};

using Names = std::vector<std::string>;

TEST_F(Scenes, LoadByNameAndIndexReplacesTheScene) {
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::BuildIndexOf("_Scenes/Battle"), 1);
    EXPECT_EQ(SceneManager::BuildIndexOf("_Scenes/Nope"), -1);
    ASSERT_TRUE(scenes.LoadScene("_Scenes/Menu"));
    EXPECT_EQ(Labels(), (Names{"MenuA", "MenuB"}));
    EXPECT_EQ(scenes.ActiveSceneName(), "_Scenes/Menu");
    EXPECT_EQ(scenes.ActiveSceneIndex(), 0);
    for (Marker* m : world.FindObjectsOfType<Marker>())
        EXPECT_EQ(m->seenAtAwake, 2) << "every object exists before any Awake";

    // Drops the Awake events of the first load, so the list below covers the second one alone.
    g_events.clear();
    ASSERT_TRUE(scenes.LoadScene(1));
    EXPECT_EQ(Labels(), (Names{"Battle"}));
    // The old scene is taken down completely, in the order its objects were created, before the
    // new one wakes.
    EXPECT_EQ(g_events, (Names{"OnDestroy MenuA", "OnDestroy MenuB", "Awake Battle"}));
    EXPECT_EQ(scenes.ActiveSceneIndex(), 1);
}

TEST_F(Scenes, UnknownScenesAreRefusedWithAnError) {
    scenes.LoadScene("_Scenes/Menu");
    Log::SetStderrLevel(LogLevel::Error, false);
    EXPECT_FALSE(scenes.LoadScene("_Scenes/Credits"));
    // Two scenes are registered, so 7 is past the end. Each refusal logs one error and leaves the
    // active scene alone.
    EXPECT_FALSE(scenes.LoadScene(7));
    Log::SetStderrLevel(LogLevel::Error, true);
    EXPECT_EQ(Log::CountLevel(LogLevel::Error), 2);
    EXPECT_EQ(scenes.ActiveSceneName(), "_Scenes/Menu");
}

TEST_F(Scenes, PersistentObjectsSurviveALoad) {
    scenes.LoadScene("_Scenes/Menu");
    GameObject* keeper = world.CreateObject("Keeper");
    keeper->AddComponent<Marker>()->label = "Keeper";
    GameObject* kid = world.CreateObject("KeeperChild", &keeper->transform());
    kid->AddComponent<Marker>()->label = "KeeperChild";
    world.DontDestroyOnLoad(kid); // marks the root
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    Ref<GameObject> keeperRef = keeper;
    scenes.LoadScene("_Scenes/Battle");
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(Labels(), (Names{"Keeper", "KeeperChild", "Battle"}));
    // Destruction can be delayed until a step, so the objects are checked again after one.
    world.Step();
    EXPECT_TRUE(keeperRef);
}

TEST_F(Scenes, ADestroyRequestedBeforeALoadStillHappens) {
    scenes.LoadScene("_Scenes/Menu");
    GameObject* keeper = world.CreateObject("Keeper");
    keeper->AddComponent<Marker>()->label = "Keeper";
    world.DontDestroyOnLoad(keeper);
    Ref<GameObject> ref = keeper;
    // Takes effect in the next step. Marking an object to survive loads must not cancel this
    // request, and the load must not carry it out early or lose it.
    world.Destroy(keeper);
    scenes.LoadScene("_Scenes/Battle"); // between frames: at once
    EXPECT_TRUE(ref);
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(Labels(), (Names{"Battle"}));
}

TEST_F(Scenes, BackgroundLoadReportsProgressThenIsDone) {
    scenes.LoadScene("_Scenes/Menu");
    auto op = scenes.LoadSceneAsync("_Scenes/Battle");
    EXPECT_EQ(op->progress, 0.f);
    EXPECT_FALSE(op->isDone);
    float last = 0;
    int frames = 0;
    // The limit of 100 ends the loop even if the load never finishes; the count is checked
    // afterwards.
    while (!op->isDone && frames < 100) {
        world.Step();
        ++frames;
        EXPECT_GE(op->progress, last);
        EXPECT_LE(op->progress, 1.f);
        last = op->progress;
        if (!op->isDone) {
            // Progress may reach 1 only together with isDone, so a caller can rely on either.
            EXPECT_LT(op->progress, 1.f);
            EXPECT_EQ(scenes.ActiveSceneName(), "_Scenes/Menu") << "the old scene runs meanwhile";
        }
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.f);
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(scenes.ActiveSceneName(), "_Scenes/Battle");
    EXPECT_EQ(Labels(), (Names{"Battle"}));
}

TEST_F(Scenes, ALoadRequestedDuringUpdateHappensAtTheEndOfTheFrame) {
    scenes.LoadScene("_Scenes/Menu");
    GameObject* o = world.CreateObject("Loader");
    auto* l = o->AddComponent<LoadRequester>();
    l->scene = "_Scenes/Battle";
    Ref<LoadRequester> ref = l;
    g_events.clear();
    world.Step();
    EXPECT_EQ(g_activeDuringLateUpdate, "_Scenes/Menu") << "the frame finished in the old scene";
    // The requester's object belongs to the old scene and goes with it. It has no Marker, so it
    // leaves no line in the events below.
    EXPECT_FALSE(ref);
    EXPECT_EQ(scenes.ActiveSceneName(), "_Scenes/Battle");
    EXPECT_EQ(Labels(), (Names{"Battle"}));
    EXPECT_EQ(g_events, (Names{"OnDestroy MenuA", "OnDestroy MenuB", "Awake Battle"}));
}

TEST_F(Scenes, ABuilderMayAddASystem) {
    struct Counter : WorldSystem {
        int ends = 0;
        void EndOfFrame() override { ++ends; }
    };
    // Static, so the builder can use it without a capture and the pointer given to the world stays
    // valid after this function returns.
    static Counter counter;
    // A static keeps its value if the test is run again in the same process.
    counter.ends = 0;
    SceneManager::RegisterScene("_Scenes/WithSystem", [](World& w) {
        w.AddSystem(&counter);
        AddMarker(w, "S");
    });
    struct Idle : WorldSystem {};
    Idle idle; // a system after the scene manager: the pass goes on after the builder added one
    world.AddSystem(&idle);
    scenes.LoadScene("_Scenes/Menu");
    GameObject* o = world.CreateObject("Loader");
    o->AddComponent<LoadRequester>()->scene = "_Scenes/WithSystem";
    world.Step(); // the builder runs inside the end-of-frame pass over the systems
    // A second step gives the new system a full pass, so the check holds whether or not it was
    // already called in the pass that added it.
    world.Step();
    EXPECT_GE(counter.ends, 1);
    world.RemoveSystem(&counter);
    // The world lives longer than this local variable, so it must not keep a pointer to it.
    world.RemoveSystem(&idle);
}

} // namespace
