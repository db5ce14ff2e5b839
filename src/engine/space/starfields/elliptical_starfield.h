#pragma once

#include "engine/space/starfields/starfield.h"

namespace Engine {

// A ball or a lens of stars that thins out from its middle.
class EllipticalStarfield : public RandomStarfield {
public:
    float radius = 1;
    // Its height over its width: 1 is a ball.
    float symmetry = 1;
    // The share of the radius that is left hollow.
    float offset = 0;
    // The greater, the more the stars crowd the middle.
    float bias = 1;
    // The glow of the stars too faint to be told apart; 0 for none. A field without stars has none.
    float haze = 0;
    Color hazeColor{1, 0.9f, 0.78f};

    std::vector<Star> Generate() const override;
    void Draw(const SpaceView& view) override;

private:
    Vec3 HalfSize() const;
};

}  // namespace Engine
