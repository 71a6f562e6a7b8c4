/*
 * Plays one Scenario through a fresh World and reports it as JSON lines. Run builds the World, the
 * SceneManager and the world setup, loads the scene, then alternates World::Step with RunDueEvents
 * and AskStopChecks until the frame count, a quit request or a stop check ends it. The hook lists,
 * the world setup and the screenshot writer are process-wide and outlive a runner, whereas the
 * cursors into the scenario's lists belong to the runner and are reset by Run. Those cursors only
 * move forward during a run, so the lists must be ordered by frame.
 */
#include "engine/harness/SimRunner.h"

#include <chrono>
#include <cmath>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/harness/ActionRegistry.h"
#include "engine/harness/StateDump.h"

namespace tf {

using nlohmann::json;

namespace {
// Routes the debug log to the output for the length of a run; warnings and errors still reach stderr.
class LogCapture {
public:
    // The sink holds a reference to `out`, so the stream must outlive this object; the destructor
    // removes the sink before that reference can dangle.
    explicit LogCapture(std::ostream& out) {
        Log::SetStderrLevel(LogLevel::Warning, true);
        Log::SetSink([&out](const LogLine& line) {
            SimRunner::WriteLine(
                out, json{{"t", line.gameTime}, {"log", line.text}, {"level", Log::LevelName(line.level)}});
        });
    }
    ~LogCapture() { Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
};

template <class Fn> struct Named {
    std::string name;
    Fn fn;
};
// Bumped whenever a hook is added, replaced or removed.
uint64_t& HookVersion() {
    static uint64_t version = 0;
    return version;
}
// Replacing keeps the entry's place in the list, so the running order stays that of the first
// registration. The version is bumped either way, which makes AskStopChecks renew its copy.
template <class Fn> void Put(std::vector<Named<Fn>>& list, const std::string& name, Fn fn) {
    ++HookVersion();
    for (auto& e : list)
        if (e.name == name) {
            e.fn = std::move(fn);
            return;
        }
    list.push_back({name, std::move(fn)});
}
std::vector<Named<SimRunner::SceneHook>>& SceneHooks() {
    static std::vector<Named<SimRunner::SceneHook>> hooks;
    return hooks;
}
std::vector<Named<SimRunner::StopCheck>>& StopChecks() {
    static std::vector<Named<SimRunner::StopCheck>> checks;
    return checks;
}
SimRunner::WorldSetup& WorldSetupSlot() {
    static SimRunner::WorldSetup setup;
    return setup;
}
SimRunner::ScreenshotWriter& ScreenshotWriterSlot() {
    static SimRunner::ScreenshotWriter writer;
    return writer;
}
std::vector<Named<SimRunner::EndLineProvider>>& EndLineProviders() {
    static std::vector<Named<SimRunner::EndLineProvider>> providers;
    return providers;
}

// Times printed for {"every": s} dumps: k * s without the float noise of the product.
double EveryTime(int64_t k, double every) {
    // Rounds to nine decimals: k = 3 and every = 0.1 multiply to 0.30000000000000004 and are
    // printed as 0.3.
    return std::round(static_cast<double>(k) * every * 1e9) / 1e9;
}
} // namespace

void SimRunner::RegisterSceneHook(const std::string& name, SceneHook hook) {
    Put(SceneHooks(), name, std::move(hook));
}

void SimRunner::SetWorldSetup(WorldSetup setup) {
    WorldSetupSlot() = std::move(setup);
}

const SimRunner::WorldSetup& SimRunner::GetWorldSetup() {
    return WorldSetupSlot();
}

void SimRunner::SetScreenshotWriter(ScreenshotWriter writer) {
    ScreenshotWriterSlot() = std::move(writer);
}

void SimRunner::RegisterStopCheck(const std::string& name, StopCheck check) {
    Put(StopChecks(), name, std::move(check));
}

void SimRunner::RegisterEndLineProvider(const std::string& name, EndLineProvider provider) {
    // Run assigns these keys after copying in the providers' entries, so an entry of the same name
    // would be overwritten. "stoppedBy" is assigned only when a check ended the run; otherwise a
    // provider's entry would pass for it.
    if (name == "frames" || name == "gameTime" || name == "wallSeconds" || name == "stoppedBy")
        throw std::invalid_argument("end-line provider name \"" + name + "\" is a key of the end line");
    Put(EndLineProviders(), name, std::move(provider));
}

void SimRunner::UnregisterHooks(const std::string& name) {
    ++HookVersion();
    std::erase_if(SceneHooks(), [&](const auto& e) { return e.name == name; });
    std::erase_if(StopChecks(), [&](const auto& e) { return e.name == name; });
    std::erase_if(EndLineProviders(), [&](const auto& e) { return e.name == name; });
}

std::string SimRunner::AskStopChecks(World& world, const Scenario& s) {
    // A copy: a check may register or remove hooks. Taken again only when the hooks changed, so asking
    // after every frame allocates nothing.
    static std::vector<Named<StopCheck>> checks;
    // Starts at the largest value while HookVersion starts at 0, so the first call copies.
    static uint64_t copied = ~uint64_t{0};
    if (copied != HookVersion()) {
        checks = StopChecks();
        copied = HookVersion();
    }
    for (auto& c : checks)
        if (c.fn(world, s)) return c.name;
    return {};
}

json SimRunner::EndLineEntries(World& world, const Scenario& s) {
    json out = json::object();
    auto providers = EndLineProviders();
    for (auto& p : providers) {
        try {
            json entry = p.fn(world, s);
            if (!entry.is_null()) out[p.name] = std::move(entry);
        } catch (const std::exception& e) {
            out[p.name] = json{{"error", e.what()}};
        }
    }
    return out;
}

void SimRunner::WriteLine(std::ostream& out, const json& line) {
    // Indent -1 keeps the object on one line. The replace handler is needed because dump() by
    // default throws on invalid UTF-8, which would let an odd log text fail the run.
    out << line.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
}

void SimRunner::RunDueEvents(World& world, const Scenario& s, int64_t frame) {
    std::vector<std::function<void()>> finishing;
    // Swapped out first: work queued by these functions or by the actions below lands in the
    // emptied member and waits for the next call, instead of growing the vector being walked.
    finishing.swap(afterNextFrame_);
    for (auto& fn : finishing)
        fn();

    // The cursor runs several actions of one frame in list order. With actions at frames 0, 30 and
    // 30, the call for frame 30 starts at index 1 and runs both.
    while (nextAction_ < s.actions.size() && s.actions[nextAction_].frame <= frame) {
        const ActionRequest& a = s.actions[nextAction_++];
        const ActionInfo* info = ActionRegistry::Instance().Find(a.name);
        if (!info) throw SimError("action \"" + a.name + "\" is no longer registered");
        ActionContext ctx{world, s, a, afterNextFrame_};
        std::string result = info->handler(a.args, ctx);
        WriteLine(out_, json{{"t", a.at}, {"result", {{"do", a.name}, {"result", result}}}});
    }
    const size_t dumpsBefore = nextDump_;
    const int64_t everyBefore = nextEvery_;
    while (nextDump_ < s.dumps.size() && s.dumps[nextDump_].frame <= frame) {
        const DumpRequest& d = s.dumps[nextDump_++];
        WriteLine(out_, json{{"t", d.t}, {"dump", StateDump::Make(world, s.dumpObjects)}});
    }
    if (s.dumpEvery > 0) {
        // With dumpEvery 0.5 and seconds 1, k = 0, 1 and 2 are written at frames 0, 30 and 60, and
        // k = 3 (1.5 s) is past the end. The 1e-9 lets a last dump through when the product lands
        // just above `seconds`, as 3 * 0.1 does against 0.3.
        while (Scenario::FrameAt(static_cast<double>(nextEvery_) * s.dumpEvery) <= frame &&
               static_cast<double>(nextEvery_) * s.dumpEvery <= s.seconds + 1e-9) {
            double t = EveryTime(nextEvery_++, s.dumpEvery);
            WriteLine(out_, json{{"t", t}, {"dump", StateDump::Make(world, s.dumpObjects)}});
        }
    }
    // What a frame dumped reaches the reader at once, so a driver can follow a run while it goes (a test
    // that stops the game service in the middle of a match).
    if (nextDump_ != dumpsBefore || nextEvery_ != everyBefore) out_.flush();
    while (nextShot_ < s.screenshots.size() && s.screenshots[nextShot_].frame <= frame) {
        const ScreenshotRequest& r = s.screenshots[nextShot_++];
        try {
            ScreenshotWriterSlot()(world, r);
        } catch (const std::exception& e) {
            throw SimError("screenshot " + std::to_string(r.index) + " (" + r.file + "): " + e.what());
        }
        WriteLine(out_, json{{"t", r.at},
                             {"screenshot", {{"file", r.file}, {"width", r.width}, {"height", r.height}}}});
    }
}

SimSummary SimRunner::Run(const Scenario& s) {
    nextAction_ = nextDump_ = nextShot_ = 0;
    nextEvery_ = 0;
    afterNextFrame_.clear();
    // Declared before the World, so it is destroyed after it and log lines written during teardown
    // still reach the output, also when an exception unwinds.
    LogCapture capture(out_);
    Input::Reset();
    // The request is static state: one left by an earlier run would end this run before its first
    // step.
    Application::ClearQuitRequest();
    Application::SetHeadless(true);
    Application::SetDrawsNothing(!s.WantsPresentation());
    // A destructor rather than a plain call, so the flag is cleared when Run leaves by an
    // exception too.
    struct DrawsNothingReset {
        ~DrawsNothingReset() { Application::SetDrawsNothing(false); }
    } drawsNothingReset;

    if (!s.screenshots.empty() && !ScreenshotWriterSlot())
        throw SimError("the scenario asks for screenshots, but no screenshot writer is installed");

    auto wallStart = std::chrono::steady_clock::now();
    SimSummary summary;
    {
        auto world = std::make_unique<World>(s.seed);
        world->MakeCurrent();
        auto scenes = std::make_unique<SceneManager>(*world);
        // Declared after the World: on an exception it goes first, and the World's objects die without it.
        std::shared_ptr<void> systems;
        if (const WorldSetup& setup = WorldSetupSlot()) {
            try {
                systems = setup(*world, s);
            } catch (const std::exception& e) {
                throw SimError(std::string("the world setup failed: ") + e.what());
            }
        }
        try {
            if (!scenes->LoadScene(s.scene)) throw SimError("scene \"" + s.scene + "\" is not registered");
        } catch (const SimError&) {
            throw;
        } catch (const std::exception& e) {
            throw SimError("scene \"" + s.scene + "\" failed to build: " + e.what());
        }
        // Lives outside the try so the handler can name it. It counts completed steps: a component
        // that throws during the 13th step is reported as frame 12.
        int64_t frame = 0;
        try {
            auto hooks = SceneHooks();
            for (auto& h : hooks)
                h.fn(*world, s);
            // Frame 0 is served before the loop, so events at time 0 run even when the scenario
            // has no frames to step.
            RunDueEvents(*world, s, 0);
            summary.stoppedBy = AskStopChecks(*world, s);
            while (frame < s.frames && !Application::QuitRequested() && summary.stoppedBy.empty()) {
                world->Step();
                ++frame;
                RunDueEvents(*world, s, frame);
                summary.stoppedBy = AskStopChecks(*world, s);
            }
        } catch (const SimError&) {
            throw;
        } catch (const std::exception& e) {
            throw SimError("frame " + std::to_string(frame) + ": " + e.what());
        }
        summary.frames = frame;
        summary.gameTime = world->time().time;
        // Asked before the unload below, since the providers receive the World and may look at its
        // scene.
        summary.extra = EndLineEntries(*world, s);
        // The scene's OnDestroy lines still belong to this run's output, before the end line. The scene goes
        // while the world setup's systems still exist, then they go, then what survived scene loads.
        world->UnloadScene();
        systems.reset();
        scenes.reset();
        world.reset();
    }
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    json end = summary.extra;
    end["frames"] = summary.frames;
    end["gameTime"] = summary.gameTime;
    end["wallSeconds"] = summary.wallSeconds;
    if (!summary.stoppedBy.empty()) end["stoppedBy"] = summary.stoppedBy;
    WriteLine(out_, json{{"end", end}});
    out_.flush();
    Input::Reset();
    return summary;
}

} // namespace tf
