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

// Times printed for {"every": s} dumps: k * s without the float noise of the product.
double EveryTime(int64_t k, double every) {
    return std::round(static_cast<double>(k) * every * 1e9) / 1e9;
}
} // namespace

void SimRunner::WriteLine(std::ostream& out, const json& line) {
    out << line.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
}

void SimRunner::RunDueEvents(World& world, const Scenario& s, int64_t frame) {
    std::vector<std::function<void()>> finishing;
    finishing.swap(afterNextFrame_);
    for (auto& fn : finishing)
        fn();

    while (nextAction_ < s.actions.size() && s.actions[nextAction_].frame <= frame) {
        const ActionRequest& a = s.actions[nextAction_++];
        const ActionInfo* info = ActionRegistry::Instance().Find(a.name);
        if (!info) throw SimError("action \"" + a.name + "\" is no longer registered");
        ActionContext ctx{world, s, a, afterNextFrame_};
        std::string result = info->handler(a.args, ctx);
        WriteLine(out_, json{{"t", a.at}, {"result", {{"do", a.name}, {"result", result}}}});
    }
    while (nextDump_ < s.dumps.size() && s.dumps[nextDump_].frame <= frame) {
        const DumpRequest& d = s.dumps[nextDump_++];
        WriteLine(out_, json{{"t", d.t}, {"dump", StateDump::Make(world, s.dumpObjects)}});
    }
    if (s.dumpEvery > 0) {
        while (Scenario::FrameAt(static_cast<double>(nextEvery_) * s.dumpEvery) <= frame &&
               static_cast<double>(nextEvery_) * s.dumpEvery <= s.seconds + 1e-9) {
            double t = EveryTime(nextEvery_++, s.dumpEvery);
            WriteLine(out_, json{{"t", t}, {"dump", StateDump::Make(world, s.dumpObjects)}});
        }
    }
}

SimSummary SimRunner::Run(const Scenario& s) {
    nextAction_ = nextDump_ = 0;
    nextEvery_ = 0;
    afterNextFrame_.clear();
    LogCapture capture(out_);
    Input::Reset();
    Application::ClearQuitRequest();
    Application::SetHeadless(true);

    auto wallStart = std::chrono::steady_clock::now();
    SimSummary summary;
    {
        auto world = std::make_unique<World>(s.seed);
        world->MakeCurrent();
        auto scenes = std::make_unique<SceneManager>(*world);
        try {
            if (!scenes->LoadScene(s.scene)) throw SimError("scene \"" + s.scene + "\" is not registered");
        } catch (const SimError&) {
            throw;
        } catch (const std::exception& e) {
            throw SimError("scene \"" + s.scene + "\" failed to build: " + e.what());
        }
        int64_t frame = 0;
        try {
            RunDueEvents(*world, s, 0);
            while (frame < s.frames && !Application::QuitRequested()) {
                world->Step();
                ++frame;
                RunDueEvents(*world, s, frame);
            }
        } catch (const SimError&) {
            throw;
        } catch (const std::exception& e) {
            throw SimError("frame " + std::to_string(frame) + ": " + e.what());
        }
        summary.frames = frame;
        summary.gameTime = world->time().time;
        // The scene's OnDestroy lines still belong to this run's output, before the end line.
        scenes.reset();
        world.reset();
    }
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    WriteLine(out_, json{{"end",
                          {{"frames", summary.frames},
                           {"gameTime", summary.gameTime},
                           {"wallSeconds", summary.wallSeconds}}}});
    out_.flush();
    Input::Reset();
    return summary;
}

} // namespace tf
