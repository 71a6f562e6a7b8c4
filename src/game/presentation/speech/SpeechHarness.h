#pragma once
// The speech bubble in harness runs: the dump provider "speech" ({"speechShown", "speechText",
// "lettersShown", "barsState"}) and developer actions that ask the match controller for a speech, its end, a
// camera move or the HUD's visibility without a general ("speech", "hideSpeech", "camera", "hudVisible").
#include <nlohmann/json.hpp>

namespace tf {
class World;
}

namespace tf::game {

class SpeechHarness {
public:
    static constexpr const char* kName = "speech";
    static void Register();
    // {"speechShown", "speechText", "lettersShown", "barsState"}, or null without a bubble. The match's
    // "general" dump carries the same fields.
    static nlohmann::json Dump(World& world);
};

} // namespace tf::game
