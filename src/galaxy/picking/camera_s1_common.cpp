/*
 * Sets the galaxy scene's camera to its default view at once, or blends it from there to the Orion
 * arm, one step a frame.
 */
#include "galaxy/picking/camera_s1_common.h"

#include "engine/scene/clock.h"
#include "galaxy/state/scene1_globals_common.h"

namespace Zentara::GalaxyScene {

void CameraS1Common::ResetCameraDefault() {
    cameraScript->pitch = DefaultPitch;
    cameraScript->yaw = YawInThisTurn(DefaultYaw);
    cameraZoomScript->zoom = DefaultZoom;
    MainCameraRT->localPosition = DefaultPosition;
}

Task CameraS1Common::GoToOrionArmTask() {
    constexpr float OrionPitch = 90, OrionZoom = 1.5f;
    constexpr Vec3 OrionPosition{11, -20, -1000};
    // Taken once, before the loop starts to write the yaw, so the blend's starting angle stays
    // fixed.
    const float yaw = YawInThisTurn(DefaultYaw);
    for (float t = 0; t < 1;) {
        // The step counts scaled time, so at a time scale of 0 the camera holds still and the task
        // doesn't end.
        t += Time().delta * Time().timeScale / Scene1GlobalsCommon::transitionDuration;
        cameraScript->pitch = Lerp(DefaultPitch, OrionPitch, t);
        cameraScript->yaw = Lerp(yaw, 0.0f, t);
        cameraZoomScript->zoom = Lerp(DefaultZoom, OrionZoom, t);
        MainCameraRT->localPosition = Lerp(DefaultPosition, OrionPosition, t);
        co_await NextFrame{};
    }
}

}  // namespace Zentara::GalaxyScene
