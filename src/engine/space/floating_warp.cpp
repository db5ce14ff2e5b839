#include "engine/space/floating_warp.h"

#include "engine/scene/clock.h"

namespace Engine {

void FloatingWarp::WarpTo(const Ref<FloatingTarget>& target) {
    if (!target || !point) return;
    target_ = target;
    start_ = point->Position();
    elapsed_ = 0;
    warping_ = true;
}

void FloatingWarp::OnLateFrame() {
    warping_ = warping_ && target_ && point;
    if (!warping_) return;
    elapsed_ += Time().delta;
    warping_ = elapsed_ < warpSeconds;

    const FloatingPosition goal = target_->Position();
    const DVec3 back = start_ - goal;
    const double distance = glm::length(back);
    const double stop = target_->warpDistance.InMetres();
    if (distance <= stop) return;
    // The last stretch is taken slowly: what is near grows fastest.
    const double left = warping_ ? 1 - SmoothStep(elapsed_ / warpSeconds) : 0;
    point->SetPosition(goal + back / distance * (stop + (distance - stop) * left * left));
}

}  // namespace Engine
