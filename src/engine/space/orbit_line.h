#pragma once

#include "engine/base/color.h"
#include "engine/space/draw/space_renderer.h"

namespace Engine {

// Shows the path of the FloatingOrbit on its object or a parent: a fine line that is brightest just behind the body,
// or a faint lane of dust when it is thicker than a quarter of the orbit's radius.
class OrbitLine : public SpaceRenderer {
public:
    // However thick, a line stays between one and two pixels wide. 0 draws nothing.
    Length thickness = Length::Metres(1);
    int points = 160;
    // From the body backwards, once round.
    Gradient colors;

    OrbitLine() : SpaceRenderer(RenderQueue::Orbits) {}

    void Draw(const SpaceView& view) override;

private:
    void DrawLane(const Projection& placement, float relativeThickness) const;

    // The way that the body last moved; the trail stays on that side while time stands still.
    float direction_ = 1;
};

}  // namespace Engine
