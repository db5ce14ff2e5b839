#include "core/view/pin_text.h"
#include "engine/device/screen.h"
#include "support/galaxy_scene_test.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

using GalaxyLabels = GalaxySceneTest;

// A label that shows, hides and shows again within a blink flickers.
TEST_F(GalaxyLabels, NoneFlickersInTheOpeningView) {
    Start();
    std::map<const PinText*, std::vector<int>> changes;
    std::map<const PinText*, bool> shown;
    for (int frame = 0; frame < 600; ++frame) {
        Frame();
        for (const PinText* label : world.Root().FindAll<PinText>()) {
            const bool now = label->group->blocksTouches;
            if (shown.contains(label) && shown[label] != now) changes[label].push_back(frame);
            shown[label] = now;
        }
    }
    for (const auto& [label, frames] : changes) {
        for (std::size_t i = 1; i < frames.size(); ++i)
            EXPECT_GT(frames[i] - frames[i - 1], 30) << label->title->GetText() << " at frame " << frames[i];
    }
}

// The ring's name keeps clear of the buttons below the galaxy, however the screen is turned.
TEST_F(GalaxyLabels, TheOpeningViewsNamesKeepClearOfTheButtons) {
    constexpr float Clearance = 24;  // pixels
    for (const ScreenState& screen : BothOrientations) {
        Screen() = screen;
        Start();
        RunFor(2);
        const auto labels = VisibleLabels();
        const auto ring = std::ranges::find(labels, "Monoceros Ring", &VisibleLabel::text);
        ASSERT_NE(ring, labels.end()) << screen.width;
        for (const VisibleControl& control : VisibleControls()) {
            if (std::ranges::find(control.texts, ring->text) != control.texts.end()) continue;
            EXPECT_FALSE(ring->rect.Grown(Clearance).Overlaps(control.rect)) << screen.width << " " << control.name;
        }
    }
}

// A satellite picked from the list has its name give way to its card, and no name stands above the title's line.
TEST_F(GalaxyLabels, APickedNameGivesWayToItsCard) {
    for (const ScreenState& screen : BothOrientations) {
        Screen() = screen;
        Start();
        RunFor(1);
        EXPECT_THAT(MisplacedNames(), testing::IsEmpty()) << screen.width;
        for (const char* choice : {"Explore", "Satellite Galaxy", "Large Magellanic Cloud"}) {
            Press(choice);
            RunFor(1);
        }
        EXPECT_THAT(MisplacedNames(), testing::IsEmpty()) << screen.width << " picked";
    }
}

}  // namespace
}  // namespace Zentara::GalaxyScene::S1
