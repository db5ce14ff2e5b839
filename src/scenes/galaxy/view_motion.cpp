/*
 * Moves the views of the galaxy scene frame by frame. ViewMotion joins finger controls, a slow
 * turn, glides to a pose and slides back to the centre; GlideTo and SlideFrom only set a state
 * that OnFrame then wears down. CloseUpMotion and BackdropMotion instead compute a whole rotation
 * each frame and follow the turntable or the view on show.
 */
#include "scenes/galaxy/view_motion.h"

#include "engine/device/screen.h"
#include "engine/scene/clock.h"
#include "engine/space/zoom_controls.h"
#include "galaxy/picking/camera_s1_common.h"
#include "galaxy/state/structure_kinds.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

constexpr float GlideSeconds = 2.2f, GlideDamping = 4, SlideDamping = 6;
constexpr float LongestSlide = 6;      // metres
constexpr float ApproachDistance = 5;  // metres
constexpr float SwayDegrees = 13, SwaySeconds = 19;

}  // namespace

ViewMotion& ViewMotion::AddTo(Object& root, float scaleMin, float scaleMax, float spin) {
    root.localScale = Vec3(NormalScale);
    root.Add<FloatingRoot>();
    auto& motion = root.Add<ViewMotion>();
    auto& rotation = root.Add<ManualRotation>();
    rotation.sensitivity = 120;
    root.Add<DragGesture>().onDrag.Connect(rotation, &ManualRotation::Rotate);
    auto& pinch = root.Add<PinchScale>();
    pinch.scaleMin = scaleMin;
    pinch.scaleMax = scaleMax;
    root.Add<AutoRotation>().speed = spin;
    // AutoRotation stays out of this list because OnFrame enables it under stricter conditions.
    motion.controls_ = {rotation, pinch, root.Add<TwistRotation>()};
    return motion;
}

void ViewMotion::GlideHome(float zoom) {
    GlideTo(Screen().IsLandscape() ? landscapePose : portraitPose, zoom);
}

void ViewMotion::GlideTo(Quat pose, float zoom) {
    goalZoom_ = zoom;
    goal_ = pose;
    // Zero is a running glide; only an empty value means that there is none.
    glide_ = 0;
}

void ViewMotion::SlideFrom(Vec3 shift) {
    Vec3& position = Owner().localPosition;
    position += Owner().localRotation * (shift * Owner().localScale);
    // Caps the way at 6 metres: 12 are halved, while 3 stay as they are. The larger of the two
    // lengths as divisor also keeps a zero position from dividing by zero.
    position *= std::min(1.0f, LongestSlide / std::max(glm::length(position), LongestSlide));
}

void ViewMotion::OnFrame() {
    const bool onShow = Owner().Get<FloatingRoot>().IsEnabled();
    const Gesture gesture = CurrentGesture();
    for (const Ref<Component>& control : controls_) control->SetEnabled(onShow);
    Owner().Get<AutoRotation>().SetEnabled(onShow && !glide_ && gesture.fingers == 0 && !(isHeld && isHeld()));
    // A hidden view drops its slide at once and its glide below, so it is centred when it shows
    // again.
    Owner().localPosition *= onShow ? 1 - DampFactor(SlideDamping, Time().delta) : 0;
    if (!onShow || gesture.drag != Vec2(0) || gesture.pinch != 1) glide_.reset();
    if (glide_) Glide();
}

void ViewMotion::Glide() {
    *glide_ += Time().delta;
    const float share = DampFactor(GlideDamping * SmoothStep(*glide_ / 0.8f), Time().delta);
    Object& root = Owner();
    root.localRotation = Slerp(root.localRotation, goal_, share);
    // The zoom closes by ratio, not by difference: with a share of 0.5, a goal of four times the
    // present scale doubles it. The scale must be uniform and above zero.
    root.localScale *= std::pow(goalZoom_ * NormalScale / root.localScale.x, share);
    if (*glide_ > GlideSeconds) glide_.reset();
}

void CloseUpMotion::OnActivate() {
    seconds_ = 0;
    Owner().localPosition = Inverse(Owner().Parent()->Rotation()) * Vec3(0, 0, ApproachDistance / NormalScale);
}

void CloseUpMotion::OnFrame() {
    seconds_ += Time().delta;
    const float phase = 2 * static_cast<float>(Pi) * seconds_ / SwaySeconds;
    const Quat sway = Euler(0.4f * SwayDegrees * std::sin(0.7f * phase), SwayDegrees * std::sin(phase), 0);
    // With the turntable at its default yaw the two middle turns cancel, which leaves `pose` and
    // the sway.
    Owner().SetRotation(sway * turntable->Rotation() * Euler(0, -CameraS1Common::DefaultYaw, 0) * pose);
}

void BackdropMotion::OnFrame() {
    const FloatingRoot* view = FloatingRoot::First();
    if (view) Owner().SetRotation(view->Owner().Rotation());
}

}  // namespace Zentara::GalaxyScene::S1
