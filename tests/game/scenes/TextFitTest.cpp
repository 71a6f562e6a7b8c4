// Every label of every screen, in every language, fits its box: the consent form and the splash, each
// screen of the main menu (and the developer options and the loading overlay over them), and every panel of
// the match's HUD (all shown at once, as the layout cares only about each label's own box). A label that
// overflows (best fit at its smallest size still too big, or an overflow label running past its box) is
// reported with its path, its language and its text, and so is a label whose glyphs run into a neighbouring
// label's (labels under one parent). The unit card is checked with every unit's and
// turret's name and description in ShippedTextsTest. Texts shown one at a time are each laid out in turn:
// every general's name, description and locked description in the generals screen's info box, every
// achievement's row in the menu's list (earned and not), its title in the match's banner, and every general's
// speech in the match's bubble with his layout and style.
#include <gtest/gtest.h>

#include <array>
#include <map>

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
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/achievements/AchievementDisplay.h"
#include "game/presentation/achievements/ShowAllAchievements.h"
#include "game/presentation/menus/GeneralsSelection.h"
#include "game/presentation/menus/GeneralsSelectionButton.h"
#include "game/presentation/speech/SpeechBubble.h"
#include "game/rules/ai/AIController.h"
#include "game/rules/ai/GeneralsAIScript.h"
#include "game/rules/persistence/Achievements.h"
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

// Chinese writing: ideographs and Chinese punctuation (full-width symbols such as "＋" belong to no
// language).
bool TextFitChinese(char32_t cp) {
    static const std::u32string punctuation = U"！（），：；？";
    return (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0x3000 && cp <= 0x303F) ||
           punctuation.find(cp) != std::u32string::npos;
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
            const std::string shown = label->Text(); // kept alive for the code-point walk below
            if (std::string(GetParam()) == "en")     // an English screen shows no Chinese
                for (char32_t cp : Utf8::CodePoints(shown))
                    EXPECT_FALSE(TextFitChinese(cp)) << screen << ": " << TextFitPath(label->gameObject())
                                                     << ": \"" << label->Text() << "\"";
        }
        CheckNeighbours(screen);
    }
    // The box the label's glyphs cover, in world space (x0, y0, x1, y1): glyph pens to the next pen or the
    // line's width, lines from their top down one font size.
    static std::array<float, 4> TextFitInk(const Label& label) {
        const LabelLayoutResult& l = label.LastLayout();
        const float s = label.LayoutScale();
        const FloatRect r = label.rectTransform()->rect();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const LabelGlyph& g : l.glyphs) {
            if (g.codePoint == U' ' || g.color.a <= 0.f) continue;
            x0 = std::min(x0, g.x);
            x1 = std::max(x1, g.x + static_cast<float>(l.fontSize) * 0.5f);
            y0 = std::min(y0, g.y);
            y1 = std::max(y1, g.y + static_cast<float>(l.fontSize));
        }
        if (x0 > x1) return {0, 0, 0, 0};
        const Vec3 a = label.transform().TransformPoint({r.x + x0 / s, r.y + r.h - y1 / s, 0});
        const Vec3 b = label.transform().TransformPoint({r.x + x1 / s, r.y + r.h - y0 / s, 0});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    // Labels side by side under one parent must not draw into each other (a wrapped line running into the
    // row below, a long word under its neighbour).
    void CheckNeighbours(const std::string& screen) {
        std::map<const Transform*, std::vector<Label*>> byParent;
        for (Label* label : world->FindObjectsOfType<Label>())
            if (label->LayoutScale() > 0.f && !label->Text().empty())
                byParent[label->transform().parent()].push_back(label);
        for (auto& [parent, labels] : byParent)
            for (size_t i = 0; i < labels.size(); ++i)
                for (size_t j = i + 1; j < labels.size(); ++j) {
                    const auto a = TextFitInk(*labels[i]), b = TextFitInk(*labels[j]);
                    const float w = std::min(a[2], b[2]) - std::max(a[0], b[0]);
                    const float h = std::min(a[3], b[3]) - std::max(a[1], b[1]);
                    EXPECT_FALSE(w > 2.f && h > 2.f)
                        << GetParam() << ", " << screen << ": " << TextFitPath(labels[i]->gameObject())
                        << " (\"" << labels[i]->Text() << "\") runs into "
                        << TextFitPath(labels[j]->gameObject()) << " (\"" << labels[j]->Text() << "\")";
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

TEST_P(TextFit, EveryGeneralsTextsInTheInfoBoxAndEveryAchievementsRow) {
    Open(FrontDoorScenes::kMainMenuScene);
    GameObject* canvas = world->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    auto show = [&](const char* screen) {
        for (const char* s :
             {"Title", "Mode", "Difficulty", "Generals", "Settings", "Credits", "AchievementsList"})
            if (Transform* t = canvas->transform().Find(s))
                t->gameObject().SetActive(std::string(s) == screen);
    };
    show("Generals");
    GeneralsSelection* selection = world->FindObjectOfType<GeneralsSelection>();
    ASSERT_NE(selection, nullptr);
    const auto buttons = world->FindObjectsOfType<GeneralsSelectionButton>();
    EXPECT_EQ(buttons.size(), 10u);
    for (GeneralsSelectionButton* button : buttons)
        for (bool locked : {false, true}) {
            button->isLocked = locked;
            selection->NewSelection(*button);
            Check(std::string("Generals: ") + EnumName(button->general) + (locked ? ", locked" : ""));
        }

    // The list as a new player sees it (hidden ones secret), then with everything earned.
    show("AchievementsList");
    ShowAllAchievements* list = world->FindObjectOfType<ShowAllAchievements>();
    ASSERT_NE(list, nullptr);
    Check("achievements, none earned");
    Achievements* records = world->FindObjectOfType<Achievements>(true);
    ASSERT_NE(records, nullptr);
    for (const auto& a : records->GetAllAchievements())
        SaveManager::TheStore().SetInt(a.achievementID, 1);
    list->BuildRows();
    Check("achievements, all earned");
    EXPECT_GT(checked, 100);
}

TEST_P(TextFit, EveryAchievementInTheBannerAndEverySpeechInTheBubble) {
    Open(GameWorldScene::kSceneName);
    for (Canvas* canvas : world->FindObjectsOfType<Canvas>())
        if (canvas->InScreenSpace()) ShowAll(canvas->gameObject());
    AchievementDisplay* banner = world->FindObjectOfType<AchievementDisplay>(true);
    Achievements* records = world->FindObjectOfType<Achievements>(true);
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(records, nullptr);
    for (const auto& a : records->GetAllAchievements()) {
        banner->DisplayAchievement(a.icon, a.achievementName);
        Check("banner: " + a.achievementID);
    }
    SpeechBubble* bubble = world->FindObjectOfType<SpeechBubble>(true);
    const AIController* controller = world->FindObjectOfType<AIController>(true);
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(controller, nullptr);
    for (int n = 1; n <= 10; ++n) {
        const auto opponent = static_cast<GlobalVariables::AIOpponent>(n);
        const GameObject* t = controller->opponentAI.ForOpponent(opponent);
        const GeneralsAIScript* general = t ? t->GetComponent<GeneralsAIScript>() : nullptr;
        ASSERT_NE(general, nullptr) << EnumName(opponent);
        bubble->SetDisplayType(general->displayType);
        bubble->SetupSpeech(general->speech, 0, general->bubbleLayout);
        bubble->TurnOn();
        bubble->FastForwardSpeech();
        Check(std::string("speech: ") + EnumName(opponent));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::Values("zh", "en"));

} // namespace
} // namespace tf::game
