/*
 * Taps and clicks buttons, toggles and toggle groups and checks the two ways they report:
 * bindings, which name a target component and an operation and can come from data, and callbacks
 * added in code. A probe component offers operations under the names the bindings use and records
 * what it receives, so values and call order can be compared. Some tests load the demo menu from
 * disk, others build their objects by hand. Taps go to screen positions, so a test that computes a
 * position from a rectangle rebuilds the canvas first.
 */
#include "UiTestUtil.h"

#include "engine/core/DataError.h"
#include "engine/core/ObjectLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <nlohmann/json.hpp>

namespace tf {

// Records the operations the demo menu's bindings call.
class UiProbe : public Component {
    TF_COMPONENT(UiProbe, Component)
public:
    std::vector<std::string> calls;
    int coins = 0;
    // A binding finds its operation by the name given here, and each function reads the argument
    // as the type it needs.
    static void DeclareOperations(OpTable<UiProbe>& t) {
        t.Add("StartLevel",
              [](UiProbe& p, const OpArg& a) { p.calls.push_back("StartLevel " + a.AsString()); });
        t.Add("AddCoins", [](UiProbe& p, const OpArg& a) { p.coins += a.AsInt(); });
        t.Add("SetSpeed", [](UiProbe& p, const OpArg& a) { p.calls.push_back("SetSpeed " + a.AsString()); });
        t.Add("SetMusic", [](UiProbe& p, const OpArg& a) {
            p.calls.push_back(std::string("SetMusic ") + (a.AsBool() ? "on" : "off"));
        });
    }
};
TF_DEFINE_COMPONENT(UiProbe)

namespace {

class ButtonToggleTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The demo menu contains this component, so the type has to be registered before the file
        // is loaded.
        TypeRegistry::Instance().Register<UiProbe>();
        MakeEventSystem();
    }
    GameObject* LoadDemoMenu() {
        ObjectLoader loader(world);
        loader.LoadFile(std::string(TF_DATA_DIR) + "/ui/demo/menu.json");
        // Loading the file provides a template; the live menu is an instance of it, and a test can
        // make further copies without loading again.
        return world.Instantiate(*world.FindTemplate("DemoMenu"));
    }
    static Vec2 Centre(GameObject& o) {
        // Corners 0 and 2 lie diagonally opposite each other, so their mean is the centre.
        auto c = o.GetComponent<RectTransform>()->GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
};

TEST_F(ButtonToggleTest, BindingsFromDataCallOperationsWithTheirArguments) {
    Screen::SetSize({1920, 1080});
    GameObject* menu = LoadDemoMenu();
    GameObject* menu2 = world.Instantiate(*world.FindTemplate("DemoMenu"));
    // The copy would lie in the same place as the first menu, so it is switched off to keep it
    // from taking the tap.
    menu2->SetActive(false);
    auto* probe = menu->transform().Find("Level")->gameObject().GetComponent<UiProbe>();
    GameObject& play = menu->transform().Find("PlayButton")->gameObject();
    // The layout has to be up to date before corners are read, or the tap would miss the button.
    menu->GetComponent<Canvas>()->Rebuild();
    // 40 reference units above the bottom at 1080 / 640 scale, 80 high.
    EXPECT_NEAR(Centre(play).y, (40 + 40) * 1080.f / 640.f, 0.01f);

    int codeClicks = 0;
    play.GetComponent<Button>()->clicked.Add([&] { ++codeClicks; });
    Tap(Centre(play));
    // One tap runs the bindings from the data and the callback added in code. AddCoins leaves no
    // entry in the call list, so it is checked by its sum.
    EXPECT_EQ((std::vector<std::string>{"StartLevel age-2/level-3", "SetSpeed 1.5"}), probe->calls);
    EXPECT_EQ(probe->coins, 250);
    EXPECT_EQ(codeClicks, 1);
    // The copy's bindings point into the copy.
    EXPECT_TRUE(menu2->transform().Find("Level")->gameObject().GetComponent<UiProbe>()->calls.empty());
}

TEST_F(ButtonToggleTest, ToggleFromDataFlipsShowsItsGraphicAndReports) {
    GameObject* menu = LoadDemoMenu();
    auto* probe = menu->transform().Find("Level")->gameObject().GetComponent<UiProbe>();
    GameObject& music = menu->transform().Find("Music")->gameObject();
    Toggle* toggle = music.GetComponent<Toggle>();
    Image* check = menu->transform().Find("Music/Check")->gameObject().GetComponent<Image>();
    menu->GetComponent<Canvas>()->Rebuild();
    ASSERT_TRUE(toggle->isOn);
    EXPECT_TRUE(check->enabled());
    std::vector<bool> seen;
    toggle->valueChanged.Add([&](bool on) { seen.push_back(on); });
    Tap(Centre(music));
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(check->enabled());
    Tap(Centre(music));
    EXPECT_EQ((std::vector<bool>{false, true}), seen);
    EXPECT_EQ((std::vector<std::string>{"SetMusic off", "SetMusic on"}), probe->calls);
    // Changes the state and the check mark but tells no listener, so the list stays at its two
    // entries.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(check->enabled());
}

TEST_F(ButtonToggleTest, ToggleGroupKeepsOneOn) {
    Canvas* canvas = MakeScreenCanvas();
    ToggleGroup* group = canvas->gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The three tabs are centred at -200, 0 and 200 from the middle of the canvas.
        Image* img = MakeImage(*canvas, "Tab" + std::to_string(i), {-200.f + 200.f * i, 0}, {100, 50});
        Toggle* t = img->gameObject().AddComponent<Toggle>();
        t->SetGroup(group);
        toggles.push_back(t);
    }
    auto states = [&] { return std::vector<bool>{toggles[0]->isOn, toggles[1]->isOn, toggles[2]->isOn}; };
    toggles[0]->SetIsOn(true);
    // The middle of the canvas is at 568, 320, so this hits the third tab. Turning it on must turn
    // the first one off.
    Tap({568 + 200, 320});
    EXPECT_EQ((std::vector<bool>{false, false, true}), states());
    Tap({568 + 200, 320}); // clicking the one that is on keeps it on
    EXPECT_EQ((std::vector<bool>{false, false, true}), states());
    // With this set the group no longer insists on one toggle being on, so the same tap now
    // switches the last one off.
    group->allowSwitchOff = true;
    Tap({568 + 200, 320});
    EXPECT_EQ((std::vector<bool>{false, false, false}), states());
}

TEST_F(ButtonToggleTest, BadBindingNamesFileAndField) {
    // Each row pairs a faulty binding list with the path the error has to name: the field, the
    // index of the entry from 0, and the key inside it.
    const char* cases[][2] = {
        {R"([{"target": "Nowhere", "op": "Go"}])", "onClick/0/target"},
        {R"([{"target": "", "op": "Go", "arg": [1, 2]}])", "onClick/0/arg"},
        {R"([{"target": "", "op": "Go", "extra": 1}])", "onClick/0/extra"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c[0]);
        nlohmann::json doc = {
            {"name", "BadMenu"},
            {"components",
             {{{"type", "RectTransform"}}, {{"type", "Button"}, {"onClick", nlohmann::json::parse(c[0])}}}}};
        ObjectLoader loader(world);
        try {
            loader.LoadJson(doc, "bad_menu.json");
            // Reached when no exception was thrown, which would otherwise let the test pass
            // unnoticed.
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find("bad_menu.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c[1]), std::string::npos) << e.what();
        }
        // A failed load must not leave a template behind for later lookups to find.
        EXPECT_EQ(world.FindTemplate("BadMenu"), nullptr);
    }
}

TEST_F(ButtonToggleTest, BindingToADestroyedTargetWarns) {
    Canvas* canvas = MakeScreenCanvas();
    GameObject* target = world.CreateObject("Target");
    target->AddComponent<UiProbe>();
    Image* img = MakeImage(*canvas, "Go", {0, 0}, {100, 100});
    Button* b = img->gameObject().AddComponent<Button>();
    UiBinding binding;
    binding.target.Reset(target->GetComponent<UiProbe>());
    binding.op = "AddCoins";
    binding.arg = OpArg(3);
    b->onClick.push_back(binding);
    b->Click();
    EXPECT_EQ(target->GetComponent<UiProbe>()->coins, 3);
    world.Destroy(target);
    // The frame lets the destruction take effect, so the second click finds no target. It must log
    // a warning and go on; the count of one also shows that the first click logged none.
    Frame();
    b->Click();
    EXPECT_EQ(Log::CountLevel(LogLevel::Warning), 1);
}

} // namespace
} // namespace tf
