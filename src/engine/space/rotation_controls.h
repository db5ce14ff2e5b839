#pragma once

#include "engine/space/gestures.h"

// In all controls `damping` is the rate, per second, at which the object catches up; a negative one is instant.
namespace Engine {

// Sets its object's local rotation from a pitch and a yaw that dragging changes.
class PitchYaw : public Component {
public:
    float pitch = 0;
    float yaw = 0;
    float pitchMin = -90;
    float pitchMax = 90;
    // Degrees for a drag across the shorter side of the screen.
    float sensitivity = 150;
    float damping = 10;
    // False for a camera's pivot. True for a model: it follows the finger, and its yaw is a spin about its own axis.
    bool turnsModel = false;
    // The rotation at pitch and yaw 0.
    Quat rest = NoRotation;

    // Jumps to the pitch and yaw.
    void Settle();

protected:
    void OnStart() override { Settle(); }
    void OnFrame() override;

private:
    void Approach(float share);

    Vec2 shown_{0};
};

// Keeps its object turning about y: through the object's PitchYaw when it has one, and then not while it is dragged.
class AutoRotation : public Component {
public:
    // Degrees per second.
    float speed = 5;
    // Seconds after the last drag until it turns again.
    float delay = 1;

protected:
    void OnFrame() override;

private:
    float waiting_ = 0;
};

// Turns its object freely about the screen's axes, so that code may set the rotation at any time.
class DampedRotation : public Component {
public:
    float damping = 10;

protected:
    // Degrees about the camera's x, y and z.
    void Turn(Vec3 degrees) { remaining_ += degrees; }

    void OnFrame() override;
    void OnDeactivate() override { remaining_ = Vec3(0); }

private:
    Vec3 remaining_{0};
};

// Rolls its object like a ball under the finger: `drag.onDrag.Connect(rotation, &ManualRotation::Rotate)`.
class ManualRotation : public DampedRotation {
public:
    // Degrees for a drag across the shorter side of the screen.
    float sensitivity = 150;

    void Rotate(Vec2 drag);
};

// Turns its object about the line of sight as two fingers twist.
class TwistRotation : public DampedRotation {
protected:
    void OnFrame() override;
};

}  // namespace Engine
