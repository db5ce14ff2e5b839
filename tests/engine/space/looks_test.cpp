#include <gtest/gtest.h>

#include "engine/space/bodies/ribbons.h"
#include "engine/space/orbit_line.h"

namespace Engine {
namespace {

TEST(OrbitLines, FadeOutWhereTheyPassNearTheEyeAndShowWholeFartherOut) {
    struct Case {
        float distanceInRadii, least, most;
    };
    const Case cases[] = {{0, 0, 0}, {0.5f, 0, 0}, {1.2f, 0.05f, 0.6f}, {1.6f, 0.4f, 0.95f}, {2.5f, 1, 1}, {40, 1, 1}};
    float before = 0;
    for (const Case& c : cases) {
        const float shown = NearEyeFade(c.distanceInRadii);
        EXPECT_GE(shown, c.least) << c.distanceInRadii;
        EXPECT_LE(shown, c.most) << c.distanceInRadii;
        EXPECT_GE(shown, before) << c.distanceInRadii;
        before = shown;
    }
}

TEST(Auroras, StayWithinTheAirAndBelowTheirHighestReach) {
    struct Case {
        float radiusMax, airHeight, top;
    };
    // Earth's air is 0.02 radii high; a giant has none of its own, and a low reach holds over a high air.
    const Case cases[] = {{1.1f, 0.02f, 1.02f}, {1.08f, 0.3f, 1.08f}, {1.01f, 0.02f, 1.01f}, {1.1f, 0, 1.015f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Aurora::Top(c.radiusMax, c.airHeight), c.top) << c.radiusMax;
}

}  // namespace
}  // namespace Engine
