#pragma once

#include "engine/space/camera.h"
#include "engine/space/gestures.h"

// In all controls `damping` is the rate, per second, at which the object catches up; a negative one is instant.
namespace Engine {

// Keeps its object, a floating point, straight ahead (+z) of the origin of space, where the camera rests.
class DistanceKeeper : public Component {
public:
    // Metres.
    float distance = 10;
    // How near and how far a pinch may take it.
    float distanceMin = 1;
    float distanceMax = 1e18f;
    float damping = 8;

    // `pinch.onPinch.Connect(keeper, &DistanceKeeper::Pinch)`.
    void Pinch(float spread);
    // Jumps to the distance.
    void Settle();

protected:
    void OnStart() override { Settle(); }
    void OnFrame() override;

private:
    void Approach(float share);

    float shown_ = 0;
};

// Narrows a camera's field of view as two fingers spread.
class PinchZoom : public Component {
public:
    // The main camera when empty.
    Ref<Camera> camera;
    // The field of view in degrees, once multiplied by `widening`.
    float zoom = 60;
    float widening = 1;
    float zoomMin = 1;
    float zoomMax = 90;
    float damping = 10;

protected:
    void OnFrame() override;
};

// Scales its object as two fingers spread. Code may set the scale at any time.
class PinchScale : public Component {
public:
    float scaleMin = 0.4f;
    float scaleMax = 2;
    float damping = 10;

protected:
    void OnFrame() override;
    void OnDeactivate() override { remaining_ = 1; }

private:
    float remaining_ = 1;
};

}  // namespace Engine
