#pragma once

#include "engine/space/floating_target.h"

namespace Engine {

// Flies a floating point, the camera or its carrier, to a target.
class FloatingWarp : public Component {
public:
    Ref<FloatingPoint> point;
    float warpSeconds = 2;

    // Follows the target as it moves, and stops at its warp distance. Nothing happens without a target.
    void WarpTo(const Ref<FloatingTarget>& target);
    bool IsWarping() const { return warping_; }
    void AbortWarp() { warping_ = false; }

protected:
    void OnLateFrame() override;
    int FrameOrder() const override { return SpaceOrder::Warp; }

private:
    Ref<FloatingTarget> target_;
    FloatingPosition start_;
    float elapsed_ = 0;
    bool warping_ = false;
};

}  // namespace Engine
