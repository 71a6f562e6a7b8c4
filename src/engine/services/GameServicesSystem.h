#pragma once
// Delivers the installed game-services client's finished calls at the end of every frame, on the game's
// thread.
#include "engine/core/World.h"

namespace tf {

class GameServicesSystem : public WorldSystem {
public:
    void EndOfFrame() override;
};

} // namespace tf
