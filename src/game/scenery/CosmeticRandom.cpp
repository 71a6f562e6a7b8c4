#include "game/scenery/CosmeticRandom.h"

#include "engine/core/World.h"

namespace tf::game {

Random& CosmeticRandom::Current() {
    static Random stream(kSeed);
    static const World* owner = nullptr;
    static std::int64_t lastFrame = 0;
    // A new World (also one that reuses a freed World's address starts again at frame 0): start afresh.
    const World* world = World::Current();
    const std::int64_t frame = Time::FrameCount();
    if (world != owner || frame < lastFrame) {
        owner = world;
        stream.Seed(kSeed);
    }
    lastFrame = frame;
    return stream;
}

} // namespace tf::game
