// The shipped HUD template (data/ui/hud.json): it loads, the match controller wires it, every control a
// scenario taps is on screen, large enough for a finger and clear of the others at 16:9, 21:9, 4:3 and in
// a portrait window.
#include "HudFixture.h"
#include "engine/core/ObjectLoader.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene2d/Screen.h"
#include "game/presentation/hud/BarTypes.h"
#include "game/presentation/hud/HudDump.h"
#include "game/presentation/hud/HudTypes.h"
#include "game/presentation/hud/MenuPanelTypes.h"
#include "game/presentation/hud/PauseButtonVC.h"
#include "game/presentation/hud/ScrollRectOverlay.h"

namespace tf::game::testing {
namespace {

class HudTemplate : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        RegisterEngineTypes();
        RegisterHudTypes();
        RegisterMenuPanelTypes(); // the pause, upgrades and turret buttons
        RegisterBarTypes();       // the base health bars
        ObjectLoader(*world).LoadFile(std::string(TF_DATA_DIR) + "/ui/hud.json");
        hudTemplateOverride = world->FindTemplate("Hud");
        ASSERT_NE(hudTemplateOverride, nullptr);
        // The shipped HUD shows the tutorial on a store's first match; these tests look at the match behind
        // it.
        SaveManager::SetTutorialSeen(true);
    }
    void TearDown() override {
        Screen::SetSize({1136, 640});
        HudFixture::TearDown();
    }
};

TEST_F(HudTemplate, TheMatchControllerWiresTheShippedHud) {
    BuildMatch();
    EXPECT_EQ(hud->gameObject().tag, HUDVC::kHudTag);
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->spawnButtons.size(), 5u);
    EXPECT_EQ(spawn->infoPanels.size(), 5u);
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(xp, nullptr);
    EXPECT_NE(match->scrollRectOverlay.Get(), nullptr); // the battlefield overlay of the HUD
    player->IncreaseGold(300);
    EXPECT_EQ(gold->goldLabel->Text(), "300");
    EXPECT_EQ(population->maxPopLabel->Text(), "/4");
    EXPECT_EQ(ButtonOf(UnitType::Infantry)->goldCostLabel->Text(), "100");
}

// A kill's gold floats up from the gold counter (above the panels around it), where the credit template sits,
// and not at the screen's left edge: its label stretches over the credit area and kept stretching when it was
// moved up to the canvas.
TEST_F(HudTemplate, AGoldGainFloatsFromTheGoldCounter) {
    Screen::SetSize({1280, 720});
    BuildMatch();
    world->Step();
    const auto place = gold->creditLabel->rectTransform()->GetWorldCorners();
    player->IncreaseGold(50);
    Label* floating = nullptr;
    for (Label* l : world->FindObjectsOfType<Label>())
        if (l != gold->creditLabel.Get() && l->Text() == "+50" && l->gameObject().activeInHierarchy())
            floating = l;
    ASSERT_NE(floating, nullptr);
    const auto corners = floating->rectTransform()->GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, place[i].x, 0.5f) << i;
        EXPECT_NEAR(corners[i].y, place[i].y, 0.5f) << i;
    }
}

// The match controller only raises what it is asked (the back key, focus loss, the turret button on the
// base); the match presentation opens the HUD's menus for it.
TEST_F(HudTemplate, TheControllersRequestsOpenTheHudsMenus) {
    BuildMatch();
    PauseButtonVC* pause = hud->pauseButtonVC.Get();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->MenuShown());
    Input::KeyDown(KeyCode::Escape);
    Step(2); // the key lands in the next frame; the controller reads it in LateUpdate
    EXPECT_TRUE(pause->MenuShown());
    Input::KeyDown(KeyCode::Escape);
    Step(2);
    EXPECT_FALSE(pause->MenuShown());
    world->SendApplicationFocus(false);
    EXPECT_TRUE(pause->MenuShown());
    world->SendApplicationFocus(false); // opens, never toggles
    EXPECT_TRUE(pause->MenuShown());
    pause->TogglePauseMenu();

    int asked = 0;
    gm->DidAskTurretMenu.Add([&] { ++asked; });
    gm->CallOperation("OnWorldTurretsPressed"); // as the button on the base calls it
    EXPECT_EQ(asked, 1);
}

TEST_F(HudTemplate, EveryControlIsOnScreenFingerSizedAndApart) {
    const char* controls[] = {"InfantryButton", "SupportButton", "AntiArmorButton", "ArmoredButton",
                              "SpecialButton",  "InfoButton",    "SpellButton",     "EvolveButton",
                              "Speed",          "PauseButton",   "AddGold",         "UpgradesButton",
                              "TurretsButton"};
    // 4:3 and portrait windows scale by width (the canvas keeps the design's width on screen).
    for (IntSize screen :
         {IntSize{1920, 1080}, IntSize{2520, 1080}, IntSize{1024, 768}, IntSize{640, 1136}}) {
        SCOPED_TRACE(screen.w);
        SetUp();
        Screen::SetSize(screen);
        BuildMatch();
        const nlohmann::json dump = HudDump::Describe(*world);
        const float scale =
            std::min(static_cast<float>(screen.h) / 640.0f, static_cast<float>(screen.w) / 1136.0f);
        const float minSide = 88.0f * scale - 0.5f;
        for (const char* name : controls) {
            ASSERT_TRUE(dump.contains(name)) << name << " in " << dump.dump();
            const auto& r = dump[name];
            EXPECT_GE(r["w"].get<float>(), minSide) << name;
            EXPECT_GE(r["h"].get<float>(), minSide) << name;
            EXPECT_GE(r["x"].get<float>(), 0.0f) << name;
            EXPECT_GE(r["y"].get<float>(), 0.0f) << name;
            EXPECT_LE(r["x"].get<float>() + r["w"].get<float>(), static_cast<float>(screen.w)) << name;
            EXPECT_LE(r["y"].get<float>() + r["h"].get<float>(), static_cast<float>(screen.h)) << name;
        }
        for (const char* a : controls)
            for (const char* b : controls) {
                if (std::string(a) >= b) continue;
                const auto &ra = dump[a], &rb = dump[b];
                const bool apart = ra["x"].get<float>() + ra["w"].get<float>() <= rb["x"].get<float>() ||
                                   rb["x"].get<float>() + rb["w"].get<float>() <= ra["x"].get<float>() ||
                                   ra["y"].get<float>() + ra["h"].get<float>() <= rb["y"].get<float>() ||
                                   rb["y"].get<float>() + rb["h"].get<float>() <= ra["y"].get<float>();
                EXPECT_TRUE(apart) << a << " overlaps " << b;
            }
        TearDown();
    }
}

// The unit cards' picture had a 0 x 0 box: the card showed an empty gap where the unit should be.
TEST_F(HudTemplate, EachUnitCardShowsItsPictureClearOfItsTexts) {
    Screen::SetSize({1920, 1080});
    BuildMatch();
    spawn->OnInfoButtonPressed();
    Step();
    struct Box {
        float x0, y0, x1, y1;
    };
    const auto box = [](const Component* c) {
        const auto corners = c->GetComponent<RectTransform>()->GetWorldCorners();
        return Box{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    const auto apart = [](Box a, Box b) {
        return a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
    };
    const float pxPerUnit = 1080.0f / 640.0f;
    ASSERT_EQ(spawn->infoPanels.size(), 5u);
    for (const auto& [type, ref] : spawn->infoPanels) {
        const UnitInfoPanelVC* card = ref.Get();
        ASSERT_NE(card, nullptr);
        SCOPED_TRACE(card->gameObject().name);
        ASSERT_NE(card->unitIcon.Get(), nullptr);
        const Box icon = box(card->unitIcon.Get()), all = box(card);
        EXPECT_GE(icon.x1 - icon.x0, 32 * pxPerUnit);
        EXPECT_GE(icon.y1 - icon.y0, 32 * pxPerUnit);
        EXPECT_TRUE(icon.x0 >= all.x0 && icon.x1 <= all.x1 && icon.y0 >= all.y0 && icon.y1 <= all.y1);
        EXPECT_TRUE(apart(icon, box(card->titleLabel.Get())));
        EXPECT_TRUE(apart(icon, box(card->description.Get())));
        const Transform* firstRow = card->transform().Find("Gold");
        ASSERT_NE(firstRow, nullptr);
        EXPECT_TRUE(apart(icon, box(firstRow->gameObject().GetComponent<RectTransform>())));
    }
}

TEST_F(HudTemplate, ATapOnASpawnButtonQueuesThroughTheEventSystem) {
    Screen::SetSize({1920, 1080});
    BuildMatch();
    player->currentGold = 1000;
    const auto r = HudDump::Describe(*world)["SupportButton"];
    const Vec2 p{r["cx"].get<float>(), r["cy"].get<float>()};
    Input::PointerDown(p);
    Step();
    Input::PointerUp(p);
    Step();
    EXPECT_EQ(player->currentGold, 950);
    EXPECT_EQ(player->army->SpawnQueue().size(), 1u);
}

TEST_F(HudTemplate, TheDumpLeavesOutControlsUnderAnOverlay) {
    settings->showTutorial = true; // the tutorial's tap-anywhere button covers the whole HUD
    BuildMatch();
    nlohmann::json dump = HudDump::Describe(*world);
    EXPECT_TRUE(dump.contains("TapAnywhere")) << dump.dump();
    EXPECT_FALSE(dump.contains("InfantryButton"));
    const auto r = dump["TapAnywhere"];
    Input::PointerDown({r["cx"].get<float>(), r["cy"].get<float>()});
    Step();
    Input::PointerUp({r["cx"].get<float>(), r["cy"].get<float>()});
    Step();
    dump = HudDump::Describe(*world);
    EXPECT_FALSE(dump.contains("TapAnywhere"));
    EXPECT_TRUE(dump.contains("InfantryButton"));
}

} // namespace
} // namespace tf::game::testing
