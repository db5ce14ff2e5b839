#pragma once

#include "core/records/prelude.h"
#include "engine/space/backdrop.h"
#include "engine/space/rotation_controls.h"

namespace Zentara {

// Keeps its object's forward axis pointing away from the camera.
class LookAtCamera : public Component {
protected:
    void OnFrame() override;
};

// Turns its object about y by up to a degree a frame, the more the farther it is to the camera's side.
class LookAtCameraY : public Component {
protected:
    void OnFrame() override;
};

// Keeps its object turning about a tilted axis.
class RotateAxisTilt : public Component {
public:
    float rotSpeed = 1;
    // Degrees per second about y and about z.
    float angle1 = -12, angle2 = 4;

protected:
    void OnFrame() override;
};

// Holds the turning control of the close-up on show.
class StopRotation : public Component {
public:
    Ref<PitchYaw> rocketPitchYaw;

    void setYaw() {
        if (rocketPitchYaw) rocketPitchYaw->yaw += 0.00001f;
    }
};

namespace SectorScene::S3 {

// Gives a visited system a sky of its own.
class GenerateBackground : public Component {
public:
    Ref<BackdropStarfield> StarScript, CloudScript;
    std::vector<Color> defaultColors{Colors::Blue, Colors::Red, Colors::Green};

    void Generate();
};

}  // namespace SectorScene::S3
}  // namespace Zentara
