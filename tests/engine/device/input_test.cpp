/*
 * Checks that input events reach the frames complete, both for clicks faster than a frame and for
 * a pinch made with the mouse.
 */
#include "engine/device/input.h"

#include <gtest/gtest.h>

#include "engine/device/mouse_gestures.h"

namespace Engine {

TEST(Input, TwoQuickClicksInOneFrameAreTwoTaps) {
    InputState input;
    for (int click = 0; click < 2; ++click) {
        // Both clicks are over before the first frame begins, so the input has to spread them over
        // later frames.
        input.FingerDown(1, {50, 50});
        input.FingerUp(1);
    }
    int landings = 0;
    int taps = 0;
    for (int frame = 0; frame < 6; ++frame) {
        input.BeginFrame(0.016f);
        for (const Finger& finger : input.fingers) {
            landings += finger.wentDown;
            taps += finger.IsTap();
        }
    }
    EXPECT_EQ(landings, 2);
    EXPECT_EQ(taps, 2);
    EXPECT_TRUE(input.fingers.empty());
}

TEST(Input, AMousePinchIsTwoFingersThatSpreadByTheWholeFactor) {
    for (const float factor : {1.25f, 0.02f}) {
        // The gestures work on the global input, so it is cleared of the previous factor's
        // fingers.
        Input() = {};
        MouseGestures gestures;
        gestures.Pinch(factor);
        float seen = 1;
        while (gestures.IsBusy()) {
            gestures.Advance(0.016f);
            Input().BeginFrame(0.016f);
            const auto& fingers = Input().fingers;
            ASSERT_EQ(fingers.size(), 2u);
            EXPECT_FALSE(fingers[0].IsTap());
            // The frames' ratios multiply up to the whole spread.
            seen *= glm::distance(fingers[0].position, fingers[1].position) /
                    glm::distance(fingers[0].previous, fingers[1].previous);
        }
        // Divided by the factor, so that 0.02 is held to the same relative error as 1.25.
        EXPECT_NEAR(seen / factor, 1, 1e-3);
    }
}

}  // namespace Engine
