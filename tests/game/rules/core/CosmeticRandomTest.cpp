// CosmeticRandom: the stream of draws that only change looks and sounds, apart from the match's generator.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "game/rules/core/CosmeticRandom.h"

namespace tf::game {
namespace {

std::vector<std::uint32_t> Draw(Random& r, int n) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < n; ++i)
        out.push_back(r.NextU32());
    return out;
}

// Neither stream moves the other: cosmetic draws leave the match's sequence as it was, and the match's own
// draws (however many the battle makes) leave the cosmetic sequence as it was.
TEST(CosmeticRandom, AndTheMatchsGeneratorNeverMoveEachOther) {
    World world(5);
    world.MakeCurrent();
    Random matchBefore = world.random();
    const std::vector<std::uint32_t> looks = Draw(CosmeticRandom::Current(), 4);
    EXPECT_EQ(Draw(world.random(), 4), Draw(matchBefore, 4));

    World other(5);
    other.MakeCurrent();
    std::vector<std::uint32_t> interleaved;
    for (int i = 0; i < 4; ++i) {
        Draw(other.random(), i + 1);
        interleaved.push_back(CosmeticRandom::Current().NextU32());
    }
    EXPECT_EQ(interleaved, looks);
}

// Every World starts the same cosmetic sequence, whatever its match seed, so a replayed match also looks and
// sounds the same; frames stepped in between do not restart it.
TEST(CosmeticRandom, StartsAfreshAndAlikeInEveryWorld) {
    auto first = std::make_unique<World>(1);
    first->MakeCurrent();
    const std::vector<std::uint32_t> start = Draw(CosmeticRandom::Current(), 3);
    first->Step();
    const std::vector<std::uint32_t> later = Draw(CosmeticRandom::Current(), 3);
    EXPECT_NE(later, start);

    World second(977);
    second.MakeCurrent();
    EXPECT_EQ(Draw(CosmeticRandom::Current(), 3), start);
}

} // namespace
} // namespace tf::game
