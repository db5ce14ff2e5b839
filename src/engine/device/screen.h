#pragma once

#include <algorithm>

#include "engine/base/math.h"

namespace Engine {

enum class Orientation { Portrait, Landscape, AutoRotation };

// The drawable area. Screen positions are pixels from its top left corner, y down.
struct ScreenState {
    int width = 540;
    int height = 960;
    // Pixels to a point of the window system.
    float density = 1;
    // Pixels along the left, top, right and bottom edges that a notch or a system bar covers.
    Vec4 unsafeEdges{0};

    Vec2 Size() const { return {width, height}; }
    float ShorterSide() const { return static_cast<float>(std::min(width, height)); }
    bool IsLandscape() const { return width > height; }
};

ScreenState& Screen();

}  // namespace Engine
