#pragma once
// What an action handler gets when its scenario action comes due: the World (between two frames), the
// scenario, the action itself, and a way to finish its work one frame later.
#include <functional>
#include <vector>

namespace tf {

class World;
class Scenario;
struct ActionRequest;

struct ActionContext {
    World& world;
    const Scenario& scenario;
    const ActionRequest& action;
    std::vector<std::function<void()>>& afterNextFrame;

    // Runs `fn` once the next frame has been stepped (a key release, a pointer lift), so input fed now is
    // seen for exactly that one frame.
    void AfterNextFrame(std::function<void()> fn) { afterNextFrame.push_back(std::move(fn)); }
};

} // namespace tf
