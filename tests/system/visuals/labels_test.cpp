#include "support/system_scene_test.h"

namespace Zentara::SectorScene::S3 {
namespace {

using SystemLabels = SystemSceneTest;

// On the day the tests' device keeps, the labels of Venus and Earth would cover each other where the Solar System
// opens, whichever way the screen is turned; the larger planet's stays.
TEST_F(SystemLabels, TheOpeningViewNamesEarth) {
    for (const ScreenState& screen : BothOrientations) {
        Screen() = screen;
        Start();
        RunFor(1);
        EXPECT_TRUE(Shows("Earth")) << screen.width;
        EXPECT_TRUE(Shows("Sun")) << screen.width;
        EXPECT_FALSE(Shows("Venus")) << screen.width;
    }
}

// In landscape the outer planets rise to the top of the screen: no name stands by them above the title's line, and
// none under the controls, however far the view is zoomed out.
TEST_F(SystemLabels, NoNameStandsAboveTheTitleOrUnderTheControls) {
    for (const ScreenState& screen : BothOrientations) {
        Screen() = screen;
        Start();
        for (const float zoom : {1.0f, 2.0f, 4.0f}) {
            Pin().Scene3MaintainDistance->distance *= zoom;
            RunFor(1.5f);
            EXPECT_THAT(MisplacedNames(), testing::IsEmpty()) << screen.width << " zoomed out " << zoom;
        }
    }
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
