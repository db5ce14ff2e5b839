#include "engine/space/bodies/space_light.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Degrees between the light and the camera, as the body sees them.
constexpr float FullestPhase = 38;
constexpr float ThinnestPhase = 72;
constexpr Color Starlight{0.8f, 0.82f, 0.9f};

Vec3 Flatter(Vec3 toLight) {
    // It comes low from the left or the right, which throws the longest shadows on and from a ring.
    const float side = std::copysign(std::abs(toLight.x) + 0.4f, toLight.x - 0.02f);
    const Vec2 bearing = glm::normalize(Vec2(side, toLight.y * 0.25f + 0.12f));
    const float phase = Radians(Lerp(FullestPhase, ThinnestPhase, 0.5f + 0.5f * toLight.z));
    return {bearing * std::sin(phase), -std::cos(phase)};
}

}  // namespace

Lighting LightingAt(const FloatingPosition& position, const SpaceView& view) {
    Lighting lighting{Flatter({0, 0, -1}), Starlight};
    double nearest = std::numeric_limits<double>::infinity();
    for (const SpaceLight* light : SpaceLight::Instances()) {
        const DVec3 way = PositionInSpace(light->Owner()) - position;
        const double distance = glm::length(way);
        if (distance <= 0 || !(distance < nearest)) continue;
        nearest = distance;
        lighting = {Flatter(Inverse(view.rotation) * Vec3(way / distance)), light->color};
    }
    return lighting;
}

}  // namespace Engine
