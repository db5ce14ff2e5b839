#include <algorithm>

#include "engine/device/window.h"
#include "engine/render/render_target.h"
#include "engine/ui/rect_transform.h"
#include "support/system_scene_test.h"

namespace Zentara::SectorScene::S3 {
namespace {

float Light(const Color& c) {
    return c.r * 0.3f + c.g * 0.45f + c.b * 0.25f;
}

// The system view's interface over a sky that is white everywhere, as a body close behind it is, and over a black one.
class Glass : public SystemSceneTest {
protected:
    void Shoot() {
        const auto shoot = [this](Color sky) {
            Engine::BindScreen();
            Engine::ClearTarget(sky);
            interface.Draw();
            return Engine::ReadScreen();
        };
        overWhite_ = shoot(Colors::White);
        overBlack_ = shoot(Colors::Black);
    }
    // The most light of what lies behind that shows through anywhere along the line.
    float MostShownThrough(Vec2 from, Vec2 to) const {
        float most = 0;
        for (float t = 0; t <= 1; t += 0.005f) {
            const Vec2 at = Lerp(from, to, t);
            const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
            most = std::max(most, Light(overWhite_.At(x, y)) - Light(overBlack_.At(x, y)));
        }
        return most;
    }

private:
    Bitmap overWhite_, overBlack_;
};

// Neither the time slider's glass nor the title's lines let enough of a body behind them through for it to read as a
// part of them, such as a second knob beside the slider's own.
TEST_F(Glass, HidesWhatLiesBehindTheControlsAndTheTitle) {
    for (const ScreenState& screen : BothOrientations) {
        Screen() = screen;
        Engine::Window::Open({.width = screen.width, .height = screen.height, .offscreen = true});
        Start();
        Shoot();
        // Along the slider's pill, clear of its rounded ends.
        const Rect slider = RectOf(*Pin().slider).ScreenRect();
        const float end = slider.Height() / 2;
        for (const float down : {0.3f, 0.5f, 0.7f}) {
            const float y = Lerp(slider.min.y, slider.max.y, down);
            EXPECT_LT(MostShownThrough({slider.min.x + end, y}, {slider.max.x - end, y}), 0.04f)
                << screen.width << " slider at " << down;
        }
        // Between the title's letters, over its whole line.
        const Rect title = RectOf(*CommonGlobals::Instance().TitleText).ScreenRect();
        for (const float down : {0.1f, 0.5f, 0.9f}) {
            const float y = Lerp(title.min.y, title.max.y, down);
            EXPECT_LT(MostShownThrough({title.min.x, y}, {title.max.x, y}), 0.07f)
                << screen.width << " title at " << down;
        }
    }
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
