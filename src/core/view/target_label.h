#pragma once

#include <optional>

#include "core/records/prelude.h"
#include "engine/space/camera.h"
#include "engine/space/floating_target.h"
#include "engine/ui/text.h"

namespace Zentara {

// A piece of the interface that stays over a floating target: the base of the name labels and of both scenes' pins.
class TargetLabel : public Component {
public:
    // The radius that a pick accepts, as a share of the shorter screen side.
    float pickDistance = 0.025f;
    Ref<FloatingTarget> currentTarget;
    // `rect` is a child of `parent`, or of something that covers it exactly.
    Ref<RectTransform> parent, rect;
    Ref<Text> title;
    Ref<CanvasGroup> group;
    Ref<FloatingCamera> floatingCamera;
    Ref<Camera> worldCamera;
    bool hideIfTooClose = true;
    float alpha = 0;

    // It is over its target, which is in front of the camera and not too close to it.
    bool IsPlaced() const { return placed_; }
    // Takes the main camera, and the floating camera on it or above it.
    void UseMainCamera();
    // Pixels and depth; nothing when the target is behind the camera.
    std::optional<Vec3> ScreenPosition(const FloatingTarget& target) const;

protected:
    // The pick rule: the target nearest to the point on screen, or null when none is near enough. With no target in
    // front of the camera at all it also clears `currentTarget`.
    FloatingTarget* NearestTarget(Vec2 pickScreenPoint);

    // Whether the pick rule looks at the target at all.
    virtual bool IsCandidate(const FloatingTarget&) const { return true; }
    // Whether a label that could show has reason not to.
    virtual bool IsSuppressed() const { return false; }

    // The label rule: follows the target, shows its name, and fades in and out.
    void OnLateFrame() override;

private:
    bool FollowTarget();

    bool placed_ = false;
};

}  // namespace Zentara
