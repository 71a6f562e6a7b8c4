// The fading words of speech bubbles, the message line and the info boxes.
#include "BarFixture.h"
#include "engine/ui/Label.h"
#include "game/presentation/hud/ErrorMessageText.h"
#include "game/presentation/hud/FadeWord.h"
#include "game/presentation/hud/GeneralInfoBox.h"
#include "game/presentation/hud/UnitInfoKeyValuePairVC.h"

namespace tf::game::testing {
namespace {

// Drives the text components by hand and reads back their words, colours and alpha. A FadeWord is
// advanced by direct UpdateOpacity calls, while the message line runs on world frames, with Frames
// turning seconds into a step count. The sign-in state comes from a source function shared by the
// whole ErrorMessageText class, so the fixture clears it after each test. The info boxes and
// key-value rows are wired by hand to labels made in the test.
TEST(FadeWordTest, WaitsItsDelayThenGainsItsSpeedOnEveryUpdateUpToOpaque) {
    FadeWord w;
    w.Setup(0.5f, "Hello", 100);
    EXPECT_EQ(w.GetWord(), "<color=#00000000>Hello</color>");
    // Four updates add up to 0.4 s, still short of the 0.5 s delay.
    for (int i = 0; i < 4; ++i)
        w.UpdateOpacity(0.1f);
    EXPECT_FALSE(w.started);
    w.UpdateOpacity(0.1f); // 0.5 s: it starts, still transparent
    EXPECT_TRUE(w.started);
    EXPECT_FLOAT_EQ(w.alpha, 0);
    w.UpdateOpacity(10.0f); // the step is per update, whatever the frame time
    EXPECT_FLOAT_EQ(w.alpha, 100);
    // The alpha goes from 100 to 200, then would reach 300 and is held at 255. A frame time of
    // zero still earns the full step.
    w.UpdateOpacity(0.0f);
    w.UpdateOpacity(0.0f);
    EXPECT_FLOAT_EQ(w.alpha, 255);
    EXPECT_EQ(w.GetWord(), "<color=#000000FF>Hello</color>");
    // Setting up a used word rewinds both its alpha and its started flag. Even with no delay it
    // does not count as started until an update runs.
    w.Setup(0, "again", 1);
    EXPECT_FLOAT_EQ(w.alpha, 0);
    EXPECT_FALSE(w.started);
}

TEST(FadeWordTest, TheColourTagCarriesTheAlphaAsTwoUpperCaseHexDigits) {
    struct Case {
        float alpha;
        const char* tag;
    };
    // The fraction is cut off, not rounded: 10.9 gives 10, which is 0A. 171 is 10 * 16 + 11, which
    // is AB, and small values keep their leading zero.
    for (Case c : {Case{10, "0A"}, Case{10.9f, "0A"}, Case{171, "AB"}, Case{0, "00"}}) {
        FadeWord w;
        w.Setup(0, "w", 0);
        w.alpha = c.alpha;
        EXPECT_EQ(w.GetWord(), std::string("<color=#000000") + c.tag + ">w</color>") << c.alpha;
    }
    FadeWord w;
    w.Setup(3, "now", 1);
    // Jumps straight to opaque although the three-second delay has not begun to run down.
    w.FastForward();
    EXPECT_EQ(w.GetWord(), "<color=#000000FF>now</color>");
}

class MessageLine : public BarFixture {
protected:
    void SetUp() override {
        BarFixture::SetUp();
        // The label and the message component share one object, which is where OurText finds its
        // label.
        GameObject* o = world->CreateObject("Message");
        label = o->AddComponent<Label>();
        line = o->AddComponent<ErrorMessageText>();
        Step();
    }
    void TearDown() override {
        // The source is static and would outlive this test. Tests that expect the signed-out state
        // rely on it being empty again.
        ErrorMessageText::SetSocialStatusSource(nullptr);
        BarFixture::TearDown();
    }
    Label* label = nullptr;
    ErrorMessageText* line = nullptr;
};

TEST_F(MessageLine, AMessageHoldsTwoSecondsThenFadesAndANewOneRestartsTheHold) {
    line->DisplayErrorMessage("Coming Soon");
    EXPECT_EQ(line->OurText(), label);
    EXPECT_EQ(label->Text(), "Coming Soon");
    EXPECT_EQ(label->color, (Color{1, 0, 0, 1}));
    // Uses up 1.5 s of the first message's hold. The next check comes 3.5 s after the first
    // message, so a full alpha there is possible only if the second message restarted the two
    // seconds.
    Step(Frames(1.5f));
    line->DisplayErrorMessageGreen("Attempting login...");
    EXPECT_EQ(label->Text(), "Attempting login...");
    EXPECT_EQ(label->color, ErrorMessageText::kGreen);
    Step(Frames(2.0f));
    EXPECT_FLOAT_EQ(label->color.a, 1); // held two seconds from the second message
    // The fade takes about 1 of alpha per second, so half a second leaves about 0.5. The tolerance
    // absorbs the odd frame at the end of the hold.
    Step(Frames(0.5f) + 1);
    EXPECT_NEAR(label->color.a, 0.5f, 0.03f);
    Step(Frames(1.0f));
    EXPECT_LE(label->color.a, 0);
    // The last fading step may land slightly below zero, so the value is remembered as it is.
    // Further frames must not lower it.
    const float stopped = label->color.a;
    Step(10);
    EXPECT_FLOAT_EQ(label->color.a, stopped);
}

TEST_F(MessageLine, TheSignInHintNamesTheServiceInRedForThreeSecondsWhileSignedOut) {
    // No source is set here, which counts as signed out: the hint replaces the text that was
    // passed in.
    line->GooglePlayConditionalMessage("Achievements");
    EXPECT_EQ(label->Text(), "Please login to Google Play first.");
    EXPECT_EQ(label->color, line->startColor);
    EXPECT_FLOAT_EQ(line->_lifeTime, 3);
    // Stops one frame before the three seconds are up, where the text must still be fully opaque.
    Step(Frames(3.0f) - 1);
    EXPECT_FLOAT_EQ(label->color.a, 1);
    Step(Frames(0.5f) + 1);
    EXPECT_LT(label->color.a, 1);

    // Once signed in, the same call shows its own argument in green, and the hold goes back from
    // three seconds to two.
    ErrorMessageText::SetSocialStatusSource([] { return ErrorMessageText::SocialStatus{true, "Online"}; });
    line->GooglePlayConditionalMessage("Achievements");
    EXPECT_EQ(label->Text(), "Achievements");
    EXPECT_EQ(label->color, ErrorMessageText::kGreen);
    EXPECT_FLOAT_EQ(line->_lifeTime, 2);
}

TEST_F(MessageLine, TheSocialStatusReadsTheClient) {
    // Without a source the status falls back to False and Offline instead of failing.
    line->DisplaySocialStatus();
    EXPECT_EQ(label->Text(), "User: False - State: Offline");
    ErrorMessageText::SetSocialStatusSource([] { return ErrorMessageText::SocialStatus{true, "Online"}; });
    line->DisplaySocialStatus();
    EXPECT_EQ(label->Text(), "User: True - State: Online");
    EXPECT_EQ(label->color, ErrorMessageText::kGreen);
    // The placed and timed variant does nothing.
    line->DisplayErrorMessage("ignored", Vec2{10, 10}, 5, 5);
    EXPECT_EQ(label->Text(), "User: True - State: Online");
}

class InfoBoxes : public BarFixture {};

TEST_F(InfoBoxes, ClearAndResetBringsBackTheTextsOfStartUp) {
    GameObject* root = world->CreateObject("Info");
    GameObject* box = world->CreateObject("Box", &root->transform());
    auto* title = world->CreateObject("Title", &box->transform())->AddComponent<Label>();
    auto* desc = world->CreateObject("Desc", &box->transform())->AddComponent<Label>();
    // The texts must be in place and the labels assigned before the step below, because the box
    // remembers what it finds at start-up as the state to return to.
    title->SetText("Pick a general");
    desc->SetText("Tap one to read about it.");
    auto* info = root->AddComponent<GeneralInfoBox>();
    info->infoBox = box;
    info->title = title;
    info->desc = desc;
    Step();
    info->SetInfo("Bruno", "Strong and slow.");
    EXPECT_EQ(title->Text(), "Bruno");
    EXPECT_EQ(desc->Text(), "Strong and slow.");
    // Replaces the description only; the title from SetInfo stays.
    info->SetNewDescription("Beaten.");
    EXPECT_EQ(title->Text(), "Bruno");
    EXPECT_EQ(desc->Text(), "Beaten.");
    info->ClearAndReset();
    EXPECT_EQ(title->Text(), "Pick a general");
    EXPECT_EQ(desc->Text(), "Tap one to read about it.");
    // Switches the box child, not the object that carries the component, so the component stays
    // active and can turn the box on again.
    info->TurnOff();
    EXPECT_FALSE(box->activeSelf());
    info->TurnOn();
    EXPECT_TRUE(box->activeSelf());
    info->infoBox = nullptr;
    info->TurnOff(); // without a box: nothing
}

TEST_F(InfoBoxes, AKeyValueRowSetsBothLabels) {
    GameObject* row = world->CreateObject("Row");
    auto* key = world->CreateObject("Key", &row->transform())->AddComponent<Label>();
    auto* value = world->CreateObject("Value", &row->transform())->AddComponent<Label>();
    auto* pair = row->AddComponent<UnitInfoKeyValuePairVC>();
    pair->keyLabel = key;
    pair->valueLabel = value;
    // The two texts differ, so labels filled the wrong way round would fail the checks.
    pair->UpdateWith("Health", "120");
    EXPECT_EQ(key->Text(), "Health");
    EXPECT_EQ(value->Text(), "120");
}

} // namespace
} // namespace tf::game::testing
