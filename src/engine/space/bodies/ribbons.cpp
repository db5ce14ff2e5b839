/*
 * Draws glowing bands along paths about a body: loops of gas, aurora curtains, field lines and
 * streams. A subclass gives its paths, as functions of a share from 0 to 1, and a style. The base
 * class samples the paths into a mesh once, at the first Draw, but asks for the style at every
 * Draw. So fields that only Paths reads have no effect after that, while those that CurrentStyle
 * reads still do. Random shapes come from `seed` alone, so they can be repeated.
 */
#include "engine/space/bodies/ribbons.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/space/bodies/atmosphere.h"
#include "engine/space/bodies/space_light.h"
#include "engine/space/draw/drawing.h"

namespace Engine {
namespace {

constexpr int StepsPerPath = 44;
// Above the clouds of a giant, in its radii, where its aurora shines.
constexpr float GiantAirHeight = 0.015f;
// Of the way from the ground to the tops, where the curtains' hems hang.
constexpr float AuroraHem = 0.3f;
constexpr auto HalfTurn = static_cast<float>(Pi);

// The members' order and sizes must match the attributes {3, 3, 3, 4} that Build gives the mesh.
// `shape` holds the share along the path, the side (-1 or 1), the half width and an offset for the
// noise.
struct RibbonVertex {
    Vec3 foot;
    Vec3 rise;
    Vec3 tangent;
    Vec4 shape;
};

// `down` is radians from +y.
Vec3 OnSphere(float down, float around) {
    return {std::sin(down) * std::cos(around), std::cos(down), std::sin(down) * std::sin(around)};
}

}  // namespace

void RibbonRenderer::Draw(const SpaceView& view) {
    const Style style = CurrentStyle();
    // Whether it is a curtain is built into the vertices, so a style must not change its `curtain`
    // later.
    if (!mesh_) Build(style.curtain);
    const Pass pass = Begin(view, "ribbon.frag", Blend::Screen, "ribbon.vert");
    SetGradient(pass.shader, style.colors);
    pass.shader.Set("uLift", style.lift);
    pass.shader.Set("uCurtain", style.curtain ? 1.0f : 0.0f);
    pass.shader.Set("uGrain", style.grain);
    pass.shader.Set("uBodyRadius", bodyRadius);
    pass.shader.Set("uBrightness", brightness);
    pass.shader.Set("uDayShare", style.dayShare);
    pass.shader.Set("uLean", style.lean * style.lift);
    mesh_->Draw(Primitive::Triangles, 0, indexCount_);
}

// Each path becomes a strip of 44 steps: 45 pairs of vertices and 264 indices.
void RibbonRenderer::Build(bool curtain) {
    RandomSource random(seed);
    std::vector<RibbonVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Path& path : Paths()) {
        const float noiseOffset = random.Value();
        for (int step = 0; step <= StepsPerPath; ++step) {
            const float along = static_cast<float>(step) / StepsPerPath;
            // The tangent comes from points 0.01 to either side, so paths are also called with
            // -0.01 and 1.01 and must give sound points there.
            const Knot knot = path(along), before = path(along - 0.01f), after = path(along + 0.01f);
            const Vec3 tangent = glm::normalize(after.foot + after.rise - before.foot - before.rise);
            // A curtain's first vertex stays at the hem and its second rises to the top. A
            // ribbon's two vertices share one point and differ only in their side.
            vertices.push_back(
                {knot.foot, curtain ? Vec3(0) : knot.rise, tangent, {along, -1, knot.halfWidth, noiseOffset}});
            vertices.push_back({knot.foot, knot.rise, tangent, {along, 1, knot.halfWidth, noiseOffset}});
            // The first pair of a path has none before it; joining it would tie this path to the
            // previous one.
            if (step == 0) continue;
            // Counted back from the end, 4 and 3 are the previous pair, 2 and 1 the new one. With
            // four vertices this gives the triangles 0, 1, 2 and 1, 3, 2, which wind the same way.
            for (const int back : {4, 3, 2, 3, 1, 2})
                indices.push_back(static_cast<std::uint32_t>(vertices.size() - back));
        }
    }
    mesh_.reset(new Mesh({{3}, {3}, {3}, {4}}));
    mesh_->SetVertices(vertices);
    mesh_->SetIndices(indices);
    indexCount_ = static_cast<int>(indices.size());
}

std::vector<RibbonRenderer::Path> Prominence::Paths() const {
    RandomSource random(seed);
    std::vector<Path> loops;
    for (int i = 0; i < loopCount; ++i) {
        const Quat site = random.Rotation();
        const float size = random.Range(0.25f, 0.55f);
        const float span = size * random.Range(0.3f, 0.5f);
        const float lean = random.Range(-0.4f, 0.4f);
        loops.push_back([=](float along) {
            // `side` runs from -1 to 1 while `arch` goes from 0 up to 1 and back, so the rise is 0
            // at both ends and the loop stands on the surface there. With a lift of 0.5, a loop of
            // size 0.55 peaks 0.275 above its foot.
            const float arch = std::sin(along * HalfTurn), side = -std::cos(along * HalfTurn);
            return Knot{site * glm::normalize(Vec3(side * span, 1, 0)),
                        site * Vec3((side * 0.45f + lean) * arch, arch, lean * arch * side) * size,
                        size * (0.14f + 0.06f * arch)};
        });
    }
    return loops;
}

RibbonRenderer::Style Prominence::CurrentStyle() const {
    // Thin gas shows the colour deeper than the surface does.
    const Color warmed{color.r, color.g * (1 - 0.5f * std::max(color.g - color.b, 0.0f)), color.b};
    // Cubing leaves a channel of 1 as it is and darkens the others, 0.5 to 0.125, which deepens
    // the hue.
    const Color deep = warmed * warmed * warmed;
    return {
        {{{0, deep.WithAlpha(0)}, {0.15f, deep}, {0.5f, deep.WithAlpha(0.5f)}, {0.85f, deep}, {1, deep.WithAlpha(0)}}},
        radiusMax - 1,
        false,
        {0.28f, 0.15f, 0.03f, 1}};
}

float Aurora::Top(float radiusMax, float airHeight) {
    // The ground is at 1. Air 0.02 high puts the tops at 1.02, no air puts them at 1.015, and
    // `radiusMax` caps both.
    return std::min(radiusMax, 1 + (airHeight > 0 ? airHeight : GiantAirHeight));
}

// Looks for the atmosphere among the parent's children, beside the aurora. A missing parent or
// atmosphere counts as a height of 0. A later change of that height alters the lift but not the
// hem, which is fixed in the mesh.
float Aurora::TopHere() const {
    const Object* planet = Owner().Parent();
    const Atmosphere* air = planet ? planet->FindInChildren<Atmosphere>() : nullptr;
    return Top(radiusMax, air ? air->height : 0);
}

std::vector<RibbonRenderer::Path> Aurora::Paths() const {
    constexpr int Curtains = 6;
    RandomSource random(seed);
    // No planet's magnetic poles are quite where it spins.
    const float tiltedTowards = random.Range(0.0f, 2 * HalfTurn);
    const Quat magnetic = AngleAxis(7, Vec3(std::cos(tiltedTowards), 0, std::sin(tiltedTowards)));
    const float hem = 1 + (TopHere() - 1) * AuroraHem;
    std::vector<Path> curtains;
    for (int i = 0; i < Curtains; ++i) {
        // The middles of six equal shares are compared with `startTop`: 0.5 puts three curtains in
        // the north, 0 none and 1 all six.
        const float pole = (i + 0.5f) / Curtains < startTop ? 1 : -1;
        const float down = random.Range(0.3f, 0.4f);
        const float phase = random.Range(0.0f, 2 * HalfTurn);
        curtains.push_back([=](float along) {
            const float around = along * 2 * HalfTurn;
            // Whole numbers of waves in a turn bring the fold back to its start, so the path
            // closes without a gap.
            const float fold = 0.035f * std::sin(around * 2 + phase) + 0.018f * std::sin(around * 5 + phase * 3);
            // A `pole` of -1 mirrors the point through the centre, to the opposite end of the
            // tilted axis.
            const Vec3 foot = magnetic * OnSphere(down + fold, around) * pole;
            return Knot{foot * hem, foot};
        });
    }
    return curtains;
}

RibbonRenderer::Style Aurora::CurrentStyle() const {
    // The lift is the rest of the way from the hem to the top: for a top at 1.02 the hem is at
    // 1.006, and a lift of 0.014 ends at 1.02.
    return {colors, (TopHere() - 1) * (1 - AuroraHem), true, {9, 0.004f, 0.006f, 0.8f}, 0.07f, 1.6f};
}

std::vector<RibbonRenderer::Path> FieldLines::Paths() const {
    RandomSource random(seed);
    std::vector<Path> lines;
    for (int i = 0; i < lineCount; ++i) {
        // Each line strays by less than 0.6 of its share of the circle, so neighbours keep at
        // least 0.4 of a share apart: 9 degrees for 16 lines.
        const float around = (i + random.Range(0.0f, 0.6f)) * 2 * HalfTurn / lineCount;
        // A reach above the body's radius keeps the ratio below under 1, as asin needs, and lets
        // every line rise clear of the body.
        const float reach = std::max(random.Range(reachMin, reachMax), bodyRadius * 1.1f);
        // The angle at which the line leaves the surface, where reach * sin² equals the body's
        // radius. A radius of 1 and a reach of 4 give 30 degrees, so the line runs from 30 to 150
        // degrees and is 4 away at the equator.
        const float footing = std::asin(std::sqrt(bodyRadius / reach));
        lines.push_back([=](float along) {
            const float down = footing + (HalfTurn - 2 * footing) * along;
            const float distance = reach * std::sin(down) * std::sin(down);
            return Knot{OnSphere(down, around) * distance, Vec3(0), 0.012f + 0.012f * distance};
        });
    }
    return lines;
}

RibbonRenderer::Style FieldLines::CurrentStyle() const {
    return {colors, 1, false, {0.3f, 0.01f, 0.12f, 0.55f}};
}

void GasStream::Draw(const SpaceView& view) {
    if (fleesLight) {
        // Kept across the picture and slanted, where an upright screen has room for it.
        const Vec3 light = LightingAt(PositionInSpace(Owner()), view).direction;
        const Vec3 away = view.rotation * -Vec3(light.x, light.y + 0.35f, light.z * 0.3f);
        // LookRotation aims z along `away`, and the quarter turn about x brings y, the stream's
        // own axis, onto it. This must come before the base Draw, which places the object by its
        // rotation.
        Owner().SetRotation(LookRotation(away) * Euler(90, 0, 0));
    }
    RibbonRenderer::Draw(view);
}

std::vector<RibbonRenderer::Path> GasStream::Paths() const {
    std::vector<Path> streams;
    for (const float way : {1.0f, -1.0f}) {
        // These paths read the fields through `this`, so they must not outlive the object; Build
        // is done with them before it returns.
        streams.push_back([this, way](float along) {
            return Knot{{0, way * along * length, 0}, Vec3(0), Lerp(startHalfWidth, endHalfWidth, along)};
        });
        // The way along +y comes first, so a single stream points where Draw turns it.
        if (!bothWays) break;
    }
    return streams;
}

RibbonRenderer::Style GasStream::CurrentStyle() const {
    return {colors, 1, false, {0.14f, 0.2f, 0.05f, 0.5f}};
}

}  // namespace Engine
