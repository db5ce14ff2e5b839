/*
 * Turns the air's fields into shader uniforms and draws the whole effect as a single shell about
 * the body. Begin has to come first, as it picks the shader that the uniforms go to, and DrawShell
 * last.
 */
#include "engine/space/bodies/atmosphere.h"

#include <glm/exponential.hpp>

#include "engine/space/draw/drawing.h"

namespace Engine {
namespace {

constexpr Vec3 SkyBlue{0.2f, 0.42f, 1};

Vec3 DuskExponents(Vec3 sharpness, float usual) {
    return usual * glm::exp(-0.13f * sharpness);
}

}  // namespace

void Atmosphere::Draw(const SpaceView& view) {
    // The glow fades out over several times the height at which the air is dense.
    const float thickness = 0.012f + height * 2.2f / (1 + height * 5);
    // Only air that has some blue in it can scatter blue.
    const float blueness = Clamp01(rayleigh) * Clamp01(depth.horizonColor.b - depth.horizonColor.r);
    const Pass pass = Begin(view, "atmosphere.frag", Blend::Over);
    pass.shader.Set("uHorizon", Rgb(depth.horizonColor));
    pass.shader.Set("uInner", Rgb(depth.innerColor));
    pass.shader.Set("uOuter", Rgb(depth.outerColor));
    pass.shader.Set("uTint", Rgb(color) * Lerp(Vec3(1), SkyBlue, blueness + rayleigh * 0.15f));
    pass.shader.Set("uThickness", thickness);
    pass.shader.Set("uDensity", SmoothStep(height * 36) * color.a);
    pass.shader.Set("uHaze",
                    Vec3(depth.innerAlphaSharpness, innerFog, depth.innerEase == ShellDepth::Ease::Exponential));
    pass.shader.Set("uSmoothEase", depth.innerEase == ShellDepth::Ease::Smoothstep ? 1.0f : 0.0f);
    pass.shader.Set("uLit", lit ? 1.0f : 0.0f);
    pass.shader.Set("uScattering", scattering ? scatteringStrength : 0);
    pass.shader.Set("uLightSunset", DuskExponents(lightingSunset, 1.3f));
    pass.shader.Set("uScatterSunset", DuskExponents(scatteringSunset * 2.0f, 1.5f));
    // The inner radius of 0 keeps the full disk covered, so the haze can lie over it. A height of
    // 0.02 gives a thickness of 0.012 + 0.044 / 1.1 = 0.052, so the shell ends at 1.052 radii.
    pass.DrawShell(0, 1 + thickness);
}

}  // namespace Engine
