#include <gtest/gtest.h>

#include <cmath>

#include "engine/device/window.h"
#include "engine/render/render_target.h"
#include "engine/space/bodies/planet.h"
#include "engine/space/camera.h"
#include "engine/space/draw/space_renderer.h"
#include "scenes/system/bodies/body_maps.h"
#include "support/world_test.h"

namespace Zentara::SectorScene::S3 {
namespace {

constexpr int Side = 640;

float Light(const Color& c) {
    return c.r * 0.3f + c.g * 0.45f + c.b * 0.25f;
}

float LightAt(const Bitmap& shot, float radius, float angle) {
    return Light(shot.At(static_cast<int>(std::lround(Side / 2 + radius * std::cos(angle))),
                         static_cast<int>(std::lround(Side / 2 + radius * std::sin(angle)))));
}

// How much more the light changes round the middle of the screen than away from it, over rings out to `reach`
// pixels: about 1 for ground that has no grain, and much more where streaks meet there.
float Streakiness(const Bitmap& shot, float reach) {
    constexpr float Step = 3;
    float round = 0, out = 0;
    for (float radius = 6; radius < reach; radius += Step) {
        for (int i = 0; i < 360; ++i) {
            const float angle = Radians(static_cast<float>(i));
            const float here = LightAt(shot, radius, angle);
            round += std::abs(LightAt(shot, radius, angle + Step / radius) - here);
            out += std::abs(LightAt(shot, radius + Step, angle) - here);
        }
    }
    return round / std::max(out, 1e-6f);
}

// How far the edge of the ice moves, on average, from one ray out from the pole to the next, about a pixel apart
// there: a soft, smooth edge moves little, one that steps with the map's pixels jumps.
float EdgeJumps(const Bitmap& shot) {
    constexpr int Rays = 1440;
    std::vector<float> edge;
    for (int i = 0; i < Rays; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / Rays;
        float radius = 1;
        while (radius < Side / 2 - 1 && LightAt(shot, radius, angle) > 0.5f) radius += 0.5f;
        edge.push_back(radius);
    }
    float jumps = 0;
    for (int i = 0; i < Rays; ++i) jumps += std::abs(edge[i] - edge[(i + 1) % Rays]);
    return jumps / Rays;
}

// A photographed body, drawn as a visit draws it, seen from straight above one of its poles and close enough that a
// pixel spans a few of its map's pixels there.
class PolePicture : public Engine::WorldTest {
protected:
    PolePicture() { Engine::Window::Open({.width = Side, .height = Side, .offscreen = true}); }

    // The body seen from straight above a pole, `distance` radii from its centre.
    Bitmap Shoot(const BodyMaterialRef& material, bool seas, bool north, float distance) {
        Object& scene = world.Root();
        scene.DestroyChildrenNow();
        auto& ship = scene.AddChild("Ship").Add<FloatingObject>();
        auto& eye = scene.AddChild("Camera").Add<Camera>().Owner().Add<FloatingCamera>();
        eye.carrier = ship;
        eye.carrierDistance = distance;
        Object& globe = scene.AddChild("Body");
        globe.Add<FloatingObject>();
        // The camera looks along +z at the body: its pole is turned towards the camera.
        globe.localRotation = Engine::Euler(north ? -90.0f : 90.0f, 0, 0);
        auto& planet = globe.Add<Planet>();
        planet.material = material;
        planet.waterLevel = seas ? 1 : 0;
        Step(2);
        Engine::BindScreen();
        Engine::ClearTarget(Colors::Black);
        Engine::DrawSpace();
        return Engine::ReadScreen();
    }
    Bitmap ShootSolar(const std::string& body, bool north) {
        for (const BodyMaterialRef& material : maps.solarGrounds) {
            if (material->name == body) return Shoot(material, body == "Earth", north, 1.6f);
        }
        throw std::runtime_error("No material is named " + body);
    }

    const BodyMaps maps = MakeBodyMaps();
};

// Streaks that meet at a pole make the light change much more round it than away from it.
TEST_F(PolePicture, ShowsNoPinchAtAPole) {
    struct Case {
        const char* body;
        bool north;
    };
    for (const Case c : {Case{"Mars", true}, Case{"Mars", false}, Case{"Earth", true}, Case{"Earth", false}}) {
        const Bitmap shot = ShootSolar(c.body, c.north);
        // Close to the pole, and over the whole cap.
        EXPECT_LT(Streakiness(shot, 40), 1.2f) << c.body << (c.north ? " north" : " south");
        EXPECT_LT(Streakiness(shot, 120), 1.2f) << c.body << (c.north ? " north" : " south");
    }
}

// A coarse map whose sea ice ends along a parallel in steps of its pixels, as photographs of the Earth draw it.
Bitmap SteppedSeaIce() {
    Bitmap map(256, 128);
    for (int x = 0; x < map.width; ++x) {
        const int edge = 10 + (x * 7 + x / 3) % 3;
        for (int y = 0; y < map.height; ++y) {
            map.Set(x, y, y < edge ? Color::Rgb(0xecf0f4) : Color::Rgb(0x14326e));
        }
    }
    return map;
}

// Painted ice is a sheet with a soft edge, not the map's steps.
TEST_F(PolePicture, PaintedIceHasASoftEdge) {
    auto material = std::make_shared<Engine::BodyMaterial>();
    material->SetTexture(
        "_MainTex", std::make_shared<SurfaceMap>("Stepped", [] { return GlobeOfPhotograph(SteppedSeaIce(), true); }));
    material->SetFloat("_Exposure", 1);
    material->SetFloat("_PaintedSeas", 1);
    // Drawn as a disc with a halo of streaks where the steps were, its edge moved by about 2 pixels a ray.
    EXPECT_LT(EdgeJumps(Shoot(material, true, true, 1.6f)), 1.6f);
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
