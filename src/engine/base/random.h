#pragma once

#include <cstdint>
#include <random>

#include "engine/base/math.h"

namespace Engine {

// Random draws that repeat exactly for a given seed, on every platform.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : bits_(seed) {}

    // Both ends are included, and may come in either order.
    float Range(float from, float to);
    // `to` is excluded; an empty range gives `from`.
    int Range(int from, int to);
    float Value() { return Range(0.0f, 1.0f); }
    // Normally distributed about 0 with a deviation of 1.
    float Gaussian();
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();
    Quat Rotation();

private:
    std::mt19937_64 bits_;
};

// The app's shared source. It starts from an unpredictable seed; a test assigns a seeded one.
RandomSource& Random();

}  // namespace Engine
