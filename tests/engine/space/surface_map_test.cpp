#include <gtest/gtest.h>

#include <future>

#include "engine/device/window.h"
#include "engine/render/gl.h"
#include "engine/render/texture.h"
#include "engine/space/draw/surface_map.h"

namespace Engine {
namespace {

// The red channel of a texture, row by row.
std::vector<float> RedOf(const Texture& texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(texture.Width()) * texture.Height() * 4);
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    std::vector<float> red;
    for (std::size_t i = 0; i < pixels.size(); i += 4) red.push_back(pixels[i] / 255.0f);
    return red;
}

TEST(SurfaceMap, APreparedPictureLoadsWhileTheFramesGoOn) {
    Window::Open({.width = 64, .height = 64, .offscreen = true});
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool waitedInVain = false;
    const auto map = std::make_shared<SurfaceMap>("Slow", [&] {
        // Only a frame that goes on without the picture can let it finish.
        waitedInVain = released.wait_for(std::chrono::seconds(20)) != std::future_status::ready;
        return Bitmap(8, 4);
    });
    map->Prepare();
    SurfaceMap::AdvancePrepared();
    SurfaceMap::AdvancePrepared();
    release.set_value();
    EXPECT_EQ(map->Picture().Width(), 8);
    EXPECT_FALSE(waitedInVain);
}

TEST(SurfaceMap, ALoadThatFailsIsReportedWhenThePictureIsNeeded) {
    Window::Open({.width = 64, .height = 64, .offscreen = true});
    const auto map = std::make_shared<SurfaceMap>("Broken", []() -> Bitmap { throw std::runtime_error("unreadable"); });
    map->Prepare();
    EXPECT_THROW(map->Picture(), std::runtime_error);
}

// A star spot is a dark umbra inside a half-dark penumbra, so more of a spot is half dark than on the way from the
// penumbra to the umbra, and every spot has its umbra.
TEST(SurfaceMap, StarSpotsHaveAPenumbraAboutTheirUmbra) {
    Window::Open({.width = 64, .height = 64, .offscreen = true});
    for (const Vec4 shape : {Vec4{3.5f, 0.69f, 0.14f, 0}, Vec4{2.6f, 0.67f, 0.16f, 0}}) {
        SurfaceMap map("Spots", MapRecipe{.painter = MapRecipe::Painter::Vapour, .seed = 101, .shape = shape});
        int half = 0, deeper = 0, umbra = 0;
        for (const float r : RedOf(map.Picture())) {
            half += r > 0.3f && r < 0.55f;
            deeper += r >= 0.6f && r < 0.85f;
            umbra += r >= 0.95f;
        }
        EXPECT_GT(half, 2 * deeper) << shape.x;
        EXPECT_GT(umbra, 0) << shape.x;
    }
}

// A star's spots lie in two belts either side of its equator, none near the equator itself or the poles, each spot a
// dark umbra in a larger half-dark penumbra.
TEST(SurfaceMap, StarSpotsLieInTwoBeltsOfLatitude) {
    Window::Open({.width = 64, .height = 64, .offscreen = true});
    SurfaceMap map("Spots", MapRecipe{.painter = MapRecipe::Painter::Spots, .seed = 112, .shape = {12, 6, 32, 3.6f}});
    const std::vector<float> red = RedOf(map.Picture());
    const int width = map.Picture().Width(), height = map.Picture().Height();
    int north = 0, south = 0, outside = 0, penumbra = 0, umbra = 0;
    for (int i = 0; i < std::ssize(red); ++i) {
        if (red[i] < 0.3f) continue;
        // Read back from the bottom row up, which is the map's north.
        const float latitude = 90 - (static_cast<float>(i / width) + 0.5f) / static_cast<float>(height) * 180;
        outside += std::abs(latitude) < 2 || std::abs(latitude) > 45;
        (latitude > 0 ? north : south) += 1;
        penumbra += red[i] < 0.55f;
        umbra += red[i] >= 0.95f;
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(north, (north + south) / 5);
    EXPECT_GT(south, (north + south) / 5);
    EXPECT_GT(umbra, 0);
    EXPECT_GT(penumbra, umbra);
}

}  // namespace
}  // namespace Engine
