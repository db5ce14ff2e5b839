#pragma once

#include "engine/space/floating_point.h"
#include "engine/space/listed.h"

namespace Engine {

// A perspective view along its object's +z. It has no near or far limit.
class Camera : public Listed<Camera> {
public:
    // Degrees from the top of the screen to the bottom.
    float fieldOfView = 60;

    // The one that is drawn; null when no camera is active.
    static Camera* Main() { return First(); }

    // The pixels that a metre covers at a depth of one metre.
    float FocalLength() const;
    // Screen pixels (y down) and the depth in metres, which is negative behind the camera.
    Vec3 WorldToScreen(Vec3 world) const;
    // The direction in which a screen point lies.
    Vec3 ScreenToDirection(Vec2 screen) const;
};

// The camera's position in space. The scene's zero is kept near it.
class FloatingCamera : public Listed<FloatingCamera, FloatingPoint> {
public:
    // When set, the camera rides `carrierDistance` metres behind this point and always faces it, so turning the camera
    // circles the point. Its object must not be the camera's parent. Warp the carrier then, not the camera.
    Ref<FloatingPoint> carrier;
    float carrierDistance = 4.6f;
    // Metres across and up the view by which the camera stands aside from its carrier, so that what it faces shows
    // off the middle of the screen.
    Vec2 sideStep{0};

    // Where a position in space lies in the scene's coordinates.
    Vec3 CalculatePosition(const FloatingPosition& position) const { return Vec3(position - Origin()); }

protected:
    void OnLateFrame() override;
    int FrameOrder() const override { return SpaceOrder::Camera; }
};

}  // namespace Engine
