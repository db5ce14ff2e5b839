/*
 * Turns an orbit's angle into a place in space: OnFrame only advances the angle, and Place, called
 * from FloatingObject's late step, moves the object.
 */
#include "engine/space/floating_orbit.h"

#include <cmath>
#include <glm/ext/quaternion_double.hpp>

#include "engine/scene/clock.h"

namespace Engine {
namespace {

// Angle 0 lies on +z and 90 on +x: with radius 10 and oblateness 0.2 they give (0, 0, 8) and (10,
// 0, 0), before `plane` turns them.
DVec3 OnEllipse(Quat plane, double radius, double oblateness, double degrees) {
    const double angle = Radians(degrees);
    return glm::dquat(plane) * DVec3(std::sin(angle) * radius, 0, std::cos(angle) * radius * (1 - oblateness));
}

}  // namespace

FloatingPosition FloatingOrbit::CalculatePosition(const FloatingPoint& parent, double radius, double angle, Vec3 tilt) {
    return parent.Position() + OnEllipse(parent.Owner().Rotation() * Euler(tilt), radius, 0, angle);
}

Quat FloatingOrbit::Plane() const {
    return parentPoint->Owner().Rotation() * Euler(tilt);
}

FloatingPosition FloatingOrbit::Centre() const {
    return parentPoint->Position() + DVec3(Plane() * offset);
}

void FloatingOrbit::Place() {
    if (!parentPoint) return;
    Owner().Get<FloatingPoint>().SetPosition(Centre() + OnEllipse(Plane(), radius.InMetres(), oblateness, angle));
}

void FloatingOrbit::OnFrame() {
    angle += degreesPerSecond * Time().delta;
}

}  // namespace Engine
