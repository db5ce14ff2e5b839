/*
 * Reads the free fingers afresh each frame into one Gesture, which the two components pass on as
 * signals.
 */
#include "engine/space/gestures.h"

#include <cmath>

#include "engine/device/input.h"
#include "engine/device/screen.h"

namespace Engine {

Gesture CurrentGesture() {
    const std::vector<Finger> fingers = Input().FreeFingers();
    Gesture gesture{.fingers = static_cast<int>(fingers.size())};
    for (const Finger& finger : fingers) gesture.drag += finger.Delta() / (Screen().ShorterSide() * gesture.fingers);
    if (gesture.fingers < 2) return gesture;

    const Vec2 now = fingers[1].position - fingers[0].position;
    const Vec2 before = fingers[1].previous - fingers[0].previous;
    // Fingers less than a pixel apart give no usable ratio or direction, so pinch stays 1 and
    // twist 0.
    if (glm::length(now) < 1 || glm::length(before) < 1) return gesture;
    gesture.pinch = glm::length(now) / glm::length(before);
    // As y points down, `now` comes first in the cross product: from (1, 0) to (0, -1), a quarter
    // turn anticlockwise, gives +90.
    gesture.twist = Degrees(std::atan2(now.x * before.y - now.y * before.x, glm::dot(now, before)));
    return gesture;
}

void DragGesture::OnFrame() {
    const Vec2 drag = CurrentGesture().drag;
    if (drag != Vec2(0)) onDrag(drag);
}

void PinchGesture::OnFrame() {
    const Gesture gesture = CurrentGesture();
    // Holding two fingers still does not end a pinch, so onStart fires once until one lifts.
    if (gesture.fingers < 2) pinching_ = false;
    if (gesture.pinch == 1) return;
    if (!std::exchange(pinching_, true)) onStart();
    onPinch(gesture.pinch);
}

}  // namespace Engine
