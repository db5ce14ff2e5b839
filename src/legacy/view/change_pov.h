#pragma once

#include "core/records/prelude.h"
#include "engine/scene/object.h"

namespace Zentara::GalaxyScene {

// Shifts a scene's content so that this object lands on the origin, which the camera circles.
class changePOV : public Component {
public:
    // For the Milky Way and its siblings. The galaxy's last child, its name, shows only while it is off centre.
    void moveScene1();
    void move2DMap();
    void moveScene2();

private:
    void Shift(Object& content) const { content.localPosition -= Owner().Position(); }
};

}  // namespace Zentara::GalaxyScene
