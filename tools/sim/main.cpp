// timefront-sim: the headless harness (docs/harness.md). The work is in src/engine/harness; this file only
// registers what the linked game provides and hands over the command line.
#include <iostream>
#include <string>
#include <vector>

#include "engine/harness/SceneSetup.h"
#include "engine/harness/SimCommand.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    tf::RegisterAllScenes();
    std::vector<std::string> args(argv + 1, argv + argc);
    return tf::SimCommand::Run(args, std::cin, std::cout, std::cerr);
}
