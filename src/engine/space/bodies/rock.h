#pragma once

#include "engine/space/bodies/body_renderer.h"

namespace Engine {

// A lumpy, airless body, such as an asteroid, that fits inside the unit sphere.
class Rock : public BodyRenderer {
public:
    // Its craters and cliffs.
    MapRef relief;
    Color color = Colors::Grey;
    // Chooses its shape.
    int seed = 0;

    Rock() : BodyRenderer(BodyLayer::Surface) {}

    void Draw(const SpaceView& view) override;
    void Prepare() override;
};

}  // namespace Engine
