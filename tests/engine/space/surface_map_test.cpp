#include <gtest/gtest.h>

#include <future>

#include "engine/device/window.h"
#include "engine/render/texture.h"
#include "engine/space/draw/surface_map.h"

namespace Engine {
namespace {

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

}  // namespace
}  // namespace Engine
