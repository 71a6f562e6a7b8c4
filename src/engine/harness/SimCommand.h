#pragma once
// The timefront-sim command line:
//   timefront-sim --scenario FILE     (FILE "-" reads the scenario from standard input)
//   timefront-sim --help
// Exit codes: 0 the run finished; 2 a bad command line or a bad scenario (one line on stderr naming the
// field's JSON path, what was expected and what was found); 1 the run failed (the scene did not build, a
// component threw). Scenes, actions, scenario fields and dump providers must be registered before Run.
#include <iosfwd>
#include <string>
#include <vector>

namespace tf {

class SimCommand {
public:
    static constexpr int kOk = 0;
    static constexpr int kRunFailed = 1;
    static constexpr int kBadInput = 2;

    // `args` without the program name.
    static int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);
    // The --help text, built from the registered fields and actions.
    static std::string HelpText();
    // Errors are one line, whatever the scenario's strings contain.
    static std::string OneLine(std::string s);
};

} // namespace tf
