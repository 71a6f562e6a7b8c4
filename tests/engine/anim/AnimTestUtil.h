/*
 * Lets tests describe animation in a few lines and compare the outcome as a list of strings. Clip
 * registers a parsed clip and Controller parses states that refer to such clips, so the clips must
 * come first. MakeAnimated puts the controller on an object, which then plays through Frames or a
 * direct Step. The probes append to the one list behind Calls(), which the fixture empties around
 * each test.
 */
#pragma once
// Shared fixture of the animation tests: a World with its AnimationSystem, data parsed from inline JSON, a
// probe component that records the operations clip events call, and a probe hook that records its callbacks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimatableProperties.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/anim/StateHookRegistry.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tf::animtest {

// Every call the probes saw, in order ("Attack", "Footstep:left", "enter:a:idle", ...).
inline std::vector<std::string>& Calls() {
    // One list for the whole process: components and hooks write to it together, which is what
    // makes their relative order testable.
    static std::vector<std::string> calls;
    return calls;
}

// Receives clip events. The operations take no argument, a string, an int or a bool, so each kind
// of event argument can be checked from the recorded text.
class EventProbe : public Component {
    TF_COMPONENT(EventProbe, Component)
public:
    static void DeclareOperations(OpTable<EventProbe>& t) {
        t.Add("Attack", &EventProbe::Attack);
        t.Add("Footstep", &EventProbe::Footstep);
        t.Add("Count", &EventProbe::Count);
        t.Add("Flag", &EventProbe::Flag);
        t.Add("Hide", &EventProbe::Hide);
    }
    void Attack() { Calls().push_back("Attack"); }
    void Footstep(const std::string& foot) { Calls().push_back("Footstep:" + foot); }
    void Count(int n) { Calls().push_back("Count:" + std::to_string(n)); }
    void Flag(bool b) { Calls().push_back(std::string("Flag:") + (b ? "true" : "false")); }
    // Records itself before deactivating the object, so whatever the deactivation triggers, such
    // as an exit hook, is listed after it.
    void Hide() {
        Calls().push_back("Hide");
        gameObject().SetActive(false);
    }
};

// A HUD-like component with named animatable values.
class GlowProbe : public Component, public AnimatableProperties {
    TF_COMPONENT(GlowProbe, Component)
public:
    float flash = 0;
    Color tint = Color::White();
    // Answers false for a name it does not know and leaves the value alone; the colour setter
    // below works the same way.
    bool SetAnimatedFloat(const std::string& name, float value) override {
        if (name != "flash") return false;
        flash = value;
        return true;
    }
    bool SetAnimatedColor(const std::string& name, Color value) override {
        if (name != "tint") return false;
        tint = value;
        return true;
    }
};

// Writes callback, label and state name, so several hooks on one state can be told apart by their
// labels.
class ProbeHook : public StateHook {
public:
    std::string label = "hook";
    int updates = 0; // per instance: shows each Animator has its own copy
    // Only the label can be set from data; any other key in a hook entry is a data error, which
    // the controller tests rely on.
    void VisitFields(FieldVisitor& v) override { v("label", label); }
    void OnStateEnter(Animator&, const StateInfo& s) override {
        Calls().push_back("enter:" + label + ":" + s.name);
    }
    void OnStateUpdate(Animator&, const StateInfo& s) override {
        ++updates;
        Calls().push_back("update:" + label + ":" + s.name);
    }
    void OnStateExit(Animator&, const StateInfo& s) override {
        Calls().push_back("exit:" + label + ":" + s.name);
    }
};

// Registers the clip in the shared library under "test/", where Controller looks for it. Bad data
// throws from FromJson, before anything is added.
inline std::shared_ptr<const AnimationClip> Clip(const std::string& name, const std::string& text) {
    auto c = AnimationClip::FromJson(nlohmann::json::parse(text), name + ".clip.json", "test/" + name);
    AnimationLibrary::Instance().AddClip("test/" + name, c);
    return c;
}

// Clips are referenced by their name under "test/".
inline std::shared_ptr<const AnimatorController> Controller(const std::string& name,
                                                            const std::string& text) {
    return AnimationLibrary::Instance().ParseController(nlohmann::json::parse(text), "test/" + name, "test");
}

class AnimFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before a controller is parsed, because an unregistered hook type is rejected
        // at load.
        StateHookRegistry::Instance().Register<ProbeHook>("ProbeHook");
        Log::SetStderrLevel(LogLevel::Warning, false);
        // Starts from an empty log, so WarningsContaining counts only what this test caused.
        Log::Clear();
        Calls().clear();
    }
    void TearDown() override {
        // The library is a singleton that outlives the test, so its root is put back for the next
        // one.
        AnimationLibrary::Instance().SetRoot(AnimationLibrary::DefaultRoot());
        Calls().clear();
    }
    // An active object with an Animator on the given controller (and an EventProbe).
    Animator* MakeAnimated(const std::shared_ptr<const AnimatorController>& c,
                           const std::string& name = "unit") {
        GameObject* o = world.CreateObject(name);
        // Sits on the same object as the Animator, where the clip events find their receiver.
        o->AddComponent<EventProbe>();
        Animator* a = o->AddComponent<Animator>();
        a->SetControllerData(c);
        return a;
    }
    // Plays whole world frames; 60 of them advance the clips by one second at normal time scale.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step();
    }
    // Counts log lines at exactly warning level. Comparing the result with 1 proves both that a
    // warning came and that it was not repeated.
    int WarningsContaining(const std::string& part) const {
        int n = 0;
        for (const LogLine& l : Log::Lines())
            if (l.level == LogLevel::Warning && l.text.find(part) != std::string::npos) ++n;
        return n;
    }

    // Declared before the system, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    World world;
    AnimationSystem system{world};
};

} // namespace tf::animtest
