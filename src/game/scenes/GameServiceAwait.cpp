/*
 * Holds up the end of a frame while a LocalGameServices client has calls pending; with no client,
 * or one of another type, the cast gives null and the frame goes on at once.
 */
#include "game/scenes/GameServiceAwait.h"

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/services/LocalGameServices.h"

namespace tf::game {

TF_DEFINE_COMPONENT(GameServiceAwait)

void GameServiceAwait::LateUpdate() {
    auto* client = dynamic_cast<LocalGameServices*>(GameServices::Get());
    if (!client || client->PendingCalls() == 0) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(capSeconds);
    for (;;) {
        // Pumping before looking at the clock gives the client at least one turn, even with a cap
        // of zero.
        client->Pump();
        if (client->PendingCalls() == 0) return;
        if (std::chrono::steady_clock::now() >= until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Log::Warning("[GameServiceAwait] the game service has not answered " +
                 std::to_string(client->PendingCalls()) + " call(s) within " + std::to_string(capSeconds) +
                 " s");
}

} // namespace tf::game
