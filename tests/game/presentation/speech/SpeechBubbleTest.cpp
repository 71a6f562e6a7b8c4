/*
 * Drives the speech bubble through the game object's speech calls and compares the label's colour
 * markup, the counters and the bubble's placement with values worked out by hand. The usual order
 * is Build, which may adjust the bubble through a callback, then ShowSpeech, then Step or
 * StepSeconds to the moment of interest. Letter style reveals characters at a rate per second,
 * while word style raises an alpha per word and per frame, so its checks count frames.
 * FastForwardSpeech, a hide or a language change then interrupts the reveal. Layouts, data
 * validation and the commands to HUD and camera are checked with the same fixture.
 */
#include <cmath>
#include <string>
#include <vector>

#include "SpeechFixture.h"
#include "engine/core/DataError.h"
#include "engine/text/StringTable.h"
#include "engine/text/Utf8.h"
#include "game/presentation/hud/MatchPresentation.h"
#include "game/presentation/scenery/CameraManager.h"

namespace tf::game::testing {
namespace {

using BarState = SpeechBubble::BlackBarState;

// Colours are written as RRGGBBAA: both parts are black and differ only in alpha. The hidden
// letters stay in the label, and both pairs of tags are present even around an empty part, so a
// finished reveal still ends in an empty transparent pair.
std::string Revealed(const std::string& shown, const std::string& hidden) {
    return "<color=#000000FF>" + shown + "</color><color=#00000000>" + hidden + "</color>";
}

class SpeechBubbleTest : public SpeechFixture {};

TEST_F(SpeechBubbleTest, LetterByLetterWritesTheShownLettersBlackAndTheRestTransparent) {
    struct Case {
        std::string speech, afterHalfSecondShown, afterOneSecondShown;
    };
    // At 3 letters a second, half a second gives 1.5 letters, of which only the whole one is
    // shown, and a full second gives 3.
    const std::vector<Case> cases = {
        {"Surrender now", "S", "Sur"},
        {"投降吧，凡人！", "投", "投降吧"}, // three bytes a character: letters are characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speech);
        // The framework's own SetUp serves the first case; later ones need a fresh world before
        // Build.
        if (&c != &cases.front()) {
            TearDown();
            SetUp();
        }
        Build([](SpeechBubble& b) { b.displayType = DisplayType::LetterByLetter; });
        EXPECT_EQ(label->text, ""); // cleared when created
        game->ShowSpeech(c.speech, 0, SBLayout::Default);
        EXPECT_TRUE(bubble->Shown());
        StepSeconds(0.5);
        const std::string half = c.afterHalfSecondShown;
        // The offset counts characters, not bytes: 投 is one character of three bytes, and cutting
        // at a byte offset would shift or break the rest.
        EXPECT_EQ(label->text, Revealed(half, Utf8::Substring(c.speech, Utf8::CharCount(half))));
        StepSeconds(0.5);
        const std::string one = c.afterOneSecondShown;
        EXPECT_EQ(label->text, Revealed(one, Utf8::Substring(c.speech, Utf8::CharCount(one))));
        EXPECT_EQ(bubble->LettersShown(), 3);
        game->FastForwardSpeech();
        EXPECT_EQ(label->text, Revealed(c.speech, ""));
        StepSeconds(1); // the reveal stops at the end of the text
        EXPECT_EQ(label->text, Revealed(c.speech, ""));
        EXPECT_EQ(bubble->LettersShown(), static_cast<int>(Utf8::CharCount(c.speech)));
    }
}

TEST_F(SpeechBubbleTest, WordFadeStartsWordsAQuarterSecondApartAndFadesThemInPerFrame) {
    Build([](SpeechBubble& b) { b.displayType = DisplayType::WordFade; });
    game->ShowSpeech("Kneel before me", 0, SBLayout::Default);
    EXPECT_TRUE(Log::Contains("Word count: 3"));
    ASSERT_EQ(bubble->fadeWords.size(), 3u);
    // Word i starts at i * 0.25 s after the bubble appears.
    const float delays[] = {0, 0.25f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(bubble->fadeWords[i].delay, delays[i]);
        EXPECT_FLOAT_EQ(bubble->fadeWords[i].speed, 0.88f);
    }
    // Frame 1 starts the first word; from frame 2 on it gains 0.88 a frame.
    Step(1);
    EXPECT_TRUE(bubble->fadeWords[0].started);
    // A word doesn't gain alpha on the frame that starts it, so every later count is one step
    // behind the frame number.
    EXPECT_FLOAT_EQ(bubble->fadeWords[0].alpha, 0);
    Step(10);
    EXPECT_NEAR(bubble->fadeWords[0].alpha, 10 * 0.88f, 1e-3);
    // 10 steps of 0.88 make 8.8 on the scale to 255; the fraction is dropped and 8 is written as
    // hex 08. The spaces between words stand outside the tags.
    EXPECT_EQ(label->text, "<color=#00000008>Kneel</color> <color=#00000000>before</color> "
                           "<color=#00000000>me</color>");
    // 11 frames have run and 0.25 s is frame 15, so this stops near frame 13. The three frames
    // after it reach frame 16 and cross the second word's start, still far from the third's at 0.5
    // s.
    StepSeconds(0.25 - 11.0 / 60 - 2.0 / 60); // just before 0.25 s
    EXPECT_FALSE(bubble->fadeWords[1].started);
    Step(3);
    EXPECT_TRUE(bubble->fadeWords[1].started);
    EXPECT_FALSE(bubble->fadeWords[2].started);
    // Full opacity about 290 frames after the start: 255 / 0.88 steps.
    Step(290 - 15 - 1);
    // This is frame 290 with 289 gains: 289 * 0.88 = 254.3. One more would give 255.2, which has
    // to be capped at 255.
    EXPECT_LT(bubble->fadeWords[0].alpha, 255);
    EXPECT_GT(bubble->fadeWords[0].alpha, 250);
    Step(1);
    EXPECT_FLOAT_EQ(bubble->fadeWords[0].alpha, 255);
    EXPECT_LT(bubble->fadeWords[2].alpha, 255);

    game->FastForwardSpeech();
    EXPECT_EQ(label->text, "<color=#000000FF>Kneel</color> <color=#000000FF>before</color> "
                           "<color=#000000FF>me</color>");
    // Only the words' own letters count in this style: 5 + 6 + 2 = 13, without the two spaces.
    EXPECT_EQ(bubble->LettersShown(), 13);
}

TEST_F(SpeechBubbleTest, FastForwardReachesWordsThatHaveNotStarted) {
    Build([](SpeechBubble& b) { b.displayType = DisplayType::WordFade; });
    game->ShowSpeech("one two three four", 0.3f, SBLayout::Default);
    EXPECT_FALSE(bubble->Shown());
    // 0.1 s after the bubble appears only the first word has started, since the second waits 0.25
    // s. The fast forward must therefore fill words whose delay is still running.
    StepSeconds(0.4);
    game->FastForwardSpeech();
    for (const FadeWord& w : bubble->fadeWords)
        EXPECT_FLOAT_EQ(w.alpha, 255);
    // Unlike LettersShown in this style, the letter position covers the whole text, spaces
    // included: 3 + 1 + 3 + 1 + 5 + 1 + 4 = 18.
    EXPECT_FLOAT_EQ(bubble->letter, 18);
    // Half a second more lets the second word's normal start time pass; that must not set a
    // finished word back to transparent.
    Step(30);
    for (const FadeWord& w : bubble->fadeWords)
        EXPECT_FLOAT_EQ(w.alpha, 255);
}

TEST_F(SpeechBubbleTest, TextWithoutSpacesFadesInShortRunsAndKeepsItsSpacing) {
    struct Case {
        std::string speech;
        std::vector<std::pair<std::string, std::string>> pieces; // word, what follows it
    };
    // The limit of four splits runs of Chinese characters but is no hard cap on a piece: “来吧。” has
    // five characters with its closing quote, and 我是Brom。 has seven because the Latin name isn't
    // cut. A gap of two spaces shrinks to one, a line break is kept, and a text of spaces alone
    // gives no pieces.
    const std::vector<Case> cases = {
        {"投降吧，凡人！", {{"投降吧，", ""}, {"凡人！", ""}}},
        {"我是无敌的布罗姆", {{"我是无敌", ""}, {"的布罗姆", ""}}}, // four characters at most
        {"“来吧。”他说", {{"“来吧。”", ""}, {"他说", ""}}},         // the closing quote stays with its phrase
        {"Kneel  before\nme", {{"Kneel", " "}, {"before", "\n"}, {"me", ""}}},
        {"Hello, world.", {{"Hello,", " "}, {"world.", ""}}},
        {"我是Brom。 Run!", {{"我是Brom。", " "}, {"Run!", ""}}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speech);
        const auto pieces = SpeechBubble::SplitWords(c.speech, 4);
        // The sizes must agree before the loop, which indexes both lists by the same i.
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].word, c.pieces[i].first);
            EXPECT_EQ(pieces[i].gap, c.pieces[i].second);
        }
    }

    Build([](SpeechBubble& b) { b.displayType = DisplayType::WordFade; });
    game->ShowSpeech("投降吧，凡人！", 0, SBLayout::Default);
    EXPECT_TRUE(Log::Contains("Word count: 2"));
    game->FastForwardSpeech();
    // The pieces had no gap between them, so the tags touch: a space here would show up inside the
    // Chinese sentence.
    EXPECT_EQ(label->text, "<color=#000000FF>投降吧，</color><color=#000000FF>凡人！</color>");
}

TEST_F(SpeechBubbleTest, RevealsAreSpedUpToFinishBeforeTheSpeechEnds) {
    // A 4-second speech shown after 0.3 s keeps its last second for reading: 2.7 s to reveal it all.
    const std::string words = "I have crushed twelve kings and their armies will you be the thirteenth";
    const std::string chinese = "我踏平了十二位国王的军队你会是第十三位吗凡人快快投降吧否则";
    Build([](SpeechBubble& b) {
        b.displayType = DisplayType::WordFade;
        b.speechTime = 4;
        b.readingTime = 1;
    });
    game->ShowSpeech(words, 0.3f, SBLayout::Default);
    // At the set speeds the 13th word would start at 12 * 0.25 = 3 s and then need nearly 5 s to
    // fade in, far beyond the 2.7 s available. Both the delay and the fade must therefore be
    // quicker.
    EXPECT_LT(bubble->EffectiveWordDelay(), 0.25f);
    EXPECT_GT(bubble->EffectiveWordFadeSpeed(), 0.88f);
    // 2 s into the 2.7 s of reveal the last word must still be on its way, so the text isn't
    // simply rushed out. The next 0.7 s bring the clock to 3 s, where the reading time begins.
    StepSeconds(0.3 + 2.0);
    EXPECT_LT(bubble->fadeWords.back().alpha, 255);
    StepSeconds(0.7);
    for (const FadeWord& w : bubble->fadeWords)
        EXPECT_FLOAT_EQ(w.alpha, 255) << w.word;

    bubble->SetDisplayType(DisplayType::LetterByLetter);
    game->ShowSpeech(chinese, 0.3f, SBLayout::Default);
    EXPECT_TRUE(bubble->fadeWords.empty()); // a new speech replaces the old words
    // 29 characters at 3 a second would take almost 10 s; finishing in 2.7 s needs nearly 11 a
    // second.
    const int length = static_cast<int>(Utf8::CharCount(chinese));
    StepSeconds(0.3 + 2.0);
    EXPECT_LT(bubble->LettersShown(), length);
    StepSeconds(0.7);
    EXPECT_EQ(bubble->LettersShown(), length);

    // A short speech keeps the speeds as set.
    game->ShowSpeech("Bow.", 0.3f, SBLayout::Default);
    // 4 characters at 3 a second take about 1.3 s, well inside 2.7 s, so nothing is sped up. The
    // speed-up of the previous speech must not carry over either.
    EXPECT_FLOAT_EQ(bubble->EffectiveFillSpeed(), 3);
}

TEST_F(SpeechBubbleTest, ASpeechNamedByIdIsRevealedInTheLanguageInForceAndFollowsASwitch) {
    const std::string id = "general.Test.speech";
    for (DisplayType style : {DisplayType::AllAtOnce, DisplayType::LetterByLetter, DisplayType::WordFade}) {
        SCOPED_TRACE(EnumName(style));
        if (style != DisplayType::AllAtOnce) {
            TearDown();
            SetUp();
        }
        StringTable::SetTable("zh", {{id, "投降吧，凡人！"}});
        Build([style](SpeechBubble& b) { b.displayType = style; });
        // The speech handed over is a reference to the id, not the text. The bubble has to resolve
        // it itself and go on doing so, or it couldn't follow the later switch.
        game->ShowSpeech(StringTable::Reference(id), 0, SBLayout::Default);
        EXPECT_EQ(bubble->fullSpeech, "投降吧，凡人！");
        if (style == DisplayType::WordFade) {
            // The words are the text's, not the id's.
            ASSERT_EQ(bubble->fadeWords.size(), 2u);
            EXPECT_EQ(bubble->fadeWords[0].word, "投降吧，");
        }
        StepSeconds(1);
        // Taken before the switch, so the letter case can show that the count carried over.
        const int before = bubble->LettersShown();

        // Switched while the speech is up: the next frame shows it in English, about as far along.
        StringTable::SetTable("en", {{id, "Kneel before me"}});
        Step(1);
        EXPECT_EQ(bubble->fullSpeech, "Kneel before me");
        EXPECT_EQ(label->Text().find("投"), std::string::npos) << label->Text();
        switch (style) {
        case DisplayType::AllAtOnce:
            EXPECT_EQ(label->Text(), "Kneel before me");
            break;
        case DisplayType::LetterByLetter:
            EXPECT_EQ(before, 3);
            // The number of letters is kept, not the share of the text: 3 of 7 becomes 3 of 15,
            // where an equal share would be about 6.
            EXPECT_EQ(label->text, Revealed("Kne", "el before me"));
            break;
        case DisplayType::WordFade:
            ASSERT_EQ(bubble->fadeWords.size(), 3u);
            // One second is 60 steps of 0.88, about 52.8, with two steps of tolerance for the
            // start frame and the frame after the switch.
            EXPECT_NEAR(bubble->fadeWords[0].alpha, 60 * 0.88f, 2 * 0.88f);
            EXPECT_TRUE(bubble->fadeWords[1].started);
            // The Chinese text had only two words, so the third is new. Its start at 0.5 s has
            // already passed on the speech's clock, so it must appear as started, though fainter
            // than the second.
            EXPECT_TRUE(bubble->fadeWords[2].started);
            EXPECT_LT(bubble->fadeWords[2].alpha, bubble->fadeWords[1].alpha);
            // rfind with position 0 only matches at the very start, so this tests the beginning of
            // the label while leaving the alpha digits open.
            EXPECT_EQ(label->text.rfind("<color=#00000", 0), 0u);
            EXPECT_NE(label->text.find(">Kneel</color> "), std::string::npos);
            break;
        }

        // A speech read to its end stays complete in the new language.
        game->FastForwardSpeech();
        StringTable::SetTable("zh", {{id, "投降吧，凡人！"}});
        Step(1);
        // Being complete is what carries over here, not a number: the finished English speech
        // becomes all 7 characters of the Chinese one.
        EXPECT_EQ(bubble->LettersShown(), 7);
        EXPECT_EQ(label->Text().find("Kneel"), std::string::npos);
    }
    // The string table is shared state, so the test ends with Chinese in force for whatever runs
    // next.
    StringTable::SetLanguage("zh");
}

TEST_F(SpeechBubbleTest, FastForwardingTheAllAtOnceStyleChangesNothing) {
    Build([](SpeechBubble& b) { b.displayType = DisplayType::AllAtOnce; });
    EXPECT_EQ(label->text, "scene text"); // this style keeps the scene's text until a speech
    game->ShowSpeech("Behold my army", 0, SBLayout::Default);
    EXPECT_EQ(label->text, "Behold my army");
    Step(5);
    game->FastForwardSpeech();
    EXPECT_EQ(label->text, "Behold my army");
    // This style has no reveal to complete, so the letter position stays at 0 and no fade words
    // are made.
    EXPECT_FLOAT_EQ(bubble->letter, 0);
    EXPECT_TRUE(bubble->fadeWords.empty());
}

TEST_F(SpeechBubbleTest, BarsSlideInWithTheSpeechAndOutAfterItHidesAtOnce) {
    Build([](SpeechBubble& b) { b.displayType = DisplayType::LetterByLetter; });
    EXPECT_EQ(bubble->blackBarState, BarState::Idling);
    game->ShowSpeech("Surrender", 0.3f, SBLayout::Default);
    EXPECT_EQ(bubble->blackBarState, BarState::Entering);
    EXPECT_FALSE(bubble->Shown()); // the bubble waits its delay; the bars start at once
    Step(10);
    // The bars start enlarged at 1.3 and shrink by 0.6 a second: 10 frames bring them to 1.2.
    EXPECT_NEAR(BarsScale(), 1.3f - 0.6f * 10 / 60, 1e-4);
    StepSeconds(0.25);
    EXPECT_TRUE(bubble->Shown());
    StepSeconds(0.3);
    EXPECT_EQ(bubble->blackBarState, BarState::Idling);
    // The way from 1.3 to 1 takes 0.5 s and about 0.72 s have passed. Only y is animated; the 2 on
    // x comes from the scene and must survive.
    EXPECT_EQ(bubble->bars->transform().localScale(), Vec3(2, 1, 1));

    game->HideSpeech(0);
    EXPECT_FALSE(bubble->Shown()); // at once
    EXPECT_EQ(bubble->blackBarState, BarState::Leaving);
    Step(12);
    EXPECT_NEAR(BarsScale(), 1 + 0.6f * 12 / 60, 1e-4);
    EXPECT_EQ(bubble->blackBarState, BarState::Leaving); // still animating with the bubble gone
    StepSeconds(0.5);
    EXPECT_EQ(bubble->blackBarState, BarState::Idling);
    // 0.7 s of leaving is more than the 0.5 s needed, so the scale must stop exactly at 1.3.
    EXPECT_EQ(bubble->bars->transform().localScale(), Vec3(2, 1.3f, 1));
}

TEST_F(SpeechBubbleTest, ASpeechHiddenBeforeItsDelayNeverShows) {
    Build();
    game->ShowSpeech("Too late", 0.5f, SBLayout::Default);
    // Hidden at 0.2 s of a 0.5 s delay. The second that follows runs well past the planned moment,
    // so a pending show that wasn't cancelled would be caught.
    StepSeconds(0.2);
    game->HideSpeech(0);
    StepSeconds(1);
    EXPECT_FALSE(bubble->Shown());
}

TEST_F(SpeechBubbleTest, LayoutsMoveTheBubbleFromItsPlaceInTheScene) {
    struct Case {
        SBLayout layout;
        Vec2 position;
    };
    const std::vector<Case> cases = {
        {SBLayout::Default, {120, 130}},
        {SBLayout::Down, {120, 110}},
        {SBLayout::LeftUpPointCenter, {70, 150}},
        {SBLayout::Down, {120, 110}}, // a second speech does not add up the shifts
        {SBLayout::Default, {120, 130}},
    };
    // One bubble serves all the cases, so each layout is applied on top of the last one. The shift
    // must be taken from the scene's place at (120, 130), for example 20 down to 110, whatever
    // came before.
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.layout));
        game->ShowSpeech("Hm.", 0, c.layout);
        EXPECT_EQ(bubble->layoutType, c.layout);
        EXPECT_EQ(BubbleRect()->anchoredPosition, c.position);
        EXPECT_EQ(bubble->bubble->transform().localScale(), Vec3(1, 1, 1));
        EXPECT_EQ(TailRect()->anchoredPosition, Vec2(140, -92));
    }
}

TEST_F(SpeechBubbleTest, TheSlprLayoutFollowsTheAspectAndStaysSaneOnPortraitScreens) {
    struct Case {
        int width, height;
        float shift, scale;
    };
    // With a percent p of 1.77778 over the screen's ratio, the shift is 40 * p * p and the scale
    // (p - 1) / -1.8 + 0.9. For 2340 x 1080, p is about 0.82, which gives a shift of about 27 and
    // a scale of almost 1. In portrait p is about 3.16 and the shift would be near 400, so it is
    // held at 160 and the scale at 0.7.
    const float wide = 1.77778f / (2340.0f / 1080.0f);
    const std::vector<Case> cases = {
        {1280, 720, 40, 0.9f},                                        // 16:9
        {2340, 1080, wide * wide * 40, (wide - 1) / -1.8f + 0.9f},    // a longer phone: less shift, larger
        {1024, 768, 40 * 1.77778f * 1.77778f / (4.0f / 3 * 4.0f / 3), // 4:3: more shift, smaller
         (1.77778f / (4.0f / 3) - 1) / -1.8f + 0.9f},
        {1080, 1920, 160, 0.7f}, // portrait: the formula gives -0.3; clamped
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize({c.width, c.height});
        // Emptied for each case, so that the message found below belongs to this screen size.
        Log::Clear();
        game->ShowSpeech("Hm.", 0, SBLayout::SLPR);
        const float ratio = static_cast<float>(c.width) / static_cast<float>(c.height);
        EXPECT_TRUE(Log::Contains("Width: " + std::to_string(c.width) +
                                  " - Height: " + std::to_string(c.height) + " - Ratio: " + ToText(ratio) +
                                  " - Percent: " + ToText(1.77778f / ratio)));
        EXPECT_NEAR(BubbleRect()->anchoredPosition.x, 120 - c.shift, 1e-3);
        // Only x depends on the screen; y stays 20 above the scene's 130.
        EXPECT_FLOAT_EQ(BubbleRect()->anchoredPosition.y, 150);
        const Vec3 scale = bubble->bubble->transform().localScale();
        EXPECT_NEAR(scale.x, c.scale, 1e-4);
        EXPECT_NEAR(scale.y, c.scale, 1e-4);
        EXPECT_GT(scale.x, 0);
        EXPECT_EQ(TailRect()->anchoredPosition, Vec2(186.4f, -75.7f));
        EXPECT_EQ(TailRect()->sizeDelta, Vec2(50.3f, 78.2f));
        EXPECT_NEAR(bubble->tail->transform().localEulerAngles().z, 22.013f, 1e-3);
    }
    game->ShowSpeech("Hm.", 0, SBLayout::Default); // back to the scene's bubble and tail
    EXPECT_EQ(BubbleRect()->anchoredPosition, Vec2(120, 130));
    EXPECT_EQ(TailRect()->sizeDelta, Vec2(44, 64));
    const float z = bubble->tail->transform().localEulerAngles().z;
    // An angle of almost zero may be read as 0 or as just under 360. This folds both to near 0:
    // 359.9999 becomes -0.0001.
    EXPECT_NEAR(std::fmod(z + 180, 360) - 180, 0, 1e-3);
}

TEST_F(SpeechBubbleTest, BadBubbleDataIsRefusedNamingTheField) {
    struct Case {
        std::string field;
        void (*spoil)(SpeechBubble&);
    };
    const std::vector<Case> cases = {
        {"/fillSpeed", [](SpeechBubble& b) { b.fillSpeed = 0; }},
        {"/wordFadeSpeed", [](SpeechBubble& b) { b.wordFadeSpeed = -1; }},
        {"/maxRunCharacters", [](SpeechBubble& b) { b.maxRunCharacters = 0; }},
        {"/slprMinScale", [](SpeechBubble& b) { b.slprMinScale = -0.2f; }},
        {"/bbMaxSize", [](SpeechBubble& b) { b.bbMaxSize = 0.5f; }},
        {"/bars", [](SpeechBubble& b) { b.bars = nullptr; }},
        {"/words", [](SpeechBubble& b) { b.words = nullptr; }},
    };
    Build();
    // The untouched bubble has to pass first; otherwise the refusals below could come from
    // something other than the spoiled field.
    EXPECT_NO_THROW(bubble->Validate("speech.json", "/SpeechScene/SpeechBubble"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Spoiling a copy leaves the built bubble valid, so the faults don't pile up from case to
        // case.
        SpeechBubble copy(*bubble);
        c.spoil(copy);
        try {
            copy.Validate("speech.json", "/SpeechScene/SpeechBubble");
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            // The message must hold the object's path followed directly by the field. Only
            // DataError is caught, so any other exception fails the test.
            EXPECT_NE(std::string(e.what()).find("/SpeechScene/SpeechBubble" + c.field), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(SpeechBubbleTest, TheSceneListenerHidesTheHudAndMovesTheCamera) {
    Build();
    GameObject* hud = world->CreateObject("Hud");
    hud->tag = "HUD";
    CameraManager* cameras = world->CreateObject("Main Camera")->AddComponent<CameraManager>();
    // The battle camera as the match presentation on the controller's object holds it.
    game->gameObject().AddComponent<MatchPresentation>()->cameraManager = cameras;
    Step();

    game->SetHudVisible(false);
    EXPECT_FALSE(hud->activeSelf());
    // The HUD is inactive by now, so showing it again has to reach an inactive object.
    game->SetHudVisible(true);
    EXPECT_TRUE(hud->activeSelf());

    using State = CameraManager::AutoScrollingState;
    game->ScrollToEnemyBase(2);
    EXPECT_EQ(cameras->autoScrollingState, State::ScrollingRight);
    // Positions run from 0 at the player's end to 1 at the enemy's, and the call's argument
    // arrives as the speed.
    EXPECT_FLOAT_EQ(cameras->scrollToPosition, 1);
    EXPECT_FLOAT_EQ(cameras->distanceAwaySpeed, 2);
    game->LockCamera();
    EXPECT_TRUE(cameras->cameraLocked);
    game->UnlockCamera();
    EXPECT_FALSE(cameras->cameraLocked);
    game->ScrollToPlayerStartBase(1.3f);
    EXPECT_FLOAT_EQ(cameras->scrollToPosition, 0);
    EXPECT_FLOAT_EQ(cameras->distanceAwaySpeed, 1.3f);
    game->ScrollToSetPoint(2, -500); // left of the field: position 0
    EXPECT_FLOAT_EQ(cameras->scrollToPosition, 0);
    EXPECT_FLOAT_EQ(cameras->distanceAwaySpeed, 2);
}

} // namespace
} // namespace tf::game::testing
