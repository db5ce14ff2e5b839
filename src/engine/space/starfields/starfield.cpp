#include "engine/space/starfields/starfield.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clock.h"
#include "engine/space/draw/drawing.h"
#include "engine/space/starfields/volume.h"

namespace Engine {
namespace {

// More stars than this to a square pixel of the field's outline would only merge into its glow.
constexpr float DensestStars = 0.03f;
constexpr float FewestStars = 24;

}  // namespace

void Starfield::Draw(const SpaceView& view) {
    if (std::exchange(dirty_, false)) Rebuild();
    const auto outline = BoxOnScreen(view.Place(Owner()).clip, Vec3(reach_));
    if (count_ == 0 || !outline) return;

    const float pixels =
        reach_ * view.focalLength / view.pixelScale / std::max(glm::length(view.Place(Owner()).eye), 1e-6f);
    const float enough = std::max(FewestStars, DensestStars * 4 * pixels * pixels);
    const int count = CanThinOut() && enough < static_cast<float>(count_) ? static_cast<int>(enough) : count_;
    DrawStars(view, count, static_cast<float>(count_) / static_cast<float>(count));
}

void Starfield::DrawStars(const SpaceView& view, int count, float gain) {
    Shader& shader = UseSpaceShader("starfield.vert", "starfield.frag", Blend::Screen);
    shader.Set("uClip", view.Place(Owner()).clip);
    shader.Set("uScreen", Vec4(view.screen, view.focalLength, view.pixelScale));
    shader.Set("uTint", Rgb(color) * color.a * brightness * std::pow(gain, 0.25f));
    shader.Set("uTime", static_cast<float>(std::fmod(Time().time, 3600)));
    DrawShapes(count);
}

// A vertex to each corner of a star's shape, rather than an instance to a star: the software rasteriser handles each
// instance as a draw of its own, which made many small stars cost far more than their pixels.
void Starfield::DrawShapes(int count) const {
    mesh_->Draw(Primitive::Triangles, 0, count * CornersPerStar());
}

void Starfield::Rebuild() {
    std::vector<Star> stars = Generate();
    count_ = static_cast<int>(stars.size());
    reach_ = 0;
    for (Star& star : stars) {
        reach_ = std::max(reach_, glm::length(star.position) + star.radius);
        star.color = {Clamp01(star.color.r), Clamp01(star.color.g), Clamp01(star.color.b), star.color.a};
    }
    std::vector<Star> corners;
    corners.reserve(stars.size() * CornersPerStar());
    for (const Star& star : stars) corners.insert(corners.end(), CornersPerStar(), star);
    if (!mesh_) mesh_.reset(new Mesh({{4}, {4}, {1}}));
    mesh_->SetVertices(corners);
}

Star RandomStarfield::DrawStar(RandomSource& random, Vec3 position) const {
    const float size = std::pow(random.Value(), 1 + std::max(starRadiusBias, 0.0f));
    const Color tint = starColors.Evaluate(random.Value());
    return {position, Lerp(starRadiusMin, starRadiusMax, size), tint.WithAlpha(tint.a * (0.16f + 0.84f * size * size))};
}

}  // namespace Engine
