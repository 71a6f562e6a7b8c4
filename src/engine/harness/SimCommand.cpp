/*
 * Turns a command line into one headless run and an exit code. Control passes from the argument
 * loop to ScenarioParser, then to a SimRunner that prints to the caller's `out`, while errors go
 * to `err`. Failures before the run starts give kBadInput and failures inside it kRunFailed, which
 * is why parsing and running sit in separate try blocks. The help text is assembled from the
 * registries at the moment it is asked for.
 */
#include "engine/harness/SimCommand.h"

#include <istream>
#include <ostream>

#include "engine/core/DataError.h"
#include "engine/harness/ActionRegistry.h"
#include "engine/harness/ScenarioParser.h"
#include "engine/harness/SimRunner.h"
#include "engine/harness/StateDump.h"

namespace tf {

// Takes the string by value and edits that copy. Each line break character becomes one space, so a
// CR LF pair leaves two spaces and the length stays the same.
std::string SimCommand::OneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

// Fields, actions and dump providers are read from their registries here, so whatever registers
// after this call is absent from the text.
std::string SimCommand::HelpText() {
    std::string h;
    h += "timefront-sim: runs a scene headless at the fixed 60 Hz step from a scenario file and prints JSON "
         "lines.\n"
         "\n"
         "Usage:\n"
         "  timefront-sim --scenario FILE   run FILE (a JSON object); FILE \"-\" reads standard input\n"
         "  timefront-sim --help            this text\n"
         "\n"
         "Scenario fields:\n";
    h += ScenarioField::HelpLines(ScenarioParser::Fields(), "  ");
    h +=
        "\n"
        "Times are seconds of fixed steps since the scene was loaded (time t is frame round(t*60)), counted\n"
        "independently of the time scale and of pause. Frame 0 is the loaded scene before its first step.\n"
        "\n"
        "Actions: {\"at\": seconds, \"do\": name, ...the action's own fields}\n";
    for (const auto& [name, info] : ActionRegistry::Instance().Actions()) {
        h += "  \"" + name + "\": " + info.help + "\n";
        h += ScenarioField::HelpLines(info.fields, "      ");
    }
    h +=
        "\n"
        "Output, one JSON object per line on stdout:\n"
        "  {\"t\": gameTime, \"log\": text, \"level\": \"info\"|\"warning\"|\"error\"}   every debug-log "
        "line\n"
        "  {\"t\": at, \"result\": {\"do\": name, \"result\": \"done\" or a reason}}    every action as it "
        "runs\n"
        "  {\"t\": t, \"dump\": {\"frame\", \"gameTime\", \"timeScale\", \"objects\", [\"objectList\"], "
        "providers...}}\n"
        "  {\"t\": at, \"screenshot\": {\"file\", \"width\", \"height\"}}             every screenshot, once "
        "written\n"
        "  {\"end\": {\"frames\": n, \"gameTime\": s, \"wallSeconds\": s}}               last\n"
        "Between two frames: last frame's key releases and pointer lifts, then the actions due, then the "
        "dumps,\nthen the screenshots. Screenshots draw the scene offscreen with the window's drawing code; "
        "the "
        "run\nitself does not change (the screen size the scene sees stays as it was).\n";
    std::vector<std::string> providers = StateDump::ProviderNames();
    if (!providers.empty()) {
        h += "Dump providers registered:";
        for (const std::string& p : providers)
            h += " " + p;
        h += "\n";
    }
    h += "\n"
         "Exit codes: 0 finished; 2 bad command line or bad scenario (one line on stderr: source: "
         "/json/path:\n"
         "expected ..., found ...); 1 the run failed (scene did not build, an exception during a frame).\n"
         "Example:\n"
         "  echo '{\"scene\": \"_Scenes/Demo\", \"seed\": 7, \"seconds\": 1, \"dumps\": [0.5, 1]}' | "
         "timefront-sim --scenario -\n";
    return h;
}

int SimCommand::Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    std::string scenarioPath;
    // Arguments are handled left to right and the first decisive one wins: --help returns at once
    // even after a --scenario, and an unknown argument before --help gives kBadInput. A repeated
    // --scenario overwrites the earlier path.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out << HelpText();
            return kOk;
        }
        if (a == "--scenario") {
            if (i + 1 >= args.size()) {
                err << "timefront-sim: --scenario needs a file name (or - for standard input); see --help\n";
                return kBadInput;
            }
            // The next argument is taken whatever it looks like, so "--scenario --help" looks for
            // a file named --help. The increment keeps the loop from reading the file name as an
            // option.
            scenarioPath = args[++i];
            continue;
        }
        err << "timefront-sim: unknown argument \"" << OneLine(a) << "\"; see --help\n";
        return kBadInput;
    }
    if (scenarioPath.empty()) {
        err << "timefront-sim: no scenario given: use --scenario FILE (or - for standard input); see "
               "--help\n";
        return kBadInput;
    }

    Scenario scenario;
    try {
        scenario = scenarioPath == "-" ? ScenarioParser::ParseStream(in, "<stdin>")
                                       : ScenarioParser::ParseFile(scenarioPath);
    } catch (const DataError& e) {
        // A DataError's text already names the source and the JSON path, so it gets no prefix,
        // unlike the handler below.
        err << OneLine(e.what()) << "\n";
        return kBadInput;
    } catch (const std::exception& e) { // an unreadable stream, ...: still one line and exit 2
        err << "timefront-sim: " << OneLine(scenarioPath) << ": cannot be read: " << OneLine(e.what())
            << "\n";
        return kBadInput;
    }
    try {
        SimRunner(out).Run(scenario);
    } catch (const std::exception& e) {
        // The runner flushes after dumps and after the end line, so a run that threw can leave log
        // or result lines buffered. Flushing here puts them out before the error text.
        out.flush();
        err << "timefront-sim: " << scenario.source << ": run failed: " << OneLine(e.what()) << "\n";
        return kRunFailed;
    }
    return kOk;
}

} // namespace tf
