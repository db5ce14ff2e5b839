/*
 * Converts between Euler angles, quaternions and matrices, and holds small helpers for damping and
 * comparing. Interfaces take degrees, and radians appear only around the trigonometry. Inverse and
 * ComposeMatrix expect rotations of unit length.
 */
#include "engine/base/math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// Exponential decay keeps the motion independent of the frame rate: two half steps leave the same
// remainder as one whole step.
float DampFactor(float damping, float seconds) {
    return damping < 0 ? 1 : 1 - std::exp(-damping * seconds);
}

bool SamePosition(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinPitch = glm::clamp(-m[2].y, -1.0f, 1.0f);
    Vec3 radians{std::asin(sinPitch), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, yaw and roll turn about the same axis, so roll becomes 0 and
    // yaw takes the whole turn.
    if (std::abs(sinPitch) > 0.999999f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
    return glm::mod(radians * Degrees(1.0f) + 360.0f, 360.0f);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), glm::normalize(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    // In double precision: the square of an astronomical distance overflows a float.
    const double length = glm::length(DVec3(forward));
    // Written as a negation so that a NaN length is caught too.
    if (!(length > 0) || !std::isfinite(length)) return NoRotation;
    const Vec3 z{DVec3(forward) / length};
    Vec3 x = glm::cross(up, z);
    // An `up` parallel to `forward` gives a cross product of zero, which cannot be normalized, so
    // another axis replaces it.
    if (glm::dot(x, x) < 1e-12f) x = glm::cross(std::abs(z.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0), z);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

}  // namespace Engine
