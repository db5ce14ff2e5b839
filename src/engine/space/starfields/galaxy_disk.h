#pragma once

#include "engine/render/render_target.h"
#include "engine/space/starfields/spiral_starfield.h"

namespace Engine {

// The light of a barred spiral galaxy that no starfield can hold: its bulge, its disk, glowing gas and dark dust.
// It is traced as a volume, so it holds from above, edge on and from within. Set its fields before it is first drawn.
class GalaxyDisk : public SpaceRenderer {
public:
    struct Arm {
        SpiralArm shape;
        float youngStars = 1;
        float oldStars = 0;
    };
    static constexpr std::size_t MostArms = 12;

    // Where its light ends.
    float radius = 1;
    std::vector<Arm> arms;
    float barAzimuth = 0;  // as a SpiralArm's
    float barHalfLength = 0.25f;
    float brightness = 1;
    // Another disk of the same shape, whose painted map this one uses too.
    Ref<GalaxyDisk> twin;

    GalaxyDisk() : SpaceRenderer(RenderQueue::Orbits) {}
    void Draw(const SpaceView& view) override;

private:
    void PaintMap();
    Vec3 Bar() const;

    std::unique_ptr<RenderTarget> map_;
};

}  // namespace Engine
