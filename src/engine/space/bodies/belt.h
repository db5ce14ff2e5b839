#pragma once

#include "engine/base/color.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/space/draw/space_renderer.h"

namespace Engine {

// Rocks that circle its object in the xz plane, the inner ones faster; from afar, where they are too small to see, a
// ring of faint points. Lengths are metres.
class Belt : public SpaceRenderer {
public:
    // More are never drawn, whatever `asteroidCount` asks for.
    static constexpr int MostAsteroids = 2500;

    float innerRadius = 1;
    float outerRadius = 2;
    // Half its height, as a share of the outer radius.
    float halfThickness = 0.035f;
    int asteroidCount = 1000;
    float radiusMin = 0.01f;
    float radiusMax = 0.02f;
    // Radians per second at the inner edge. A change takes effect at once, and no rock jumps.
    float innerSpeed = 0;
    Color color = Color::Rgb(0xb8a690);
    // Its rocks are drawn far larger than they are, which only an eye that visits the belt itself can carry: from a
    // planet's sky, even one among them, no rock could be seen, and the belt is its faint points and glow alone.
    bool showsRocks = true;

    Belt() : SpaceRenderer(RenderQueue::Orbits, 1) {}

    int DrawnAsteroids() const;
    void Draw(const SpaceView& view) override;

protected:
    void OnFrame() override;

private:
    void DrawDust(const Projection& placement, Vec3 edges, Vec2 rockPixels) const;
    void DrawRocksAbout(Shader& shader, Vec3 eye, Vec3 edges) const;

    double turned_ = 0;
};

// How far the eye stands from the space that a belt's rocks fill. The edges are the inner and the outer radius and the
// half thickness, and all lengths are shares of the outer radius.
float DistanceToRocks(Vec3 eye, Vec3 edges);

// 1 for an eye among a belt's rocks, falling to 0 as it stands off from them; lengths as above.
float AmongRocks(Vec3 eye, Vec3 edges);

}  // namespace Engine
