/*
 * Shapes the raw output of one 64-bit generator into numbers, directions and rotations. The draws
 * share that generator's state, so adding or reordering one changes what later calls give for the
 * same seed.
 */
#include "engine/base/random.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float RandomSource::Range(float from, float to) {
    // The top 24 bits divided by their largest value reach both 0 and 1 exactly.
    constexpr double Steps = (1 << 24) - 1;
    return static_cast<float>(from + (static_cast<double>(to) - from) * (static_cast<double>(bits_() >> 40) / Steps));
}

int RandomSource::Range(int from, int to) {
    // In 64 bits, since the distance between two ints can overflow an int.
    const std::int64_t span = static_cast<std::int64_t>(to) - from;
    if (span == 0) return from;
    const auto step = static_cast<std::int64_t>(bits_() % static_cast<std::uint64_t>(std::abs(span)));
    // A reversed range counts down: from 5 to 2 gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? from + step : from - step);
}

float RandomSource::Gaussian() {
    // The lower bound keeps the logarithm finite when Value gives 0; the radius then peaks near
    // 5.7.
    const float radius = std::sqrt(-2 * std::log(std::max(Value(), 1e-7f)));
    return radius * std::cos(Radians(Range(0.0f, 360.0f)));
}

Vec3 RandomSource::OnUnitSphere() {
    // Equal bands of height cover equal areas of a sphere, so a uniform height spreads the points
    // evenly.
    const float y = Range(-1.0f, 1.0f);
    const float angle = Radians(Range(0.0f, 360.0f));
    const float ring = std::sqrt(1 - y * y);
    return {ring * std::cos(angle), y, ring * std::sin(angle)};
}

Vec3 RandomSource::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius; without the root the points would crowd the
    // centre.
    return direction * std::cbrt(Value());
}

Quat RandomSource::Rotation() {
    // Four independent normal draws favour no direction in four dimensions, so all rotations are
    // equally likely.
    return glm::normalize(Quat{Gaussian(), Gaussian(), Gaussian(), Gaussian()});
}

RandomSource& Random() {
    static RandomSource source{std::random_device{}()};
    return source;
}

}  // namespace Engine
