/*
 * Caches the object's orbit once at start, then each frame turns its current angle into a new
 * angular speed, which is zeroed on deactivation.
 */
#include "system/builder/radial_velocity_sine.h"

#include <algorithm>
#include <cmath>

namespace Zentara {

float RadialVelocitySine::DegreesPerSecond(double orbitAngle) const {
    constexpr float Fastest = 800;
    constexpr double Gravity = 6.674079895019531;
    constexpr float SmallestOrbit = 1e-9f;
    float speed = objectDefaultVelocity;
    if (period != 0) {
        speed *= (defaultVelocity < 0 ? -360 : 360) / period;
    } else {
        const auto side = static_cast<float>(std::sin(Radians(orbitAngle + 180)));
        // With inverse at 1 or -1 the bracket stays between e - 1 and e + 1, about 1.72 to 3.72,
        // so the root is real; the floor on smaxis prevents a division by zero.
        const double pull = Gravity / ((inverse * side + std::numbers::e) * std::max(smaxis, SmallestOrbit));
        speed *= defaultVelocity * (1 + std::sqrt(static_cast<float>(pull)));
    }
    return std::clamp(speed, -Fastest, Fastest);
}

void RadialVelocitySine::OnStart() {
    orbit = Owner().Get<FloatingOrbit>();
}

void RadialVelocitySine::OnFrame() {
    orbit->degreesPerSecond = DegreesPerSecond(orbit->angle);
}

void RadialVelocitySine::OnDeactivate() {
    if (orbit) orbit->degreesPerSecond = 0;
}

}  // namespace Zentara
