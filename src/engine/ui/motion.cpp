/*
 * Computes one frame's step of values that move toward a goal, timed by the frame's unscaled
 * length.
 */
#include "engine/ui/motion.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"
#include "engine/scene/clock.h"

namespace Engine {

float InterfaceSeconds() {
    return Time().unscaledDelta;
}

float Advance(float value, float goal, float seconds) {
    if (seconds <= 0) return goal;
    const float step = InterfaceSeconds() / seconds;
    // Clamping the goal to the reach of one step prevents overshoot: with a step of 0.2, 0.9 lands
    // on 1.
    return std::clamp(goal, value - step, value + step);
}

float Glide(float value, float goal, float tolerance) {
    constexpr float Damping = 16;
    return std::abs(goal - value) <= tolerance ? goal : Lerp(value, goal, DampFactor(Damping, InterfaceSeconds()));
}

}  // namespace Engine
