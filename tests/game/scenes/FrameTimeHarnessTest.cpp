// The frame-time summary of a harness run: nearest-rank percentiles over the timed frames.
#include <gtest/gtest.h>

#include <vector>

#include "game/scenes/FrameTimeHarness.h"

namespace tf::game {
namespace {

TEST(FrameTimeSummary, PercentilesAreNearestRanks) {
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) // unsorted on purpose
        hundred.push_back(i);
    const struct {
        std::vector<double> millis;
        double p50, p90, p99, max, mean;
    } cases[] = {
        {hundred, 50, 90, 99, 100, 50.5},
        {{7}, 7, 7, 7, 7, 7},
        // One slow frame among nine fast ones shows in p99 and max, not in the median.
        {{1, 1, 1, 1, 30, 1, 1, 1, 1, 1}, 1, 1, 30, 30, 3.9},
    };
    for (const auto& c : cases) {
        const nlohmann::json s = FrameTimeHarness::Summary(c.millis);
        EXPECT_EQ(s["frames"], c.millis.size());
        EXPECT_DOUBLE_EQ(s["p50Ms"].get<double>(), c.p50);
        EXPECT_DOUBLE_EQ(s["p90Ms"].get<double>(), c.p90);
        EXPECT_DOUBLE_EQ(s["p99Ms"].get<double>(), c.p99);
        EXPECT_DOUBLE_EQ(s["maxMs"].get<double>(), c.max);
        EXPECT_NEAR(s["meanMs"].get<double>(), c.mean, 1e-9);
    }
    EXPECT_EQ(FrameTimeHarness::Summary({}), (nlohmann::json{{"frames", 0}}));
}

} // namespace
} // namespace tf::game
