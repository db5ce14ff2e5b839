#include "engine/space/bodies/belt.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/clock.h"
#include "engine/space/draw/drawing.h"
#include "engine/space/orbit_line.h"

namespace Engine {
namespace {

// All belts draw the first so many of the same rocks.
const Mesh& Rocks() {
    static const std::unique_ptr<Mesh> mesh = [] {
        RandomSource random(11);
        std::vector<Vec4> rocks(Belt::MostAsteroids);
        for (Vec4& rock : rocks) {
            rock = {(random.Value() + random.Value()) / 2, random.Range(0.0f, static_cast<float>(2 * Pi)),
                    random.Value() - random.Value(), std::pow(random.Value(), 3.0f)};
        }
        std::unique_ptr<Mesh> made(new Mesh({Attribute{4}}));
        made->SetVertices(rocks);
        return made;
    }();
    return *mesh;
}

// Where a belt's rocks show as lit pebbles: a middling rock comes into view as it grows from 1.5 to 3.5 pixels across,
// and the rocks fade out from a depth of 0.2 to one of 0.45 shares of the outer radius.
constexpr Vec2 RockPixels{1.5f, 3.5f};
constexpr Vec2 RockDepths{0.2f, 0.45f};

// Among the rocks, the eye sees more of the small ones close by than the belt's own rocks, spread over all of it, hold:
// so many more, in a patch this wide (a share of the outer radius) about the eye.
constexpr int NearRocks = 450;
constexpr float NearPatch = 0.5f;

// A middling rock, of those between the smallest and the largest.
float Middling(Vec2 sizes) {
    return Lerp(sizes.x, sizes.y, 0.3f);
}

void SetRockSight(Shader& shader, Vec2 rockPixels) {
    shader.Set("uMiddlingRock", Middling(rockPixels));
    shader.Set("uRockPixels", RockPixels);
    shader.Set("uRockDepths", RockDepths);
}

// The least depth of anything on screen at this distance from the eye: at a corner of the screen.
float LeastDepth(const SpaceView& view, float distance) {
    return distance * view.focalLength / std::hypot(view.focalLength, glm::length(view.screen / 2.0f));
}

}  // namespace

float DistanceToRocks(Vec3 eye, Vec3 edges) {
    const float radial = glm::length(Vec2(eye.x, eye.z));
    const float across = std::max({edges.x - radial, radial - edges.y, 0.0f});
    const float above = std::max(std::abs(eye.y) - edges.z, 0.0f);
    return std::hypot(across, above);
}

float AmongRocks(Vec3 eye, Vec3 edges) {
    return 1 - SmoothStep((DistanceToRocks(eye, edges) - 0.1f) / 0.3f);
}

int Belt::DrawnAsteroids() const {
    return std::clamp(asteroidCount, 0, MostAsteroids);
}

void Belt::Draw(const SpaceView& view) {
    const float outer = std::max(innerRadius, outerRadius);
    if (!(outer > 0)) return;
    const Vec3 edges(std::max(std::min(innerRadius, outerRadius) / outer, 0.01f), 1, halfThickness);
    const Projection placement = view.Place(PositionInSpace(Owner()), Owner().Rotation(), DVec3(outer));
    const Vec3 eye(placement.eye);
    const float pixels = view.focalLength / glm::length(eye);
    const Vec2 rockPixels = showsRocks ? Vec2(radiusMin, radiusMax) / outer * view.focalLength * 0.6f : Vec2(0);
    // The dust glows beyond the rocks close by, which stand out against it.
    DrawDust(placement, edges, rockPixels);
    Shader& shader = UseSpaceShader("belt.vert", "belt.frag", Blend::Over);
    shader.Set("uClip", placement.clip);
    shader.Set("uEdges", edges);
    shader.Set("uPixels", rockPixels);
    shader.Set("uLargest", 36 * view.pixelScale);
    shader.Set("uTurn", static_cast<float>(turned_));
    shader.Set("uHalfScreen", view.screen / 2.0f);
    shader.Set("uFocal", view.focalLength);
    shader.Set("uColor", Rgb(color));
    SetRockSight(shader, rockPixels);
    // Seen from afar, all the rocks would pile up into a solid ring; farther still, none would show.
    const float nearest = LeastDepth(view, DistanceToRocks(eye, edges));
    if (!(nearest < RockDepths.y && Middling(rockPixels) > RockPixels.x * nearest)) return;
    shader.Set("uPatch", Vec4(0));
    Rocks().Draw(Primitive::Points, 0, static_cast<int>(std::min<float>(DrawnAsteroids(), pixels * pixels / 12)));
    DrawRocksAbout(shader, eye, edges);
}

void Belt::DrawRocksAbout(Shader& shader, Vec3 eye, Vec3 edges) const {
    const float among = AmongRocks(eye, edges);
    if (among <= 0 || DrawnAsteroids() == 0) return;
    shader.Set("uPatch", Vec4(glm::length(Vec2(eye.x, eye.z)), std::atan2(eye.x, eye.z), NearPatch, NearPatch));
    shader.Set("uPatchShown", among);
    Rocks().Draw(Primitive::Points, 0, std::min(NearRocks, DrawnAsteroids()));
}

void Belt::DrawDust(const Projection& placement, Vec3 edges, Vec2 rockPixels) const {
    Shader& shader = UseSpaceShader("annulus.vert", "belt_dust.frag", Blend::Screen);
    shader.Set("uClip", placement.clip);
    shader.Set("uEdges", edges);
    SetRockSight(shader, rockPixels);
    shader.Set("uTurn", static_cast<float>(turned_));
    shader.Set("uEye", Vec3(placement.eye));
    shader.Set("uAmong", AmongRocks(Vec3(placement.eye), edges));
    // Edge on, the points would crowd into one line.
    const float edgeOn = glm::length(placement.eye) > 0 ? std::abs(placement.eye.y) / glm::length(placement.eye) : 1;
    const float shown = FromInsideFade(glm::length(placement.eye)) * Lerp(0.3f, 1.0f, (edgeOn - 0.03f) / 0.17f);
    if (shown <= 0) return;
    shader.Set("uColor", Rgb(color) * shown);
    DrawAnnulus(shader, {1, 0, 0}, {0, 0, 1}, edges.x, 1, 96);
}

void Belt::OnFrame() {
    // By the time it wraps, the rocks move so fast that no one sees them jump.
    constexpr double WrapRadians = 2000 * Pi;
    turned_ = std::fmod(turned_ + innerSpeed * Time().delta, WrapRadians);
}

}  // namespace Engine
