#include "engine/space/starfields/nebula_starfield.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "engine/space/draw/drawing.h"

namespace Engine {
namespace {

constexpr int MostSamples = 8;
constexpr int PreviewSide = 48;
constexpr int MostSheetCells = 20;
// The light that the brightest parts of a picture should have, and the most that it is raised by.
constexpr float WellExposed = 0.42f, MostExposure = 6;

// A place in the picture, from -1 to 1, and how bright it is there.
struct Place {
    Vec2 point;
    float light;
    int order;
};

// Any first part of this sequence covers the square evenly, so puffs add up without lumps.
Vec2 EvenPoint(int index) {
    return Vec2(glm::fract(glm::dvec2(0.7548776662466927, 0.5698402909980532) * (index + 1.0))) * 2.0f - 1.0f;
}

float LightAt(const Bitmap& preview, Vec2 point) {
    const Vec2 pixel = Vec2(point.x + 1, 1 - point.y) * 0.4999f * Vec2(preview.width, preview.height);
    const Color color = preview.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    return (color.r + color.g + color.b) / 3 * SmoothStep((1.05f - glm::length(point)) / 0.45f);
}

// Bright parts are the thickest.
float Height(const Place& place, RandomSource& random) {
    return (0.5f + 0.7f * std::sqrt(place.light)) * random.Range(-1.0f, 1.0f);
}

}  // namespace

Vec2 NebulaStarfield::PictureSize() const {
    const Vec2 pixels = sourceTexture.Size();
    return Vec2(size.x, size.z) * pixels / std::max(pixels.x, pixels.y);
}

int NebulaStarfield::PlaceCount() const {
    return std::clamp(starCount, 0, MostStars) * std::clamp(samples, 1, MostSamples);
}

std::vector<Star> NebulaStarfield::Generate() const {
    if (!sourceTexture || starCount <= 0) return {};
    const Bitmap preview = PremultipliedAtMost(sourceTexture.Pixels(), PreviewSide, PreviewSide);
    std::vector<Place> places;
    for (int i = 0; i < PlaceCount(); ++i) places.push_back({EvenPoint(i), LightAt(preview, EvenPoint(i)), i});
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.light > b.light; });
    exposure_ = std::clamp(WellExposed / std::max(places[places.size() / 200].light, 0.01f), 1.0f, MostExposure);
    places.resize(std::min(starCount, MostStars));
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.order < b.order; });

    const float faintest =
        std::min_element(places.begin(), places.end(), [](auto& a, auto& b) { return a.light < b.light; })->light;
    RandomSource random(seed);
    std::vector<Star> puffs;
    for (const Place& place : places) {
        const Vec2 across = place.point * PictureSize() / 2.0f;
        Star puff = DrawStar(random, {across.x, Height(place, random) * size.y / 2, across.y});
        // The faintest fade out, so that the cloud has no edge where the puffs end.
        puff.color.a = SmoothStep(InverseLerp(0.8f * faintest, 1.7f * faintest + 0.004f, place.light));
        puffs.push_back(puff);
    }
    return puffs;
}

void NebulaStarfield::DrawStars(const SpaceView& view, int count, float gain) {
    const auto placement = view.Place(Owner());
    const float steepness = std::abs(glm::normalize(placement.eye).y);
    const float dimming =
        Lerp(1.0f, horizontalBrightness, 0.6f * std::pow(1 - steepness, 2 * std::max(horizontalPower, 0.0f)));
    const Vec3 tint = Rgb(color) * color.a * brightness * exposure_;
    // The sheet would show as a line from the side, so there the puffs take over its light.
    const float sheetShare = 0.8f * SmoothStep((steepness - 0.08f) / 0.6f);
    const auto use = [&](const std::string& name, Vec3 light) -> Shader& {
        Shader& shader = UseSpaceShader(name + ".vert", name + ".frag", Blend::Screen);
        shader.Set("uClip", placement.clip);
        shader.Set("uSize", Vec3(PictureSize().x, size.y, PictureSize().y));
        shader.Set("uTint", light);
        return shader;
    };
    // Both are made, if they are not yet, before either is bound: making one binds it where the other was.
    const Texture& picture = *sourceTexture.GetTexture();
    const Texture& weave = NoiseTexture();
    picture.Bind(0);
    weave.Bind(1);

    const float pixelsAcross = PictureSize().x * view.focalLength / glm::length(placement.eye);
    const int cells = std::clamp(static_cast<int>(pixelsAcross / 24), 1, MostSheetCells);
    Shader& sheet = use("nebula_sheet", tint * sheetShare);
    sheet.Set("uWeave", 1);
    sheet.Set("uCells", cells);
    sheet.Set("uBlur", std::max(std::round(std::log2(sourceTexture.Size().x / pixelsAcross)), 0.0f));
    const std::size_t drawn = std::min<std::size_t>(heartStars.size(), MostHeartStars);
    std::vector<Vec4> stars;
    for (std::size_t i = 0; i < drawn; ++i) stars.emplace_back(heartStars[i], 0);
    sheet.Set("uHeartStarCount", static_cast<int>(stars.size()));
    if (!stars.empty()) sheet.Set("uHeartStars", stars);
    DrawStrip(cells * (2 * cells + 4));

    Shader& puffs = use("nebula", tint * dimming * (1.08f - sheetShare));
    puffs.Set("uScreen", Vec4(view.screen, view.focalLength, view.pixelScale));
    puffs.Set("uPlaceArea", PictureSize().x * PictureSize().y * gain / static_cast<float>(PlaceCount()));
    DrawShapes(count);
}

}  // namespace Engine
