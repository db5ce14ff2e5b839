/*
 * Builds the empty boxes that the rest of the interface is put into: canvases, rows, columns,
 * flows, panels and scroll views. The builders of new objects all go through AddArea, hang their
 * components on the child it makes and return a reference, so a screen is put together from the
 * outside in. SetGround and PlaceByOrientation work on an object that exists already and add a
 * component to it.
 */
#include "scenes/theme/containers.h"

namespace Zentara::Theme {
namespace {

Object& AddGroup(Object& parent, std::string name, Direction direction, const LayoutStyle& style) {
    Object& object = AddArea(parent, std::move(name));
    object.Add<LayoutGroup>(direction, style);
    return object;
}

Object& AddGroundedColumn(Object& parent, std::string name, Role role, Role outline) {
    Object& panel = AddColumn(parent, std::move(name), {.spacing = Space::Small, .padding = Insets::Symmetric(16, 12)});
    SetGround(panel, role, Radius::Medium, outline);
    return panel;
}

}  // namespace

// The layer's position in the enum becomes the canvas's number, Labels 0 up to Popups 5, so moving
// an entry of the enum moves its canvas.
Object& AddCanvas(Object& parent, std::string name, Layer layer) {
    Object& canvas = AddArea(parent, std::move(name));
    canvas.Add<Canvas>(static_cast<int>(layer));
    Object& safeArea = AddArea(canvas, "SafeArea");
    safeArea.Add<SafeArea>();
    return safeArea;
}

Object& AddArea(Object& parent, std::string name, const Placement& placement) {
    return RectOf(parent.AddChild(std::move(name))).Place(placement).Owner();
}

Object& AddRow(Object& parent, std::string name, const LayoutStyle& style) {
    return AddGroup(parent, std::move(name), Direction::Row, style);
}

Object& AddColumn(Object& parent, std::string name, const LayoutStyle& style) {
    return AddGroup(parent, std::move(name), Direction::Column, style);
}

Object& AddFlow(Object& parent, std::string name, const LayoutStyle& style) {
    return AddGroup(parent, std::move(name), Direction::Flow, style);
}

Object& AddSpacer(Object& parent) {
    return Grow(AddArea(parent, "Spacer"));
}

Image& AddDivider(Object& parent) {
    Image& line = AddArea(parent, "Divider").Add<Image>();
    line.GetRect().SetHints({.height = 1});
    Paint(line, Role::Outline);
    return line;
}

// Adds a new Image and does not look for an earlier one, so it is meant to be called once per
// object. Callers adjust the returned image further, as AddToast does when it lets touches through
// again.
Image& SetGround(Object& object, Role role, float radius, Role outline) {
    Image& ground = object.Add<Image>();
    ground.blocksTouches = true;
    ground.box.radius = radius;
    Paint(ground, role);
    if (outline != Role::None) {
        ground.box.borderWidth = 1;
        Paint(ground, ground.box.borderColor, outline);
    }
    return ground;
}

Object& AddPanel(Object& parent, std::string name) {
    return AddGroundedColumn(parent, std::move(name), Role::Surface, Role::None);
}

Object& AddGlassPanel(Object& parent, std::string name) {
    return AddGroundedColumn(parent, std::move(name), Role::Glass, Role::GlassOutline);
}

// The style goes to the layout group on the content, not to the window itself. Only a vertical
// view is given a grow hint; a sideways one comes back without, which leaves its share of the room
// to the caller.
ScrollView& AddScroll(Object& parent, std::string name, Axis axis, const LayoutStyle& style) {
    ScrollView& scroll = AddArea(parent, std::move(name)).Add<ScrollView>(axis);
    scroll.Content().Add<LayoutGroup>(axis == Axis::Vertical ? Direction::Column : Direction::Row, style);
    Paint(scroll, scroll.barColor, Role::InkMuted);
    return axis == Axis::Vertical ? Grow(scroll) : scroll;
}

// The watcher keeps copies of both placements, so temporaries may be passed, but it refers to the
// object itself. That reference holds because the watcher is a component of the same object.
void PlaceByOrientation(Object& object, const Placement& portrait, const Placement& landscape) {
    object.Add<OrientationWatcher>(
        [&object, portrait, landscape](bool turned) { RectOf(object).Place(turned ? landscape : portrait); });
}

}  // namespace Zentara::Theme
