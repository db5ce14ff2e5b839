#pragma once

#include "core/view/camera_s3.h"
#include "core/view/target_label.h"
#include "engine/device/input.h"
#include "engine/space/floating_warp.h"
#include "engine/ui/control.h"
#include "galaxy/picking/touch_highlights.h"
#include "info/panel/new_info_panel.h"

namespace Zentara::GalaxyScene::S1 {

// Picks what the user taps, and flies to it: into its close-up, or from the Sun's marker into the map.
class GalaxyWarpPin : public TargetLabel {
public:
    // How long a visit's flight lasts, and where the camera is put after it.
    static constexpr float VisitSeconds = 1;
    static constexpr Vec3 CameraHome{0, 0, -5};

    Ref<FloatingWarp> warp;
    Ref<Image> ObjectIcon;
    Ref<Object> ExitButton, OrionArmButton;
    // Its parent is the visit control.
    Ref<Image> TargetIcon;
    Ref<Button> CenterObject, Visit;
    Sprite GoIcon;
    Ref<CameraS3> cameraFocusScript;
    Ref<NewInfoPanel> infoPanel;
    // A flight begins; a target has been picked and the buttons are armed.
    Signal<> onWarp, onPicked;

    void Pick(Vec2 pickScreenPoint);
    // Picks the first target on show of that name, wherever it is. False when there is none.
    bool PickNamed(const std::string& name);
    void ClickWarp();
    void ResetCurrentTarget() { currentTarget = nullptr; }
    bool IsVisiting() const { return visit_.IsRunning(); }

    // Rebuilds the view on show about the current object.
    static void RedrawMap();

protected:
    void OnFrame() override;
    bool IsSuppressed() const override { return IsVisiting(); }

private:
    void HandleFingerDown(const Finger& finger);
    void Select(FloatingTarget& target);
    void ArmButtons(const std::string& name);
    void ArmVisit(std::function<Task()> journey);
    void ArmCenter(std::function<void()> action);
    Task FlyToTarget();
    Task DelayedGoToOrionArm();
    Task DelayedView(StructureRef structure);

    TaskHandle visit_;
};

}  // namespace Zentara::GalaxyScene::S1
