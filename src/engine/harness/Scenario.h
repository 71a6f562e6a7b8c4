#pragma once
// A parsed, validated scenario: which scene to run, with which seed, for how many fixed steps, when to dump
// state and which scripted actions to perform. Built by ScenarioParser; run by SimRunner.
//
// Times are seconds of fixed 60 Hz steps since the scene was loaded, counted independently of the time scale
// and of pause: time t is frame round(t * 60). Frame 0 is the loaded scene before its first step.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tf {

// A state dump requested at a time.
struct DumpRequest {
    double t = 0;      // as written (or k * every)
    int64_t frame = 0; // frames stepped when it is taken
};

// One entry of "screenshots": a picture of the scene through the offscreen renderer, written as PNG.
struct ScreenshotRequest {
    double at = 0;
    int64_t frame = 0;
    std::string file; // relative to the working directory; missing folders are created
    int width = 0;    // pixels
    int height = 0;
    size_t index = 0; // position in the file's list, for messages
};

// One entry of "actions".
struct ActionRequest {
    double at = 0;
    int64_t frame = 0;
    std::string name;    // "do"
    nlohmann::json args; // the whole action object ("at", "do" and its own fields)
    size_t index = 0;    // position in the file's list, for messages
};

class Scenario {
public:
    static constexpr int kStepsPerSecond = 60;
    // The frame a time falls on.
    static int64_t FrameAt(double seconds);

    std::string source = "<scenario>"; // file name, or "<stdin>"
    std::string scene;
    uint64_t seed = 1;
    double seconds = 0;
    int64_t frames = 0;                 // total fixed steps to run
    bool dumpObjects = false;           // dumps list every live object with its components' fields
    std::vector<DumpRequest> dumps;     // explicit times, sorted by frame (file order within a frame)
    double dumpEvery = 0;               // > 0: a dump at every multiple of this many seconds, 0 included
    std::vector<ActionRequest> actions; // sorted by frame (file order within a frame)
    std::vector<ScreenshotRequest> screenshots; // sorted by frame (file order within a frame)

    // Whether the run needs what only shows (docs/harness.md, "Presentation"): screenshots, the player's
    // input
    // ("tap", "key", "pad", "back", "press" actions), object dumps, or "presentation": true. Without them the
    // scene builders leave it out.
    bool WantsPresentation() const;

    // Every known top-level field, as given or with its default. Fields added by later layers
    // (ScenarioParser::AddField) are read from here.
    nlohmann::json values = nlohmann::json::object();
    // The value of a known field (null if it has no value and no default).
    const nlohmann::json& Get(const std::string& field) const;
};

} // namespace tf
