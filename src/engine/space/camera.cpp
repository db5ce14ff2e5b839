/*
 * Converts between scene positions and screen pixels, and moves the scene's origin along with the
 * camera or its carrier.
 */
#include "engine/space/camera.h"

#include <cmath>

#include "engine/device/screen.h"

namespace Engine {
namespace {

// Metres. Up to here a float still places things to a fifth of a millimetre.
constexpr double FarthestFromOrigin = 2000;

}  // namespace

float Camera::FocalLength() const {
    // The clamp keeps the tangent above 0 and finite. At 60 degrees, a screen 1080 pixels high
    // gives 540 / 0.577, about 935.
    return 0.5f * Screen().height / std::tan(Radians(std::clamp(fieldOfView, 0.01f, 179.0f)) / 2);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 view = Inverse(Owner().Rotation()) * (world - Owner().Position());
    const Vec2 offCentre = view.z != 0 ? Vec2(view.x, -view.y) / view.z * FocalLength() : Vec2(0);
    return {Screen().Size() / 2.0f + offCentre, view.z};
}

Vec3 Camera::ScreenToDirection(Vec2 screen) const {
    const Vec2 offCentre = screen - Screen().Size() / 2.0f;
    return Owner().Rotation() * glm::normalize(Vec3(offCentre.x, -offCentre.y, FocalLength()));
}

void FloatingCamera::OnLateFrame() {
    const FloatingPosition anchor = carrier ? carrier->Position() : Position();
    // The origin moves before the camera is placed, and the anchor, a position in space, holds
    // good across the move.
    if (SquaredDistance(anchor, Origin()) > FarthestFromOrigin * FarthestFromOrigin) MoveOrigin(anchor);
    if (carrier) SetPosition(anchor + DVec3(Owner().Rotation() * Vec3(sideStep, -carrierDistance)));
}

}  // namespace Engine
