/*
 * Sets up and draws one part of a body. Begin picks the shader, places the body in the view and
 * sets the uniforms common to these parts; the Pass it returns then takes the part's own textures
 * and uniforms. DrawShell comes last, because it draws with whatever has been set by then.
 */
#include "engine/space/bodies/body_renderer.h"

#include <cmath>

#include "engine/render/gl.h"
#include "engine/scene/clock.h"
#include "engine/space/bodies/space_light.h"
#include "engine/space/draw/drawing.h"

namespace Engine {
namespace {

constexpr int ShellSegments = 16;
// Shaders count time in floats, which would make motion jerky after hours.
constexpr double ClockWrapSeconds = 3600;

}  // namespace

void BodyRenderer::Pass::Bind(std::string_view sampler, int unit, const Texture& texture) const {
    texture.Bind(unit);
    shader.Set(sampler, unit);
}

void BodyRenderer::Pass::DrawShell(float inner, float outer) const {
    const float distance = glm::length(placement.eye);
    // Leaves out the shell for an eye inside the inner sphere or within 1 percent of its surface.
    // With an inner radius of 0 only a distance of 0 stops here, which keeps the divisions below
    // from dividing by 0.
    if (!(distance > inner * 1.01f)) return;
    // A sphere's outline, seen on the plane through its centre, is wider than the sphere.
    const auto outline = [distance](float radius) {
        // A radius of 1 seen from a distance of 2 gives 1 / sqrt(0.75), about 1.15. The floor of
        // 0.02 limits the widening to about 7 times and keeps the root real when the eye is inside
        // the sphere.
        return radius / std::sqrt(std::max(1 - radius * radius / (distance * distance), 0.02f));
    };
    const Quat facing = LookRotation(-placement.eye, placement.fromView * Vec3(0, 1, 0));
    const Vec3 across = facing * Vec3(1, 0, 0);
    const Vec3 up = facing * Vec3(0, 1, 0);
    shader.Set("uAcross", across);
    shader.Set("uUp", up);
    // A margin that grows with the distance stays equally wide on screen, at 0.002 of the focal
    // length.
    const float from = outline(inner), to = outline(outer + distance * 0.002f);
    DrawAnnulus(shader, across, up, from, to, ShellSegments);
    const float pixelsPerUnit = view.focalLength / distance;
    // The share of the screen that the annulus fills, counting also what falls outside it, so it
    // can exceed 1. A disk of radius 1 at 500 pixels per unit on a 1000 by 1000 screen gives
    // 0.785.
    HandOverLargeFill(static_cast<float>(Pi) * (to * to - from * from) * pixelsPerUnit * pixelsPerUnit /
                      (view.screen.x * view.screen.y));
}

BodyRenderer::Pass BodyRenderer::Begin(const SpaceView& view, const std::string& fragmentFile, Blend blend,
                                       const std::string& vertexFile) const {
    // Pass refers to the shader and to `view` without owning them, so it must not outlive the Draw
    // call that was given the view.
    const Pass pass{UseSpaceShader(vertexFile, fragmentFile, blend), view.Place(Owner()), view};
    const Lighting lighting = LightingAt(PositionInSpace(Owner()), view);
    pass.shader.Set("uClip", pass.placement.clip);
    pass.shader.Set("uEye", pass.placement.eye);
    pass.shader.Set("uLight", glm::normalize(pass.placement.fromView * lighting.direction));
    pass.shader.Set("uLightColor", Rgb(lighting.color));
    pass.shader.Set("uPixel", glm::length(pass.placement.eye) / view.focalLength);
    pass.shader.Set("uTime", static_cast<float>(std::fmod(Time().time, ClockWrapSeconds)));
    pass.Bind("uNoise", 0, NoiseTexture());
    return pass;
}

}  // namespace Engine
