#pragma once

#include "core/globals/common_globals.h"
#include "core/shell/content_fitter_refresh.h"
#include "core/view/camera_s3.h"
#include "core/view/target_label.h"
#include "engine/device/input.h"
#include "engine/space/floating_orbit.h"
#include "engine/space/floating_scaler.h"
#include "engine/space/floating_warp.h"
#include "engine/space/zoom_controls.h"
#include "system/visuals/small_behaviours.h"

namespace Zentara::SectorScene::S3 {

// Where the user is. An operation that does not belong to the stage does nothing.
enum class Stage {
    Loading,      // waiting for a system
    System,       // or a sub-system of it
    Approaching,  // a body
    Orbit,
    Leaving,  // an orbit
    Zooming,  // into or out of a sub-system
    Sector,
    Travelling,  // from the sector to a system
};

constexpr bool IsFlight(Stage stage) {
    return stage == Stage::Approaching || stage == Stage::Leaving || stage == Stage::Zooming ||
           stage == Stage::Travelling;
}

// The system scene's picker. It follows the picked body or system, and flies the camera to it and back.
class SystemWarpPin : public TargetLabel {
public:
    Ref<FloatingWarp> warp;
    // The camera's carrier, and the parent of the close-ups.
    Ref<FloatingObject> RocketShip;
    // Where the camera rests in the system view.
    Ref<FloatingTarget> InitialTarget;
    // On the camera's parent; the free look of an orbit is on the camera itself.
    Ref<CameraS3> LookScript;
    Ref<PitchYaw> CameraLookScript;
    // Degrees that a drag across the screen turns the free look: beside a close-up that itself turns under the finger,
    // and in a visit with nothing to turn but the view, such as a belt's, where the sky moves with the finger as if
    // grasped (hence against the look's own sense) and as far as it, through the close-up lens.
    float lookSensitivity = 25, lookAloneSensitivity = -40;
    Ref<PinchScale> scaleScript;
    Ref<StopRotation> stopRotationScript;
    Ref<DistanceKeeper> Scene3MaintainDistance;
    // What turns and pinches the system view and its sky.
    std::vector<Ref<Component>> touchControls;

    Ref<Object> ExitOrbitButton, ExitSystemButton, ExitSubSystemButton, VisitS3Button, CenterSystem, InfoButton;
    Ref<Object> slider, LoadingCircle, ObjectIcon, PinHeader, BG;
    Ref<Image> TopInfo;
    Ref<ContentFitterRefresh> cfr;
    // The tour's; they may be empty.
    Ref<Object> WarpToText, SelectPairArrow, ExitTutorialButton;

    // The number of orbit visits started.
    int FirstRun = 0;

    Signal<> OnWarp;
    // After the pin has set its own buttons for the new stage.
    Signal<Stage> onStage;
    // Page titles for the encyclopedia, separated by "|".
    Signal<const std::string&> onQuery;
    // The camera is back from an orbit, a second before the controls are.
    Signal<> onBackInSystem;

    Stage CurrentStage() const { return stage_; }
    // A body is picked, or visited: a visit lets go of the pick, not of the body.
    bool HoldsBody() const { return currentTarget || stage_ == Stage::Orbit; }
    // What a tap on the target does.
    void Select(FloatingTarget& target);
    void ResetTargetNoDelay();
    void CheckTutorialPhase();

    // Ends whatever is under way, and waits in the system view for a system to be built.
    void AwaitSystem();
    void SystemBuilt() { Enter(Stage::System); }
    // False when the user is not in the system view.
    bool LeaveForSector();
    // From the sector into the system named under "SystemNameToGO".
    void ZoomTransition();

    // A visit is these two in turn, and its end the next two.
    void ResetCurrentTarget();
    void ClickWarp();
    void SetCurrentTarget();
    void ClickWarpBack();

    // Into the sub-system of the picked body, and out again.
    void CloneWarp();
    void CloneWarpBack();

protected:
    void OnFrame() override;
    bool IsSuppressed() const override { return !CanPick(); }
    // What cannot be seen must not take a tap from the star beside it.
    bool IsCandidate(const FloatingTarget& target) const override;

private:
    // What the zoom into a sub-system has changed.
    struct SubSystem {
        Ref<FloatingOrbit> orbit;
        Ref<FloatingPoint> InitialParent;
        Ref<FloatingScaler> scaler;
        float angle = 0, radius = 0, currentDistance = 0;
        Length currentScale;
        Vec3 localPosition{0};
    };
    // An angle in degrees, a radius and an offset in metres.
    struct OrbitPose {
        float angle, radius;
        Vec3 offset;
    };

    bool CanPick() const;
    void Enter(Stage stage);
    void ShowButtons();
    void HandleFingerDown(const Finger& finger);
    FloatingTarget* Pick(Vec2 pickScreenPoint);
    void ShowSummary(const std::string& name);
    void ResetFlight();
    void StraightenLook();
    Task DelayedView();

    Task ResetTarget();
    Object& ShowCloseUp();
    Task SetTarget();
    Task DelayedMCPosition();

    void HideOtherComponents(const std::string& centre);
    Task DelayedWarp(OrbitPose from, OrbitPose to);
    Task ZoomToPosition(float fromDistance, float toDistance);

    Stage stage_ = Stage::Loading;
    ObjectList savedPinInfo;
    Ref<FloatingTarget> SavedTarget;
    FloatingPosition InitialPosition;
    TaskHandle tip_;
    SubSystem entered_;
    // Metres; none until a sub-system has been measured. Each zoom starts from the last one's value.
    std::optional<float> smallestSMAxis;
};

// A centre of mass or a helper point is never picked.
bool IsPickableName(std::string_view name);

// Whether that body of the built system has a sub-system to zoom into.
bool CanBeCentred(const std::string& name);

// The names of the components that are neither the centre's members nor named after it.
std::vector<std::string> CheckChildren(const std::string& name, const RecordList<SystemComponent>& components);

}  // namespace Zentara::SectorScene::S3
