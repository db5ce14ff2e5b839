/*
 * Draws an orbit in a space where its radius is 1, as one of two shapes. A fine line gets its
 * points from PlacePoints, which fills the strip's mesh anew for each draw, and its width from the
 * shader. A thick one goes to DrawLane, which needs no mesh of its own. Both share the placement
 * and the opacity worked out in Draw.
 */
#include "engine/space/orbit_line.h"

#include <cmath>

#include "engine/space/draw/drawing.h"
#include "engine/space/floating_orbit.h"

namespace Engine {

float NearEyeFade(float distanceInRadii) {
    return SmoothStep(InverseLerp(0.8f, 2.0f, distanceInRadii));
}

// An eye at half a radius sees the ring at 0.6; from 1 / 1.2, about 0.83 radii, outwards it shows
// in full.
float FromInsideFade(float eyeInRadii) {
    return Clamp01(eyeInRadii * 1.2f);
}

void OrbitLine::Draw(const SpaceView& view) {
    const FloatingOrbit* orbit = Owner().FindInParents<FloatingOrbit>();
    if (!orbit || !orbit->parentPoint || thickness.value <= 0 || orbit->radius.value <= 0) return;
    const double radius = orbit->radius.InMetres();
    // An oblateness of 1 or more would flatten the ellipse to nothing or turn it over, so a
    // thousandth of the radius is kept.
    const double narrow = radius * std::max(1.0 - orbit->oblateness, 1e-3);
    const Projection placement = view.Place(orbit->Centre(), orbit->Plane(), {radius, radius, narrow});
    // The eye is measured in radii, so this is about the orbit's radius in pixels; below one pixel
    // nothing is drawn.
    const float pixels = view.focalLength / glm::length(placement.eye);
    if (pixels < 1) return;
    const auto relativeThickness = static_cast<float>(thickness.InMetres() / radius);
    const float opacity = FromInsideFade(glm::length(placement.eye));
    if (relativeThickness > 0.25f) return DrawLane(placement, relativeThickness, opacity);

    // A small orbit needs few corners.
    const int segments = std::max(std::min(points, static_cast<int>(std::sqrt(std::min(pixels, 1e6f)) * 7)), 8);
    if (orbit->degreesPerSecond != 0) direction_ = orbit->degreesPerSecond < 0 ? -1 : 1;
    PlacePoints(placement, static_cast<float>(std::fmod(orbit->angle / 360, 1)), static_cast<float>(narrow / radius),
                segments);
    Shader& shader = UseSpaceShader("orbit_line.vert", "orbit_line.frag", Blend::Screen);
    shader.Set("uClip", placement.clip);
    shader.Set("uHalfScreen", view.screen / 2.0f);
    shader.Set("uWidth",
               Vec3(relativeThickness * view.focalLength * 0.2f, 1.1f * view.pixelScale, 1.7f * view.pixelScale));
    shader.Set("uOpacity", opacity);
    SetGradient(shader, colors);
    strip_->Draw(Primitive::TriangleStrip, 0, 2 * segments + 2);
}

void OrbitLine::PlacePoints(const Projection& placement, float bodyTurn, float narrowing, int segments) {
    std::vector<Vec3> edges;
    edges.reserve(2 * segments + 2);
    // The placement scales z by the narrow radius; this brings the eye back to units of the full
    // radius, in which distances are true.
    const Vec3 eye = placement.eye * Vec3(1, 1, narrowing);
    for (int i = 0; i <= segments; ++i) {
        // The strip starts at the body, so that the trail's bright end has a clean edge.
        const float behind = static_cast<float>(i) / segments;
        // With the body at half a turn, the point a quarter behind it lies at 0.25 turns for
        // direction 1 and at 0.75 for -1.
        const float angle = static_cast<float>(2 * Pi) * (bodyTurn - behind * direction_);
        const float fade = NearEyeFade(glm::length(Vec3(std::sin(angle), 0, std::cos(angle) * narrowing) - eye));
        edges.insert(edges.end(), 2, {behind, angle, fade});
    }
    if (!strip_) strip_.reset(new Mesh({Attribute{3}}));
    strip_->SetVertices(edges);
}

void OrbitLine::DrawLane(const Projection& placement, float relativeThickness, float opacity) const {
    // A relative thickness of 0.4 gives a lane from 0.9 to 1.1 radii. The limit of 1 keeps the
    // inner radius from falling below 0.
    const float halfWidth = std::min(relativeThickness / 4, 1.0f);
    Shader& shader = UseSpaceShader("annulus.vert", "orbit_band.frag", Blend::Screen);
    shader.Set("uClip", placement.clip);
    const Color color = colors.Evaluate(0.5f);
    shader.Set("uColor", color.WithAlpha(color.a * opacity));
    shader.Set("uHalfWidth", halfWidth);
    DrawAnnulus(shader, {1, 0, 0}, {0, 0, 1}, 1 - halfWidth, 1 + halfWidth, points);
}

}  // namespace Engine
