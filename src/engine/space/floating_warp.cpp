#include "engine/space/floating_warp.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clock.h"

namespace Engine {
namespace {

// The direction from the target to where a warp that came along `cameFrom` comes to rest.
DVec3 RestingSide(const FloatingTarget& target, const DVec3& cameFrom) {
    if (!target.restFacing) return cameFrom;
    const DVec3 normal(target.restFacing->Owner().Rotation() * Vec3(0, 1, 0));
    const DVec3 away = target.Position() - target.restFacing->Position();
    const DVec3 level = away - normal * glm::dot(away, normal);
    if (glm::length(level) <= 0) return cameFrom;
    const double above = Radians(static_cast<double>(target.restAboveDegrees));
    const double side = glm::dot(cameFrom, normal) < 0 ? -1 : 1;
    return glm::normalize(level) * std::cos(above) + normal * (side * std::sin(above));
}

// `from` turned towards `to` by that share of the angle between them, both of length 1.
DVec3 TurnedTowards(const DVec3& from, const DVec3& to, double share) {
    const double cosine = std::clamp(glm::dot(from, to), -1.0, 1.0);
    if (cosine == 1) return from;
    DVec3 across = to - from * cosine;
    // Straight opposite, any way round will do.
    if (glm::length(across) < 1e-9) across = glm::cross(from, std::abs(from.y) < 0.9 ? DVec3(0, 1, 0) : DVec3(1, 0, 0));
    const double angle = std::acos(cosine) * share;
    return from * std::cos(angle) + glm::normalize(across) * std::sin(angle);
}

}  // namespace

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
    const float progress = warping_ ? elapsed_ / warpSeconds : 1;
    const double left = 1 - SmoothStep(progress);
    // The flight swings round to a side of the target's own early, so that a view that follows the target has settled
    // by the end.
    const DVec3 cameFrom = back / distance;
    const DVec3 side = TurnedTowards(cameFrom, RestingSide(*target_, cameFrom), SmoothStep(progress / 0.6f));
    point->SetPosition(goal + side * (stop + (distance - stop) * left * left));
}

}  // namespace Engine
