// The scenes around the match as loaded from their data: the consent form, the main menu's screens and back
// key, the developer switch, the generals screen and the background load of the match.
#include <gtest/gtest.h>

#include "../GameTestState.h"
#include "engine/audiocomp/AudioListener.h"
#include "engine/audiocomp/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/publisher/AdvertPage.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Label.h"
#include "game/presentation/menus/GeneralsSelection.h"
#include "game/presentation/menus/GeneralsSelectionButton.h"
#include "game/presentation/menus/MainMenuHandler.h"
#include "game/presentation/menus/MainMenuStartUp.h"
#include "game/presentation/menus/MenuCameraHandler.h"
#include "game/presentation/publisher/StartUiManage.h"
#include "game/rules/core/ConstantData.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/scenes/FrontDoorScenes.h"
#include "game/scenes/GameWorldScene.h"
#include "game/scenes/MenuHarness.h"

namespace tf::game {
namespace {

using State = MainMenuStartUp::CurrentMenuState;
using Opponent = GlobalVariables::AIOpponent;

// Fixture for the scene tests. SetUp registers the scenes and empties the saved state, Open builds
// a world around one scene, and a test then drives it frame by frame with Press, Back and Steps.
// Tests that loop over cases call SetUp and TearDown themselves, so both run more than once within
// one test.
class FrontDoor : public ::testing::Test {
protected:
    // The order counts: the old registrations go first, then the front door's three scenes and the
    // match are added, which gives them build indices 0 to 3.
    void SetUp() override {
        SceneManager::ClearRegisteredScenes();
        RegisterEngineTypes();
        FrontDoorScenes::Register();
        GameWorldScene::Register();
        testing::ResetGameState(::testing::TempDir() + "tf_front_door_test.db");
        // Keys that an earlier test stored, such as BromKeyDefeated, would otherwise unlock or
        // mark generals here.
        SaveManager::TheStore().DeleteAll();
        // The quit request belongs to the process, not to a world, so one left by another test
        // would still be set.
        Application::ClearQuitRequest();
        Application::SetHeadless(true); // one slice of loading per frame, as in the harness
    }
    // Builds the world before the systems and the scene manager, which are both constructed on it.
    // Values that a scene reads as it comes in, such as store keys or the generals mode, have to
    // be set before this call.
    void Open(const std::string& scene) {
        world = std::make_unique<World>(3);
        world->MakeCurrent();
        systems = std::make_unique<EngineSystems>(*world, true);
        scenes = std::make_unique<SceneManager>(*world);
        ASSERT_TRUE(scenes->LoadScene(scene));
        Steps(30); // the first screen comes in (its buttons wait for it)
    }
    // Unloads the scene while the systems and the scene manager still exist, then lets go of both
    // before the world they were built on. The check covers tests that never call Open, and the
    // second run after a looping test has torn down its last case, when all three pointers are
    // already null.
    void TearDown() override {
        if (world) world->UnloadScene();
        scenes.reset();
        systems.reset();
        world.reset();
        SaveManager::CloseStore();
        // The match choices are static and outlive the world, so a generals match chosen in one
        // test would change the screen the next one opens on.
        GlobalVariables::ResetToProcessStart();
        Application::ClearQuitRequest();
    }
    // Runs n frames. The tests reckon 60 frames to the second, so Steps(90) is a second and a
    // half.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world->Step();
    }
    // A press, then the screens' animation runs to its end (the buttons are locked while a screen comes in).
    void Press(const std::string& name) {
        // Anything but "done" means the press did not go through, and the name tells which button.
        // ASSERT_EQ leaves only this helper, so the calling test runs on. Tests that must look at
        // the very frame of a press call MenuHarness::Press themselves and skip the 30 frames
        // below.
        ASSERT_EQ(MenuHarness::Press(*world, name), "done") << name;
        Steps(30);
    }
    // Holds Escape down for exactly one frame, then gives the screen it leads to time to come in.
    void Back() {
        Input::KeyDown(KeyCode::Escape);
        world->Step();
        Input::KeyUp(KeyCode::Escape);
        Steps(30);
    }
    // Menu, Handler and Generals search again on each call, so they hold no pointer across a scene
    // change. Calling front() on an empty result is undefined, so they need the main menu scene to
    // be loaded.
    MainMenuStartUp& Menu() { return *world->FindObjectsOfType<MainMenuStartUp>().front(); }
    MainMenuHandler& Handler() { return *world->FindObjectsOfType<MainMenuHandler>().front(); }
    GeneralsSelection& Generals() { return *world->FindObjectsOfType<GeneralsSelection>().front(); }
    // Finds the button by the opponent it stands for, not by its object name, skipping empty
    // references. Gives null if no button has that opponent.
    GeneralsSelectionButton* General(Opponent who) {
        for (const auto& b : Generals().buttons)
            if (b && b->general == who) return b.Get();
        return nullptr;
    }
    // The one screen showing (none or several: empty).
    std::string ActiveScreen() {
        GameObject* canvas = world->Find("Canvas");
        std::string shown;
        // Without a canvas every lookup is null, so the result stays empty. A screen counts by its
        // own active flag.
        for (const char* s : {"Title", "Mode", "Difficulty", "Generals", "Settings", "Credits"})
            if (Transform* screen = canvas ? canvas->transform().Find(s) : nullptr;
                screen && screen->gameObject().activeSelf()) {
                // Two screens showing at once give the empty string, so a screen left open behind
                // another fails the comparison with the expected name.
                if (!shown.empty()) return "";
                shown = s;
            }
        return shown;
    }

    // Members are destroyed in reverse order of declaration, so keeping the world first means it
    // goes last, as in TearDown.
    std::unique_ptr<World> world;
    std::unique_ptr<EngineSystems> systems;
    std::unique_ptr<SceneManager> scenes;
};

// Needs no Open: the indices come from the registrations in SetUp alone.
TEST_F(FrontDoor, TheScenesAreRegisteredInTheOrderOfTheFlow) {
    EXPECT_EQ(SceneManager::BuildIndexOf(FrontDoorScenes::kConsentScene), 0);
    EXPECT_EQ(SceneManager::BuildIndexOf(FrontDoorScenes::kSplashScene), 1);
    EXPECT_EQ(SceneManager::BuildIndexOf(FrontDoorScenes::kMainMenuScene), 2);
    EXPECT_EQ(SceneManager::BuildIndexOf(GameWorldScene::kSceneName), 3);
}

// The title's 隐私政策 and 联系客服 open the publisher's pages before any match has loaded its data: the
// privacy page with the consent screen's text, the service page with its link to the shipped contact page.
TEST_F(FrontDoor, ThePrivacyAndServiceButtonsOpenThePublisherPagesFromTheMenu) {
    Open(FrontDoorScenes::kMainMenuScene);
    Press("Privacy");
    LocalPublisher* publisher = LocalPublisher::Instance();
    ASSERT_NE(publisher->ShownPage(), nullptr);
    EXPECT_EQ(publisher->ShownKind(), "privacy");
    ASSERT_NE(publisher->ShownPage()->bodyLabel.Get(), nullptr);
    // Both sides go through the string table, so the check holds for whichever language is set.
    EXPECT_EQ(publisher->ShownPage()->bodyLabel->Text(), StringTable::Resolve(ConstantData::AgreeString()));
    publisher->ShownPage()->Close();
    Steps(2);
    EXPECT_EQ(publisher->ShownPage(), nullptr);

    Press("Service");
    AdvertPage* service = publisher->ShownPage();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(publisher->ShownKind(), "service");
    ASSERT_NE(service->linkButton.Get(), nullptr);
    EXPECT_TRUE(service->linkButton->activeInHierarchy());
    const std::string address = service->LinkAddress();
    // rfind with position 0 can match only at the very start, so a result of 0 means the address
    // begins with the prefix.
    EXPECT_EQ(address.rfind("file://", 0), 0u) << address;
    // The text ends at the equals sign, so the check does not depend on the version's value.
    EXPECT_NE(address.find("/publisher/service/zh.html?version="), std::string::npos) << address;
    service->Close();
    Steps(2);
}

TEST_F(FrontDoor, RefusingKeepsTheFormAndAgreeingShowsTheSplashThenTheLogoSplash) {
    Open(FrontDoorScenes::kConsentScene);
    auto* consent = world->FindObjectsOfType<StartUiManage>().front();
    ASSERT_NE(consent->AgreeContent.Get(), nullptr);
    EXPECT_NE(consent->AgreeContent->Text().find("离线"), std::string::npos) << "the agreement text is shown";
    Press("Refuse");
    EXPECT_TRUE(consent->AgreeForm->activeSelf());
    Press("Agree");
    EXPECT_FALSE(consent->AgreeForm->activeSelf());
    EXPECT_TRUE(consent->SplashForm->activeSelf());
    // Press has already run 30 frames since the form was agreed to. With a three second splash
    // this adds 180 - 40 = 140, which makes 170 of 180 frames, and the 20 below pass the end at
    // 190.
    Steps(static_cast<int>(StartUiManage::kSplashSeconds * 60) - 40);
    EXPECT_EQ(scenes->ActiveSceneName(), FrontDoorScenes::kConsentScene) << "the splash stays three seconds";
    Steps(20);
    EXPECT_EQ(scenes->ActiveSceneName(), FrontDoorScenes::kSplashScene);
    Steps(6 * 60);
    EXPECT_EQ(scenes->ActiveSceneName(), FrontDoorScenes::kMainMenuScene);
}

// All cases run in one world, so each has to leave the menu on the title screen for the next one's
// presses.
TEST_F(FrontDoor, BackStepsFromEveryScreenAndTheDifficultyScreenLeadsToTheModeScreen) {
    Open(FrontDoorScenes::kMainMenuScene);
    struct Case {
        std::vector<std::string> presses;
        State shown;
        State afterBack;
        const char* screenAfterBack;
    };
    const Case cases[] = {
        {{"Play"}, State::ModeSelection, State::DefaultMenu, "Title"},
        {{"Play", "Standard"}, State::DifficultySelection, State::ModeSelection, "Mode"},
        {{"Generals"}, State::GeneralSelection, State::DefaultMenu, "Title"},
        {{"Play", "GeneralsMode"}, State::GeneralSelection, State::DefaultMenu, "Title"},
        {{"Settings"}, State::Settings, State::DefaultMenu, "Title"},
        {{"Credits"}, State::Credits, State::DefaultMenu, "Title"},
    };
    for (const Case& c : cases) {
        for (const std::string& p : c.presses)
            Press(p);
        EXPECT_EQ(Menu().currentMenuState, c.shown) << c.presses.back();
        Back();
        EXPECT_EQ(Menu().currentMenuState, c.afterBack) << c.presses.back();
        EXPECT_EQ(ActiveScreen(), c.screenAfterBack) << c.presses.back();
        EXPECT_FALSE(Application::QuitRequested());
        // Walks back to the title: from the difficulty screen the first Back led to the mode
        // screen, and one more is needed here. The state is checked before each Back, because a
        // Back on the title would request the quit that the next case expects not to find.
        while (Menu().currentMenuState != State::DefaultMenu)
            Back();
    }
    Back();
    EXPECT_TRUE(Application::QuitRequested()) << "back on the title screen quits";
}

// Starts two screens deep so that a repeating key would show: a second step would reach the title
// and a third would quit.
TEST_F(FrontDoor, AHeldBackKeyStepsOnce) {
    Open(FrontDoorScenes::kMainMenuScene);
    Press("Play");
    Press("Standard");
    Input::KeyDown(KeyCode::Escape);
    Steps(90); // held for a second and a half
    Input::KeyUp(KeyCode::Escape);
    world->Step();
    EXPECT_EQ(Menu().currentMenuState, State::ModeSelection);
    EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(FrontDoor, TheDeveloperSwitchDecidesTheRulesOfTheNextMatch) {
    // The count is the number of presses on the switch. One press, on DevOff, turns developer mode
    // on; a second, on DevOn, turns it off again. So 1 expects the free building and bonus gold,
    // and 2 expects neither.
    for (int taps : {1, 2}) {
        SCOPED_TRACE(taps);
        SetUp();
        Open(FrontDoorScenes::kMainMenuScene);
        EXPECT_EQ(world->Find("HiddenMenu"), nullptr);
        // Pressed through the harness because the fixture's Press would put 30 frames between the
        // taps, and they have to be quick.
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(MenuHarness::Press(*world, "SecretTarget"), "done");
        Steps(2);
        ASSERT_NE(world->Find("HiddenMenu"), nullptr)
            << "five quick taps on the logo open the developer options";
        Press("DevOff");
        if (taps == 2) Press("DevOn");
        EXPECT_EQ(Handler().isDevModeOn, taps == 1);
        Press("Play");
        Press("Standard");
        // No frames run after this press, so the settings are read as the choice left them, before
        // the load goes on.
        ASSERT_EQ(MenuHarness::Press(*world, "Difficulty3"), "done");
        const GameSettings* settings = GameSettings::Instance();
        EXPECT_EQ(settings->isDevMode, taps == 1);
        EXPECT_EQ(settings->allowFreeTowerBuild, taps == 1);
        EXPECT_EQ(settings->bonusGold, taps == 1 ? GameSettings::kGodModeBonusGold : 0);
        EXPECT_TRUE(settings->settingsSet);
        EXPECT_TRUE(settings->showTutorial) << "the Play button asks for the tutorial";
        TearDown();
    }
}

TEST_F(FrontDoor, TheMatchLoadsOverSeveralFramesShowingItsProgressFromZero) {
    Open(FrontDoorScenes::kMainMenuScene);
    Press("Play");
    Press("Standard");
    // Pressed without further frames, since the text has to be caught while it still reads 0.00%.
    ASSERT_EQ(MenuHarness::Press(*world, "Difficulty3"), "done");
    const Label* text = Handler().loadingText.Get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "加载中... 0.00%") << "shown on the frame the load starts";
    EXPECT_TRUE(world->Find("Loading"));
    EXPECT_EQ(GlobalVariables::ourDifficulty, GlobalVariables::Difficulty::Hard);
    EXPECT_EQ(GlobalVariables::opponent, Opponent::Default);
    const std::string prefix = "加载中... ";
    std::vector<double> shown;
    int frames = 0;
    // The limit of 600 frames, ten seconds, ends the test if the load never finishes.
    while (scenes->ActiveSceneName() == FrontDoorScenes::kMainMenuScene && frames < 600) {
        world->Step();
        ++frames;
        // The step may just have switched to the match. The label belongs to the menu, so it must
        // not be read after that.
        if (scenes->ActiveSceneName() != FrontDoorScenes::kMainMenuScene) break;
        ASSERT_EQ(text->Text().rfind(prefix, 0), 0u) << text->Text();
        // stod stops at the percent sign, so "0.00%" gives 0. The prefix is cut by its length in
        // bytes, which is also what substr counts, so the Chinese characters do no harm.
        shown.push_back(std::stod(text->Text().substr(prefix.size())));
    }
    EXPECT_EQ(scenes->ActiveSceneName(), GameWorldScene::kSceneName);
    EXPECT_GT(frames, 10) << "the data is read in slices, not in one frozen frame";
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_LE(shown[i - 1], shown[i]) << "the progress only grows";
    ASSERT_FALSE(shown.empty());
    // The last value seen need not be 100, because the frame that finishes the load can also
    // switch the scene.
    EXPECT_GT(shown.back(), 50.0);
    EXPECT_LE(shown.back(), 100.0);
    EXPECT_EQ(GlobalVariables::ourDifficulty, GlobalVariables::Difficulty::Hard);
}

TEST_F(FrontDoor, GeneralsScreenRefusesNoneAndLockedGeneralsAndStartsAnAvailableOne) {
    Open(FrontDoorScenes::kMainMenuScene);
    Press("Generals");
    Press("StartGeneral");
    EXPECT_FALSE(Handler().loading) << "no general selected";
    GeneralsSelectionButton* gongas = General(Opponent::GongasKang);
    ASSERT_NE(gongas, nullptr);
    EXPECT_TRUE(gongas->isLocked) << "nobody beaten yet";
    Press("GongasKang");
    EXPECT_EQ(Generals().currentSelection.Get(), gongas) << "a locked general can be selected";
    EXPECT_EQ(gongas->Description(), gongas->lockedDescription);
    Press("StartGeneral");
    EXPECT_FALSE(Handler().loading) << "a locked general is refused";
    Press("BromTheBasher");
    // The fixture's Press would run 30 more frames, in which the load could reach the match and
    // leave Handler() without a menu to find.
    ASSERT_EQ(MenuHarness::Press(*world, "StartGeneral"), "done");
    EXPECT_TRUE(Handler().loading);
    EXPECT_TRUE(GlobalVariables::isGeneralsMode);
    EXPECT_EQ(GlobalVariables::opponent, Opponent::BromTheBasher);
}

TEST_F(FrontDoor, ComingBackFromAGeneralsMatchOpensTheGeneralsScreen) {
    struct Case {
        bool generals;
        Opponent opponent;
        State opensOn;
        const char* screen;
    };
    for (const Case& c : {Case{true, Opponent::BromTheBasher, State::GeneralSelection, "Generals"},
                          Case{false, Opponent::Default, State::DefaultMenu, "Title"}}) {
        SetUp();
        // Written after SetUp, which empties the store, and before Open, so the buttons find it
        // when the menu loads.
        SaveManager::TheStore().SetInt("BromKeyDefeated", 1);
        // Stands in for the choice a finished match leaves behind, from which the menu picks its
        // first screen.
        GlobalVariables::SetGeneralsMode(c.generals, c.opponent);
        Open(FrontDoorScenes::kMainMenuScene);
        Steps(20);
        EXPECT_EQ(Menu().currentMenuState, c.opensOn);
        EXPECT_EQ(ActiveScreen(), c.screen);
        // The camera looks at the generals' side of the scenery, or at the centre.
        const MenuCameraHandler* camera = Menu().menuCamera.Get();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->ourPosition, c.generals ? MenuCameraHandler::WorldLocation::Left
                                                  : MenuCameraHandler::WorldLocation::Center);
        // The beaten general carries his check mark and no lock.
        GeneralsSelectionButton* brom = General(Opponent::BromTheBasher);
        ASSERT_NE(brom, nullptr);
        EXPECT_FALSE(brom->isLocked);
        EXPECT_NE(brom->transform().Find("MenuGeneralCheck"), nullptr);
        EXPECT_EQ(brom->transform().Find("MenuGeneralLock"), nullptr);
        TearDown();
    }
}

TEST_F(FrontDoor, TheSettingsScreenStoresAndAppliesEachChangeAtOnce) {
    Open(FrontDoorScenes::kMainMenuScene);
    Press("Settings");
    const GameSettings* settings = GameSettings::Instance();
    // The volume before any change is the base for the comparison: two presses of 10 percent each
    // go from 100 to 80, so the output must be 0.8 times this.
    const float loud = AudioListener::Volume();
    Press("VolumeDown");
    Press("VolumeDown");
    EXPECT_EQ(settings->masterVolumePercent, 80);
    EXPECT_NEAR(AudioListener::Volume(), loud * 0.8f, 1e-4f) << "the output follows at once";
    Press("Shake");
    Press("Fullscreen");
    Press("Music");
    EXPECT_FALSE(settings->screenShake);
    EXPECT_TRUE(settings->fullscreen);
    EXPECT_TRUE(Application::FullscreenRequested()) << "the platform is asked for the window";
    EXPECT_FALSE(settings->playBackgroundMusic);
    EXPECT_TRUE(world->FindObjectsOfType<MainMenuStartUp>().front()->menuMusic->mute);
    const Store& store = SaveManager::TheStore();
    // The fallback of -1 tells a key that was never written from one stored as 0.
    EXPECT_EQ(store.GetInt(SaveManager::Keys::MasterVolume, -1), 80);
    EXPECT_EQ(store.GetInt(SaveManager::Keys::ScreenShake, -1), 0);
    EXPECT_EQ(store.GetInt(SaveManager::Keys::Fullscreen, -1), 1);
    EXPECT_EQ(store.GetInt(SaveManager::Keys::PlayBackgroundMusic, -1), 0);
    // Eight presses take 80 down to 0, and the other four must leave it there.
    for (int i = 0; i < 12; ++i)
        Press("VolumeDown");
    EXPECT_EQ(settings->masterVolumePercent, 0) << "kept within 0..100";
    // The request is held by the process and TearDown does not reset it, so it is undone here for
    // the tests that follow.
    Application::SetFullscreen(false);
}

// The language switch relabels the open screen on the next layout (nothing reopens), is stored, and the next
// start reads it; nonsense in the key reads Chinese.
TEST_F(FrontDoor, TheLanguageSwitchRelabelsTheOpenScreenAtOnceAndSurvivesARestart) {
    Open(FrontDoorScenes::kMainMenuScene);
    Press("Settings");
    // Looks the label up by its path under the canvas on every call, so it reads the text as it is
    // now. The path has to exist, since no step of the lookup is checked.
    auto label = [&](const std::string& path) {
        return world->Find("Canvas")->transform().Find(path)->gameObject().GetComponent<Label>()->Text();
    };
    EXPECT_EQ(label("Settings/Title"), "设置");
    EXPECT_EQ(label("Settings/Panel/Language/LanguageSwitch/Text"), "中文");
    Press("LanguageSwitch");
    EXPECT_EQ(StringTable::Language(), "en");
    EXPECT_EQ(label("Settings/Title"), "Settings");
    EXPECT_EQ(label("Settings/Panel/Music/Title"), "Music");
    EXPECT_EQ(label("Settings/Panel/Language/LanguageSwitch/Text"), "English");
    EXPECT_EQ(SaveManager::TheStore().GetString(SaveManager::Keys::Language), "en");

    // Changes only the running language and leaves "en" in the store, so the next call has to
    // bring it back from there.
    StringTable::SetLanguage("zh"); // a new start of the game reads the store
    SaveManager::ApplyStoredLanguage();
    EXPECT_EQ(StringTable::Language(), "en");
    Press("LanguageSwitch");
    EXPECT_EQ(label("Settings/Title"), "设置") << "and back";

    SaveManager::TheStore().SetString(SaveManager::Keys::Language, "xx");
    // Cleared so that the count below covers this one read.
    Log::Clear();
    SaveManager::ApplyStoredLanguage();
    EXPECT_EQ(StringTable::Language(), "zh");
    EXPECT_EQ(Log::CountLevel(LogLevel::Warning), 1);
}

// The bad values go in before Open, since the menu reads them as it loads. Each one must fall back
// on its own: the flags to available, the count to 0 and the defeat to not beaten.
TEST_F(FrontDoor, NonsenseInTheGeneralsKeysGivesTheDefaultsAndOneLineEach) {
    Store& store = SaveManager::TheStore();
    store.SetInt("BromKey", -7);                          // a flag: 0 or 1
    store.SetString("GerardKey", "yes");                  // text
    store.SetInt("TotalGeneralsDefeatedKey", 2000000000); // 0..10
    store.SetInt("HannibalKeyDefeated", 5);
    Open(FrontDoorScenes::kMainMenuScene);
    Steps(5);
    EXPECT_FALSE(General(Opponent::BromTheBasher)->isLocked) << "missing reads available";
    EXPECT_FALSE(General(Opponent::GeneralGerard)->isLocked);
    EXPECT_TRUE(General(Opponent::GongasKang)->isLocked) << "the count reads 0";
    EXPECT_EQ(General(Opponent::Hannibal)->transform().Find("MenuGeneralCheck"), nullptr);
    for (const char* key : {"BromKey", "GerardKey", "TotalGeneralsDefeatedKey", "HannibalKeyDefeated"}) {
        int lines = 0;
        for (const LogLine& l : Log::Lines())
            if (l.level == LogLevel::Warning &&
                l.text.find(std::string("\"") + key + "\"") != std::string::npos)
                ++lines;
        // Exactly one: a bad key must be reported, but not again on later reads or frames.
        EXPECT_EQ(lines, 1) << key;
    }
}

} // namespace
} // namespace tf::game
