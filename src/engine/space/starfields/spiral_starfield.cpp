/*
 * Generates stars about the spine of one arm, by turns near a clump's centre and anywhere along
 * the arm. All draws come from one seeded source, so an added or moved draw changes the stars
 * after it.
 */
#include "engine/space/starfields/spiral_starfield.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int StarsPerClump = 14;

Vec3 Scatter(RandomSource& random, float inPlane, float across) {
    return Vec3{random.Gaussian(), random.Gaussian(), random.Gaussian()} * Vec3(inPlane, across, inPlane);
}

}  // namespace

Vec3 SpiralArm::Spine(float along) const {
    const float azimuth = Radians(Lerp(fromAzimuth, toAzimuth, along));
    // At a pitch of 12 degrees a full turn shrinks the radius to about 0.26 of what it was.
    return radius * std::exp(-azimuth * std::tan(Radians(pitch))) * Vec3(-std::cos(azimuth), 0, std::sin(azimuth));
}

std::vector<Star> SpiralStarfield::Generate() const {
    RandomSource random(seed);
    const int count = std::min(starCount, MostStars);
    const auto anywhere = [&] {
        // The mean of two draws thins the ends out.
        const float along = Lerp(random.Value(), random.Value(), 0.15f);
        return arm.Spine(along) + Scatter(random, arm.width, thickness);
    };
    // 280 stars get 10 clumps, as only the even half gathers in them. At least one must exist to
    // choose from.
    std::vector<Vec3> clumps(std::max(count / StarsPerClump / 2, 1));
    std::generate(clumps.begin(), clumps.end(), anywhere);

    std::vector<Star> stars;
    for (int i = 0; i < count; ++i) {
        const Vec3 clump = clumps[random.Range(0, static_cast<int>(clumps.size()))];
        stars.push_back(
            DrawStar(random, i % 2 ? anywhere() : clump + Scatter(random, arm.width * 0.4f, thickness * 0.4f)));
    }
    return stars;
}

void SpiralStarfield::DrawStars(const SpaceView& view, int count, float gain) {
    const float steepness = std::abs(glm::normalize(view.Place(Owner()).eye).y);
    // Starfield::DrawStars takes the fourth root of the gain, so the fourth power makes the tint
    // fall to a quarter edge on.
    Starfield::DrawStars(view, count, gain * std::pow(Lerp(0.25f, 1.0f, steepness * 4), 4.0f));
}

}  // namespace Engine
