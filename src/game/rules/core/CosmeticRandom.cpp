#include "game/rules/core/CosmeticRandom.h"

#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace tf::game {

namespace {

// One stream per World, hung on it as a system that does nothing each frame: a World that reuses a freed
// World's address starts with an empty system list, so it is never mistaken for the old one.
struct CosmeticStream final : WorldSystem {
    explicit CosmeticStream(std::uint64_t seed) : random(seed) {}
    Random random;
};

// Streams are never handed back (a World does not own its systems), so they live until the process ends:
// a few bytes per World, and only Worlds that drew a cosmetic number.
std::vector<std::unique_ptr<CosmeticStream>>& Streams() {
    static std::vector<std::unique_ptr<CosmeticStream>> streams;
    return streams;
}

} // namespace

Random& CosmeticRandom::Current() {
    World* world = World::Current();
    if (!world) {
        static Random detached(kSeed); // no World (tools, early start-up)
        return detached;
    }
    for (WorldSystem* s : world->Systems())
        if (auto* stream = dynamic_cast<CosmeticStream*>(s)) return stream->random;
    auto& stream = Streams().emplace_back(std::make_unique<CosmeticStream>(kSeed));
    world->AddSystem(stream.get());
    return stream->random;
}

} // namespace tf::game
