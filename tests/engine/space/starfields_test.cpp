/*
 * Generates starfields of three shapes and checks where their stars land, by distance from the
 * centre, along the arm's spine or by the sign of their coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/space/starfields/elliptical_starfield.h"
#include "engine/space/starfields/nebula_starfield.h"
#include "engine/space/starfields/spiral_starfield.h"

namespace Engine {
namespace {

long CountWithin(const Starfield& field, float distance) {
    return std::ranges::count_if(field.Generate(),
                                 [&](const Star& star) { return glm::length(star.position) <= distance; });
}

TEST(Starfields, AnEllipticalOneKeepsToItsShapeAndCrowdsWithItsBias) {
    EllipticalStarfield field;
    field.radius = 100;
    const long loose = CountWithin(field, 20);
    field.bias = 4;
    // The settings add up on one field, so from here on each check also runs with a bias of 4.
    EXPECT_GT(CountWithin(field, 20), loose * 3 / 2);
    EXPECT_EQ(CountWithin(field, 100.01f), field.starCount);
    field.offset = 0.5f;
    // An offset of 0.5 empties the inner half of the radius, 50 of 100.
    EXPECT_EQ(CountWithin(field, 49.9f), 0);
    field.symmetry = 0;
    for (const Star& star : field.Generate()) ASSERT_LE(std::abs(star.position.y), 15.01f);
    field.starCount = 2'000'000'000;
    EXPECT_EQ(field.Generate().size(), RandomStarfield::MostStars);
}

TEST(Starfields, AnArmWindsInwardsClockwise) {
    const SpiralArm arm{.radius = 10, .pitch = 12, .fromAzimuth = 0, .toAzimuth = 90};
    EXPECT_LT(glm::distance(arm.Spine(0), Vec3(-10, 0, 0)), 1e-4);
    // A logarithmic spiral: 10 · exp(−tan 12° · π/2) is 7.161 after the quarter turn.
    EXPECT_LT(glm::distance(arm.Spine(1), Vec3(0, 0, 7.161f)), 1e-2);
}

TEST(Starfields, ANebulasPuffsLieWhereItsPictureIsBright) {
    NebulaStarfield nebula;
    EXPECT_TRUE(nebula.Generate().empty());
    nebula.sourceTexture = Sprite("Top left", [] {
        Bitmap picture(8, 8);
        // Fills columns 0 to 3 of rows 0 to 3, one quarter of the picture.
        for (int i = 0; i < 16; ++i) picture.Set(i % 4, i / 4, Colors::Red);
        return picture;
    });
    nebula.samples = 8;
    const std::vector<Star> puffs = nebula.Generate();
    ASSERT_EQ(std::ssize(puffs), nebula.starCount);
    for (const Star& puff : puffs) ASSERT_TRUE(puff.position.x < 0.01f && puff.position.z > -0.01f);
}

}  // namespace
}  // namespace Engine
