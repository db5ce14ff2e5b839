#pragma once

#include "engine/space/camera.h"

namespace Engine {

// How one object appears to the camera. Everything is in the object's own units, however large or far it is.
struct Projection {
    // From the object's space to clip space; w is the depth, in units of the object's x scale.
    Mat4 clip;
    Vec3 eye;
    // From directions of the camera (x right, y up, z ahead) to the object's space.
    glm::mat3 fromView;
};

// The camera as renderers need it, for one frame.
struct SpaceView {
    FloatingPosition eye;
    Quat rotation = NoRotation;
    Vec2 screen{0};
    // The pixels that a unit covers at a depth of one unit.
    float focalLength = 1;
    // Screen pixels to a pixel of a screen that is 540 wide, for things with a fixed size on screen.
    float pixelScale = 1;

    static SpaceView Of(const Camera& camera);

    // Metres right of, above and ahead of the camera.
    DVec3 ToView(const FloatingPosition& position) const;
    Projection Place(const Object& object) const;
    Projection Place(const FloatingPosition& centre, Quat turn, DVec3 scale) const;
};

}  // namespace Engine
