#pragma once

#include <map>

#include "engine/device/input.h"
#include "engine/ui/control.h"
#include "engine/ui/walk.h"

namespace Engine {

// Gives each finger that lands on the interface to a control or to a dragged element, and claims it.
class TouchRouter {
public:
    void Route(InputState& input);

private:
    struct Touch {
        Ref<RectTransform> hit;
        Ref<Control> pressed;
        Ref<Element> dragged;
        bool pastSlop = false;
        Vec2 velocity{};  // units a second
    };

    void Land(Finger& finger);
    void Follow(const Finger& finger, Touch& touch);
    void Lift(const Finger& finger, Touch& touch);
    void OfferDrag(Touch& touch, Vec2 direction);

    std::map<std::int64_t, Touch> touches_;
};

// The control that a tap there works; null when there is none or it is not interactable.
Control* ControlAt(const Hit& hit);

}  // namespace Engine
