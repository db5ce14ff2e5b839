#pragma once

#include "engine/scene/object.h"
#include "engine/scene/signal.h"

namespace Engine {

// What the fingers that the interface left free did in this frame.
struct Gesture {
    int fingers = 0;
    // Of their centre, y down, in shorter sides of the screen.
    Vec2 drag{0};
    // How many times farther apart they are.
    float pinch = 1;
    // Degrees, anticlockwise on screen.
    float twist = 0;
};
Gesture CurrentGesture();

// Reports each frame's movement of one or more fingers, as Gesture::drag.
class DragGesture : public Component {
public:
    Signal<Vec2> onDrag;

protected:
    void OnFrame() override;
};

// Reports each frame's pinch, as Gesture::pinch.
class PinchGesture : public Component {
public:
    Signal<> onStart;
    Signal<float> onPinch;

protected:
    void OnFrame() override;

private:
    bool pinching_ = false;
};

}  // namespace Engine
