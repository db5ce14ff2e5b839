/*
 * Places stars at random distances in random directions within a unit ball, then stretches it by
 * HalfSize into a ball or lens. The haze is drawn before the stars and shares their core radius
 * and half size, so that glow and stars keep matching shapes.
 */
#include "engine/space/starfields/elliptical_starfield.h"

#include <algorithm>
#include <cmath>

#include "engine/space/draw/drawing.h"
#include "engine/space/starfields/volume.h"

namespace Engine {
namespace {

// As a share of the radius.
float CoreRadius(float bias) {
    // A bias of 1 gives about 0.28; negative ones count as 0 and give 0.5.
    return 0.5f / (1 + 0.8f * std::max(bias, 0.0f));
}

// Plummer's law for a star cluster, cut off at the radius 1.
float DrawDistance(RandomSource& random, float core) {
    const float outermost = 1 / std::sqrt(1 + core * core);
    // The cube root turns an even draw into a share of the cluster's stars. Scaling by `outermost`
    // makes a draw of 1 land exactly on distance 1.
    const float enclosed = std::cbrt(random.Value()) * outermost;
    return core * enclosed / std::sqrt(1 - enclosed * enclosed);
}

}  // namespace

Vec3 EllipticalStarfield::HalfSize() const {
    return radius * Vec3(1, Lerp(0.15f, 1.0f, symmetry), 1);
}

std::vector<Star> EllipticalStarfield::Generate() const {
    RandomSource random(seed);
    std::vector<Star> stars;
    for (int i = 0; i < std::min(starCount, MostStars); ++i) {
        // An offset of 0.2 moves a star from 0.5 to 0.6.
        const float distance = Lerp(offset, 1.0f, DrawDistance(random, CoreRadius(bias)));
        stars.push_back(DrawStar(random, random.OnUnitSphere() * distance * HalfSize()));
    }
    return stars;
}

void EllipticalStarfield::Draw(const SpaceView& view) {
    if (haze > 0 && starCount > 0 && radius > 0) {
        Shader& shader = UseSpaceShader("volume.vert", "haze.frag", Blend::Screen);
        shader.Set("uHalfSize", HalfSize());
        shader.Set("uCore", CoreRadius(bias));
        shader.Set("uLight", Rgb(hazeColor * color) * haze * brightness);
        DrawVolume(shader, view, Owner(), HalfSize());
    }
    Starfield::Draw(view);
}

}  // namespace Engine
