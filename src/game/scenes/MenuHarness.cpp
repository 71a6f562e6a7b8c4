/*
 * Lets a headless run press things in the menus and read back what they show. Register hooks Press
 * and the Escape key into the action registry and Describe into the state dump, so a scenario can
 * act, let frames run and then check the outcome. No state is kept here: each call looks its
 * objects up again in the World it is given, so a scene change between two calls leaves no stale
 * pointer behind.
 */
#include "game/scenes/MenuHarness.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/harness/ActionRegistry.h"
#include "engine/harness/StateDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "game/presentation/menus/GeneralsSelection.h"
#include "game/presentation/menus/GeneralsSelectionButton.h"
#include "game/presentation/menus/HackedModeOption.h"
#include "game/presentation/menus/MainMenuHandler.h"
#include "game/presentation/menus/MainMenuStartUp.h"
#include "game/presentation/menus/SecretBetaButton.h"
#include "game/presentation/menus/SecretMainMenu.h"
#include "game/presentation/publisher/StartUiManage.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game {

using nlohmann::json;

namespace {
// Takes the first match and ignores further ones; null when the World holds none, which callers
// use to tell which screen is up.
template <class T> T* MenuHarnessFirst(World& world) {
    std::vector<T*> found = world.FindObjectsOfType<T>(false);
    return found.empty() ? nullptr : found.front();
}
} // namespace

std::string MenuHarness::Press(World& world, const std::string& name) {
    // The component kinds are tried in a fixed order and the first one found decides. An object
    // with both a Button and a GeneralsSelectionButton is handled as a Button, and answers
    // NotInteractable if that Button is disabled.
    GameObject* target = world.Find(name);
    if (!target) return "NoSuchButton";
    if (Button* button = target->GetComponent<Button>()) {
        if (!button->IsInteractable()) return "NotInteractable";
        button->Click();
        return "done";
    }
    if (auto* general = target->GetComponent<GeneralsSelectionButton>()) {
        if (!general->interactable) return "NotInteractable";
        general->AutomatedClick();
        return "done";
    }
    // The hidden targets have no interactable check, so "done" means only that one tap was
    // delivered, not that anything opened.
    if (auto* hidden = target->GetComponent<SecretMainMenu>()) {
        hidden->Tap();
        return "done";
    }
    if (auto* version = target->GetComponent<SecretBetaButton>()) {
        version->Tap();
        return "done";
    }
    return "NoSuchButton";
}

json MenuHarness::Describe(World& world) {
    SceneManager* scenes = SceneManager::Current();
    const std::string scene = scenes ? scenes->ActiveSceneName() : "";
    json m;
    // Looked up before the main menu, so while a StartUiManage exists the dump holds just "scene"
    // and "state".
    if (StartUiManage* consent = MenuHarnessFirst<StartUiManage>(world)) {
        m["scene"] = scene;
        m["state"] = consent->agreed ? "Splash" : "Consent";
        return m;
    }
    MainMenuStartUp* menu = MenuHarnessFirst<MainMenuStartUp>(world);
    // With neither object present, only the splash scene still gives a state; elsewhere the result
    // is a null json.
    if (!menu) return scene == "_Scenes/Splash" ? json{{"scene", scene}, {"state", "Splash"}} : json();
    m["scene"] = scene;
    m["state"] = EnumName(menu->currentMenuState);
    const MainMenuHandler* handler = MenuHarnessFirst<MainMenuHandler>(world);
    // A missing handler reads as not loading, with empty text and dev mode off, so these keys are
    // present whenever the main menu is.
    m["loading"] = handler && handler->loading;
    const Label* loadingText = handler ? handler->loadingText.Get() : nullptr;
    m["loadingText"] = loadingText ? loadingText->Text() : "";
    m["devMode"] = handler && handler->isDevModeOn;
    const HackedModeOption* hacked = menu->hackedMode.Get();
    m["hackedMode"] = hacked && hacked->hackModeEnabled;
    m["ghostLabel"] = GlobalVariables::isGhostMode;
    json generals = json::array();
    if (const GeneralsSelection* screen = MenuHarnessFirst<GeneralsSelection>(world)) {
        const SaveManager* store = SaveManager::Instance();
        // Empty references are skipped, so the array can be shorter than the button list. Without
        // a SaveManager each general reads as not defeated.
        for (const Ref<GeneralsSelectionButton>& b : screen->buttons)
            if (const GeneralsSelectionButton* button = b.Get())
                generals.push_back({{"name", EnumName(button->general)},
                                    {"locked", button->isLocked},
                                    {"defeated", store && store->IsGeneralDefeated(button->general)},
                                    {"selected", screen->currentSelection.Get() == button}});
    }
    m["generals"] = generals;
    return m;
}

void MenuHarness::Register() {
    ActionRegistry::Register(
        "press",
        [](const json& args, ActionContext& ctx) {
            return Press(ctx.world, args["button"].get<std::string>());
        },
        {ScenarioField::String("button",
                               "the name of an active button, general, hidden target or form button")
             .Required()},
        "presses a named button of the menus (done, NoSuchButton or NotInteractable)");
    ActionRegistry::Register(
        "back",
        [](const json&, ActionContext& ctx) {
            Input::KeyDown(KeyCode::Escape);
            // The release waits until after the next frame; released at once, the key would be up
            // again before a frame could see it held.
            ctx.AfterNextFrame([] { Input::KeyUp(KeyCode::Escape); });
            return std::string("done");
        },
        {}, "the back key (Escape, the phone's back key) for one frame");
    StateDump::RegisterProvider("menu", [](World& w) { return Describe(w); });
}

} // namespace tf::game
