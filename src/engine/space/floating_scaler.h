#pragma once

#include "engine/space/floating_point.h"

namespace Engine {

// Scales an object with the camera's distance, so that a marker keeps a readable size on screen.
// Well within `range`, a unit of the object spans `multiplier` times `angularSize`; farther away it dwindles.
class FloatingScaler : public Component {
public:
    // The scaler's own object when empty.
    Ref<Object> target;
    Length range = Length::Metres(1000);
    double multiplier = 1;
    // Radians.
    double angularSize = 0.13;
    // True: it shrinks to nothing as the distance nears the range. False: it stays a small point however far.
    bool vanishesAtRange = false;

    double ScaleAt(double metres) const;

protected:
    void OnLateFrame() override;
    int FrameOrder() const override { return SpaceOrder::Scalers; }
};

}  // namespace Engine
