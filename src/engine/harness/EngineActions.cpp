/*
 * Registers the actions key, pad, tap and log, each as a field table plus a handler. The
 * validators run while a scenario is parsed, so the handlers convert names without testing for an
 * unknown one. The three input handlers feed the press at once and queue the release through
 * AfterNextFrame, which leaves one stepped frame between the two.
 */
#include "engine/harness/EngineActions.h"

#include "engine/core/Gamepad.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/harness/ActionRegistry.h"

namespace tf {

using nlohmann::json;

void RegisterEngineActions(ActionRegistry& registry) {
    // KeyFromName answers None for a name it does not know, so that value doubles as the error
    // signal here.
    auto keyName = [](const json& v, const std::string& path, const ScenarioField::Check& check) {
        if (KeyFromName(v.get<std::string>()) == KeyCode::None)
            check.Fail(path, "a key name (A-Z, 0-9, Space, Return, Escape, Back, Tab, Backspace, F11)", v);
    };
    registry.Add(ActionInfo{
        "key",
        {ScenarioField::String("key",
                               "the key: a letter, a digit, Space, Return, Escape (the back key), Tab, "
                               "Backspace or F11")
             .Required()
             .With(keyName)},
        "presses a key for one frame",
        [](const json& args, ActionContext& ctx) {
            KeyCode key = KeyFromName(args["key"].get<std::string>());
            Input::KeyDown(key);
            // The key is captured by value because the release runs after this handler has
            // returned.
            ctx.AfterNextFrame([key] { Input::KeyUp(key); });
            return std::string("done");
        }});

    // Count plays the part that None plays for keys: no button has it, so it marks an unknown
    // name.
    auto padName = [](const json& v, const std::string& path, const ScenarioField::Check& check) {
        if (PadButtonFromName(v.get<std::string>()) == PadButton::Count)
            check.Fail(
                path,
                "a gamepad button (South, East, West, North, Back, Start, LeftShoulder, RightShoulder, "
                "DPadUp, DPadDown, DPadLeft, DPadRight)",
                v);
    };
    registry.Add(ActionInfo{
        "pad",
        {ScenarioField::String(
             "button", "the gamepad button: South (A: press the focused control), East (B: back), West, "
                       "North, Back, Start (pause), LeftShoulder, RightShoulder, DPadUp, DPadDown, "
                       "DPadLeft, DPadRight")
             .Required()
             .With(padName)},
        "presses a gamepad button for one frame (East and Start also press the back key, as a real pad does)",
        [](const json& args, ActionContext& ctx) {
            const PadButton b = PadButtonFromName(args["button"].get<std::string>());
            // Worked out once and captured with the button, so the release lifts Escape exactly
            // when the press put it down.
            const bool back = b == PadButton::East || b == PadButton::Start;
            Gamepad::ButtonDown(b);
            if (back) Input::KeyDown(KeyCode::Escape);
            ctx.AfterNextFrame([b, back] {
                Gamepad::ButtonUp(b);
                if (back) Input::KeyUp(KeyCode::Escape);
            });
            return std::string("done");
        }});

    // The limits are fixed and not tied to a window size, so a point beyond the window's edge
    // still passes the parser.
    registry.Add(ActionInfo{"tap",
                            {ScenarioField::Number("x", 0, 1e6, "screen pixels from the left").Required(),
                             ScenarioField::Number("y", 0, 1e6, "screen pixels from the bottom").Required()},
                            "presses the pointer at a screen position for one frame and lifts it in the next",
                            [](const json& args, ActionContext& ctx) {
                                Vec2 p{args["x"].get<float>(), args["y"].get<float>()};
                                Input::PointerDown(p);
                                // Lifts at the same point as the press, so the tap itself adds no
                                // pointer movement.
                                ctx.AfterNextFrame([p] { Input::PointerUp(p); });
                                return std::string("done");
                            }});

    registry.Add(ActionInfo{
        "log",
        {ScenarioField::String("text", "the line").Required(),
         ScenarioField::String("level", "the log level", {"info", "warning", "error"}).Default("info")},
        "writes a line to the debug log (a marker in the output)",
        [](const json& args, ActionContext&) {
            // The parser fills in the default level beforehand; the fallback serves args that
            // arrive without it.
            std::string level = args.value("level", std::string("info"));
            // Text other than "error" and "warning" falls through to Info; the field's choices
            // leave just "info" for that case.
            LogLevel l = level == "error"     ? LogLevel::Error
                         : level == "warning" ? LogLevel::Warning
                                              : LogLevel::Info;
            Log::Write(l, args["text"].get<std::string>());
            return std::string("done");
        }});
}

} // namespace tf
