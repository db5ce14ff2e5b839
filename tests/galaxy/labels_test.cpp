#include "core/view/pin_text.h"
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
        Step();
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

}  // namespace
}  // namespace Zentara::GalaxyScene::S1
