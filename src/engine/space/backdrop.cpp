/*
 * Builds a random sky of stars or clouds on a unit sphere around the eye, and draws it from a mesh
 * that is kept until the seed or a setting changes. Stars are points sorted into patches, so a
 * draw can leave out those far from the view. Clouds are soft spots of colour added up on the
 * vertices of a fixed grid, which is drawn whole with a gas texture.
 */
#include "engine/space/backdrop.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/space/draw/drawing.h"

namespace Engine {
namespace {

constexpr float UsualRadius = 300;
constexpr int Meridians = 48;
constexpr int Parallels = 24;

struct StarVertex {
    Vec3 direction;
    float pixels;
    Color color;
};

struct CloudVertex {
    Vec3 direction;
    Vec2 mapPoint;
    Vec3 color{0};
};

// A star's radius on a screen 540 pixels wide; the brightest stars are the largest.
float StarPixels(float magnitude, float fieldRadius) {
    // At radius 300 the sizes run from 1.9 to 3.7 pixels; at radius 600 the largest is 2.8.
    return 1.9f + 1.8f * magnitude * UsualRadius / fieldRadius;
}

// Half of all lie near a band that crosses the sky at a slant.
Vec3 Scatter(RandomSource& random) {
    Vec3 direction = random.OnUnitSphere();
    // Flattening pulls a direction towards the plane y = 0: (0.6, 0.8, 0) drops from 53 to about
    // 16 degrees above it. The length shrinks too, so it is normalized again before the turn.
    if (random.Value() < 0.5f) direction.y *= 0.22f;
    return Euler(0, 0, 55) * glm::normalize(direction);
}

// The eye takes green for bright and for unearthly, so it is dimmed and drawn towards teal.
Color AsNightSky(Color color) {
    // Pure green (0, 1, 0) becomes (0.08, 0.53, 0.5).
    return {color.r * 0.58f + 0.08f, color.g * 0.36f + 0.17f, color.b * 0.66f + color.g * 0.3f + 0.2f, color.a};
}

std::vector<CloudVertex> SkyGrid() {
    std::vector<CloudVertex> grid;
    for (int row = 0; row <= Parallels; ++row) {
        for (int column = 0; column <= Meridians; ++column) {
            const Vec2 mapPoint{static_cast<float>(column) / Meridians, static_cast<float>(row) / Parallels};
            // The last column repeats the directions of column 0 exactly, but with 1 as its map
            // coordinate. The sphere closes without a gap, and the picture does not run backwards
            // across the seam.
            const double longitude = 2 * Pi * (column % Meridians) / Meridians;
            const double down = Pi * mapPoint.y;
            const Vec3 direction{std::cos(longitude) * std::sin(down), std::cos(down),
                                 std::sin(longitude) * std::sin(down)};
            grid.push_back({direction, mapPoint});
        }
    }
    return grid;
}

std::vector<std::uint32_t> SkyTriangles() {
    std::vector<std::uint32_t> indices;
    for (int cell = 0; cell < Meridians * Parallels; ++cell) {
        // A row has 48 cells but 49 vertices, so the corner moves on by one for each finished row:
        // cell 48, the first of the second row, starts at vertex 49.
        const int corner = cell + cell / Meridians;
        for (const int step : {0, 1, Meridians + 1, 1, Meridians + 2, Meridians + 1}) indices.push_back(corner + step);
    }
    return indices;
}

const Texture& GasTexture() {
    static SurfaceMap gas("Backdrop gas", MapRecipe{MapRecipe::Painter::Vapour, 3, {3.4f, 0.5f, 0.2f, 1}});
    return gas.Picture();
}

}  // namespace

void BackdropStarfield::Draw(const SpaceView& view) {
    const bool stars = kind_ == Kind::Stars;
    // Compares by value, so fields can be set freely between draws. The build must precede
    // DrawStars, which needs the patches.
    if (!mesh_ || builtSeed_ != seed || builtFrom_ != Settings()) {
        stars ? BuildStars() : BuildClouds();
        builtFrom_ = Settings();
        builtSeed_ = seed;
    }
    if (!stars) GasTexture().Bind(0);
    Shader& shader = stars ? UseSpaceShader("backdrop_stars.vert", "backdrop_stars.frag", Blend::Screen)
                           : UseSpaceShader("backdrop_clouds.vert", "backdrop_clouds.frag", Blend::Opaque);
    // Placed at the eye itself, the sky shows no parallax when the eye moves.
    const Projection placement = view.Place(view.eye, Owner().Rotation(), DVec3(1));
    shader.Set("uClip", placement.clip);
    shader.Set("uScale", view.pixelScale);
    stars ? DrawStars(view, placement) : mesh_->Draw(Primitive::Triangles, 0, Meridians * Parallels * 6);
}

void BackdropStarfield::DrawStars(const SpaceView& view, const Projection& placement) const {
    // From the middle of the screen to a corner, and on by the widest star's radius.
    const float reach = glm::length(view.screen / 2.0f) + StarPixels(1, radius) * view.pixelScale;
    // On a screen of 600 by 800 the corner is 500 pixels from the middle; with a focal length of
    // 500 the angle is a little over 45 degrees.
    const float angle = std::atan(reach / view.focalLength);
    // The view's forward axis is turned into the field's own space, where the star directions were
    // sorted.
    for (const SkyPatches::Run run : starPatches_->Within(placement.fromView * Vec3(0, 0, 1), angle))
        mesh_->Draw(Primitive::Points, run.first, run.count);
}

// A new field that shapes the mesh must be added here, or changing it will not cause a rebuild.
std::vector<float> BackdropStarfield::Settings() const {
    std::vector<float> settings{static_cast<float>(starCount), radius, brightness};
    for (const auto& [time, color] : starColors.keys)
        settings.insert(settings.end(), {time, color.r, color.g, color.b, color.a});
    return settings;
}

void BackdropStarfield::BuildStars() {
    const Gradient temperatures{{{0, Color::Rgb(0xffb37a)}, {0.4f, Color::Rgb(0xfff1dc)}, {1, Color::Rgb(0xd4e2ff)}}};
    RandomSource random(seed);
    std::vector<StarVertex> stars;
    std::vector<Vec3> directions;
    for (int i = 0; i < starCount; ++i) {
        const Vec3 direction = Scatter(random);
        // The fifth power makes bright stars rare: 0.5 gives 0.03 and 0.9 gives 0.59.
        const float magnitude = std::pow(random.Value(), 5.0f);
        const Color tint = starColors.Evaluate(random.Value());
        const Color color = Lerp(temperatures.Evaluate(random.Value()), tint, 0.2f);
        const float alpha = Clamp01(tint.a * brightness * (random.Range(0.25f, 0.65f) + magnitude * 0.45f));
        stars.push_back({direction, StarPixels(magnitude, radius), color.WithAlpha(alpha)});
        directions.push_back(direction);
    }
    starPatches_.emplace(directions);
    std::vector<StarVertex> sorted;
    // The patches answer with runs of places in this order, so the vertices must be stored in it.
    for (const int index : starPatches_->Order()) sorted.push_back(stars[index]);
    mesh_.reset(new Mesh({{4}, {4}}));
    mesh_->SetVertices(sorted);
}

// Each cloud visits all 1225 grid vertices, so the cost grows with `starCount`. The final scaling
// levels off: at brightness 1 a summed colour of length 1 ends at 0.07, and no sum gets past about
// 0.153.
void BackdropStarfield::BuildClouds() {
    RandomSource random(seed);
    std::vector<CloudVertex> grid = SkyGrid();
    for (int i = 0; i < starCount; ++i) {
        const Vec3 centre = Scatter(random);
        const float spread = random.Range(0.16f, 0.34f) * UsualRadius / radius;
        const Color color = AsNightSky(starColors.Evaluate(random.Value()));
        for (CloudVertex& vertex : grid) {
            // For small angles this is the square of the angle divided by `spread`. One spread
            // from the centre the colour falls to 0.37 of its peak; beyond 8 it is under 0.0004
            // and is skipped.
            const float away = (1 - glm::dot(centre, vertex.direction)) * 2 / (spread * spread);
            if (away < 8) vertex.color += Rgb(color) * color.a * std::exp(-away);
        }
    }
    // However many clouds overlap, the sky stays dark enough for what is in front of it.
    for (CloudVertex& vertex : grid) vertex.color *= 0.13f * brightness / (1 + 0.85f * glm::length(vertex.color));
    mesh_.reset(new Mesh({{3}, {2}, {3}}));
    mesh_->SetVertices(grid);
    mesh_->SetIndices(SkyTriangles());
}

}  // namespace Engine
