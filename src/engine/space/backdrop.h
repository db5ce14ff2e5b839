#pragma once

#include <optional>

#include "engine/render/mesh.h"
#include "engine/space/draw/space_renderer.h"
#include "engine/space/draw/surface_map.h"
#include "engine/space/sky_patches.h"

namespace Engine {

// Stars or glowing clouds infinitely far away, gathered towards a band. Only its object's rotation counts.
// It follows changes of its fields by itself.
class BackdropStarfield : public SpaceRenderer {
public:
    enum class Kind { Stars, Clouds };

    int seed = 0;
    int starCount = 1000;
    // Stars and clouds have a size of their own, so they look smaller on a wider sphere.
    float radius = 300;
    Gradient starColors;
    float brightness = 1;

    // Clouds are opaque and go first, so a view has one field of them at most.
    explicit BackdropStarfield(Kind kind = Kind::Stars)
        : SpaceRenderer(RenderQueue::Backdrop, kind == Kind::Clouds ? 0 : 1), kind_(kind) {}

    void Draw(const SpaceView& view) override;

private:
    std::vector<float> Settings() const;
    void BuildStars();
    void BuildClouds();
    // Only the stars that may be in view.
    void DrawStars(const SpaceView& view, const Projection& placement) const;

    Kind kind_;
    std::vector<float> builtFrom_;
    int builtSeed_ = 0;
    std::unique_ptr<Mesh> mesh_;
    std::optional<SkyPatches> starPatches_;
};

}  // namespace Engine
