/*
 * Builds the scene that leads from the Sun's sector out to the Orion Arm, round one
 * S1S2Transition. That component is made first, because the shell's callback, the progress dots
 * and the skip buttons all refer to it. The transition is given the camera and a canvas for its
 * lines, and reports its step through onIndex, which colours the dots. The sky is set up once in
 * units of sectors and is not touched again here.
 */
#include "core/languages/languages.h"
#include "engine/space/backdrop.h"
#include "engine/space/billboard.h"
#include "engine/space/rotation_controls.h"
#include "engine/space/starfields/elliptical_starfield.h"
#include "legacy/transition/s1s2_transition.h"
#include "scenes/galaxy/map_sprites.h"
#include "scenes/legacy/legacy_scenes.h"
#include "scenes/legacy/legacy_texts.h"
#include "scenes/shared/shell.h"

namespace Zentara::Scenes {
namespace {

using TransitionScene::S1S2OLD::S1S2Transition;

// Lengths are sectors.
constexpr Vec3 ArmHalfSize{190, 36, 70};
// From the eye to the pivot. With ten parsecs to a sector, 14 sectors are 140 parsecs.
constexpr float FirstDistance = 14;

// The pivot holds the angles and the eye only a distance along z, so turning the pivot swings the
// eye round the origin, where the Sun stands.
Camera& AddCamera(Object& root) {
    Object& pivot = root.AddChild("Pivot");
    pivot.localRotation = Euler(24, 32, 0);
    Object& eye = pivot.AddChild("Camera");
    eye.localPosition = {0, 0, -FirstDistance};
    auto& camera = eye.Add<Camera>();
    // At the pivot these angles span 2 × 14 × tan(10.5°), about 5.2 sectors, in landscape and 2 ×
    // 14 × tan(12.5°), about 6.2, in portrait.
    eye.Add<OrientationWatcher>([&camera](bool landscape) { camera.fieldOfView = landscape ? 21 : 25; });
    return camera;
}

void AddSky(Object& root) {
    auto& backdrop = root.AddChild("Backdrop").Add<BackdropStarfield>();
    backdrop.starCount = 12000;
    backdrop.brightness = 0.5f;

    auto& sun = root.AddChild("Sun").Add<Billboard>();
    sun.sprite = SymbolSprite(MapSymbol::Sun);
    sun.color = Color::Rgb(0xFFD24A);
    sun.whiteCore = 0.7f;
    sun.size = 0.4f;

    auto& arm = root.AddChild("Orion Arm").Add<EllipticalStarfield>();
    // The field has one radius, 190, and the other two half sizes are set as shares of it: 70 /
    // 190, about 0.37, as the scale in z, and 36 / 190, about 0.19, as the symmetry. Changing
    // ArmHalfSize.x alone therefore keeps the other two lengths.
    arm.Owner().localScale = {1, 1, ArmHalfSize.z / ArmHalfSize.x};
    arm.radius = ArmHalfSize.x;
    arm.symmetry = ArmHalfSize.y / ArmHalfSize.x;
    arm.bias = 0;
    arm.starCount = 5000;
    arm.starRadiusMin = 0.3f;
    arm.starRadiusMax = 1.1f;
    arm.starRadiusBias = 3;
    arm.brightness = 1.4f;
    arm.haze = 0.16f;
    arm.hazeColor = Color::Rgb(0x6F8FFF);
    arm.starColors = {{{0, Color::Rgb(0xFFD0A0)}, {0.3f, Color::Rgb(0xDCE8FF)}, {1, Color::Rgb(0x74A5FF)}}};
}

// One dot for each tap.
void AddProgressDots(Object& parent, S1S2Transition& transition) {
    Object& dots = AddRow(parent, "Steps", {.spacing = Space::Small, .justify = Align::Center});
    // LastIndex is itself a step, so there is one dot more than its value.
    for (int step = 0; step <= S1S2Transition::LastIndex; ++step) {
        Image& dot =
            SetGround(AddArea(dots, "Dot", Placement::At(Anchor::Center, {}, Vec2{9})), Role::None, FullyRound);
        // The step is copied, since the loop's variable changes and ends, while the dot is a
        // component in the scene. At index 2 the dots 0, 1 and 2 are lit and later ones are
        // outlined; going back would put them out again.
        transition.onIndex.Connect(
            [&dot, step](int index) { dot.color = ColorOf(step <= index ? Role::SkyAccent : Role::GlassOutline); });
    }
}

void AddControls(const Shell& shell, S1S2Transition& transition) {
    RectOf(AddLabel(shell.hud, "The way to the Sun", Shadowed(Type::Display), Role::SkyInk))
        .Place(Placement::TopEdge({24, Space::Large, 24, 0}));
    Object& footer = AddColumn(shell.hud, "Footer");
    Placement side = Placement::Hug(Anchor::BottomRight, Vec2(-Space::Large));
    side.fitWidth = Fit::Anchors;
    // Wide enough for the longest caption of the skip buttons on one line.
    side.sizeDelta.x = 500;
    PlaceByOrientation(footer, Placement::BottomEdge(Insets::All(Space::Large)), side);
    AddLabel(footer, "Tap anywhere to go on", Shadowed(Centered(Type::Detail)), Role::SkyInkMuted);
    AddProgressDots(footer, transition);
    Object& buttons =
        AddRow(footer, "Skips", {.spacing = Space::Medium, .padding = {.top = Space::Small}, .equalWidths = true});
    // The flag is copied into each handler, so the first button passes false and the second true.
    for (const bool always : {false, true}) {
        AddButton(buttons, always ? "Always skip" : "Skip", Emphasis::Glass).onClick.Connect([&transition, always] {
            transition.clickSkipReplayIntroButton(always);
        });
    }
}

}  // namespace

void BuildLegacyTransitionScene(Object& root) {
    auto& transition = root.AddChild("Transition").Add<S1S2Transition>();
    // This callback does the same as the plain Skip button, and never as "Always skip".
    const Shell shell = AddShell(root, LegacyOtherStrings(), [&transition] {
        transition.clickSkipReplayIntroButton(false);
        return true;
    });
    root.Add<Languages>();
    transition.mainCamera = AddCamera(root);
    transition.lineCanvas = AddArea(root, "Lines");
    transition.lineCanvas->Add<Canvas>(-1);
    AddSky(root);
    AddControls(shell, transition);
    FinishShell(shell);
}

}  // namespace Zentara::Scenes
