#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace Engine {

// Segments in space that keep one width on screen, however far they are. Its rectangle must cover the screen.
class ScreenLine : public Graphic {
public:
    static constexpr int PointsPerCube = 24;

    // Two for each segment, in the space of `drawTransform`.
    std::vector<Vec3> points;
    Ref<Object> drawTransform;
    float width = 1;  // interface units

    // Writes the edges of an upright cube over the points from `offset` on. Throws when there are too few.
    void MakeCube(Vec3 centre, float edge, int offset);
    void Draw(Painter& painter) override;
};

}  // namespace Engine
