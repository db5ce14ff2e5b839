#pragma once

#include "engine/space/starfields/starfield.h"

namespace Engine {

// A logarithmic spiral in the plane of x and z. Azimuths are degrees from -x towards +z: clockwise, seen from above.
struct SpiralArm {
    float radius = 1;  // at the azimuth 0
    float pitch = 12;  // degrees by which it winds inwards as the azimuth grows
    float fromAzimuth = -180, toAzimuth = 180;
    float width = 0.1f;  // the standard deviation across it

    // `along` runs from 0 at the first azimuth to 1 at the last.
    Vec3 Spine(float along) const;
};

// Stars in loose clumps along one spiral arm.
class SpiralStarfield : public RandomStarfield {
public:
    SpiralArm arm;
    // The standard deviation across the plane.
    float thickness = 0.05f;

    std::vector<Star> Generate() const override;

protected:
    // Edge on its stars would pile up in a line, where in a galaxy the dust hides them.
    void DrawStars(const SpaceView& view, int count, float gain) override;
};

}  // namespace Engine
