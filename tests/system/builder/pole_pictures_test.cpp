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

// How often the light jumps from one pixel to the next: a soft edge of ice passes through the colours between ice and
// sea, a hard or blocky one jumps, and does so at every step of the map's pixels.
int HardSteps(const Bitmap& shot) {
    const auto jump = [](const Color& a, const Color& b) { return std::abs(Light(a) - Light(b)) > 0.2f; };
    int steps = 0;
    for (int y = 0; y + 1 < Side; ++y) {
        for (int x = 0; x + 1 < Side; ++x) {
            steps += jump(shot.At(x, y), shot.At(x + 1, y)) + jump(shot.At(x, y), shot.At(x, y + 1));
        }
    }
    return steps;
}

// A photographed body, drawn as a visit draws it, seen from straight above one of its poles and close enough that a
// pixel spans a few of its map's pixels there.
class PolePicture : public Engine::WorldTest {
protected:
    PolePicture() { Engine::Window::Open({.width = Side, .height = Side, .offscreen = true}); }

    Bitmap Shoot(const std::string& body, bool north, float distance) {
        const BodyMaps maps = MakeBodyMaps();
        Object& root = world.Root();
        auto& ship = root.AddChild("Ship").Add<FloatingObject>();
        auto& eye = root.AddChild("Camera").Add<Camera>().Owner().Add<FloatingCamera>();
        eye.carrier = ship;
        eye.carrierDistance = distance;
        Object& globe = root.AddChild(body);
        globe.Add<FloatingObject>();
        // The camera looks along +z at the body: its pole is turned towards the camera.
        globe.localRotation = Engine::Euler(north ? -90.0f : 90.0f, 0, 0);
        auto& planet = globe.Add<Planet>();
        for (const BodyMaterialRef& material : maps.solarGrounds) {
            if (material->name == body) planet.material = material;
        }
        planet.waterLevel = body == "Earth" ? 1 : 0;
        Step(2);
        Engine::BindScreen();
        Engine::ClearTarget(Colors::Black);
        Engine::DrawSpace();
        return Engine::ReadScreen();
    }
};

// Streaks that meet at a pole make the light change much more round it than away from it.
TEST_F(PolePicture, ShowsNoPinchAtAPole) {
    struct Case {
        const char* body;
        bool north;
    };
    for (const Case c : {Case{"Mars", true}, Case{"Mars", false}, Case{"Earth", true}, Case{"Earth", false}}) {
        const Bitmap shot = Shoot(c.body, c.north, 1.6f);
        // Close to the pole, and over the whole cap.
        EXPECT_LT(Streakiness(shot, 40), 1.2f) << c.body << (c.north ? " north" : " south");
        EXPECT_LT(Streakiness(shot, 120), 1.2f) << c.body << (c.north ? " north" : " south");
    }
}

// The Arctic's ice is a sheet with a soft edge, not the map's pixels of sea ice.
TEST_F(PolePicture, EarthsIceHasASoftEdge) {
    // A hard edge of ice that follows the map's pixels, as the Arctic's was, jumps about a thousand times here.
    EXPECT_LT(HardSteps(Shoot("Earth", true, 1.6f)), 500);
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
