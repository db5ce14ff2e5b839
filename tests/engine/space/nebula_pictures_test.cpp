#include <gtest/gtest.h>

#include <cmath>

#include "engine/device/window.h"
#include "engine/render/render_target.h"
#include "engine/space/camera.h"
#include "engine/space/draw/space_renderer.h"
#include "engine/space/starfields/nebula_starfield.h"
#include "support/world_test.h"

namespace Engine {
namespace {

constexpr int Side = 640;

float Light(const Color& c) {
    return c.r * 0.3f + c.g * 0.45f + c.b * 0.25f;
}

// A photograph whose cloud fills it to its edges, seen flat from straight above.
class NebulaPicture : public WorldTest {
protected:
    NebulaPicture() { Window::Open({.width = Side, .height = Side, .offscreen = true}); }

    void Shoot() {
        Object& scene = world.Root();
        auto& ship = scene.AddChild("Ship").Add<FloatingObject>();
        auto& eye = scene.AddChild("Camera").Add<Camera>().Owner().Add<FloatingCamera>();
        eye.carrier = ship;
        eye.carrierDistance = 1.2f;
        Object& cloud = scene.AddChild("Cloud");
        cloud.Add<FloatingObject>();
        // Its picture's face turned towards the camera, which looks along +z.
        cloud.localRotation = Euler(-90, 0, 0);
        auto& nebula = cloud.Add<NebulaStarfield>();
        nebula.size = {1, 0.02f, 1};
        nebula.sourceTexture = Sprite("Filled", [] {
            Bitmap picture(64, 64);
            for (int i = 0; i < 64 * 64; ++i) picture.Set(i % 64, i / 64, Color::Rgb(0x707070));
            return picture;
        });
        RunFor(1);
        BindScreen();
        ClearTarget(Colors::Black);
        DrawSpace();
        shot_ = ReadScreen();
        const Camera& camera = *Camera::Main();
        middle_ = Vec2(camera.WorldToScreen(eye.CalculatePosition(ship.Position())));
        halfSide_ = camera.FocalLength() * 0.5f / eye.carrierDistance;
    }
    // The light at a point of the picture, from -1 to 1 across it, as a share of that at its middle.
    float At(Vec2 point) const {
        const Vec2 pixel = middle_ + point * halfSide_;
        const auto light = [&](Vec2 at) { return Light(shot_.At(static_cast<int>(at.x), static_cast<int>(at.y))); };
        return light(pixel) / std::max(light(middle_), 1e-6f);
    }

private:
    Bitmap shot_;
    Vec2 middle_;
    float halfSide_ = 0;
};

// A photograph fades out well before its edges, into a round end rather than the square of the picture: along its
// edges, at its corners and beside them, nothing shows, and the light falls off alike along its sides and corner-wise.
TEST_F(NebulaPicture, FadesOutRoundBeforeItsEdges) {
    Shoot();
    for (float along = -1; along <= 1; along += 0.05f) {
        for (const float edge : {-0.93f, 0.93f}) {
            EXPECT_LT(At({along, edge}), 0.02f) << along << ", " << edge;
            EXPECT_LT(At({edge, along}), 0.02f) << edge << ", " << along;
        }
    }
    for (const float reach : {0.5f, 0.7f}) {
        const float side = At({reach, 0}), corner = At(Vec2(reach) / std::sqrt(2.0f));
        EXPECT_GT(side, 0.05f) << reach;
        EXPECT_NEAR(corner / side, 1, 0.15f) << reach;
    }
}

}  // namespace
}  // namespace Engine
