#include "scenes/system/bodies/jupiter_map.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace Zentara::SectorScene::S3 {
namespace {

// Where the spot lies on the photograph, as a share of its width and its height, and its half extents.
constexpr Vec2 SpotCentre{0.752f, 0.627f}, SpotReach{0.034f, 0.028f};
// The turn that brings the spot round to the side that faces the camera when a visit arrives.
constexpr float Turn = 0.5f;
// The least light of a belt: darker barges are lifted to it, keeping their hue.
constexpr float DarkestBelt = 0.34f;

float Light(const Color& c) {
    return c.r * 0.3f + c.g * 0.45f + c.b * 0.25f;
}

Color Retouched(Color c, Vec2 at) {
    const float light = Light(c);
    const float lift = SmoothStep((DarkestBelt + 0.06f - light) / 0.2f) * 0.85f;
    const float gain = Lerp(1.0f, DarkestBelt / std::max(light, 0.02f), lift);
    c = {c.r * gain, c.g * gain, c.b * gain, c.a};

    const Vec2 off = (at - SpotCentre) / SpotReach;
    const float spot = SmoothStep((1.0f - glm::length(off)) / 0.5f);
    c = {c.r * Lerp(1.0f, 1.1f, spot), c.g * Lerp(1.0f, 0.82f, spot), c.b * Lerp(1.0f, 0.66f, spot), c.a};

    const float latitude = std::abs(0.5f - at.y) * 180;
    const float cap = SmoothStep((latitude - 48) / 26);
    const float grey = Light(c) * 0.76f, share = cap * 0.7f;
    return {std::min(Lerp(c.r, grey * 1.02f, share), 1.0f), std::min(Lerp(c.g, grey, share), 1.0f),
            std::min(Lerp(c.b, grey * 0.97f, share), 1.0f), c.a};
}

}  // namespace

Bitmap RetouchJupiter(const Bitmap& photograph) {
    Bitmap map(photograph.width, photograph.height);
    const int shift = static_cast<int>(std::lround(Turn * photograph.width));
    for (int y = 0; y < photograph.height; ++y) {
        for (int x = 0; x < photograph.width; ++x) {
            const int source = (x + shift) % photograph.width;
            const Vec2 at{(source + 0.5f) / photograph.width, (y + 0.5f) / photograph.height};
            map.Set(x, y, Retouched(photograph.At(source, y), at));
        }
    }
    return map;
}

}  // namespace Zentara::SectorScene::S3
