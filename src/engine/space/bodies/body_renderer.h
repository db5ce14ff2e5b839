#pragma once

#include "engine/render/shader.h"
#include "engine/space/draw/space_renderer.h"
#include "engine/space/draw/surface_map.h"

namespace Engine {

// The order in which the parts of one body are drawn.
enum class BodyLayer { Behind, Surface, Clouds, Atmosphere, Ring, Glow };

// Base of the parts of a body: a unit sphere at its object's origin, traced per pixel (see space/body.glsl).
class BodyRenderer : public SpaceRenderer {
protected:
    // One part being drawn.
    struct Pass {
        Shader& shader;
        Projection placement;
        const SpaceView& view;

        // `unit` counts from 1.
        void Bind(std::string_view sampler, int unit, const Texture& texture) const;
        // Covers what lies between the outlines of two spheres about the centre.
        void DrawShell(float inner, float outer) const;
    };

    explicit BodyRenderer(BodyLayer bodyLayer) : SpaceRenderer(RenderQueue::Objects, static_cast<int>(bodyLayer)) {}

    // Take the pictures of maps first: making one changes the shader in use.
    Pass Begin(const SpaceView& view, const std::string& fragmentFile, Blend blend,
               const std::string& vertexFile = "annulus.vert") const;
};

}  // namespace Engine
