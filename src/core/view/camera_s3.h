#pragma once

#include "core/records/prelude.h"
#include "engine/scene/object.h"

namespace Zentara {

// Turns the camera towards a target. The pins of both scenes steer it.
class CameraS3 : public Component {
public:
    Ref<Object> target;
    bool CenterIt = false;
    int rotationSpeed = 1;

    // Switching it off turns the camera straight ahead at once.
    void SetCenterIt(bool isActive);

protected:
    void OnFrame() override;
};

}  // namespace Zentara
