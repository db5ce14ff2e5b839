/*
 * Turns drags and twists into rotation in two ways. PitchYaw holds target angles and overwrites
 * the local rotation from a smoothed copy of them, so AutoRotation must turn such an object
 * through its yaw. DampedRotation instead holds the turn still to be made and adds a share of it
 * per frame to whatever rotation the object has.
 */
#include "engine/space/rotation_controls.h"

#include <algorithm>

#include "engine/scene/clock.h"
#include "engine/space/camera.h"

namespace Engine {

void PitchYaw::Settle() {
    Approach(1);
}

void PitchYaw::OnFrame() {
    const Vec2 drag = CurrentGesture().drag * (turnsModel ? -sensitivity : sensitivity);
    yaw += drag.x;
    pitch = std::clamp(pitch + drag.y, pitchMin, pitchMax);
    Approach(DampFactor(damping, Time().unscaledDelta));
}

void PitchYaw::Approach(float share) {
    shown_ = Lerp(shown_, Vec2(pitch, yaw), share);
    const Quat pitched = Euler(shown_.x, 0, 0);
    const Quat yawed = Euler(0, shown_.y, 0);
    Owner().localRotation = rest * (turnsModel ? pitched * yawed : yawed * pitched);
}

void AutoRotation::OnFrame() {
    PitchYaw* control = Owner().Find<PitchYaw>();
    if (!control || !control->IsEnabled()) {
        Owner().localRotation = glm::normalize(Owner().localRotation * Euler(0, speed * Time().delta, 0));
        return;
    }
    waiting_ = CurrentGesture().drag != Vec2(0) ? delay : waiting_ - Time().delta;
    if (waiting_ <= 0) control->yaw += speed * Time().delta;
}

void DampedRotation::OnFrame() {
    if (glm::length(remaining_) < 1e-3f) return;
    const Vec3 step = remaining_ * DampFactor(damping, Time().unscaledDelta);
    remaining_ -= step;
    const Quat view = Camera::Main() ? Camera::Main()->Owner().Rotation() : NoRotation;
    // Undoing the camera's rotation, turning and redoing it makes the step act about the screen's
    // axes. Normalising stops rounding errors from building up over the frames.
    Owner().SetRotation(glm::normalize(view * Euler(step) * Inverse(view) * Owner().Rotation()));
}

void ManualRotation::Rotate(Vec2 drag) {
    if (IsActive()) Turn(Vec3(-drag.y, -drag.x, 0) * sensitivity);
}

void TwistRotation::OnFrame() {
    // Added before the base class runs, so that this frame's twist already counts.
    Turn({0, 0, CurrentGesture().twist});
    DampedRotation::OnFrame();
}

}  // namespace Engine
