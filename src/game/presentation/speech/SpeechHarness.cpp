/*
 * Lets a harness run drive and observe a general's opening scene without a general's script.
 * Register adds named actions and the state dump provider. Each action gets json arguments
 * described by its field list and answers "done" or a short failure word. The speech, camera and
 * HUD actions look up the GameManager when they run and ask it, so a request takes the same way as
 * one from a script, while "tap" and "screenSize" act on the engine directly and need no match.
 */
#include "game/presentation/speech/SpeechHarness.h"

#include <nlohmann/json.hpp>

#include "engine/core/Enum.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/harness/ActionRegistry.h"
#include "engine/harness/StateDump.h"
#include "engine/scene2d/Screen.h"
#include "game/presentation/speech/SpeechBubble.h"
#include "game/rules/core/GameManager.h"

namespace tf::game {

namespace {

using nlohmann::json;

// Shared by the actions that need a GameManager, so a run can compare one fixed answer whichever
// of them it called.
constexpr const char* kSpeechHarnessNoMatch = "NoMatchRunning";

// Takes the allowed values of a String field from the enum's own table, so a new enum member
// becomes a legal argument without a second list to keep in step.
std::vector<std::string> SpeechHarnessNames(const EnumInfo& info) {
    std::vector<std::string> out;
    for (const auto& m : info.members)
        out.push_back(m.first);
    return out;
}

// The field tables only let known names through.
template <class E> E SpeechHarnessEnum(const std::string& name) {
    // The start value gives the cast a defined input even if the lookup writes nothing.
    int v = 0;
    EnumTraits<E>::Info().Value(name, v);
    return static_cast<E>(v);
}

} // namespace

// Without a bubble the result is a json null, not an object, so a reader can tell a missing bubble
// from one that is merely not shown.
json SpeechHarness::Dump(World& world) {
    const SpeechBubble* b = world.FindObjectOfType<SpeechBubble>(true);
    if (!b) return json();
    return {{"speechShown", b->Shown()},
            {"speechText", b->fullSpeech},
            {"lettersShown", b->LettersShown()},
            {"barsState", EnumName(b->blackBarState)}};
}

// The handlers fetch their objects from the context's world on each call and keep none of them, so
// registration does not depend on a match being there.
void SpeechHarness::Register() {
    // The engine's tap with its position made optional: without x and y it touches the screen's centre (the
    // engine's harness knows no screen), which is how a player hurries a general's speech.
    ActionRegistry::Register(
        "tap",
        [](const json& args, ActionContext& ctx) -> std::string {
            // Each axis falls back by itself: on a 1920 x 1080 screen, x = 100 without y presses
            // at (100, 540). The cast comes before the division, so an odd size of 1081 gives
            // 540.5.
            const IntSize screen = Screen::Size();
            const Vec2 p{args.contains("x") ? args["x"].get<float>() : static_cast<float>(screen.w) / 2,
                         args.contains("y") ? args["y"].get<float>() : static_cast<float>(screen.h) / 2};
            Input::PointerDown(p);
            // The lift is put off so that a frame passes with the pointer down. The position is
            // captured by value because the handler has returned by the time this runs.
            ctx.AfterNextFrame([p] { Input::PointerUp(p); });
            return "done";
        },
        {ScenarioField::Number("x", 0, 1e6, "screen pixels from the left (default: the screen's centre)"),
         ScenarioField::Number("y", 0, 1e6, "screen pixels from the bottom (default: the screen's centre)")},
        "presses the pointer at a screen position (the centre without x and y) for one frame and lifts it in "
        "the next");
    ActionRegistry::Register(
        "speech",
        [](const json& args, ActionContext& ctx) -> std::string {
            GameManager* gm = ctx.world.FindObjectOfType<GameManager>();
            if (!gm) return kSpeechHarnessNoMatch;
            // Style and time go on the bubble before the speech is asked for, since the reveal is
            // laid out from them. They stay there for later speeches, but a GameManager with a
            // speechTime above 0 replaces both in SpeechSceneVC::ShowSpeech. The bubble is needed
            // here only when one of the two is given.
            if (args.contains("style") || args.contains("speechTime")) {
                SpeechBubble* b = ctx.world.FindObjectOfType<SpeechBubble>(true);
                if (!b) return "NoSpeechBubble";
                if (args.contains("style"))
                    b->SetDisplayType(SpeechHarnessEnum<DisplayType>(args["style"].get<std::string>()));
                if (args.contains("speechTime")) b->SetSpeechTime(args["speechTime"].get<float>());
            }
            // The fallbacks 0.3 and "Default" repeat the defaults declared in the field list
            // below; change them together.
            gm->ShowSpeech(args["text"].get<std::string>(), args.value("delay", 0.3f),
                           SpeechHarnessEnum<SBLayout>(args.value("layout", std::string("Default"))));
            return "done";
        },
        {ScenarioField::String("text", "the speech").Required(),
         ScenarioField::String("layout", "the bubble's layout",
                               SpeechHarnessNames(EnumTraits<SBLayout>::Info()))
             .Default("Default"),
         ScenarioField::String("style", "the display style (default: the bubble's own)",
                               SpeechHarnessNames(EnumTraits<DisplayType>::Info())),
         ScenarioField::Number("delay", 0, 60, "seconds before the bubble shows").Default(0.3),
         ScenarioField::Number("speechTime", 0, 600, "seconds the speech lasts (0: no limit on the reveal)")},
        "the match controller shows a speech in the bubble, as a general's script does");
    ActionRegistry::Register(
        "hideSpeech",
        [](const json& args, ActionContext& ctx) -> std::string {
            GameManager* gm = ctx.world.FindObjectOfType<GameManager>();
            if (!gm) return kSpeechHarnessNoMatch;
            gm->HideSpeech(args.value("delay", 0.0f));
            return "done";
        },
        {ScenarioField::Number("delay", 0, 60, "seconds before the bubble hides").Default(0)},
        "the match controller hides the speech (the cinema bars leave)");
    ActionRegistry::Register(
        "camera",
        [](const json& args, ActionContext& ctx) -> std::string {
            GameManager* gm = ctx.world.FindObjectOfType<GameManager>();
            if (!gm) return kSpeechHarnessNoMatch;
            CameraRequest request;
            // Only ScrollToSetPoint reads x, and the lock and unlock moves read neither speed nor
            // x, so the defaults do no harm to the other kinds.
            request.kind = SpeechHarnessEnum<CameraRequestKind>(args["move"].get<std::string>());
            request.speed = args.value("speed", 1.0f);
            request.x = args.value("x", 0.0f);
            gm->AskCamera(request);
            return "done";
        },
        {ScenarioField::String("move", "the camera move",
                               SpeechHarnessNames(EnumTraits<CameraRequestKind>::Info()))
             .Required(),
         ScenarioField::Number("speed", 0, 100, "scroll positions per second").Default(1),
         ScenarioField::Number("x", -10000, 10000, "world x of ScrollToSetPoint").Default(0)},
        "the match controller asks the battle camera for a move");
    ActionRegistry::Register(
        "hudVisible",
        [](const json& args, ActionContext& ctx) -> std::string {
            GameManager* gm = ctx.world.FindObjectOfType<GameManager>();
            if (!gm) return kSpeechHarnessNoMatch;
            gm->SetHudVisible(args["visible"].get<bool>());
            return "done";
        },
        {ScenarioField::Bool("visible", "whether the HUD shows").Required()},
        "the match controller shows or hides the HUD");
    ActionRegistry::Register(
        "screenSize",
        [](const json& args, ActionContext&) -> std::string {
            // The declared range of 1 to 8192 keeps both sides above zero for code that divides by
            // them, such as an aspect ratio.
            Screen::SetSize({args["width"].get<int>(), args["height"].get<int>()});
            return "done";
        },
        {ScenarioField::Integer("width", 1, 8192, "pixels").Required(),
         ScenarioField::Integer("height", 1, 8192, "pixels").Required()},
        "the screen takes another size from the next frame on, as a resized window or a turned phone");
    StateDump::RegisterProvider(kName, [](World& w) { return Dump(w); });
}

} // namespace tf::game
