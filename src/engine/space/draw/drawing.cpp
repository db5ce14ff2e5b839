/*
 * Holds the shader set-up, gradient upload, vertex-numbered strips and noise that space renderers
 * share. The strips carry no vertex data, so DrawAnnulus sets the axes, radii and segment count
 * before it draws.
 */
#include "engine/space/draw/drawing.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/base/random.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

constexpr int NoiseSize = 256;

// Adds one layer of smoothed value noise, with `cells` lattice squares across the picture. Values
// are centred on 0, so layers leave the field's mean near where it began.
void AddOctave(std::vector<Vec4>& field, int cells, float weight, RandomSource& random) {
    std::vector<Vec4> lattice(cells * cells);
    for (Vec4& corner : lattice) corner = Vec4{random.Value(), random.Value(), random.Value(), random.Value()} - 0.5f;
    // Wrapping makes opposite edges meet: with 6 cells, pixel 255 lies at 5.98 and blends corner 5
    // with corner 6, which is corner 0 again.
    const auto at = [&](int x, int y) { return lattice[y % cells * cells + x % cells]; };
    for (int i = 0; i < NoiseSize * NoiseSize; ++i) {
        const Vec2 place = Vec2(i % NoiseSize, i / NoiseSize) * (static_cast<float>(cells) / NoiseSize);
        const glm::ivec2 c{place};
        const Vec2 blend{SmoothStep(place.x - c.x), SmoothStep(place.y - c.y)};
        field[i] += weight * Lerp(Lerp(at(c.x, c.y), at(c.x + 1, c.y), blend.x),
                                  Lerp(at(c.x, c.y + 1), at(c.x + 1, c.y + 1), blend.x), blend.y);
    }
}

Bitmap PaintNoise() {
    RandomSource random(7);
    std::vector<Vec4> field(NoiseSize * NoiseSize, Vec4(0.5f));
    float weight = 0.55f;
    // The exchange passes the current weight and leaves the next: 0.55, 0.341, 0.211 and so on,
    // finer layers counting for less. The layers share one random sequence, so reordering them
    // changes the picture.
    for (const int cells : {6, 13, 27, 55, 101}) AddOctave(field, cells, std::exchange(weight, weight * 0.62f), random);
    Bitmap bitmap(NoiseSize, NoiseSize);
    for (int i = 0; i < NoiseSize * NoiseSize; ++i) {
        bitmap.Set(i % NoiseSize, i / NoiseSize, {field[i].x, field[i].y, field[i].z, field[i].w});
    }
    return bitmap;
}

}  // namespace

Shader& UseSpaceShader(const std::string& vertexFile, const std::string& fragmentFile, Blend blend) {
    Shader& shader = Shader::Get("space/" + vertexFile, "space/" + fragmentFile);
    shader.Use();
    SetBlend(blend);
    return shader;
}

void SetGradient(Shader& shader, const Gradient& gradient) {
    std::array<Vec4, 8> samples;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Dividing by 7 rather than 8 puts the last sample exactly at the gradient's end.
        const Color color = gradient.Evaluate(static_cast<float>(i) / (samples.size() - 1));
        samples[i] = {Rgb(color), color.a};
    }
    shader.Set("uGradient", std::span<const Vec4>(samples));
}

void DrawStrip(int vertices) {
    static const Mesh numbered(std::initializer_list<Attribute>{});
    numbered.Draw(Primitive::TriangleStrip, 0, vertices);
}

void DrawAnnulus(Shader& shader, Vec3 axisU, Vec3 axisV, float inner, float outer, int segments) {
    // With 2 segments the cosine below would be 0.
    segments = std::max(segments, 3);
    shader.Set("uAxisU", axisU);
    shader.Set("uAxisV", axisV);
    // A polygon's sides cut inside the circle through its corners, so the corners are pushed out
    // until the sides touch the outer radius: by about 0.5% for 32 segments, and to double for 3.
    shader.Set("uRadii", Vec2(inner, outer / std::cos(Pi / segments)));
    shader.Set("uSegments", segments);
    DrawStrip(2 * segments + 2);
}

const Texture& NoiseTexture() {
    static const Texture noise(PaintNoise(), {.wrapX = Wrap::Repeat, .wrapY = Wrap::Repeat});
    return noise;
}

}  // namespace Engine
