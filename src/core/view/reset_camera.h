#pragma once

#include "core/records/prelude.h"
#include "engine/space/rotation_controls.h"
#include "engine/space/zoom_controls.h"

namespace Zentara {

// The base of the components that put a scene's camera back: the three controls that they move.
class ResetCamera : public Component {
public:
    Ref<PitchYaw> cameraScript;
    Ref<PinchZoom> cameraZoomScript;
    Ref<Object> MainCameraRT;

protected:
    // `degrees` within the turn that the yaw is in, so that the camera does not unwind its whole turns.
    float YawInThisTurn(float degrees) const { return static_cast<int>(cameraScript->yaw) / 360 * 360 + degrees; }
};

}  // namespace Zentara
