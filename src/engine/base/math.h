#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>

// Scene axes are left-handed: x right, y up, z forward. Angles in interfaces are degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using DVec3 = glm::dvec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr double Pi = std::numbers::pi;
inline constexpr Quat NoRotation{1, 0, 0, 0};

template <class T>
constexpr T Radians(T degrees) {
    return degrees * static_cast<T>(Pi / 180);
}

template <class T>
constexpr T Degrees(T radians) {
    return radians * static_cast<T>(180 / Pi);
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

// Where `value` lies between the two ends, clamped to 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float t) {
    const float x = Clamp01(t);
    return x * x * (3 - 2 * x);
}

// The share of the remaining way to cover in `seconds`; a negative damping arrives at once.
float DampFactor(float damping, float seconds);

// Equal within the scene's tolerance: the squared distance is below 1e-10.
bool SamePosition(Vec3 a, Vec3 b);

// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
// The angles, each in 0..360, that Euler turns back into `rotation`.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +z towards `forward`; no rotation when it has no length.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
Quat Slerp(Quat from, Quat to, float t);
Quat Inverse(Quat rotation);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Engine
