/*
 * Runs one word's fade: Setup rewinds it, UpdateOpacity moves it on, and GetWord renders the alpha
 * it has reached.
 */
#include "game/presentation/hud/FadeWord.h"

#include "game/rules/core/DataRanges.h"
#include <algorithm>
#include <fmt/format.h>

namespace tf::game {

void FadeWord::VisitFields(FieldVisitor& v) {
    v("started", started);
    v("alpha", alpha);
    v("delay", delay, ranges::kSeconds);
    v("elapsedTime", elapsedTime);
    v("speed", speed, ranges::kFactor);
    v("word", word);
}

void FadeWord::Setup(float newDelay, const std::string& newWord, float newSpeed) {
    delay = newDelay;
    word = newWord;
    speed = newSpeed;
    alpha = 0;
    started = false;
    elapsedTime = 0;
}

void FadeWord::UpdateOpacity(float deltaTime) {
    if (!started) {
        elapsedTime += deltaTime;
        // This call only ends the wait; alpha first rises on the next one.
        if (elapsedTime >= delay) started = true;
        return;
    }
    // Not scaled by deltaTime: at speed 50 the sixth call reaches 255, whatever the frame rate.
    alpha = std::min(alpha + speed, kOpaque);
}

std::string FadeWord::GetWord() const {
    const int a = std::clamp(static_cast<int>(alpha), 0, 255);
    return fmt::format("<color=#000000{:02X}>{}</color>", a, word);
}

} // namespace tf::game
