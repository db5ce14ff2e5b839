/*
 * Builds the screen that covers a scene while it loads: a logo, a status line, a progress bar and
 * a tip. The caller gets references to the panel, the bar and the tip, which hold as long as the
 * panel exists.
 */
#include "scenes/shared/loading_screen.h"

#include "core/shell/animations.h"
#include "scenes/theme/theme.h"

namespace Zentara::Scenes {
namespace {

using namespace Theme;

constexpr float LogoSize = 168;

// A sun with a planet that goes round it.
void AddLogo(Object& parent) {
    Object& logo = AddArea(parent, "Logo", Placement::At(Anchor::Center, {0, -124}, Vec2{LogoSize}));
    AddPicture(logo, Sprite::Load("assets/icons/logo_sun.svg"), Vec2{LogoSize});
    // Both pictures have the same size and centre, so they lie on each other, and only the orbit's
    // picture gets the animation.
    AddPicture(logo, Sprite::Load("assets/icons/logo_orbit.svg"), Vec2{LogoSize}).Owner().Add<LoadingAnimation>();
    RectOf(AddLabel(parent, Dynamic("Zentara"), {.size = 46, .bold = true}, Role::SkyInk))
        .Place(Placement::Hug(Anchor::Center, {0, 0}));
}

}  // namespace

LoadingScreen AddLoadingScreen(Object& root) {
    // AddCanvas gives the safe area; its parent spans the whole screen, so the panel covers the
    // edges too.
    Object& panel = AddArea(*AddCanvas(root, "Loading", Layer::Loading).Parent(), "LoadingPanel");
    SetGround(panel, Role::None, 0).color = Color::Rgb(0x04060C);
    AddLogo(AddArea(panel, "Brand"));

    Text& status = AddValue(panel, "Status", Centered(Type::Detail), Role::SkyInkMuted);
    RectOf(status).Place(Placement::At(Anchor::Center, {0, 92}, {420, 26}));

    auto& bar = panel.Add<SliderRunTo1>();
    bar.speed = 1.5f;
    bar.slider =
        AddProgressBar(AddArea(panel, "Bar", Placement::At(Anchor::Center, {0, 60}, {240, 6})), Role::SkyAccent);

    Text& tip = AddValue(panel, "Tip", Centered(Type::Body), Role::SkyInkMuted);
    RectOf(tip).Place(Placement::At(Anchor::Bottom, {0, -40}, {460, 90}));
    return {panel, bar, tip};
}

}  // namespace Zentara::Scenes
