/*
 * Sets up a fresh game state and World for each test, builds a speech scene on request and drives
 * it frame by frame. SetUp must come before Build, since Build creates its objects in the current
 * World and fills the pointers that the helpers read. Build wires the bubble and the scene
 * component together inside one scene build, then runs one frame, so a test begins with a scene
 * that has already been stepped.
 */
#pragma once
// A speech bubble built in code, as data/speech/speech.json lays it out: a screen canvas with the cinema bars
// (scaled vertically, out of sight at 1.3) and a hidden bubble with its tail and label, and a match
// controller whose speech notifications a SpeechSceneVC carries to the bubble.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../GameTestState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene2d/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/speech/SpeechBubble.h"
#include "game/presentation/speech/SpeechSceneVC.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game::testing {

class SpeechFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The state is reset before the World exists, so nothing built in the test can see values
        // left by an earlier one.
        ResetGameState(::testing::TempDir() + "tf_game_speech_tests.db");
        Screen::SetSize({1280, 720});
        world = std::make_unique<World>(3);
        world->MakeCurrent();
        Time::SetTimeScale(1);
    }
    void TearDown() override {
        // The World goes first, while the store and the global variables its components may use
        // are still in place.
        world.reset();
        SaveManager::CloseStore();
        GlobalVariables::ResetToProcessStart();
        Screen::SetSize({1920, 1080});
    }

    // `configure` may change the bubble's fields before its Awake.
    template <class F> void Build(F configure) {
        world->BeginSceneBuild();
        game = world->CreateObject("GameManager")->AddComponent<GameManager>();
        GameObject* root = world->CreateObject("Speech");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        GameObject* barsObject = world->CreateObject("Bars", &root->transform());
        barsObject->AddComponent<RectTransform>();
        // The vertical scale equals bbMaxSize below, so the bars start in their hidden position; a
        // test that changes bbMaxSize in configure leaves this scale at 1.3.
        barsObject->transform().SetLocalScale({2, 1.3f, 1});
        GameObject* bubbleObject = world->CreateObject("Bubble", &root->transform());
        auto* bubbleRect = bubbleObject->AddComponent<RectTransform>();
        bubbleRect->anchoredPosition = {120, 130};
        bubbleRect->sizeDelta = {440, 150};
        GameObject* tailObject = world->CreateObject("Tail", &bubbleObject->transform());
        auto* tailRect = tailObject->AddComponent<RectTransform>();
        tailRect->anchoredPosition = {140, -92};
        tailRect->sizeDelta = {44, 64};
        GameObject* wordsObject = world->CreateObject("Words", &bubbleObject->transform());
        wordsObject->AddComponent<RectTransform>();
        label = wordsObject->AddComponent<Label>();
        label->text = "scene text";
        bubbleObject->SetActive(false);
        // The component sits on the root, not on the bubble object, so hiding that object does not
        // switch the component off with it.
        bubble = root->AddComponent<SpeechBubble>();
        bubble->bubble = bubbleObject;
        bubble->tail = tailObject;
        bubble->words = label;
        bubble->bars = barsObject;
        bubble->barSpeed = 0.6f;
        bubble->bbMaxSize = 1.3f;
        bubble->bbMinSize = 1;
        bubble->showBlackBars = true;
        bubble->speechTime = 0; // no reading limit unless a test sets one
        // Runs after the defaults, so whatever the test sets wins over them.
        configure(*bubble);
        scene = root->AddComponent<SpeechSceneVC>();
        scene->gameManager = game;
        world->EndSceneBuild();
        Step();
    }
    void Build() {
        Build([](SpeechBubble&) {});
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->Step();
    }
    // Counts 60 frames to a second. Adding 0.5 rounds to the nearest frame, so a product that
    // lands just below a whole number does not lose one: 0.5 seconds gives 30.5, cut to 30 frames.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    float BarsScale() const { return bubble->bars->transform().localScale().y; }
    RectTransform* BubbleRect() const { return bubble->bubble->GetComponent<RectTransform>(); }
    RectTransform* TailRect() const { return bubble->tail->GetComponent<RectTransform>(); }

    std::unique_ptr<World> world;
    // These point at objects of the World above and are null until Build. TearDown does not clear
    // them, so they must not be used after it.
    GameManager* game = nullptr;
    SpeechBubble* bubble = nullptr;
    SpeechSceneVC* scene = nullptr;
    Label* label = nullptr;
};

} // namespace tf::game::testing
