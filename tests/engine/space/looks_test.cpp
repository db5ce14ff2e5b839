#include <gtest/gtest.h>

#include "engine/space/bodies/belt.h"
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

// Only an eye among a belt's rocks, as on a visit to it, sees its dust glow; the overview of the system above it does
// not, nor an eye well inside or outside the ring.
TEST(Belts, GlowOnlyForAnEyeAmongTheirRocks) {
    const Vec3 edges{0.8f, 1, 0.035f};
    struct Case {
        Vec3 eye;
        float least, most;
    };
    const Case cases[] = {{{0.9f, 0, 0}, 1, 1},           {{0, 0.9f, 0.9f}, 0, 0}, {{0.9f, 0.6f, 0}, 0, 0},
                          {{0, 0.02f, 0.3f}, 0, 0},       {{0, 0, 1.5f}, 0, 0},    {{0.6f, 0.2f, 0.6f}, 0.5f, 1},
                          {{0.95f, 0.25f, 0}, 0.2f, 0.8f}};
    for (const Case& c : cases) {
        const float among = AmongRocks(c.eye, edges);
        EXPECT_GE(among, c.least) << c.eye.x << ", " << c.eye.y << ", " << c.eye.z;
        EXPECT_LE(among, c.most) << c.eye.x << ", " << c.eye.y << ", " << c.eye.z;
    }
}

}  // namespace
}  // namespace Engine
