#pragma once

#include "engine/render/sprite.h"
#include "engine/space/starfields/starfield.h"

namespace Engine {

// A cloud of puffs that take their colours from a photograph, about a waving sheet with its fine detail. From above it
// is the photograph, its top towards +z; from elsewhere it has depth. It draws nothing without a picture.
class NebulaStarfield : public RandomStarfield {
public:
    Sprite sourceTexture;
    // Of this many places in the picture, the brightest gets a puff.
    int samples = 2;
    Vec3 size{1};
    // Edge on, where the puffs pile up, it dims to this share; the greater the power, the nearer to edge on.
    float horizontalBrightness = 0.25f;
    float horizontalPower = 1.5f;
    // Stars that the photograph burnt into a white heart, drawn back as points of light that stay sharp at any
    // zoom: x and y from -1 to 1 across the picture, and their light. More than MostHeartStars are not drawn.
    static constexpr int MostHeartStars = 8;
    std::vector<Vec3> heartStars;

    NebulaStarfield() { layer = 0; }
    std::vector<Star> Generate() const override;

protected:
    void DrawStars(const SpaceView& view, int count, float gain) override;
    int CornersPerStar() const override { return 6; }

private:
    // The picture keeps its shape within the width and the length of `size`.
    Vec2 PictureSize() const;
    int PlaceCount() const;

    // How much a dim picture is brightened. It is found with the puffs.
    mutable float exposure_ = 1;
};

}  // namespace Engine
