#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"

namespace Zentara::Theme {

using namespace Engine;

// What a colour is for.
enum class Role {
    None,
    Sheet,    // the ground of sheets
    Card,     // the opaque ground of popups and menus
    Surface,  // rows, chips and fields on a sheet
    Track,    // of switches and sliders
    Outline,
    Ink,
    InkMuted,
    Accent,
    AccentSoft,
    OnAccent,
    Positive,
    Warning,
    Press,
    Scrim,
    // Space is black in both schemes, so what stands directly on it does not change.
    Glass,
    GlassOutline,
    SkyInk,
    SkyInkMuted,
    SkyAccent,
    // The tour's hints stand out from the sky and from sheets of either scheme.
    Guide,
    OnGuide,
};

Color ColorOf(Role role);

// Dark at first; the scheme outlasts scenes.
bool IsDark();
// Recolours the whole scene at once.
void SetDark(bool dark);

// Gives a colour of a component its role's value, now and in every later scheme. A colour that code has since
// set to something else is left alone.
void Paint(Component& owner, Color& color, Role role);
inline void Paint(Graphic& graphic, Role role) {
    Paint(graphic, graphic.color, role);
}

// The same for a colour that follows a toggle.
void PaintByToggle(Toggle& toggle, Component& owner, Color& color, Role off, Role on);
inline void PaintByToggle(Toggle& toggle, Graphic& graphic, Role off, Role on) {
    PaintByToggle(toggle, graphic, graphic.color, off, on);
}

}  // namespace Zentara::Theme
