#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "scenes/theme/metrics.h"
#include "scenes/theme/palette.h"

namespace Zentara::Theme {

// The canvases of a scene from bottom to top.
enum class Layer { Labels, Hud, Sheets, Hints, Loading, Popups };

// Returns the canvas's safe area, which is what things are added to.
Object& AddCanvas(Object& parent, std::string name, Layer layer);

// A bare rectangle.
Object& AddArea(Object& parent, std::string name, const Placement& placement = {});

Object& AddRow(Object& parent, std::string name, const LayoutStyle& style = {.spacing = Space::Medium});
Object& AddColumn(Object& parent, std::string name, const LayoutStyle& style = {.spacing = Space::Medium});
// Rows that wrap, as for chips; with a `cellWidth`, a grid.
Object& AddFlow(Object& parent, std::string name, const LayoutStyle& style = {.spacing = Space::Small});
// Takes the spare room of a row or column.
Object& AddSpacer(Object& parent);
Image& AddDivider(Object& parent);

// Gives an object a rounded ground that stops touches.
Image& SetGround(Object& object, Role role, float radius, Role outline = Role::None);
// A column on a ground: one that groups rows on a sheet, and one that stands on the sky (use the Sky roles in it).
Object& AddPanel(Object& parent, std::string name);
Object& AddGlassPanel(Object& parent, std::string name);

// Its Content() is a column, or a row when it scrolls sideways.
ScrollView& AddScroll(Object& parent, std::string name, Axis axis = Axis::Vertical,
                      const LayoutStyle& style = {.spacing = Space::Medium});

// Lets a widget take the spare room of its row or column, and returns it.
template <class Widget>
Widget& Grow(Widget& widget, float share = 1) {
    SizeHints hints = RectOf(widget).Hints();
    hints.grow = share;
    RectOf(widget).SetHints(hints);
    return widget;
}

// Gives an object one placement in portrait and another in landscape.
void PlaceByOrientation(Object& object, const Placement& portrait, const Placement& landscape);

}  // namespace Zentara::Theme
