/*
 * Turns pinches into a distance, a field of view or a scale. A pinch moves the target at once,
 * within limits, and the value shown follows by ratio, frame by frame.
 */
#include "engine/space/zoom_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clock.h"

namespace Engine {
namespace {

// Sizes are eased by ratio, so that a step feels the same at every scale.
float ApproachByRatio(float from, float to, float share) {
    // A ratio needs two positive sizes, so a start from 0 jumps to the target. Within 1e-5 the
    // target itself is returned, which ends the easing. From 1 to 100, a share of 0.5 gives 10.
    if (share >= 1 || from <= 0 || to <= 0 || std::abs(to / from - 1) < 1e-5f) return to;
    return from * std::pow(to / from, share);
}

}  // namespace

void DistanceKeeper::Pinch(float spread) {
    if (!IsActive()) return;
    // A distance already beyond a limit widens that limit, so a pinch does not snap it back: at
    // 0.5 with a minimum of 1, a spread of 2 leaves 0.5 and one of 0.8 gives 0.625.
    distance = std::clamp(distance / spread, std::min(distance, distanceMin), std::max(distance, distanceMax));
}

void DistanceKeeper::Settle() {
    Approach(1);
}

void DistanceKeeper::OnFrame() {
    Approach(DampFactor(damping, Time().unscaledDelta));
}

void DistanceKeeper::Approach(float share) {
    shown_ = ApproachByRatio(shown_, distance, share);
    Owner().Get<FloatingPoint>().SetPosition(FloatingPosition::FromMetres({0, 0, shown_}));
}

void PinchZoom::OnFrame() {
    zoom = std::clamp(zoom / CurrentGesture().pinch, zoomMin, zoomMax);
    if (Camera* zoomed = camera ? camera.Get() : Camera::Main()) {
        zoomed->fieldOfView =
            ApproachByRatio(zoomed->fieldOfView, zoom * widening, DampFactor(damping, Time().unscaledDelta));
    }
}

void PinchScale::OnFrame() {
    const float scale = Owner().localScale.x;
    remaining_ *= CurrentGesture().pinch;
    if (remaining_ == 1 || scale <= 0) return;
    // The limits hold for the scale to be reached, not for the factor: at scale 0.5, a factor of 5
    // is cut to 4 by a maximum of 2.
    remaining_ = std::clamp(scale * remaining_, scaleMin, scaleMax) / scale;
    const float step = ApproachByRatio(1, remaining_, DampFactor(damping, Time().unscaledDelta));
    Owner().localScale *= step;
    // Only the factor still to come is kept, so a scale that code sets meanwhile is multiplied,
    // not overwritten. A step that takes all of it leaves exactly 1, which ends the easing.
    remaining_ /= step;
}

}  // namespace Engine
