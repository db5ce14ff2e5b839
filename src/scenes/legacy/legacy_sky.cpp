#include "scenes/legacy/legacy_sky.h"

#include "engine/device/screen.h"
#include "engine/scene/clock.h"
#include "engine/space/backdrop.h"
#include "scenes/shared/label_templates.h"
#include "scenes/shared/loading_screen.h"
#include "scenes/theme/overlays.h"

namespace Zentara::Scenes {
namespace {

constexpr float ClosestZoom = 1.2f, WidestZoom = 60, GlideDamping = 5;

// Jumps with the content when that is shifted, so that nothing moves on screen, and then glides back to the origin.
class ShiftFollower : public Component {
public:
    Ref<Object> content;

protected:
    void OnLateFrame() override {
        Owner().localPosition += content->localPosition - std::exchange(seen_, content->localPosition);
        Owner().localPosition *= 1 - DampFactor(GlideDamping, Time().unscaledDelta);
    }
    // Before the labels are placed.
    int FrameOrder() const override { return -2; }

private:
    Vec3 seen_{0};
};

// Moves the eye sideways, so that the origin, where the selection lies, shows in the middle of what the panel leaves
// free. A panel that leaves too little room is not made room for.
class PanelLens : public Component {
public:
    Ref<Camera> camera;
    Ref<View> panel;

protected:
    void OnLateFrame() override {
        shift_ = Lerp(shift_, WantedShift(), DampFactor(GlideDamping, Time().unscaledDelta));
        const float metresPerPixel = std::abs(camera->Owner().localPosition.z) / camera->FocalLength();
        Owner().localPosition = Vec3(-shift_.x, shift_.y, 0) * metresPerPixel;
    }
    // Before the labels are placed.
    int FrameOrder() const override { return -2; }

private:
    // On screen, from the middle of the screen to that of the room; y down.
    Vec2 WantedShift() const {
        if (!panel->IsShown()) return Vec2(0);
        const Vec2 screen = Screen().Size();
        const Rect covered = RectOf(*panel).ScreenRect();
        return Theme::ShiftIntoRoom({{{0, 0}, {covered.min.x, screen.y}}, {{0, 0}, {screen.x, covered.min.y}}});
    }

    Vec2 shift_{0};
};

}  // namespace

GalaxyScene::FingerSelect& AddOrbitingView(Object& root, Object& content, ResetCamera& resets, Framing framing) {
    // The floating camera rests, so the scene's zero never moves.
    Object& rig = root.AddChild("Camera rig");
    auto& picker = rig.Add<GalaxyScene::FingerSelect>();
    picker.floatingCamera = rig.Add<FloatingCamera>();

    Object& pivot = rig.AddChild("Pivot");
    pivot.Add<ShiftFollower>().content = content;
    resets.cameraScript = pivot.Add<PitchYaw>();
    Object& eye = pivot.AddChild("Lens").AddChild("Camera");
    resets.MainCameraRT = eye;
    picker.worldCamera = eye.Add<Camera>();
    picker.worldCamera->fieldOfView = 30;

    auto& zoom = eye.Add<PinchZoom>();
    zoom.zoomMin = ClosestZoom;
    zoom.zoomMax = WidestZoom;
    zoom.damping = 6;
    resets.cameraZoomScript = zoom;
    eye.Add<OrientationWatcher>(
        [&zoom, framing](bool landscape) { zoom.widening = landscape ? framing.landscape : framing.portrait; });

    // The long lens sees little of the sky, so it takes many stars to fill the view.
    auto& backdrop = root.AddChild("Backdrop").Add<BackdropStarfield>();
    backdrop.starCount = 24000;
    backdrop.brightness = 0.5f;
    return picker;
}

TextMesh& AddTextMesh(const Shell& shell, const TargetLabel& view, Object& object, const Caption& caption) {
    auto& label = AddNameLabel(shell.pinHolder).Get<PinText>();
    label.currentTarget = object.Find<FloatingTarget>();
    if (!label.currentTarget) label.currentTarget = object.Add<FloatingTarget>();
    label.parent = RectOf(shell.labels);
    label.worldCamera = view.worldCamera;
    label.floatingCamera = view.floatingCamera;
    label.hideIfTooClose = false;
    label.title->SetText(caption.text);
    if (caption.fixed) label.title->Owner().Add<FixedText>();
    auto& mesh = object.Add<TextMesh>();
    mesh.label = label;
    return mesh;
}

void MakeRoomForPanel(const GalaxyScene::FingerSelect& view, View& panel) {
    auto& lens = view.worldCamera->Owner().Parent()->Add<PanelLens>();
    lens.camera = view.worldCamera;
    lens.panel = panel;
}

void FavourWhileSelected(const TextMesh& name, GalaxyScene::Selectable& selectable) {
    constexpr float Favour = 100;
    PinText& label = *name.label;
    selectable.onSelect.Connect(label, [&label] { label.importance += Favour; });
    selectable.onDeselect.Connect(label, [&label] { label.importance -= Favour; });
}

Text& AddLegacyLoadingScreen(Object& root, Ref<Object>& loadingParent) {
    const LoadingScreen loading = AddLoadingScreen(root);
    loading.bar.SetEnabled(false);
    loadingParent = loading.panel;
    return loading.tip;
}

}  // namespace Zentara::Scenes
