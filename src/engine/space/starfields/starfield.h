#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/base/random.h"
#include "engine/render/mesh.h"
#include "engine/space/draw/space_renderer.h"

namespace Engine {

// One point of a starfield, in the units of its object.
struct Star {
    Vec3 position{0};
    float radius = 1;
    Color color = Colors::White;
    // The share by which its radius swings.
    float pulseRange = 0;
};

// Many glowing points. After a change to anything but `color` and `brightness`, call MarkDirty.
class Starfield : public SpaceRenderer {
public:
    Color color = Colors::White;
    float brightness = 1;

    void MarkDirty() { dirty_ = true; }
    // The same for the same settings.
    virtual std::vector<Star> Generate() const = 0;

    void Draw(const SpaceView& view) override;

protected:
    Starfield() : SpaceRenderer(RenderQueue::Objects, 1) {}

    // Whether any first part of the stars is a fair sample, so that a field that is small on screen can draw fewer.
    virtual bool CanThinOut() const { return false; }
    // Draws the first `count` stars of the mesh, each of which stands for `gain` of them.
    virtual void DrawStars(const SpaceView& view, int count, float gain);
    // The vertices of each star's shape: 3 for a triangle about it, or 6 for a quad of two triangles.
    virtual int CornersPerStar() const { return 3; }

    // Draws the first `count` stars' shapes.
    void DrawShapes(int count) const;

private:
    void Rebuild();

    std::unique_ptr<Mesh> mesh_;
    int count_ = 0;
    float reach_ = 0;
    bool dirty_ = true;
};

// Exactly the stars that it is given.
class CustomStarfield : public Starfield {
public:
    std::vector<Star> stars;

    std::vector<Star> Generate() const override { return stars; }
};

// A field whose stars are drawn by chance.
class RandomStarfield : public Starfield {
public:
    // A greater count is taken as this; counts come from the server.
    static constexpr int MostStars = 30000;

    int seed = 0;
    int starCount = 1000;
    Gradient starColors;
    float starRadiusMin = 0.15f;
    float starRadiusMax = 0.25f;
    // The greater, the rarer the large stars.
    float starRadiusBias = 1;

protected:
    bool CanThinOut() const override { return true; }
    // Of a random size and colour.
    Star DrawStar(RandomSource& random, Vec3 position) const;
};

}  // namespace Engine
