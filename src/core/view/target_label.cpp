/*
 * Projects a floating target to the screen, and uses that both to place the label and to pick the
 * target nearest to a point. Each late frame moves the label, then fades it towards shown or
 * hidden. Both cameras must be set before ScreenPosition is called; NearestTarget and OnLateFrame
 * check that themselves.
 */
#include "core/view/target_label.h"

#include <limits>

#include "engine/device/screen.h"
#include "engine/scene/clock.h"

namespace Zentara {
namespace {

constexpr float FadeDamping = 10;

// With no floating camera, no target counts as too close.
bool IsCameraWithinWarpDistance(const FloatingTarget& target) {
    const FloatingCamera* camera = FloatingCamera::First();
    const double limit = target.warpDistance.InMetres();
    return camera && SquaredDistance(camera->Position(), target.Position()) <= limit * limit;
}

}  // namespace

void TargetLabel::UseMainCamera() {
    worldCamera = Camera::Main();
    floatingCamera = worldCamera ? worldCamera->Owner().FindInParents<FloatingCamera>() : nullptr;
}

std::optional<Vec3> TargetLabel::ScreenPosition(const FloatingTarget& target) const {
    const Vec3 point = worldCamera->WorldToScreen(floatingCamera->CalculatePosition(target.Position()));
    if (point.z >= 0 && std::isfinite(point.x) && std::isfinite(point.y)) return point;
    return std::nullopt;
}

FloatingTarget* TargetLabel::NearestTarget(Vec2 pickScreenPoint) {
    if (!floatingCamera || !worldCamera) return nullptr;
    FloatingTarget* best = nullptr;
    float bestSquared = std::numeric_limits<float>::infinity();
    for (FloatingTarget* target : FloatingTarget::Instances()) {
        const auto point = ScreenPosition(*target);
        if (!point || !IsCandidate(*target)) continue;
        const Vec2 offset = Vec2(*point) - pickScreenPoint;
        if (glm::dot(offset, offset) > bestSquared) continue;
        best = target;
        bestSquared = glm::dot(offset, offset);
    }
    // A pick that merely lands too far from every target leaves `currentTarget` alone.
    if (!best) currentTarget = nullptr;
    // On a screen whose shorter side is 1080 pixels, the default share of 0.025 accepts 27 pixels.
    const float radius = pickDistance * Screen().ShorterSide();
    return bestSquared <= radius * radius ? best : nullptr;
}

void TargetLabel::OnLateFrame() {
    placed_ = floatingCamera && worldCamera && currentTarget && FollowTarget();
    const bool wanted = placed_ && !IsSuppressed();
    alpha = Lerp(alpha, wanted ? 1.0f : 0.0f, DampFactor(FadeDamping, Time().delta));
    group->alpha = alpha;
    group->blocksTouches = wanted;
}

bool TargetLabel::FollowTarget() {
    title->SetText(currentTarget->warpName);
    const auto point = ScreenPosition(*currentTarget);
    if (!point) {
        // A label whose target goes behind the camera vanishes at once, as it has no position to
        // fade at.
        alpha = 0;
        return false;
    }
    // The anchor's own offset is taken off: an anchor at 0.5 in a parent 400 wide subtracts 200. A
    // label that is too close still moves, so it follows its target while it fades.
    rect->SetAnchoredPosition(parent->ScreenToLocal(Vec2(*point)) - rect->GetPlacement().anchorMin * parent->Size());
    return !hideIfTooClose || !IsCameraWithinWarpDistance(*currentTarget);
}

}  // namespace Zentara
