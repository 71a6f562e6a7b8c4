#pragma once
// FadeWord: one word of a speech bubble that fades in. It waits `delay` seconds (counted by the frame times
// it is given), then its alpha climbs by `speed` on every update up to 255; GetWord() is the word as black
// rich text carrying that alpha, so a line of words reveals word by word without reflowing.
#include <string>

#include "engine/core/FieldVisitor.h"

namespace tf::game {

class FadeWord {
public:
    static constexpr float kOpaque = 255.0f;

    bool started = false;
    float alpha = 0; // 0-255
    float delay = 0; // seconds before the fade starts
    float elapsedTime = 0;
    float speed = 0; // alpha added per update once started
    std::string word;

    void VisitFields(FieldVisitor& v);

    void Setup(float newDelay, const std::string& newWord, float newSpeed);
    void UpdateOpacity(float deltaTime);
    // "<color=#000000AA>word</color>" with AA the integer part of alpha in upper-case hexadecimal.
    std::string GetWord() const;
    void FastForward() { alpha = kOpaque; }
};

} // namespace tf::game
