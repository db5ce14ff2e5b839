/*
 * Sizes an object each frame from its exact distance to the main camera, in a late step that comes
 * after orbits, warp and camera.
 */
#include "engine/space/floating_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/space/camera.h"

namespace Engine {

double FloatingScaler::ScaleAt(double metres) const {
    constexpr double LeastShare = 0.3;
    const double reach = metres / std::max(range.InMetres(), 1e-9);
    // When it vanishes, half the range gives 1 - 0.25 = 0.75. Otherwise the full range gives about
    // 0.84, and the share stops falling at 0.3, some 11 ranges out.
    const double share = vanishesAtRange ? std::max(1 - reach * reach, 0.0)
                                         : std::max(1 / std::sqrt(std::hypot(1.0, reach)), LeastShare);
    return metres * angularSize * multiplier * share;
}

void FloatingScaler::OnLateFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Object& scaled = target ? *target : Owner();
    const double scale = ScaleAt(glm::length(PositionInSpace(scaled) - PositionInSpace(camera->Owner())));
    // The size on screen must not depend on how the view's root is scaled.
    const float inherited = scaled.Parent()->Scale().x;
    scaled.localScale = Vec3(inherited != 0 ? static_cast<float>(scale / inherited) : 0);
}

}  // namespace Engine
