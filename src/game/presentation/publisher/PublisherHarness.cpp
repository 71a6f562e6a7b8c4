/*
 * Lets scripted runs read and drive the publisher's pages and box screens. Register installs the
 * state provider, a scenario switch, a world-setup hook and the named actions. The actions look up
 * or create their target at the moment they run, and answer "done" or a short reason when they
 * cannot act. The switch ends up as global state in GameEntry, set while a world is being set up
 * and turned back on when the token returned by the hook is released.
 */
#include "game/presentation/publisher/PublisherHarness.h"

#include "engine/core/World.h"
#include "engine/harness/ActionRegistry.h"
#include "engine/harness/Scenario.h"
#include "engine/harness/ScenarioParser.h"
#include "engine/harness/SimRunner.h"
#include "engine/harness/StateDump.h"
#include "engine/publisher/AdvertPage.h"
#include "engine/publisher/GameEntry.h"
#include "engine/publisher/LocalPublisher.h"
#include "game/presentation/publisher/BoxUiManager.h"
#include "game/presentation/publisher/ChooseBoxFormSrc.h"
#include "game/presentation/publisher/OpenBoxFormSrc.h"
#include "game/presentation/publisher/PublisherMenuButtons.h"
#include "game/rules/core/GameManager.h"

namespace tf::game {

namespace {

using nlohmann::json;

LocalPublisher* PublisherHarnessStandIn(World& world) {
    return world.FindObjectOfType<LocalPublisher>(true);
}

} // namespace

json PublisherHarness::Dump(World& world) {
    const LocalPublisher* p = PublisherHarnessStandIn(world);
    const OpenBoxFormSrc* open = world.FindObjectOfType<OpenBoxFormSrc>(false);
    const ChooseBoxFormSrc* choose = world.FindObjectOfType<ChooseBoxFormSrc>(false);
    // Two lookups serve two purposes. The active form decides "boxForm", while the key count and
    // the fill may come from a hidden form, so they stay readable after a screen has closed
    // itself.
    const ChooseBoxFormSrc* anyChoose = choose ? choose : world.FindObjectOfType<ChooseBoxFormSrc>(true);
    const OpenBoxFormSrc* anyOpen = open ? open : world.FindObjectOfType<OpenBoxFormSrc>(true);
    return {
        {"adShowing", p && !p->ShownKind().empty()},   {"adKind", p ? p->ShownKind() : std::string()},
        {"rewardsPaid", p ? p->RewardsPaid() : 0},     {"boxForm", open ? "open" : choose ? "choose" : ""},
        {"keys", anyChoose ? anyChoose->keyCount : 0}, {"fill", anyOpen ? anyOpen->Fill() : 0.f}};
}

void PublisherHarness::Register() {
    StateDump::RegisterProvider(kName, [](World& w) { return Dump(w); });
    ScenarioParser::AddField(ScenarioField::Bool("publisher",
                                                 "false: no adverts, pages or reward boxes (runs "
                                                 "written for the game before its publisher layer)")
                                 .Default(true));
    // The hook wraps whichever setup was installed before it. Without this flag a second Register
    // would wrap its own hook and run it twice per world. The other registrations are repeated on
    // each call.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        SimRunner::SetWorldSetup([previous = SimRunner::GetWorldSetup()](
                                     World& world, const Scenario& scenario) -> std::shared_ptr<void> {
            // The earlier setup runs first, and its token is kept so that whatever it holds lives
            // as long as this world's setup.
            std::shared_ptr<void> before = previous ? previous(world, scenario) : nullptr;
            const json& on = scenario.Get("publisher");
            // Only an explicit false turns the layer off; a missing or non-boolean value leaves it
            // on. The value is set for each world, so an earlier run's choice does not carry over.
            GameEntry::SetEnabled(!on.is_boolean() || on.get<bool>());
            // The returned pointer owns a heap copy of the earlier token. Its deleter first turns
            // the publisher layer back on and then deletes that copy, so the setups are undone in
            // the reverse of the order they ran in.
            return std::shared_ptr<void>(new std::shared_ptr<void>(std::move(before)), [](void* p) {
                GameEntry::SetEnabled(true);
                delete static_cast<std::shared_ptr<void>*>(p);
            });
        });
    }
    ActionRegistry::Register(
        "closeAdvert",
        [](const json&, ActionContext& ctx) -> std::string {
            LocalPublisher* p = PublisherHarnessStandIn(ctx.world);
            AdvertPage* page = p ? p->ShownPage() : nullptr;
            if (!page) return "NoAdvertShown";
            GameObject* close = page->closeButton.Get();
            // A close button that exists but is hidden blocks the action, as it would block a
            // player. A page with no close button object is closed all the same.
            if (close && !close->activeSelf()) return "CloseButtonNotShown";
            page->Close();
            return "done";
        },
        {}, "closes the shown advert or page through its close button");
    ActionRegistry::Register(
        "watchAdvert",
        [](const json&, ActionContext& ctx) -> std::string {
            LocalPublisher* p = PublisherHarnessStandIn(ctx.world);
            AdvertPage* page = p ? p->ShownPage() : nullptr;
            if (!page) return "NoAdvertShown";
            // An interstitial or a text page has no reward to run to, so it is refused rather than
            // closed.
            if (!page->IsVideo()) return "NotARewardedAdvert";
            page->WatchToEnd();
            return "done";
        },
        {}, "the shown rewarded video runs to its end (its reward is paid)");
    ActionRegistry::Register(
        "tapBox",
        [](const json&, ActionContext& ctx) -> std::string {
            OpenBoxFormSrc* open = ctx.world.FindObjectOfType<OpenBoxFormSrc>(false);
            if (!open) return "NoBoxShown";
            open->OnClickOpenBox();
            // The release runs a frame later, so it holds a Ref and is skipped if the form has
            // gone by then. A press that opens the box still gets its release, which sets isUp
            // again on the hidden form.
            Ref<OpenBoxFormSrc> held(open);
            ctx.AfterNextFrame([held] {
                if (OpenBoxFormSrc* o = held.Get()) o->OnUpOpenBox();
            });
            return "done";
        },
        {}, "presses the tap-to-open box and releases it in the next frame");
    ActionRegistry::Register(
        "showBox",
        [](const json&, ActionContext&) -> std::string {
            BoxUiManager* m = BoxUiManager::Ensure();
            if (!m) return "NoBoxManager";
            // "done" reports that the request was made, not that a screen is showing; a script
            // should read "boxForm" in a later dump to see that.
            m->ShowBox();
            return "done";
        },
        {}, "BoxUiManager.ShowBox (shows the tap-to-open screen after the gate moment)");
    ActionRegistry::Register(
        "resign",
        [](const json&, ActionContext& ctx) -> std::string {
            GameManager* gm = ctx.world.FindObjectOfType<GameManager>();
            if (!gm) return "NoMatchRunning";
            gm->ResignGameToMainMenu();
            return "done";
        },
        {}, "the pause menu's confirmed main-menu choice: GameManager.ResignGameToMainMenu");
    ActionRegistry::Register(
        "menuButton",
        [](const json& args, ActionContext& ctx) -> std::string {
            // The main menu's buttons call these operations by name; without a menu a holder of them serves.
            PublisherMenuButtons* buttons = ctx.world.FindObjectOfType<PublisherMenuButtons>();
            // Creating the holder lets the action run in scenes without a main menu. The new
            // object stays in the world afterwards.
            if (!buttons)
                buttons =
                    ctx.world.CreateObject("PublisherMenuButtons")->AddComponent<PublisherMenuButtons>();
            // Calls by name, as the menu's own buttons do, so the operation table is exercised
            // too. The handler reads "op" unchecked and relies on the field below being required.
            buttons->CallOperation(args["op"].get<std::string>());
            return "done";
        },
        {ScenarioField::String("op", "the button's operation", {"OnClickYinsi", "OnClickKefu"}).Required()},
        "the main menu's privacy (OnClickYinsi) or customer-service (OnClickKefu) button");
    ActionRegistry::Register(
        "openBox",
        [](const json& args, ActionContext& ctx) -> std::string {
            ChooseBoxFormSrc* choose = ctx.world.FindObjectOfType<ChooseBoxFormSrc>(false);
            if (!choose) return "NoChooseBoxShown";
            // The outcome of the click is not examined here, so "done" does not prove that a key
            // was spent or a box opened.
            choose->OnClickBox(args["id"].get<int>());
            return "done";
        },
        {ScenarioField::Integer("id", 1, 100, "the box, from 1").Required()},
        "opens a box of the choose-a-box screen with a key");
}

} // namespace tf::game
