/*
 * Each frame turns the owner part of the way to the target, by the frame's time times
 * rotationSpeed.
 */
#include "core/view/camera_s3.h"

#include "engine/scene/clock.h"
#include "engine/space/floating_point.h"

namespace Zentara {

void CameraS3::SetCenterIt(bool isActive) {
    CenterIt = isActive;
    if (!isActive) Owner().SetRotation(NoRotation);
}

void CameraS3::OnFrame() {
    if (!CenterIt || !target) return;
    const Quat from = Owner().Rotation();
    const Quat to = LookRotation(Vec3(PositionInSpace(*target) - PositionInSpace(Owner())));
    // A quaternion and its negative are the same rotation; the one nearer to `from` gives the
    // shorter turn.
    const Quat nearTo = glm::dot(from, to) < 0 ? -to : to;
    Owner().SetRotation(glm::normalize(Lerp(from, nearTo, Time().delta * static_cast<float>(rotationSpeed))));
}

}  // namespace Zentara
