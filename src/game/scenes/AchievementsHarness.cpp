/*
 * Connects a harness run to a local game service and reports what the achievements did with it.
 * Register chains onto the runner's world setup, which installs or clears the one GameServices
 * client for each World; the handle it returns takes the client away when the run lets go of it.
 * The signIn action and the dumps look up the client, the World's components and the SaveManager
 * store afresh on every call, so they hold no pointers between calls.
 */
#include "game/scenes/AchievementsHarness.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/harness/ActionRegistry.h"
#include "engine/harness/ScenarioParser.h"
#include "engine/harness/SimRunner.h"
#include "engine/harness/StateDump.h"
#include "engine/services/GameServices.h"
#ifndef __EMSCRIPTEN__
#include "engine/services/LocalGameServices.h"
#endif
#include "engine/ui/Label.h"
#include "game/presentation/achievements/AchievementDisplay.h"
#include "game/presentation/achievements/SocialLogin.h"
#include "game/rules/persistence/AchievementManager.h"
#include "game/rules/persistence/Achievements.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/scenes/GameServiceAwait.h"

namespace tf::game {

namespace {

using nlohmann::json;

#ifndef __EMSCRIPTEN__
// Finds the service program from the running program's own path. A program at
// build/tools/sim/timefront-sim tries build/tools/sim/timefront-games first, then
// build/tools/games/timefront-games.
std::string HarnessGamesProgram() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The error_code overloads report failure without throwing, so a system that has no /proc
    // simply ends the search here.
    if (ec) return "";
    // Beside the program, or in the build tree's tools/games/.
    for (auto dir : {self.parent_path(), self.parent_path().parent_path() / "games"}) {
        std::filesystem::path p = dir / "timefront-games";
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return "";
}
#endif

// An achievement counts as completed when the store holds a number above 0 under its ID; an ID
// never stored reads as 0. The order is that of the Achievements list, and a World without that
// component gives an empty array.
json DumpAchievements(World& w) {
    json out = json::object();
    json completed = json::array();
    if (Achievements* list = w.FindObjectOfType<Achievements>(true)) {
        for (const auto& a : list->GetAllAchievements())
            if (SaveManager::TheStore().GetInt(a.achievementID, 0) > 0) completed.push_back(a.achievementID);
    }
    out["completed"] = completed;
    if (AchievementDisplay* d = w.FindObjectOfType<AchievementDisplay>(true)) {
        Label* title = d->achievementTitle.Get();
        out["banner"] = {{"state", EnumName(d->state)},
                         {"title", title ? title->Text() : ""},
                         {"queued", d->quedAchievements.size()}};
    } else {
        // Null tells a World without a display apart from a display that has no title to show.
        out["banner"] = nullptr;
    }
    return out;
}

// Joins the IDs reported by AchievementManager with those reported by SocialLogin, in that order.
// Duplicates are kept, so an ID that both reported appears twice.
json DumpGameService(World& w) {
    GameServices* services = GameServices::Get();
    json reported = json::array();
    if (AchievementManager* m = w.FindObjectOfType<AchievementManager>(true))
        for (const auto& id : m->Reported())
            reported.push_back(id);
    if (SocialLogin* s = w.FindObjectOfType<SocialLogin>(true))
        for (const auto& id : s->Reported())
            reported.push_back(id);
    // Without an installed client signedIn is false. The setup flag comes from the store and not
    // from the client, so the two can differ.
    return {{"signedIn", services && services->IsSignedIn()},
            {"setupFlag", SaveManager::TheStore().GetInt("GPSETUP", 0)},
            {"reported", reported}};
}

} // namespace

void AchievementsHarness::Register() {
    ScenarioParser::AddField(ScenarioField::Object(
        "gameService",
        "a local game service for the run: {\"port\", \"program\", \"catalog\", \"db\", \"player\", "
        "\"awaitAnswers\"}"));
    // Register may be called more than once. A second pass through the hook below would capture
    // this same hook as the previous one, and each World would then install its client twice.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // The setup that was there before is captured now and still runs first for every World;
        // its handle is passed on or kept alive in each branch, so the other hook's resources last
        // as long as the run.
        SimRunner::SetWorldSetup([previous = SimRunner::GetWorldSetup()](
                                     World& world, const Scenario& scenario) -> std::shared_ptr<void> {
            std::shared_ptr<void> before = previous ? previous(world, scenario) : nullptr;
            const json& setup = scenario.values;
            if (!setup.contains("gameService")) {
                // Clears a client that an earlier run in the same process may have left installed.
                GameServices::Install(nullptr);
                return before;
            }
#ifdef __EMSCRIPTEN__
            // A page in the browser has no local game service to reach: the run plays offline.
            GameServices::Install(nullptr);
            return before;
#else
            const json& s = setup["gameService"];
            LocalGameServices::Config config;
            // A scenario without a port keeps the default of the Config itself.
            config.port = s.value("port", config.port);
            config.player = s.value("player", std::string("Player"));
            if (s.contains("program")) {
                // The field takes two forms: true searches for the program with
                // HarnessGamesProgram, while a string is used as the path as it stands.
                config.program = s["program"].is_boolean()
                                     ? (s["program"].get<bool>() ? HarnessGamesProgram() : "")
                                     : s["program"].get<std::string>();
            }
            config.programArgs = {
                "--catalog",
                s.value("catalog", Achievements::DataFolder() + "/persistence/achievements.json"),
                "--idle-exit", "120"};
            // The option is passed on only when the scenario names a database; otherwise the
            // choice is left to the service program.
            if (s.contains("db")) {
                config.programArgs.push_back("--db");
                config.programArgs.push_back(s["db"].get<std::string>());
            }
            GameServices::Install(std::make_unique<LocalGameServices>(config));
            // The run waits for each frame's answers (on the wall clock), so its outcome does not depend on
            // how fast the machine runs the frames.
            if (s.value("awaitAnswers", false)) {
                GameObject* await = world.CreateObject("GameServiceAwait");
                await->AddComponent<GameServiceAwait>();
                // Keeps the waiting object through scene loads, so frames after a change of scene
                // are waited for as well.
                world.DontDestroyOnLoad(await);
            }
            // The client goes with the run.
            return std::shared_ptr<void>(new std::shared_ptr<void>(std::move(before)), [](void* p) {
                // The client goes first and the earlier hook's handle after it, so whatever that
                // hook set up outlives the client. The handle was moved to the heap so that this
                // deleter controls the order.
                GameServices::Install(nullptr);
                delete static_cast<std::shared_ptr<void>*>(p);
            });
#endif
        });
    }
    ActionRegistry::Register(
        "signIn",
        [](const json&, ActionContext& ctx) -> std::string {
            // A SocialLogin in the World takes precedence, so the action follows the game's own
            // sign-in path; the service is called directly only when there is none.
            if (SocialLogin* login = ctx.world.FindObjectOfType<SocialLogin>(true)) {
                login->Login();
                return "Requested";
            }
            GameServices* services = GameServices::Get();
            if (!services) return "NoGameService";
            // The outcome arrives through the callback. Success writes the flag that the
            // gameService dump shows as setupFlag; a refusal leaves the stored value as it was.
            services->SignIn([](bool ok) {
                if (ok) SaveManager::TheStore().SetInt("GPSETUP", 1);
            });
            return "Requested";
        },
        {}, "signs in to the game service (Requested, or NoGameService when the run has none)");
    StateDump::RegisterProvider("achievements", [](World& w) -> json { return DumpAchievements(w); });
    StateDump::RegisterProvider("gameService", [](World& w) -> json { return DumpGameService(w); });
}

} // namespace tf::game
