#pragma once

#include "engine/base/color.h"
#include "engine/space/draw/space_view.h"

namespace Engine {

// Lights bodies from its place in space. Each body takes the one active light that is nearest to it.
class SpaceLight : public Listed<SpaceLight> {
public:
    Color color = Colors::White;
};

// How a body is lit.
struct Lighting {
    Vec3 direction;  // Towards the light: x right, y up, z away from the camera.
    Color color;
};

// The light keeps its side of the screen, but is drawn round to the side, so that a body is never seen as a black disk
// against its star or as a flat one without a terminator.
Lighting LightingAt(const FloatingPosition& position, const SpaceView& view);

}  // namespace Engine
