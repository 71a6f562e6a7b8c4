/*
 * Turns a menu choice into global match settings and then starts a single background scene load.
 * Both start methods follow the same order: mode and opponent, difficulty where it applies, rule
 * set, load. The loading flag closes that path once a load is running, and Update uses the shared
 * load operation to refresh the progress label each frame.
 */
#include "game/presentation/menus/MainMenuHandler.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Label.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameSettings.h"

namespace tf::game {

TF_DEFINE_COMPONENT(MainMenuHandler)

void MainMenuHandler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("loadingText", loadingText);
    v("loadingScreen", loadingScreen);
    v("loading", loading);
    v("isDevModeOn", isDevModeOn);
}

void MainMenuHandler::DeclareOperations(OpTable<MainMenuHandler>& t) {
    t.Add("PlayGameButton", &MainMenuHandler::PlayGameButton);
    t.Add("StartGame", &MainMenuHandler::StartGame);
    // Bound through a lambda because the argument arrives as an integer and has to be cast to the
    // opponent enum; the other operations are added by method pointer.
    t.Add("StartGeneralsMode", [](MainMenuHandler& self, const OpArg& arg) {
        self.StartGeneralsMode(static_cast<GlobalVariables::AIOpponent>(arg.AsInt()));
    });
    t.Add("PlayGameButtonDevMode", &MainMenuHandler::PlayGameButtonDevMode);
    t.Add("SetUpGodMode", &MainMenuHandler::SetUpGodMode);
    t.Add("StartLoading", &MainMenuHandler::StartLoading);
}

void MainMenuHandler::Awake() {
    Log::Info("Our settings: " + ToText(Application::QualityLevel()));
    if (Label* text = loadingText.Get()) text->SetText("");
}

std::string MainMenuHandler::LoadingTextFor(float progress) {
    return std::string(kLoadingPrefix) + NumberFormat::Format(progress, kProgressFormat);
}

void MainMenuHandler::Update() {
    // Both tests are needed: loading is a visited field and can be set without a load, while
    // loadingOperation is filled only by StartLoading.
    if (!loading || !loadingOperation) return;
    if (Label* text = loadingText.Get()) text->SetText(LoadingTextFor(loadingOperation->progress));
}

// Only prepares settings and loads nothing. The normal rules set here last until StartGame or
// StartGeneralsMode calls SetUpGodMode, which chooses again from the developer switch.
void MainMenuHandler::PlayGameButton() {
    if (GameSettings* settings = GameSettings::Instance()) {
        settings->showTutorial = true;
        settings->NormalMode();
    }
}

void MainMenuHandler::StartGame(int difficulty) {
    using D = GlobalVariables::Difficulty;
    // Checked before any global is written, so a late tap cannot change the mode or difficulty of
    // the match being loaded.
    if (loading) return; // a match is on its way already
    // Passing Default matters beyond this match: MainMenuStartUp compares the global opponent with
    // Default to decide whether to open on the generals screen.
    GlobalVariables::SetGeneralsMode(false, GlobalVariables::AIOpponent::Default);
    // Easy is the starting value, so 1 and any unlisted number, such as 0 or 7, keep it; 3 becomes
    // Hard.
    D chosen = D::Easy;
    switch (difficulty) {
    case 2:
        chosen = D::Normal;
        break;
    case 3:
        chosen = D::Hard;
        break;
    case 4:
        chosen = D::Insane;
        break;
    default:
        break;
    }
    GlobalVariables::SetDifficulty(chosen);
    SetUpGodMode();
    StartLoading();
}

void MainMenuHandler::StartGeneralsMode(GlobalVariables::AIOpponent general) {
    // The general sets his own difficulty when his match starts.
    if (loading) return;
    GlobalVariables::SetGeneralsMode(true, general);
    SetUpGodMode();
    StartLoading();
}

// Flips the switch only. The rules change when SetUpGodMode next runs, which both start methods do
// just before loading.
void MainMenuHandler::PlayGameButtonDevMode() {
    isDevModeOn = !isDevModeOn;
    Log::Info(std::string("Dev Mode Status: ") + (isDevModeOn ? "True" : "False"));
}

void MainMenuHandler::SetUpGodMode() {
    GameSettings* settings = GameSettings::Instance();
    if (!settings) return;
    if (isDevModeOn)
        settings->GodMode();
    else
        settings->NormalMode();
}

void MainMenuHandler::StartLoading() {
    if (loading) return; // one load at a time: a second tap while loading changes nothing
    SceneManager* scenes = SceneManager::Current();
    // Leaves loading false, so a later tap can try again.
    if (!scenes) return;
    Log::Info("Starting a match: difficulty " + std::string(EnumName(GlobalVariables::ourDifficulty)) +
              ", opponent " + EnumName(GlobalVariables::opponent) +
              (GlobalVariables::isGeneralsMode ? ", generals mode" : ""));
    // The operation is stored before the label is filled, because the first text already reads its
    // progress; Update takes over from the next frames.
    loadingOperation = scenes->LoadSceneAsync(GameManager::kGameWorldScene);
    loading = true;
    if (GameObject* screen = loadingScreen.Get()) screen->SetActive(true);
    if (Label* text = loadingText.Get()) text->SetText(LoadingTextFor(loadingOperation->progress));
}

} // namespace tf::game
