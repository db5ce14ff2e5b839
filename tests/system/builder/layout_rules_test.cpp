/*
 * Checks the arithmetic behind a system's layout without a scene: estimated separations and
 * periods, the split of a pair by mass, the edges of belts, starting angles by date and the speed
 * of orbital motion. Inputs are small records built in place, and results are compared with
 * figures worked out beforehand.
 */
#include "system/builder/layout_rules.h"

#include <gtest/gtest.h>

#include "system/builder/radial_velocity_sine.h"

namespace Zentara::SectorScene::S3 {
namespace {

using namespace std::chrono;

// The period is fixed at 80 days; an axis of 0 stands for one that the record lacks.
std::shared_ptr<SystemComponent> At(float au, Components children = {}) {
    return NewRecord(SystemComponent{.SMAXIS_AU = au, .PERIOD_DAYS = 80, .CHILDREN = std::move(children)});
}

// A record without members is a star, one with members a mass centre that also carries a mass of
// its own.
std::shared_ptr<SystemComponent> Weighing(float mass, Components members = {}) {
    return NewRecord(
        SystemComponent{.TYPE = members.empty() ? "Star" : "Mass Center", .MASS_SOL = mass, .CHILDREN = members});
}

// The separations follow from the axes that are known: 0.3 is a fifth of 1.5, the smaller of the
// two outer axes; 20 is five times the second star's 4; 75 is 2.5 times the child's average of 30.
// With no axis at all, a binary gets 50 and a single star 25.
TEST(LayoutRules, EstimatesTheSeparationAndPeriodThatARecordLacks) {
    const struct {
        const char* type;
        Components components;
        float separation, period;
    } cases[] = {
        {"Binary", {At(0), At(0), At(2), At(1.5f)}, 0.3f, 500},
        {"Binary", {At(0), At(4)}, 20, 500},
        {"Binary", {At(0), At(0)}, 50, 500},
        {"Binary", {At(0, {NewRecord(SystemComponent{.PERIOD_DAYS = 200, .SMAXISAVG_AU = 30})}), At(0)}, 75, 5000},
        {"Single Star", {At(0, {At(0)})}, 25, 2500},
    };
    for (const auto& expected : cases) {
        ObjectInfo system{.SYSTEMTYPE = expected.type, .COMPONENT = expected.components};
        CompleteSystemOrbit(system);
        EXPECT_FLOAT_EQ(system.SMAXIS_AU, expected.separation);
        EXPECT_FLOAT_EQ(system.PERIOD_DAYS, expected.period);
    }
}

TEST(LayoutRules, SplitsAPairByItsMasses) {
    // The group's own mass of 1 is not what counts: its members' sum, 0.5 + 0.25 = 0.75, is
    // returned below. Masses are not always returned as given, since 2 and 1 become 2 and 2, and
    // 0.75 and 1 become 1 and 1.
    const auto group = Weighing(1, {Weighing(0.5f), Weighing(0.25f)});
    EXPECT_EQ(GetMasses({Weighing(2), Weighing(1)}), std::pair(2.0f, 2.0f));
    EXPECT_EQ(GetMasses({group, Weighing(0.2f)}), std::pair(0.75f, 0.2f));
    EXPECT_EQ(GetMasses({group, Weighing(1)}), std::pair(1.0f, 1.0f));
    EXPECT_THROW(GetMasses({Weighing(2)}), std::invalid_argument);

    // Each member's radius is the separation times the other's share of the mass. With 10 AU and
    // masses 3 and 1, the light one gets 7.5 AU and the heavy one 2.5. The offset is the radius
    // times the eccentricity of 0.5, with opposite signs, as the two stand 180 degrees apart.
    const MemberOrbit light = CalculateOrbit(1, 10, 0.5f, 3, 1), heavy = CalculateOrbit(0, 10, 0.5f, 3, 1);
    EXPECT_FLOAT_EQ(light.radius, 1.12198497e12f);
    EXPECT_FLOAT_EQ(light.offset, 5.60992485e11f);
    EXPECT_FLOAT_EQ(heavy.radius, 3.73994979e11f);
    EXPECT_FLOAT_EQ(heavy.offset, -1.86997490e11f);
    EXPECT_EQ(heavy.angle - light.angle, 180);
    // Without masses the separation is halved instead of dividing by zero.
    EXPECT_FLOAT_EQ(CalculateOrbit(0, 10, 0, 0, 0).radius, 5 * AU_TO_Meters);
}

TEST(LayoutRules, LaysOutBeltsAlsoFromReversedOrOpenRanges) {
    // A lone figure is widened by a tenth either way, so 2.5 gives 2.25 to 2.75 and 10 gives 9 to
    // 11. Reversed edges are swapped. The count is 150 times the sum of the edges: 30 and 50 give
    // 12000.
    const struct {
        SystemComponent belt;
        float inner, outer;
    } cases[] = {
        {{.SMAXISAVG_AU = 2.5f}, 2.25f, 2.75f},
        {{.SMAXISMIN_AU = 30, .SMAXISMAX_AU = 50}, 30, 50},
        {{.SMAXISMIN_AU = 50, .SMAXISMAX_AU = 30}, 30, 50},
        {{.SMAXISMIN_AU = 10}, 9, 11},
    };
    for (const auto& expected : cases) {
        const BeltLayout layout = LayOutBelt(expected.belt);
        EXPECT_FLOAT_EQ(layout.innerRadius, expected.inner * AU_TO_Meters);
        EXPECT_FLOAT_EQ(layout.outerRadius, expected.outer * AU_TO_Meters);
        EXPECT_EQ(layout.asteroidCount, (expected.inner + expected.outer) * 150);
    }
}

// With a period of 360 days Earth moves one degree a day: 1 February is the 32nd day of the year,
// so 360 + 32 = 392. Angles may thus exceed a full turn, and without a period the angle stays at
// 360.
TEST(LayoutRules, StartsTheSunsPlanetsWhereTheDateHasThem) {
    EXPECT_NEAR(SolarStartAngle({.NAME = "Mars", .PERIOD_DAYS = 687}, 2019y / 5 / 23), 375.72, 0.01);
    EXPECT_NEAR(SolarStartAngle({.NAME = "Earth", .PERIOD_DAYS = 360}, 2019y / 2 / 1), 392, 0.01);
    EXPECT_EQ(SolarStartAngle({.NAME = "Earth"}, 2019y / 2 / 1), 360);
}

TEST(OrbitMotion, TurnsPlanetsByTheirPeriodAndStarsByTheirPlace) {
    // The sign of the base gives the direction, and a huge scale stops at 800 degrees a second.
    // Without a period the speed depends on the axis and the inverse flag instead, and an axis of
    // zero must give 0, not NaN.
    const struct {
        float scale, period, base, smaxis, inverse, expected;
    } cases[] = {
        {1, 360, 1, 1, 1, 1},        {1, 360, -1, 1, 1, -1},       {1e6f, 360, -1, 1, 1, -800},
        {1, 0, -2, 1, 1, -5.94165f}, {1, 0, -2, 1, -1, -4.67951f}, {0, 0, -2, 0, 1, 0},
    };
    for (const auto& row : cases) {
        RadialVelocitySine motion;
        motion.objectDefaultVelocity = row.scale;
        motion.period = row.period;
        motion.defaultVelocity = row.base;
        motion.smaxis = row.smaxis;
        motion.inverse = row.inverse;
        EXPECT_NEAR(motion.DegreesPerSecond(90), row.expected, 1e-3);
    }
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
