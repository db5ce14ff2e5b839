#include "support/system_scene_test.h"

namespace Zentara::SectorScene::S3 {
namespace {

using SystemLabels = SystemSceneTest;

// On the day the tests' device keeps, the labels of Venus and Earth would cover each other where the Solar System
// opens, whichever way the screen is turned; the larger planet's stays.
TEST_F(SystemLabels, TheOpeningViewNamesEarth) {
    for (const auto& [width, height] : {std::pair(540, 960), std::pair(960, 540)}) {
        Screen().width = width;
        Screen().height = height;
        Start();
        RunFor(1);
        EXPECT_TRUE(Shows("Earth")) << width;
        EXPECT_TRUE(Shows("Sun")) << width;
        EXPECT_FALSE(Shows("Venus")) << width;
    }
}

// In landscape the outer planets rise to the top of the screen: no name stands by them above the title's line, and
// none under the controls, however far the view is zoomed out.
TEST_F(SystemLabels, NoNameStandsAboveTheTitleOrUnderTheControls) {
    for (const auto& [width, height] : {std::pair(540, 960), std::pair(960, 540)}) {
        Screen().width = width;
        Screen().height = height;
        Start();
        for (const float zoom : {1.0f, 2.0f, 4.0f}) {
            Pin().Scene3MaintainDistance->distance *= zoom;
            RunFor(1.5f);
            EXPECT_THAT(MisplacedNames(), testing::IsEmpty()) << width << " zoomed out " << zoom;
        }
    }
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
