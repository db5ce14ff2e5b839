/*
 * Plays mouse zooming and twisting as two synthetic fingers placed opposite each other about the
 * screen centre. Pinch and Twist only record what is wanted; Advance lands the fingers, moves them
 * a step at a time and lifts them when nothing is left. The events go through the input queue,
 * like those of real touches.
 */
#include "engine/device/mouse_gestures.h"

#include <algorithm>
#include <cmath>

#include "engine/device/input.h"
#include "engine/device/screen.h"

namespace Engine {
namespace {

constexpr std::int64_t FingerIds[] = {-2, -3};
constexpr float RestingRadius = 0.15f;  // Of the shorter screen side.
constexpr float PinchDamping = 14;
// Below this the rest is covered in one step, so that `spreadToGo_` reaches exactly 0, which
// Advance tests before lifting.
constexpr float SettledSpread = 0.004f;
// Beyond this the fingers lift and land again, as a hand does.
constexpr float WidestSpread = 1.1f;
constexpr float LargestSpreadStep = 0.25f;

}  // namespace

void MouseGestures::Pinch(float factor) {
    // Spread is kept as a logarithm, so factors add up: 2 and then 0.5 cancel out.
    spreadToGo_ += std::log(factor);
}

void MouseGestures::BeginTwist() {
    twisting_ = true;
}

void MouseGestures::Twist(float degrees) {
    if (twisting_) angle_ += degrees;
}

void MouseGestures::EndTwist() {
    twisting_ = false;
}

void MouseGestures::Advance(float seconds) {
    if (!IsBusy()) return;
    if (!down_) return Land();
    // Whatever is left in `spreadToGo_` survives the lift and continues after the next landing.
    if (std::abs(spread_) > WidestSpread || (!twisting_ && spreadToGo_ == 0)) return Lift();

    const float share = std::abs(spreadToGo_) < SettledSpread ? 1 : DampFactor(PinchDamping, seconds);
    // Limits one step to a factor of about 1.28 in radius.
    const float step = std::clamp(spreadToGo_ * share, -LargestSpreadStep, LargestSpreadStep);
    spread_ += step;
    spreadToGo_ -= step;
    for (const int side : {0, 1}) Input().FingerMove(FingerIds[side], FingerPosition(side));
}

Vec2 MouseGestures::FingerPosition(int side) const {
    const float angle = Radians(angle_ + 180.0f * static_cast<float>(side));
    const float radius = RestingRadius * Screen().ShorterSide() * std::exp(spread_);
    return Screen().Size() / 2.0f + radius * Vec2(std::cos(angle), std::sin(angle));
}

void MouseGestures::Land() {
    down_ = true;
    // Reset before FingerPosition reads them, so each landing starts at the resting radius.
    spread_ = 0;
    angle_ = 0;
    for (const int side : {0, 1}) Input().FingerDown(FingerIds[side], FingerPosition(side), true);
}

void MouseGestures::Lift() {
    down_ = false;
    for (const std::int64_t id : FingerIds) Input().FingerUp(id);
}

}  // namespace Engine
