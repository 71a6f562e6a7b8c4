#pragma once
// SpeechBubble: the general's opening speech. The text appears in a bubble in one of three styles (all at
// once, letter by letter, word by word fading in), optionally framed by black cinema bars that slide in while
// the bubble shows and out when it hides. One bubble serves the one speech of a match.
//
// Letter by letter writes the unshown rest in transparent black, so the wrapped layout never moves as letters
// appear; letters are characters (code points), never bytes. The word fade splits at spaces, and text without
// spaces (Chinese) into short runs that end at punctuation or after `maxRunCharacters` characters. Both
// reveals are sped up when the speech would not be readable before `speechTime` runs out (the general's
// speech length): the whole text is shown `readingTime` seconds before the speech ends.
// A speech given as "@str:<id>" is shown in the language in force; a language switch while it is up shows it
// in the new language at once, as far revealed as the time it has been up (split into the new language's
// words).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/presentation/hud/FadeWord.h"
#include "game/rules/core/SpeechTypes.h"

namespace tf {
class Label;
class RectTransform;
} // namespace tf

namespace tf::game {

class SpeechBubble : public Component {
    TF_COMPONENT(SpeechBubble, Component)
public:
    enum class BlackBarState : int { Entering = 0, Leaving = 1, Idling = 2 };

    Ref<GameObject> bubble; // shown and hidden as a whole
    Ref<GameObject> tail;   // the bubble's pointer (a child of the bubble)
    Ref<Label> words;       // where the speech is written (rich text)
    std::string fullSpeech;
    SBLayout layoutType = SBLayout::Default;
    DisplayType displayType = DisplayType::WordFade;
    float fillSpeed = 3; // letters per second
    float letter = 0;    // letters shown so far
    std::vector<FadeWord> fadeWords;
    float wordDelayDifference = 0.25f; // seconds between the starts of two words
    float wordFadeSpeed = 0.88f;       // alpha per frame
    bool showBlackBars = true;
    Ref<GameObject> bars; // scaled vertically
    float barSpeed = 1;   // scale per second
    float bbMaxSize = 1.3f;
    float bbMinSize = 1;
    float tallXDifference = 40; // horizontal shift factor of the SLPR layout
    BlackBarState blackBarState = BlackBarState::Idling;

    // Reading time. 0: the reveals keep their own speeds.
    float speechTime = 4;     // seconds the speech stays up, from the ShowSpeech call
    float readingTime = 1;    // seconds the whole text stays up before the speech ends
    int maxRunCharacters = 4; // longest run of a text without spaces in the word fade

    // Layout offsets (interface units).
    Vec2 downShift{0, -20};
    Vec2 leftUpShift{-50, 20};
    float slprUpShift = 20;
    Vec2 slprTailPosition{186.4f, -75.7f};
    Vec2 slprTailSize{50.3f, 78.2f};
    float slprTailAngle = 22.013f; // degrees about the depth axis
    // The SLPR scale formula turns negative below an aspect of about 0.68 (portrait): kept in this range.
    float slprMinScale = 0.7f;
    float slprMaxScale = 1.2f;
    float slprMaxShift = 160; // interface units

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<SpeechBubble>& t);
    void Awake() override;
    void Update() override;
    // A screen of another shape (a resized window, a turned phone) fits the SLPR layout again.
    void LateUpdate() override;

    void SetupSpeech(const std::string& newSpeech, float delay, SBLayout newLayout);
    void TurnOnSpeechBubble(float delay);
    void TurnOn();
    void TurnOff();
    void TurnOffSpeechBubble(float delay);
    void FastForwardSpeech();
    void UpdateLayout();

    // The general's style and speech length, set before SetupSpeech.
    void SetDisplayType(DisplayType type);
    void SetSpeechTime(float seconds) { speechTime = seconds; }

    bool Shown() const;
    // Characters of the speech the player can see now (a fading word counts once it is not transparent).
    int LettersShown() const;
    // The letter-by-letter speed and the word-fade timings in use for the current speech.
    float EffectiveFillSpeed() const { return fillSpeed_; }
    float EffectiveWordDelay() const { return wordDelay_; }
    float EffectiveWordFadeSpeed() const { return wordSpeed_; }

    // The pieces the word fade reveals one by one, each with what follows it in the text (a space, or nothing
    // inside a text without spaces).
    struct Piece {
        std::string word;
        std::string gap;
    };
    static std::vector<Piece> SplitWords(const std::string& speech, int maxRunCharacters);
    // The SLPR numbers for a screen of `width` x `height`: shift to the left and scale, clamped.
    struct SlprFit {
        float ratio = 0, percent = 0, shift = 0, scale = 0;
    };
    SlprFit FitSlpr(float width, float height) const;

    // Throws DataError naming `file` and the field under `path`.
    void Validate(const std::string& file, const std::string& path) const;

private:
    void WriteLetters();
    void WriteWords();
    void StepBars(float dt);
    // Resolves the speech in the language in force and lays out its reveal from the start.
    void PrepareReveal();
    // The speech again in a new language, revealed as far as the time it has been shown.
    void Relocalize();
    void SetBarsScale(float y);
    float RevealBudget(float delay) const;

    std::vector<std::string> gaps_; // what follows each fade word
    std::string speechSource_;      // the speech as given: a text or "@str:<id>"
    float speechDelay_ = 0;
    int speechVersion_ = -1; // the string table's version the speech was resolved in
    float shownTime_ = 0;    // seconds the bubble has been shown with this speech
    int shownFrames_ = 0;
    float fillSpeed_ = 3;
    float wordDelay_ = 0.25f;
    float wordSpeed_ = 0.88f;
    bool homeTaken_ = false;
    int fittedWidth_ = 0, fittedHeight_ = 0; // the screen the SLPR layout was fitted to
    Vec2 bubbleHome_;
    Vec3 bubbleScale_{1, 1, 1};
    Vec2 tailHome_, tailSize_;
    Quat tailRotation_;
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::SpeechBubble::BlackBarState, {"Entering", 0}, {"Leaving", 1}, {"Idling", 2})
