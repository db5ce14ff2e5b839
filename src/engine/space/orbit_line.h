#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/render/mesh.h"
#include "engine/space/draw/space_renderer.h"

namespace Engine {

// How much of an orbit line shows at a point that is so many of the orbit's radii from the eye. Seen from nearer than
// the orbit is wide, a line would cross the screen nearly straight, so it fades out there.
float NearEyeFade(float distanceInRadii);

// How much of a ring about a centre shows to an eye that is so many of the ring's radii from that centre: seen from
// well inside, a ring only runs round the horizon, and steps back.
float FromInsideFade(float eyeInRadii);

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
    void DrawLane(const Projection& placement, float relativeThickness, float opacity) const;
    // Both edges of the strip at each point: turns behind the body, angle in radians, and NearEyeFade.
    void PlacePoints(const Projection& placement, float bodyTurn, float narrowing, int segments);

    // The way that the body last moved; the trail stays on that side while time stands still.
    float direction_ = 1;
    std::unique_ptr<Mesh> strip_;
};

}  // namespace Engine
