#pragma once

#include "core/view/reset_camera.h"

namespace Zentara::SectorScene {

// The camera resets of a sector.
class CameraS2Common : public ResetCamera {
public:
    // From afar, with the whole sector in view.
    void ResetCameraDefault() { Reset(10, 1000); }

protected:
    void Reset(float zoom, float distance);
};

class CameraS2 : public CameraS2Common {
public:
    // From among the stars.
    void ResetCameraForPlanets() { Reset(60, 100); }
};

// Frames what a lens of `zoom` degrees would see from `seat`, but by flying nearer or farther, so that the stars keep
// their size and shift against each other. It sits on the pivot that the seat circles, and moves the ship and its head.
class SectorFlight : public PinchZoom {
public:
    Ref<Object> seat, head;
    Ref<FloatingPoint> ship;

    // Starts close to the centre and draws back.
    void Emerge();
    // Starts that many metres, but no more than two sectors, from where it should be and glides there.
    void GlideFrom(Vec3 offset);

protected:
    void OnFrame() override;

private:
    float distance_ = 1;  // of the seat's units
    Vec3 drift_{0};
};

}  // namespace Zentara::SectorScene
