#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/random.h"
#include "engine/device/window.h"
#include "engine/render/render_target.h"
#include "engine/space/camera.h"
#include "engine/space/draw/space_renderer.h"
#include "scenes/system/bodies/body_maps.h"
#include "scenes/system/bodies/body_templates.h"
#include "support/world_test.h"
#include "system/builder/star_surface.h"

namespace Zentara::SectorScene::S3 {
namespace {

constexpr int Side = 640;

float Light(const Color& c) {
    return c.r * 0.3f + c.g * 0.45f + c.b * 0.25f;
}

float Saturation(const Color& c) {
    const float most = std::max({c.r, c.g, c.b});
    return most > 0 ? (most - std::min({c.r, c.g, c.b})) / most : 0;
}

// The Sun's close-up, drawn as a visit draws it, seen from over its equator and so close that its disc fills the
// screen's middle.
class SunPicture : public Engine::WorldTest {
protected:
    SunPicture() {
        Engine::Window::Open({.width = Side, .height = Side, .offscreen = true});
        Engine::Random() = Engine::RandomSource(1);
    }

    // From over its equator, the whole disc in view, or from close above its north pole, where only the disc's middle
    // shows, as large as a visit shows it after a pinch in.
    void Shoot(bool closeOverThePole = false) {
        Object& scene = world.Root();
        auto& ship = scene.AddChild("Ship").Add<FloatingObject>();
        auto& eye = scene.AddChild("Camera").Add<Camera>().Owner().Add<FloatingCamera>();
        eye.carrier = ship;
        eye.carrierDistance = closeOverThePole ? CloseDistance : Distance;
        Object& star = AddStar(scene, maps_);
        star.Add<FloatingObject>();
        // The camera looks along +z: the pole is turned towards it.
        if (closeOverThePole) star.localRotation = Euler(-90, 0, 0);
        star.FindInChildren<CopyMaterial>()->StellarObject(Color::FromHsv(0.165f, 0.6f, 1), "Sun");
        RunFor(1);
        Engine::BindScreen();
        Engine::ClearTarget(Colors::Black);
        Engine::DrawSpace();
        shot_ = Engine::ReadScreen();
    }
    const Bitmap& Screen() const { return shot_; }
    // Pixels.
    static float DiscRadius() { return Camera::Main()->FocalLength() / std::sqrt(Distance * Distance - 1); }
    // A point of the disc, from -1 to 1 across its radius, y up.
    Color At(Vec2 point) const {
        return shot_.At(static_cast<int>(Side / 2 + point.x * DiscRadius()),
                        static_cast<int>(Side / 2 - point.y * DiscRadius()));
    }

private:
    static constexpr float Distance = 2.2f, CloseDistance = 1.4f;
    const BodyMaps maps_ = MakeBodyMaps();
    Bitmap shot_;
};

// The points of the disc out to where it darkens towards its rim, on a grid a pixel or so apart.
std::vector<Vec2> Disc() {
    std::vector<Vec2> points;
    for (float y = -0.8f; y <= 0.8f; y += 0.004f) {
        for (float x = -0.8f; x <= 0.8f; x += 0.004f) {
            if (glm::length(Vec2(x, y)) < 0.8f) points.emplace_back(x, y);
        }
    }
    return points;
}

float Mean(const std::vector<float>& values) {
    float sum = 0;
    for (const float value : values) sum += value;
    return values.empty() ? 0 : sum / static_cast<float>(values.size());
}

// How many pixels apart two points of the middle of the disc must be for their light to follow each other less than
// half as closely as neighbours' does: about the width of a granule. The light is taken about its mean over a patch
// much wider than granules, so that the disc's slow shading does not count.
int GranuleWidth(const Bitmap& shot) {
    constexpr int Reach = 100, Patch = 24;
    const auto blue = [&](int x, int y) { return shot.At(Side / 2 + x, Side / 2 + y).b; };
    std::vector<std::vector<float>> detail;
    for (int y = -Reach; y <= Reach; ++y) {
        std::vector<float>& row = detail.emplace_back();
        for (int x = -Reach; x <= Reach; ++x) {
            float mean = 0;
            for (int i = -Patch; i <= Patch; i += 4) {
                for (int j = -Patch; j <= Patch; j += 4) mean += blue(x + i, y + j);
            }
            row.push_back(blue(x, y) - mean / 169);
        }
    }
    const auto following = [&](int apart) {
        float together = 0, alone = 0;
        for (const auto& row : detail) {
            for (std::size_t x = 0; x + apart < row.size(); ++x) {
                together += row[x] * row[x + apart];
                alone += row[x] * row[x];
            }
        }
        return together / alone;
    };
    int apart = 1;
    while (apart < Reach && following(apart) > 0.5f * following(1)) ++apart;
    return apart;
}

// Granules are far smaller than the spots, a few pixels wide where a large spot spans tens of them. They are seen
// about a pole, where no spot is.
TEST_F(SunPicture, ItsGranulesAreFine) {
    Shoot(true);
    EXPECT_LE(GranuleWidth(Screen()), 7);
}

// A spot is a dark umbra in a grey-brown penumbra, not a rust-coloured patch: within a spot, the darkest part, at
// less than a third of the light of the gas about it, is smaller than the half-dark penumbra about it, which is no more
// saturated than that gas. The light of the gas is taken at the same distance from the disc's middle, which darkens
// towards the rim.
TEST_F(SunPicture, ItsSpotsAreADarkUmbraInAGreyBrownPenumbra) {
    Shoot();
    constexpr int Rings = 16;
    std::array<std::vector<float>, Rings> rings;
    const auto ring = [](Vec2 point) {
        return std::min(static_cast<int>(glm::length(point) / 0.8f * Rings), Rings - 1);
    };
    for (const Vec2 point : Disc()) rings[ring(point)].push_back(Light(At(point)));
    std::array<float, Rings> gasLight{};
    for (int i = 0; i < Rings; ++i) {
        std::ranges::nth_element(rings[i], rings[i].begin() + rings[i].size() / 2);
        gasLight[i] = rings[i][rings[i].size() / 2];
    }
    int umbra = 0;
    std::vector<float> gas, penumbra;
    for (const Vec2 point : Disc()) {
        const Color color = At(point);
        const float share = Light(color) / gasLight[ring(point)];
        umbra += share < 0.3f;
        if (share > 0.4f && share < 0.7f) penumbra.push_back(Saturation(color));
        if (share > 0.9f) gas.push_back(Saturation(color));
    }
    EXPECT_GT(umbra, 20);
    EXPECT_GT(std::ssize(penumbra), umbra);
    EXPECT_LT(Mean(penumbra), Mean(gas) + 0.05f);
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
