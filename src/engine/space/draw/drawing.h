#pragma once

#include "engine/base/color.h"
#include "engine/render/render_target.h"
#include "engine/render/shader.h"

// Steps that the space renderers share.
namespace Engine {

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// Puts the program of two files of shaders/space/ in use.
Shader& UseSpaceShader(const std::string& vertexFile, const std::string& fragmentFile, Blend blend);

// For shaders that include space/gradient.glsl.
void SetGradient(Shader& shader, const Gradient& gradient);

// A triangle strip of that many vertices, which the shader places by their number.
void DrawStrip(int vertices);

// With annulus.vert: triangles that cover the ring between two radii in the plane of two axes.
void DrawAnnulus(Shader& shader, Vec3 axisU, Vec3 axisV, float inner, float outer, int segments);

// Four independent fractal fields that tile, one to a channel, about a mean of one half.
const Texture& NoiseTexture();

}  // namespace Engine
