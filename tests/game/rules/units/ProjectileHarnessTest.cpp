// The harness's "projectiles" dump: every projectile in flight with its kind, side and place.
#include "game/rules/units/ProjectileHarness.h"
#include "ProjectileFixture.h"
#include "engine/harness/StateDump.h"
#include "game/rules/units/Arrow.h"
#include "game/rules/units/MusketBall.h"

namespace tf::game::testing {
namespace {

using ProjectileDump = ProjectileFixture;

// One of the three projectiles is no longer flying, so the dump must hold two entries. They are
// read by index, so the test also relies on the dump keeping the order in which the projectiles
// were made.
TEST_F(ProjectileDump, ListsProjectilesInFlightOnly) {
    auto* arrow = MakeProjectile<Arrow>(false, {-10, 20, 0});
    arrow->Setup(5, nullptr, false, 0);
    auto* ball = MakeProjectile<MusketBall>(true, {15, 22, 0});
    ball->Setup(5, nullptr, true, 0);
    auto* landed = MakeProjectile<Arrow>(false, {0, 30, 0});
    // The flag is cleared by hand and no physics step runs, so the other two still stand exactly
    // where they were made when x and y are compared.
    landed->flying = false;
    ProjectileHarness::Register();
    nlohmann::json dump = StateDump::Make(*world, false)["projectiles"];
    ASSERT_EQ(dump.size(), 2u) << dump.dump();
    EXPECT_EQ(dump[0]["kind"], "Arrow");
    EXPECT_EQ(dump[0]["side"], "player");
    EXPECT_FLOAT_EQ(dump[0]["x"].get<float>(), -10);
    EXPECT_FLOAT_EQ(dump[0]["y"].get<float>(), 20);
    EXPECT_EQ(dump[1]["kind"], "MusketBall");
    EXPECT_EQ(dump[1]["side"], "ai");
    EXPECT_FLOAT_EQ(dump[1]["x"].get<float>(), 15);
}

} // namespace
} // namespace tf::game::testing
