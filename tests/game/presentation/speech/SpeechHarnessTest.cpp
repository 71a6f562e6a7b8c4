// The speech's harness: a tap without a position touches the screen's centre, the developer speech action
// reaches the bubble through the match controller, and the dump reports it.
#include <nlohmann/json.hpp>

#include "SpeechFixture.h"
#include "engine/core/Input.h"
#include "engine/harness/ActionContext.h"
#include "engine/harness/ActionRegistry.h"
#include "engine/harness/Scenario.h"
#include "engine/harness/StateDump.h"
#include "game/presentation/speech/SpeechHarness.h"

namespace tf::game::testing {
namespace {

using nlohmann::json;

class SpeechHarnessTest : public SpeechFixture {
protected:
    // Calls the handler directly with the fixture's World. An unknown name comes back as text, so
    // a comparison with "done" fails with a readable message instead of a null dereference.
    std::string Run(const std::string& action, const json& args) {
        const ActionInfo* info = ActionRegistry::Instance().Find(action);
        if (!info) return "no such action";
        ActionContext ctx{*world, scenario, request, after};
        return info->handler(args, ctx);
    }
    // Stands in for the end of a harness frame: it runs the callbacks that actions queued in
    // `after`, then empties the list so that none of them runs twice.
    void FinishFrame() {
        for (auto& fn : after)
            fn();
        after.clear();
    }
    Scenario scenario;
    ActionRequest request;
    std::vector<std::function<void()>> after;
};

TEST_F(SpeechHarnessTest, ATapWithoutAPositionTouchesTheScreensCentre) {
    SpeechHarness::Register();
    Build();
    struct Case {
        json args;
        Vec2 at;
    };
    // With the fixture's 1280 x 720 screen, empty arguments must give half of each side, (640,
    // 360); the second case checks that a given position is used as it stands.
    const std::vector<Case> cases = {{json::object(), {640, 360}}, {{{"x", 100}, {"y", 50}}, {100, 50}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.dump());
        ASSERT_EQ(Run("tap", c.args), "done");
        Step();
        EXPECT_TRUE(Input::TouchBeganThisFrame());
        EXPECT_EQ(Input::MousePosition(), c.at);
        // The touch is checked before the queued callbacks run. Only after them and one more frame
        // must the button be up, which also leaves the input released for the next case.
        FinishFrame();
        Step();
        EXPECT_FALSE(Input::GetMouseButton());
    }
}

TEST_F(SpeechHarnessTest, TheSpeechActionShowsTheBubbleAndTheDumpReportsIt) {
    SpeechHarness::Register();
    Build();
    ASSERT_EQ(
        Run("speech", {{"text", "投降吧"}, {"style", "LetterByLetter"}, {"layout", "Down"}, {"delay", 0}}),
        "done");
    EXPECT_EQ(bubble->displayType, DisplayType::LetterByLetter);
    EXPECT_EQ(bubble->layoutType, SBLayout::Down);
    // After 30 frames the first of the three characters is out and the bars are still on their way
    // in, so the dump is checked in the middle of the animation.
    StepSeconds(0.5);
    const json dump = StateDump::Make(*world, false).at(SpeechHarness::kName);
    // The whole section is compared, so a field added to the dump must be added here too.
    EXPECT_EQ(dump, json({{"speechShown", true},
                          {"speechText", "投降吧"},
                          {"lettersShown", 1},
                          {"barsState", "Entering"}}));
    // No frame is stepped after this action: the bubble must count as hidden at once.
    ASSERT_EQ(Run("hideSpeech", json::object()), "done");
    EXPECT_FALSE(bubble->Shown());
}

} // namespace
} // namespace tf::game::testing
