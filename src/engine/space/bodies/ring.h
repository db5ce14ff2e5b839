#pragma once

#include "engine/space/bodies/body_renderer.h"

namespace Engine {

// A flat ring in the xz plane about a unit sphere, which hides and shades it.
class Ring : public BodyRenderer {
public:
    // A strip from the inner edge to the outer; its alpha is the ring's density.
    MapRef texture;
    Color color = Colors::White;
    float innerRadius = 1.5f;
    float outerRadius = 2.5f;
    // Of the polygon that it is traced on; it is round with any number, and cheaper to fill with more.
    int segments = 32;
    bool castsShadow = true;

    Ring() : BodyRenderer(BodyLayer::Ring) {}

    void Draw(const SpaceView& view) override;
    void Prepare() override;
};

// The shadow of the ring among an object's children, for shaders that include space/ring_shadow.glsl.
class RingShadow {
public:
    // It takes the ring's picture, so make it before the pass begins.
    explicit RingShadow(const Object& body);

    void Apply(Shader& shader, int textureUnit) const;

private:
    const Texture* picture_;
    Vec3 shape_{1, 2, 0};
};

}  // namespace Engine
