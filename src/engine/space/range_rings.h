#pragma once

#include "engine/base/color.h"
#include "engine/space/draw/space_renderer.h"

namespace Engine {

// Fine circles one unit apart about its object, in the plane of x and z, with a spoke every 30 degrees.
class RangeRings : public SpaceRenderer {
public:
    int count = 4;
    Color color = Colors::White;

    RangeRings() : SpaceRenderer(RenderQueue::Objects) {}
    void Draw(const SpaceView& view) override;
};

}  // namespace Engine
