#include "system/sector/sector_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clock.h"
#include "system/sector/scene2_globals_common.h"
#include "system/sector/sector_rules.h"

namespace Zentara::SectorScene {
namespace {

// In the seat's units a sector is 100 wide.
constexpr float MetresPerUnit = MetresPerParsec / 10;
constexpr float Nearest = 10, Farthest = 400;
// The distance from which the real lens shows one unit round the centre.
constexpr float DistancePerHalfWidth = 1.35f;
// A far seat also keeps the camera this share of its distance farther out, clear of the sector's corners.
constexpr float StandOff = 0.065f;

}  // namespace

void CameraS2Common::Reset(float zoom, float distance) {
    cameraScript->pitch = 25;
    cameraScript->yaw = YawInThisTurn(18);
    cameraZoomScript->zoom = zoom;
    MainCameraRT->localPosition = {0, 0, -distance};
    Scene2GlobalsCommon::Instance().Owner().localPosition = Vec3(0);
}

void SectorFlight::Emerge() {
    distance_ = Nearest;
    drift_ = Vec3(0);
}

void SectorFlight::GlideFrom(Vec3 offset) {
    constexpr double Longest = 2 * SectorParsecs * MetresPerParsec;
    drift_ += offset * static_cast<float>(Longest / std::max(glm::length(DVec3(offset)), Longest));
}

void SectorFlight::OnFrame() {
    const float reach = -seat->localPosition.z * DistancePerHalfWidth;
    const float standOff = -seat->localPosition.z * StandOff;
    const float wanted =
        std::clamp((standOff + reach * std::tan(Radians(zoom / 2))) / CurrentGesture().pinch, Nearest, Farthest);
    zoom = 2 * Degrees(std::atan((wanted - standOff) / reach));

    const float share = DampFactor(damping, Time().unscaledDelta);
    distance_ *= std::pow(wanted / distance_, share);
    drift_ *= 1 - share;
    head->SetRotation(Owner().Rotation());
    ship->SetPosition(PositionInSpace(Owner()) +
                      DVec3(drift_ + Owner().Rotation() * Vec3(0, 0, -distance_ * MetresPerUnit)));
}

}  // namespace Zentara::SectorScene
