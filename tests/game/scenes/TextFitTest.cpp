// Every label of every screen, in every language, fits its box: the consent form and the splash, each
// screen of the main menu (and the developer options and the loading overlay over them), and every panel of
// the match's HUD (all shown at once, as the layout cares only about each label's own box). A label that
// overflows (best fit at its smallest size still too big, or an overflow label running past its box) is
// reported with its path, its language and its text. The unit card is checked with every unit's and
// turret's name and description in ShippedTextsTest.
#include <gtest/gtest.h>

#include "../GameTestState.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene2d/FontCache.h"
#include "engine/scene2d/Screen.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/scenes/FrontDoorScenes.h"
#include "game/scenes/GameWorldScene.h"

namespace tf::game {
namespace {

std::string TextFitPath(const GameObject& o) {
    std::string path = o.name;
    for (const Transform* t = o.transform().parent(); t; t = t->parent())
        path = t->gameObject().name + "/" + path;
    return path;
}

class TextFit : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        SceneManager::ClearRegisteredScenes();
        RegisterEngineTypes();
        FrontDoorScenes::Register();
        GameWorldScene::Register();
        testing::ResetGameState(::testing::TempDir() + "tf_text_fit_test.db");
        SaveManager::TheStore().DeleteAll();
        Application::SetHeadless(true);
        ASSERT_TRUE(StringTable::SetLanguage(GetParam()));
        Screen::SetSize({1280, 720});
        device = RenderDevice::CreateOffscreen(64, 64);
        fonts = std::make_unique<FontCache>(*device);
    }
    void TearDown() override {
        if (world) world->UnloadScene();
        scenes.reset();
        systems.reset();
        world.reset();
        SaveManager::CloseStore();
        GlobalVariables::ResetToProcessStart();
        StringTable::SetLanguage("zh");
    }
    void Open(const std::string& scene) {
        world = std::make_unique<World>(3);
        world->MakeCurrent();
        systems = std::make_unique<EngineSystems>(*world, true);
        scenes = std::make_unique<SceneManager>(*world);
        ASSERT_TRUE(scenes->LoadScene(scene));
        for (int i = 0; i < 30; ++i)
            world->Step();
    }
    // Shows `path` (and every object above it), lays out every canvas and reports each active label that
    // runs out of its box.
    void Check(const std::string& screen) {
        for (Canvas* canvas : world->FindObjectsOfType<Canvas>())
            canvas->Rebuild(fonts.get());
        for (Label* label : world->FindObjectsOfType<Label>()) {
            if (label->Text().empty() || label->fit == LabelFit::GrowBox) continue;
            if (label->LayoutScale() <= 0.f)
                continue; // drawn with no colour (a check mark not set, a ghost look)
            ++checked;
            EXPECT_TRUE(label->LastLayout().fits)
                << GetParam() << ", " << screen << ": " << TextFitPath(label->gameObject())
                << " overflows at font " << label->UsedFontSize() << ": \"" << label->Text() << "\"";
            EXPECT_EQ(label->Text().find("@str:"), std::string::npos) << TextFitPath(label->gameObject());
        }
    }
    // Everything under `root` shown.
    static void ShowAll(GameObject& root) {
        root.SetActive(true);
        Transform& t = root.transform();
        for (int i = 0; i < t.childCount(); ++i)
            ShowAll(t.GetChild(i)->gameObject());
    }

    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<FontCache> fonts;
    std::unique_ptr<World> world;
    std::unique_ptr<EngineSystems> systems;
    std::unique_ptr<SceneManager> scenes;
    int checked = 0;
};

TEST_P(TextFit, TheConsentFormAndTheSplash) {
    Open(FrontDoorScenes::kConsentScene);
    Check("consent");
    GameObject* canvas = world->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    Transform* splash = canvas->transform().Find("SplashForm");
    ASSERT_NE(splash, nullptr);
    splash->gameObject().SetActive(true);
    Check("splash");
    EXPECT_GT(checked, 6);
}

TEST_P(TextFit, EveryScreenOfTheMainMenu) {
    Open(FrontDoorScenes::kMainMenuScene);
    GameObject* canvas = world->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    for (const char* screen : {"Title", "Mode", "Difficulty", "Generals", "Settings", "Credits"}) {
        for (const char* s : {"Title", "Mode", "Difficulty", "Generals", "Settings", "Credits"})
            if (Transform* t = canvas->transform().Find(s))
                t->gameObject().SetActive(std::string(s) == screen);
        Check(screen);
    }
    for (const char* overlay : {"Title/HiddenMenu", "Loading"}) {
        Transform* t = canvas->transform().Find(overlay);
        ASSERT_NE(t, nullptr) << overlay;
        ShowAll(t->gameObject());
        Check(overlay);
    }
    EXPECT_GT(checked, 40);
}

TEST_P(TextFit, EveryPanelOfTheMatch) {
    Open(GameWorldScene::kSceneName);
    for (Canvas* canvas : world->FindObjectsOfType<Canvas>())
        if (canvas->InScreenSpace()) ShowAll(canvas->gameObject());
    Check("match");
    EXPECT_GT(checked, 20);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::Values("zh", "en"));

} // namespace
} // namespace tf::game
