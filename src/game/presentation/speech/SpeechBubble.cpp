/*
 * Shows a speech in a bubble at once, letter by letter or word by word, paced to fit the time on
 * screen. SetupSpeech resolves the text, computes the pace, places the bubble and schedules
 * TurnOn; Update then advances the reveal and rewrites the label while the bubble is active. The
 * authored speeds stay untouched, and the members ending in an underscore hold the values for the
 * current speech. Awake must have recorded the scene layout before UpdateLayout has any effect. A
 * language change rebuilds the reveal from the stored source text and the time already shown.
 */
#include "game/presentation/speech/SpeechBubble.h"

#include "engine/text/StringTable.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene2d/Screen.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SpeechBubble)

namespace {

constexpr float kSpeechBubbleReferenceAspect = 1.77778f; // the 16:9 screen the SLPR layout was made for
constexpr float kSpeechBubbleFrame = 1.0f / 60;          // frame time when none is running yet
// Float steps of 1/60 s add up to a hair below whole letters; a letter counts once this close.
constexpr float kSpeechBubbleLetterSlack = 1e-3f;
constexpr float kSpeechBubbleSpareFrames = 3;

bool SpeechBubbleIsSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == U'\n' || cp == U'\r' || cp == 0x3000;
}
// Characters of scripts written without spaces (Chinese, Japanese kana, full-width forms).
bool SpeechBubbleIsCjk(char32_t cp) {
    // These ranges also contain punctuation such as 0x3002, so SplitWords tests for marks
    // separately before it counts a character towards a run. Hangul syllables lie outside them, so
    // Korean text splits at its spaces.
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}
// Marks that end a phrase of a text without spaces.
bool SpeechBubbleEndsPhrase(char32_t cp) {
    // The marks outside the CJK ranges, such as the plain comma, end a phrase only when the run
    // already holds a CJK character. SplitWords makes that check, so "3.5" in an English text
    // stays whole.
    switch (cp) {
    case 0x3001: // 、
    case 0x3002: // 。
    case 0xFF0C: // ，
    case 0xFF01: // ！
    case 0xFF1F: // ？
    case 0xFF1B: // ；
    case 0xFF1A: // ：
    case 0x2026: // …
    case 0x2014: // —
    case U',':
    case U'.':
    case U'!':
    case U'?':
    case U';':
    case U':':
        return true;
    default:
        return false;
    }
}
// Marks that belong to the phrase before them (closing quotes and brackets).
bool SpeechBubbleCloses(char32_t cp) {
    switch (cp) {
    case 0x201D: // ”
    case 0x2019: // ’
    case 0x300D: // 」
    case 0x300F: // 』
    case 0xFF09: // ）
    case 0x300B: // 》
    case U'"':
    case U')':
        return true;
    default:
        return false;
    }
}

float SpeechBubbleFrameTime() {
    const float dt = Time::DeltaTime();
    // PrepareReveal divides up its budget by this value, and a delta of 0 would make the fade look
    // as if it took no time.
    return dt > 0 ? dt : kSpeechBubbleFrame;
}

} // namespace

void SpeechBubble::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("bubble", bubble);
    v("tail", tail);
    v("words", words);
    v("fullSpeech", fullSpeech);
    v("layoutType", layoutType);
    v("displayType", displayType);
    v("fillSpeed", fillSpeed, ranges::kFactor);
    v("letter", letter);
    v("fadeWords", fadeWords);
    v("wordDelayDifference", wordDelayDifference, ranges::kSeconds);
    v("wordFadeSpeed", wordFadeSpeed, ranges::kFactor);
    v("showBlackBars", showBlackBars);
    v("bars", bars);
    v("barSpeed", barSpeed, ranges::kFactor);
    v("bbMaxSize", bbMaxSize, ranges::kScale);
    v("bbMinSize", bbMinSize, ranges::kScale);
    v("tallXDifference", tallXDifference, ranges::kCoordinate);
    v("blackBarState", blackBarState);
    v("speechTime", speechTime, ranges::kSeconds);
    v("readingTime", readingTime, ranges::kSeconds);
    v("maxRunCharacters", maxRunCharacters, ranges::kCount);
    v("downShift", downShift, ranges::kCoordinate);
    v("leftUpShift", leftUpShift, ranges::kCoordinate);
    v("slprUpShift", slprUpShift, ranges::kCoordinate);
    v("slprTailPosition", slprTailPosition, ranges::kCoordinate);
    v("slprTailSize", slprTailSize, ranges::kCoordinate);
    v("slprTailAngle", slprTailAngle, ranges::kAngle);
    v("slprMinScale", slprMinScale, ranges::kScale);
    v("slprMaxScale", slprMaxScale, ranges::kScale);
    v("slprMaxShift", slprMaxShift, ranges::kCoordinate);
}

void SpeechBubble::DeclareOperations(OpTable<SpeechBubble>& t) {
    t.Add("TurnOn", &SpeechBubble::TurnOn);
    t.Add("TurnOff", &SpeechBubble::TurnOff);
    t.Add("FastForwardSpeech", &SpeechBubble::FastForwardSpeech);
}

void SpeechBubble::Validate(const std::string& file, const std::string& path) const {
    auto positive = [&](const char* field, float value, const char* what) {
        // Written as a negated comparison so that NaN is rejected too; the other checks on float
        // fields follow the same form.
        if (!(value > 0)) throw DataError(file, path + "/" + field, what, fmt::format("{}", value));
    };
    if (!bubble) throw DataError(file, path + "/bubble", "the bubble object", "none");
    if (!words) throw DataError(file, path + "/words", "the speech's label", "none");
    positive("fillSpeed", fillSpeed, "letters per second above 0");
    positive("wordFadeSpeed", wordFadeSpeed, "alpha per frame above 0");
    if (!(wordDelayDifference >= 0))
        throw DataError(file, path + "/wordDelayDifference", "seconds, 0 or more",
                        fmt::format("{}", wordDelayDifference));
    if (!(speechTime >= 0))
        throw DataError(file, path + "/speechTime", "seconds, 0 or more", fmt::format("{}", speechTime));
    if (!(readingTime >= 0))
        throw DataError(file, path + "/readingTime", "seconds, 0 or more", fmt::format("{}", readingTime));
    if (maxRunCharacters < 1)
        throw DataError(file, path + "/maxRunCharacters", "at least 1 character",
                        std::to_string(maxRunCharacters));
    positive("slprMinScale", slprMinScale, "a scale above 0");
    // FitSlpr passes both values to std::clamp, which is undefined when the lower bound exceeds
    // the upper one.
    if (!(slprMaxScale >= slprMinScale))
        throw DataError(file, path + "/slprMaxScale", "a scale of at least slprMinScale",
                        fmt::format("{}", slprMaxScale));
    if (showBlackBars) {
        if (!bars) throw DataError(file, path + "/bars", "the cinema bars' object", "none");
        positive("barSpeed", barSpeed, "scale per second above 0");
        // The bars travel between these two scales, shrinking to bbMinSize on entry and growing to
        // bbMaxSize on leaving, so the two must differ.
        if (!(bbMaxSize > bbMinSize))
            throw DataError(file, path + "/bbMaxSize", "a scale above bbMinSize",
                            fmt::format("{}", bbMaxSize));
    }
}

// Records the scene's placement of bubble and tail before any layout changes it. UpdateLayout does
// nothing until homeTaken_ is set, since it would otherwise place the bubble from unrecorded
// values.
void SpeechBubble::Awake() {
    fillSpeed_ = fillSpeed;
    wordDelay_ = wordDelayDifference;
    wordSpeed_ = wordFadeSpeed;
    if (GameObject* b = bubble.Get()) {
        if (auto* rect = b->GetComponent<RectTransform>()) bubbleHome_ = rect->anchoredPosition;
        bubbleScale_ = b->transform().localScale();
    }
    if (GameObject* t = tail.Get()) {
        if (auto* rect = t->GetComponent<RectTransform>()) {
            tailHome_ = rect->anchoredPosition;
            tailSize_ = rect->sizeDelta;
        }
        tailRotation_ = t->transform().localRotation();
    }
    homeTaken_ = true;
    if (displayType != DisplayType::AllAtOnce)
        if (Label* label = words.Get()) label->SetText("");
}

void SpeechBubble::SetDisplayType(DisplayType type) {
    // Changes the mode only. The word list is built in PrepareReveal, so the mode should be set
    // before SetupSpeech; switching to WordFade during another kind of reveal finds no words to
    // show.
    displayType = type;
}

bool SpeechBubble::Shown() const {
    const GameObject* b = bubble.Get();
    return b && b->activeSelf();
}

int SpeechBubble::LettersShown() const {
    if (!Shown()) return 0;
    const int length = static_cast<int>(Utf8::CharCount(fullSpeech));
    switch (displayType) {
    case DisplayType::AllAtOnce:
        return length;
    case DisplayType::LetterByLetter:
        // The slack turns a float sum such as 2.9999 into 3 letters instead of 2.
        return std::min(length, static_cast<int>(letter + kSpeechBubbleLetterSlack));
    case DisplayType::WordFade: {
        int shown = 0;
        // Words still fading count as nothing and gaps are not counted, so a text with spaces
        // stays below its full length here even at the end.
        for (const FadeWord& w : fadeWords)
            if (w.alpha >= 1) shown += static_cast<int>(Utf8::CharCount(w.word));
        return shown;
    }
    }
    return 0;
}

// Builds pieces of a word and the gap that follows it. "Hi  there\nyou" gives "Hi" with a space,
// "there" with a line break and "you" with no gap. Leading spaces are dropped, since there is no
// piece to hold them. CJK text is split after phrase marks or once a run reaches maxRunCharacters:
// nine such characters with a limit of 4 give runs of 4, 4 and 1.
std::vector<SpeechBubble::Piece> SpeechBubble::SplitWords(const std::string& speech, int maxRunCharacters) {
    std::vector<Piece> pieces;
    Piece current;
    int cjkInRun = 0;
    bool phraseEnded = false; // the run ended at a mark; closing marks still join it
    auto flush = [&](const std::string& gap) {
        if (!current.word.empty()) {
            current.gap = gap;
            pieces.push_back(std::move(current));
        } else if (!gap.empty() && !pieces.empty() && pieces.back().gap.empty()) {
            pieces.back().gap = gap;
        }
        // The piece may just have been moved from, so it is replaced to give the next run a known
        // empty start.
        current = Piece{};
        cjkInRun = 0;
        phraseEnded = false;
    };
    for (char32_t cp : Utf8::CodePoints(speech)) {
        if (SpeechBubbleIsSpace(cp)) {
            const std::string gap = cp == U'\n' ? "\n" : " ";
            if (current.word.empty() && !pieces.empty()) {
                // A run of spaces: one gap, a line break winning.
                if (pieces.back().gap.empty() || gap == "\n") pieces.back().gap = gap;
                continue;
            }
            flush(gap);
            continue;
        }
        // The split waits for the next ordinary character, so a series of marks or a closing quote
        // stays with the phrase it ends.
        if (phraseEnded && !SpeechBubbleCloses(cp) && !SpeechBubbleEndsPhrase(cp)) flush("");
        const bool cjk = SpeechBubbleIsCjk(cp);
        const bool mark = SpeechBubbleEndsPhrase(cp) || SpeechBubbleCloses(cp);
        // A long phrase without marks is cut into runs; a mark never starts a run.
        if (cjk && !mark && cjkInRun >= maxRunCharacters) flush("");
        Utf8::Append(current.word, cp);
        if (cjk && !mark) ++cjkInRun;
        // In a text without spaces a phrase ends at its mark; in spaced text the space ends the word.
        if (SpeechBubbleEndsPhrase(cp) && (cjk || cjkInRun > 0)) phraseEnded = true;
    }
    // The last run has no separator after it to trigger a flush.
    flush("");
    return pieces;
}

float SpeechBubble::RevealBudget(float delay) const {
    // Infinity stands for no time limit. It makes the required letter speed in PrepareReveal 0, so
    // the authored pace is kept.
    if (!(speechTime > 0)) return std::numeric_limits<float>::infinity();
    // With speechTime 5, delay 1 and readingTime 1, the bubble is visible for 4 seconds and the
    // reveal gets 3. With readingTime 3 only 1 second would be left, so the half share of 2
    // applies.
    const float visible = speechTime - delay;
    if (!(visible > 0)) return std::numeric_limits<float>::infinity();
    // Leave the reading time at the end, but never squeeze the reveal below half the time on screen.
    return std::max(visible - readingTime, visible * 0.5f);
}

void SpeechBubble::SetupSpeech(const std::string& newSpeech, float delay, SBLayout newLayout) {
    // A hide still pending from the previous speech would otherwise close this one early.
    CancelInvoke("TurnOff");
    speechSource_ = newSpeech; // a general's speech is named by its id
    // Must be stored before PrepareReveal, which reads it to work out the budget.
    speechDelay_ = delay;
    shownTime_ = 0;
    shownFrames_ = 0;
    PrepareReveal();
    layoutType = newLayout;
    UpdateLayout();
    if (showBlackBars) blackBarState = BlackBarState::Entering;
    TurnOnSpeechBubble(delay);
}

// Rebuilds everything that depends on the resolved text and resets the progress to zero. It leaves
// shownTime_ and shownFrames_ alone, because Relocalize needs them afterwards to restore the
// progress.
void SpeechBubble::PrepareReveal() {
    speechVersion_ = StringTable::Version();
    fullSpeech = StringTable::Resolve(speechSource_);
    letter = 0;
    fadeWords.clear();
    gaps_.clear();
    // A few frames of the budget are kept back for the frame a reveal starts on and rounding.
    const float frame = SpeechBubbleFrameTime();
    const float budget = RevealBudget(speechDelay_) - kSpeechBubbleSpareFrames * frame;
    const float length = static_cast<float>(Utf8::CharCount(fullSpeech));
    // Only ever speeds the reveal up. A budget of 2.95 seconds and 118 letters need 40 letters per
    // second; a higher fillSpeed is kept as it is.
    fillSpeed_ = budget > 0 ? std::max(fillSpeed, length / budget) : fillSpeed;
    wordDelay_ = wordDelayDifference;
    wordSpeed_ = wordFadeSpeed;
    Label* label = words.Get();
    switch (displayType) {
    case DisplayType::AllAtOnce:
        if (label) label->SetText(speechSource_); // a reference follows the language by itself
        break;
    case DisplayType::WordFade: {
        // The words are the text's in the language in force: English splits at spaces, Chinese at its marks.
        const std::vector<Piece> pieces = SplitWords(fullSpeech, maxRunCharacters);
        Log::Info("Word count: " + std::to_string(pieces.size()));
        if (!pieces.empty()) {
            // The last word starts after (n - 1) delays and takes its fade's frames (plus the frame it starts
            // on); when that runs past the budget both are shortened by the same factor.
            const float fadeFrames = std::ceil(FadeWord::kOpaque / wordFadeSpeed) + 1;
            const float natural =
                static_cast<float>(pieces.size() - 1) * wordDelayDifference + (fadeFrames + 1) * frame;
            if (budget > 0 && natural > budget) {
                // With a budget of 2 seconds and a natural length of 4, k is 0.5: the delays
                // between words are halved and the fade speed is doubled.
                const float k = budget / natural;
                wordDelay_ = wordDelayDifference * k;
                wordSpeed_ = wordFadeSpeed / k;
            }
        }
        for (size_t i = 0; i < pieces.size(); ++i) {
            FadeWord w;
            // Word i waits i delays, so the first starts at once. Each pass also adds one entry to
            // gaps_, which keeps both lists at matching indexes for WriteWords.
            w.Setup(static_cast<float>(i) * wordDelay_, pieces[i].word, wordSpeed_);
            fadeWords.push_back(w);
            gaps_.push_back(pieces[i].gap);
        }
        if (label) label->SetText("");
        break;
    }
    case DisplayType::LetterByLetter:
        if (label) label->SetText("");
        break;
    }
}

void SpeechBubble::Relocalize() {
    // Must be worked out before PrepareReveal, which clears the letter count and the words it is
    // judged by. A hidden bubble never counts as complete.
    bool wasComplete = Shown();
    if (displayType == DisplayType::LetterByLetter)
        wasComplete = wasComplete && letter + kSpeechBubbleLetterSlack >= Utf8::CharCount(fullSpeech);
    if (displayType == DisplayType::WordFade)
        for (const FadeWord& w : fadeWords)
            wasComplete = wasComplete && w.alpha >= FadeWord::kOpaque;
    PrepareReveal();
    const int length = static_cast<int>(Utf8::CharCount(fullSpeech));
    if (wasComplete) {
        letter = static_cast<float>(length);
        for (FadeWord& w : fadeWords)
            w.FastForward();
    } else {
        // The new text takes up the reveal where the time on screen has brought it.
        letter = std::min(fillSpeed_ * shownTime_, static_cast<float>(length));
        // The average frame time so far, needed because word fades advance per update and not per
        // second. It is 0 when no frame was shown, and the loop then skips the division by it.
        const float frame = shownFrames_ > 0 ? shownTime_ / static_cast<float>(shownFrames_) : 0.f;
        for (FadeWord& w : fadeWords) {
            w.elapsedTime = shownTime_;
            if (shownFrames_ == 0 || shownTime_ < w.delay) continue;
            w.started = true;
            // A word starts on the update its delay is reached and gains its speed on every update after.
            const int startFrame =
                std::max(1, static_cast<int>(std::ceil(w.delay / frame - kSpeechBubbleLetterSlack)));
            // At 1/60 second a frame, a delay of 0.5 seconds gives start frame 30; after 40 frames
            // the word has gained 10 steps of its speed.
            w.alpha =
                std::clamp(w.speed * static_cast<float>(shownFrames_ - startFrame), 0.f, FadeWord::kOpaque);
        }
    }
    // The label of a hidden bubble is left alone, since TurnOn writes the restored progress when
    // it appears.
    if (!Shown()) return;
    if (displayType == DisplayType::LetterByLetter) WriteLetters();
    if (displayType == DisplayType::WordFade) WriteWords();
}

void SpeechBubble::TurnOnSpeechBubble(float delay) {
    // Scheduled by name so that TurnOffSpeechBubble can cancel it with the same name; the two
    // strings must stay equal.
    Invoke("TurnOn", delay);
}

void SpeechBubble::TurnOn() {
    if (GameObject* b = bubble.Get()) b->SetActive(true);
    // The first frame already shows the reveal's start, not the scene's text.
    if (displayType == DisplayType::LetterByLetter) WriteLetters();
    if (displayType == DisplayType::WordFade) WriteWords();
}

void SpeechBubble::TurnOff() {
    if (GameObject* b = bubble.Get()) b->SetActive(false);
}

void SpeechBubble::TurnOffSpeechBubble(float delay) {
    // The bars start to leave at once, while the bubble itself stays until the delay has passed.
    if (showBlackBars) blackBarState = BlackBarState::Leaving;
    // A bubble asked to hide before it appeared stays hidden.
    CancelInvoke("TurnOn");
    Invoke("TurnOff", delay);
}

void SpeechBubble::FastForwardSpeech() {
    switch (displayType) {
    case DisplayType::AllAtOnce:
        return;
    case DisplayType::LetterByLetter:
        letter = static_cast<float>(Utf8::CharCount(fullSpeech));
        // Before the bubble appears only the progress is changed, and TurnOn then writes the
        // finished text.
        if (Shown()) WriteLetters();
        return;
    case DisplayType::WordFade:
        for (FadeWord& w : fadeWords)
            w.FastForward();
        letter = static_cast<float>(Utf8::CharCount(fullSpeech));
        if (Shown()) WriteWords();
        return;
    }
}

SpeechBubble::SlprFit SpeechBubble::FitSlpr(float width, float height) const {
    SlprFit fit;
    // A height of 0 falls back to the reference ratio, which avoids the division and gives a
    // percent of 1.
    fit.ratio = height > 0 ? width / height : kSpeechBubbleReferenceAspect;
    fit.percent = kSpeechBubbleReferenceAspect / fit.ratio;
    fit.shift = std::min(fit.percent * fit.percent * tallXDifference, slprMaxShift);
    // Before clamping, 16:9 gives a scale of 0.9, while a 4:3 screen has a percent of about 1.33
    // and gives about 0.71. Narrower screens therefore get a smaller bubble, and the shift grows
    // with the square of percent up to slprMaxShift.
    fit.scale = std::clamp((fit.percent - 1) / -1.8f + 0.9f, slprMinScale, slprMaxScale);
    return fit;
}

void SpeechBubble::UpdateLayout() {
    GameObject* b = bubble.Get();
    if (!b || !homeTaken_) return;
    RectTransform* rect = b->GetComponent<RectTransform>();
    // Every layout starts from the bubble's place in the scene, so a second speech does not add up shifts.
    Vec2 position = bubbleHome_;
    Vec3 scale = bubbleScale_;
    GameObject* t = tail.Get();
    RectTransform* tailRect = t ? t->GetComponent<RectTransform>() : nullptr;
    // The tail is put back first because only the SLPR case changes it, and a later speech with
    // another layout must not inherit that.
    if (tailRect) {
        tailRect->anchoredPosition = tailHome_;
        tailRect->sizeDelta = tailSize_;
        t->transform().SetLocalRotation(tailRotation_);
    }
    switch (layoutType) {
    case SBLayout::Default:
        break;
    case SBLayout::Down:
        position = position + downShift;
        break;
    case SBLayout::LeftUpPointCenter:
        position = position + leftUpShift;
        break;
    case SBLayout::SLPR: {
        if (tailRect) {
            tailRect->anchoredPosition = slprTailPosition;
            tailRect->sizeDelta = slprTailSize;
            t->transform().SetLocalEulerAngles({0, 0, slprTailAngle});
        }
        // Remembers the size this fit was made for, so that LateUpdate refits only when the screen
        // differs from it.
        fittedWidth_ = Screen::Width();
        fittedHeight_ = Screen::Height();
        const float width = static_cast<float>(fittedWidth_);
        const float height = static_cast<float>(fittedHeight_);
        const SlprFit fit = FitSlpr(width, height);
        Log::Info("Width: " + std::to_string(Screen::Width()) +
                  " - Height: " + std::to_string(Screen::Height()) + " - Ratio: " + ToText(fit.ratio) +
                  " - Percent: " + ToText(fit.percent));
        position = position + Vec2{-fit.shift, slprUpShift};
        scale = {fit.scale, fit.scale, 1};
        break;
    }
    }
    b->transform().SetLocalScale(scale);
    // The tail's position and size were assigned as plain fields, so a layout pass must follow
    // them. The bubble's own pass covers the tail; without a rect on the bubble the tail is laid
    // out directly.
    if (rect)
        rect->SetAnchoredPosition(position); // lays out the tail too
    else if (tailRect)
        tailRect->ApplyLayout();
}

void SpeechBubble::LateUpdate() {
    // Only the SLPR layout is computed from the screen size, so the others need no refit.
    if (layoutType == SBLayout::SLPR &&
        (Screen::Width() != fittedWidth_ || Screen::Height() != fittedHeight_))
        UpdateLayout();
}

void SpeechBubble::WriteLetters() {
    Label* label = words.Get();
    if (!label) return;
    const size_t length = Utf8::CharCount(fullSpeech);
    const size_t n = std::min(length, static_cast<size_t>(std::max(0.0f, letter + kSpeechBubbleLetterSlack)));
    // The whole text is written each time, with the hidden part fully transparent. It still takes
    // up its space, so lines do not rewrap as letters appear. The cut is made by character, which
    // keeps multi-byte letters whole.
    label->SetText("<color=#000000FF>" + Utf8::Substring(fullSpeech, 0, n) + "</color>" +
                   "<color=#00000000>" + Utf8::Substring(fullSpeech, n) + "</color>");
}

void SpeechBubble::WriteWords() {
    Label* label = words.Get();
    if (!label) return;
    std::string text;
    for (size_t i = 0; i < fadeWords.size(); ++i) {
        text += fadeWords[i].GetWord();
        // Each gap is put back after its word, so line breaks survive and CJK pieces join without
        // spaces.
        text += i < gaps_.size() ? gaps_[i] : " ";
    }
    label->SetText(text);
}

void SpeechBubble::SetBarsScale(float y) {
    // Also forces x to 2 and z to 1, whereas the moving steps in StepBars keep the x and z they
    // find.
    if (GameObject* b = bars.Get()) b->transform().SetLocalScale({2, y, 1});
}

void SpeechBubble::StepBars(float dt) {
    GameObject* b = bars.Get();
    if (!b || blackBarState == BlackBarState::Idling) return;
    const Vec3 scale = b->transform().localScale();
    if (blackBarState == BlackBarState::Entering) {
        const float y = scale.y - barSpeed * dt;
        b->transform().SetLocalScale({scale.x, y, scale.z});
        Log::Info(ToText(y));
        // A step can overshoot the target, so the scale is set exactly to the limit before the
        // bars go idle.
        if (y <= bbMinSize) {
            SetBarsScale(bbMinSize);
            blackBarState = BlackBarState::Idling;
        }
    } else {
        const float y = scale.y + barSpeed * dt;
        b->transform().SetLocalScale({scale.x, y, scale.z});
        if (y >= bbMaxSize) {
            SetBarsScale(bbMaxSize);
            blackBarState = BlackBarState::Idling;
        }
    }
}

void SpeechBubble::Update() {
    // Relocalize runs ahead of the reveal step, so this frame's time is added to the new text at
    // its new pace.
    const float dt = Time::DeltaTime();
    // A language switch while the speech is up shows it in the new language, as far revealed as it was.
    if (StringTable::IsReference(speechSource_) && StringTable::Version() != speechVersion_) Relocalize();
    // Frames without elapsed time are not counted, because they would distort the average frame
    // time that Relocalize relies on.
    if (Shown() && dt > 0) {
        shownTime_ += dt;
        ++shownFrames_;
        switch (displayType) {
        case DisplayType::LetterByLetter:
            letter = std::min(letter + fillSpeed_ * dt, static_cast<float>(Utf8::CharCount(fullSpeech)));
            WriteLetters();
            break;
        case DisplayType::WordFade:
            for (FadeWord& w : fadeWords)
                w.UpdateOpacity(dt);
            WriteWords();
            break;
        case DisplayType::AllAtOnce:
            break;
        }
    }
    // Kept outside the check for a visible bubble, so the bars can move in during the delay before
    // it appears and finish leaving after it is hidden.
    if (showBlackBars) StepBars(dt);
}

} // namespace tf::game
