#pragma once

#include "core/view/reset_camera.h"

namespace Zentara::GalaxyScene {

// The set moves of a galaxy scene's camera.
class CameraS1Common : public ResetCamera {
public:
    // The default view. Angles are degrees.
    static constexpr float DefaultPitch = 50, DefaultYaw = 23.6f, DefaultZoom = 10;
    static constexpr Vec3 DefaultPosition{0, 0, -1000};

    // From the default view to one straight down on the Orion arm.
    void GoToOrionArm() { StartTask(GoToOrionArmTask()); }
    virtual void ResetCameraDefault();

private:
    Task GoToOrionArmTask();
};

}  // namespace Zentara::GalaxyScene
