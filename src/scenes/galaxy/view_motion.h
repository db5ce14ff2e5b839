#pragma once

#include <optional>

#include "core/records/prelude.h"
#include "engine/space/floating_spawner.h"
#include "engine/space/rotation_controls.h"

namespace Zentara::GalaxyScene::S1 {

// Moves the root of the galaxy view or of the map while that is on show: by the fingers, in a slow turn of its own,
// and in glides that a finger interrupts.
class ViewMotion : public Component {
public:
    // The rotations that show it best.
    Quat portraitPose = NoRotation, landscapePose = NoRotation;
    // While true, it does not turn by itself.
    std::function<bool()> isHeld;

    // Adds the controls, and a FloatingRoot, to `root`. The scales limit the pinch; `spin` is degrees a second.
    static ViewMotion& AddTo(Object& root, float scaleMin, float scaleMax, float spin);

    // To its best pose, at `zoom` times the normal scale.
    void GlideHome(float zoom = 1);
    void GlideTo(Quat pose, float zoom = 1);
    // The view has been rebuilt about a point that lay at `shift`: it starts where it was, and slides there.
    void SlideFrom(Vec3 shift);

protected:
    void OnFrame() override;

private:
    void Glide();

    std::vector<Ref<Component>> controls_;
    // Seconds since the glide began.
    std::optional<float> glide_;
    Quat goal_ = NoRotation;
    float goalZoom_ = 1;
};

// Turns a close-up with the turntable that the fingers drag, and sways it so that its depth shows.
class CloseUpMotion : public Component {
public:
    Ref<Object> turntable;
    // Its rotation while the turntable is in its default position.
    Quat pose = NoRotation;

protected:
    // It starts far ahead of the camera, from where a visit draws it in.
    void OnActivate() override;
    void OnFrame() override;
    int FrameOrder() const override { return 1; }

private:
    float seconds_ = 0;
};

// Turns the stars of the background with the view on show.
class BackdropMotion : public Component {
protected:
    void OnFrame() override;
    int FrameOrder() const override { return 2; }
};

}  // namespace Zentara::GalaxyScene::S1
