#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace Engine {

// Two fingers about the middle of the screen that do for a mouse what a hand does: pinch and twist.
class MouseGestures {
public:
    // Spreads the fingers by that factor over the next frames.
    void Pinch(float factor);
    void BeginTwist();
    // Positive is clockwise on screen.
    void Twist(float degrees);
    void EndTwist();

    bool IsBusy() const { return down_ || twisting_ || spreadToGo_ != 0; }
    // Feeds the fingers' next positions to the input.
    void Advance(float seconds);

private:
    Vec2 FingerPosition(int side) const;
    void Land();
    void Lift();

    float spreadToGo_ = 0;  // The logarithm of the factor.
    float spread_ = 0;
    float angle_ = 0;  // Degrees.
    bool twisting_ = false;
    bool down_ = false;
};

}  // namespace Engine
